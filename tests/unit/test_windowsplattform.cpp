// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows implementations of the platform, run under Wine: the settings
// store in the registry, the hotkey under its atom, the instance mutexes, the
// command pipe and the clipboard listener.
#include "platform/qsettings/eigeneablage.h"
#include "platform/qsettings/qsettingsspeicher.h"
#include "platform/windows/mutexinstanzpruefung.h"
#include "platform/windows/nachrichtenfenster.h"
#include "platform/windows/pipebefehlskanal.h"
#include "platform/windows/windowshotkey.h"
#include "platform/windows/windowszwischenablage.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QUuid>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

Q_DECLARE_METATYPE(Befehlsaustausch::Ergebnis)

namespace {

// A thread of its own that runs one function at a time and stays, as another
// process would: mutexes belong to the thread that took them.
class Faden {
public:
    Faden() : faden_([this] { schleife(); }) {}
    ~Faden() {
        ausfuehren([this] { ende_ = true; });
        faden_.join();
    }

    template <class F> auto ausfuehren(F f) -> decltype(f()) {
        std::packaged_task<decltype(f())()> aufgabe(std::move(f));
        auto ergebnis = aufgabe.get_future();
        {
            std::lock_guard sperre(m_);
            auftrag_ = [&aufgabe] { aufgabe(); };
        }
        cv_.notify_all();
        return ergebnis.get();
    }

private:
    void schleife() {
        while (!ende_) {
            std::function<void()> auftrag;
            {
                std::unique_lock sperre(m_);
                cv_.wait(sperre, [this] { return bool(auftrag_); });
                auftrag = std::exchange(auftrag_, nullptr);
            }
            auftrag();
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::function<void()> auftrag_;
    bool ende_ = false;
    std::thread faden_;
};

QString eindeutig(const char* art) {
    return QStringLiteral("TarvoTest.%1.%2").arg(art, QUuid::createUuid().toString(QUuid::Id128));
}

// Puts text on the Windows clipboard as a window of this process.
bool windowsAblageSetzen(const QString& text) {
    const HWND besitzer = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    if (!besitzer || !OpenClipboard(besitzer))
        return false;
    EmptyClipboard();
    const SIZE_T groesse = SIZE_T(text.size() + 1) * sizeof(wchar_t);
    HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, groesse);
    std::memcpy(GlobalLock(speicher), text.utf16(), groesse);
    GlobalUnlock(speicher);
    const bool gesetzt = SetClipboardData(CF_UNICODETEXT, speicher) != nullptr;
    CloseClipboard();
    return gesetzt;
}

} // namespace

class TestWindowsplattform : public QObject {
    Q_OBJECT

private slots:
    // The store in the registry, HKEY_CURRENT_USER\Software\<application>
    // \<section>, through the shared store on QSettings: key names meet
    // whatever their letter case, a batch is stored when it ends, a section
    // can be deleted, and the texts come back exactly.
    void registry() {
        const QString app = eindeutig("Registry");
        const QString sec = QStringLiteral("Startup");
        QSettingsEigeneAblage ablage;
        QSettingsSpeicher s(ablage);
        QCOMPARE(ablage.ort(app), QStringLiteral("\\HKEY_CURRENT_USER\\Software\\") + app);
        // Read through the application's key: one made for the section's
        // key would make that key again.
        auto gespeichert = [&](const QString& schluessel) {
            return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + app,
                             QSettings::NativeFormat)
                .value(sec + u'/' + schluessel)
                .toString();
        };

        QVERIFY(s.schreiben(app, sec, "ersterstart", "Falsch"));
        QCOMPARE(gespeichert("ersterstart"), QString("Falsch"));
        QCOMPARE(s.lesen(app, sec, "ersterStart"), QString("Falsch"));
        const QString standard = QStringLiteral("phpBB§,x;[URL]%URL[/URL];a\r\nb");
        QVERIFY(s.schreiben(app, sec, "namestandards1", standard));
        QCOMPARE(s.lesen(app, sec, "NAMESTANDARDS1"), standard);

        s.stapelBeginnen();
        QVERIFY(s.schreiben(app, sec, "history0", "www.a.de"));
        QCOMPARE(s.lesen(app, sec, "history0"), QString("www.a.de"));
        QCOMPARE(gespeichert("history0"), QString());
        QVERIFY(s.stapelBeenden());
        QCOMPARE(gespeichert("history0"), QString("www.a.de"));

        QVERIFY(s.abschnittLoeschen(app, sec));
        QCOMPARE(s.lesen(app, sec, "history0"), QString());
        QCOMPARE(gespeichert("ersterstart"), QString());
        QVERIFY(!s.abschnittLoeschen(app, sec));
    }

    // The id is the atom's 16 bits read as a signed number: string atoms,
    // from 0xC000 on, give negative ids (as does any atom from 0x8000 on).
    void hotkeyIdAusAtom_data() {
        QTest::addColumn<int>("atom");
        QTest::addColumn<int>("id");
        QTest::newRow("kleinstes") << 0x0001 << 1;
        QTest::newRow("groesstes positives") << 0x7FFF << 0x7FFF;
        QTest::newRow("letztes ganzzahliges") << 0xBFFF << -16385;
        QTest::newRow("erstes Zeichenkettenatom") << 0xC000 << -16384;
        QTest::newRow("groesstes") << 0xFFFF << -1;
    }
    void hotkeyIdAusAtom() {
        QFETCH(int, atom);
        QTEST(::hotkeyIdAusAtom(ATOM(atom)), "id");
    }

    void hotkeyUnterDemAtom() {
        int ausgeloest = 0;
        WindowsHotkey hotkey;
        QVERIFY(hotkey.registrieren(119, 1, [&] { ++ausgeloest; }));
        const ATOM atom = GlobalFindAtomW(L"TarvoLinkgenerator");
        QVERIFY(atom >= 0xC000);
        QCOMPARE(hotkey.id(), ::hotkeyIdAusAtom(atom));

        // A combination held already is refused, and nothing stays behind.
        WindowsHotkey zweiter;
        QVERIFY(!zweiter.registrieren(119, 1, [] {}));
        QCOMPARE(zweiter.id(), 0);

        // WM_HOTKEY with the id acts, after the message; with another id not.
        PostMessageW(hotkey.fensterHandle(), WM_HOTKEY, WPARAM(hotkey.id()), MAKELPARAM(1, 119));
        QTRY_COMPARE(ausgeloest, 1);
        PostMessageW(hotkey.fensterHandle(), WM_HOTKEY, WPARAM(hotkey.id() + 1),
                     MAKELPARAM(1, 119));
        QTest::qWait(100);
        QCOMPARE(ausgeloest, 1);

        // Released twice: the second time does nothing; the atom is gone and
        // the combination free again.
        hotkey.freigeben();
        hotkey.freigeben();
        QCOMPARE(hotkey.id(), 0);
        QCOMPARE(GlobalFindAtomW(L"TarvoLinkgenerator"), ATOM(0));
        QVERIFY(zweiter.registrieren(119, 1, [] {}));
        zweiter.freigeben();
    }

    void ersteUndWeitere() {
        const QString name = eindeutig("instanz");
        Faden andererProzess;
        MutexInstanzpruefung erste(name);
        QVERIFY(!erste.andereInstanzLaeuft());
        // Asked again (as a command from the command line does), it stays the first.
        QVERIFY(!erste.andereInstanzLaeuft());
        QVERIFY(andererProzess.ausfuehren([&] {
            MutexInstanzpruefung zweite(name);
            return zweite.andereInstanzLaeuft();
        }));
    }

    // Only one later instance at a time may tell the user.
    void meldungNurEinmal() {
        const QString name = eindeutig("meldung");
        MutexInstanzpruefung erste(name);
        QVERIFY(!erste.andereInstanzLaeuft());
        Faden zweiterProzess;
        Faden dritterProzess;
        MutexInstanzpruefung* zweite = zweiterProzess.ausfuehren([&] {
            auto* z = new MutexInstanzpruefung(name);
            return z;
        });
        QVERIFY(zweiterProzess.ausfuehren([&] { return zweite->andereInstanzLaeuft(); }));
        QVERIFY(zweiterProzess.ausfuehren([&] { return zweite->meldungUebernehmen(); }));
        QVERIFY(!dritterProzess.ausfuehren([&] {
            MutexInstanzpruefung dritte(name);
            return dritte.meldungUebernehmen();
        }));
        zweiterProzess.ausfuehren([&] { delete zweite; });
        QVERIFY(dritterProzess.ausfuehren([&] {
            MutexInstanzpruefung dritte(name);
            return dritte.meldungUebernehmen();
        }));
    }

    // An instance that ended without letting go (killed) blocks nobody.
    void verlasseneInstanz() {
        const QString name = eindeutig("verlassen");
        {
            Faden getoeteterProzess;
            QVERIFY(!getoeteterProzess.ausfuehren([&] {
                // Never destroyed, never released: its thread ends owning it.
                auto* verloren = new MutexInstanzpruefung(name);
                return verloren->andereInstanzLaeuft();
            }));
        }
        MutexInstanzpruefung naechste(name);
        QVERIFY(!naechste.andereInstanzLaeuft());
    }

    void befehlskanal_data() {
        QTest::addColumn<QByteArray>("anfrage");
        QTest::addColumn<QByteArray>("antwort"); // empty: the instance does not answer
        QTest::addColumn<int>("fristMs");
        QTest::addColumn<Befehlsaustausch::Ergebnis>("ergebnis");
        QTest::addColumn<QByteArray>("erhalten");
        using E = Befehlsaustausch::Ergebnis;
        QTest::newRow("beantwortet")
            << QByteArray("show") << QByteArray("ok") << 5000 << E::Beantwortet << QByteArray("ok");
        QTest::newRow("keine Antwort in der Frist")
            << QByteArray("show") << QByteArray() << 500 << E::KeineAntwort << QByteArray();
        // A line longer than any command is not read to its end.
        QTest::newRow("zu lang") << QByteArray(100, 'x') << QByteArray("ok") << 5000
                                 << E::Abgewiesen << QByteArray();
    }
    void befehlskanal() {
        QFETCH(QByteArray, anfrage);
        QFETCH(QByteArray, antwort);
        QFETCH(int, fristMs);
        const QString name = eindeutig("kanal");
        PipeBefehlskanal instanz(name);
        PipeBefehlskanal aufrufer(name);
        QCOMPARE(aufrufer.austauschen(anfrage, QDeadlineTimer(200)).ergebnis,
                 Befehlsaustausch::Ergebnis::NiemandDa);

        QByteArray empfangen;
        std::shared_ptr<Befehlsanfrage> wartend;
        QVERIFY(instanz.lauschen([&](const QByteArray& a, std::shared_ptr<Befehlsanfrage> o) {
            empfangen = a;
            wartend = o;
            if (!antwort.isEmpty())
                o->antworten(antwort);
        }));
        // The caller blocks; the instance serves on this thread's event loop.
        auto austausch = std::async(std::launch::async, [&] {
            return aufrufer.austauschen(anfrage, QDeadlineTimer(fristMs));
        });
        QTRY_VERIFY_WITH_TIMEOUT(
            austausch.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 10000);
        const Befehlsaustausch a = austausch.get();
        QTEST(a.ergebnis, "ergebnis");
        QTEST(a.antwort, "erhalten");
        if (a.ergebnis != Befehlsaustausch::Ergebnis::Abgewiesen)
            QCOMPARE(empfangen, anfrage);
        // A caller that gave up is seen so.
        if (wartend && antwort.isEmpty())
            QTRY_VERIFY(!wartend->offen());
    }

    // A write that does not take (another program has the clipboard open) is
    // tried again until it does, and given up after the time allowed.
    void ablageSchreibenWiederholt_data() {
        QTest::addColumn<int>("fehlversuche");
        QTest::addColumn<bool>("angekommen");
        QTest::newRow("gleich") << 0 << true;
        QTest::newRow("beim dritten Mal") << 2 << true;
        QTest::newRow("nie") << 1000000 << false;
    }
    void ablageSchreibenWiederholt() {
        QFETCH(int, fehlversuche);
        int versuche = 0;
        bool geschrieben = false;
        QElapsedTimer uhr;
        uhr.start();
        QTEST(schreibenWiederholen([&] { geschrieben = versuche++ >= fehlversuche; },
                                   [&] { return geschrieben; }, 200),
              "angekommen");
        if (fehlversuche < 1000000) {
            QCOMPARE(versuche, fehlversuche + 1);
        } else {
            QVERIFY(uhr.elapsed() >= 200);
            QVERIFY(versuche > 2);
        }
    }

    // The program holding the clipboard open is one reading this process's
    // text: it waits for this process to render it (a message sent to a
    // window of this thread) and lets go only then. The attempts are made
    // while answering it, so the write gets through in time.
    void ablageSchreibenBeantwortetLeser() {
        std::atomic<bool> offen{true};
        Nachrichtenfenster besitzer([&](UINT n, WPARAM, LPARAM) {
            return n == WM_APP; // rendered: answered
        });
        QVERIFY(besitzer.handle());
        std::thread leser([&] {
            SendMessageTimeoutW(besitzer.handle(), WM_APP, 0, 0, SMTO_BLOCK, 5000, nullptr);
            offen = false;
        });
        int versuche = 0;
        const bool geschrieben =
            schreibenWiederholen([&] { ++versuche; }, [&] { return !offen; }, 2000);
        leser.join();
        QVERIFY(geschrieben);
        QVERIFY(versuche >= 1);
    }

    // A caller that asks before the instance listens, and connects the
    // moment it does, before the instance runs its event loop (it listens
    // from the start of its start-up on), is served once it does.
    void befehlVorDerEreignisschleife() {
        const QString name = eindeutig("frueh");
        PipeBefehlskanal instanz(name);
        PipeBefehlskanal aufrufer(name);
        QByteArray empfangen;
        // The caller asks again and again until the instance listens.
        auto austausch = std::async(std::launch::async, [&] {
            const QDeadlineTimer frist(10000);
            Befehlsaustausch a;
            while (a.ergebnis == Befehlsaustausch::Ergebnis::NiemandDa && !frist.hasExpired())
                a = aufrufer.austauschen("show", frist);
            return a;
        });
        QThread::msleep(300);
        QVERIFY(instanz.lauschen([&](const QByteArray& a, std::shared_ptr<Befehlsanfrage> o) {
            empfangen = a;
            o->antworten("ok");
        }));
        // Busy without an event loop, as the start-up is.
        QThread::msleep(1000);
        QTRY_VERIFY_WITH_TIMEOUT(
            austausch.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 15000);
        const Befehlsaustausch a = austausch.get();
        QCOMPARE(a.ergebnis, Befehlsaustausch::Ergebnis::Beantwortet);
        QCOMPARE(a.antwort, QByteArray("ok"));
        QCOMPARE(empfangen, QByteArray("show"));
    }

    void ablageAenderungGemeldet() {
        WindowsZwischenablage ablage;
        QSignalSpy geaendert(&ablage, &Zwischenablage::geaendert);
        QVERIFY(windowsAblageSetzen(QStringLiteral("www.example.org")));
        QTRY_COMPARE(geaendert.count(), 1);
        // What a window of this process put there is the program's own.
        QVERIFY(eigenerBesitzer());
        QTest::qWait(100);
        QCOMPARE(geaendert.count(), 1);
    }
};

QTEST_MAIN(TestWindowsplattform)
#include "test_windowsplattform.moc"
