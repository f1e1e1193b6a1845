// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablaeufe/menuebefehle.h"
#include "fenster.h"
#include "options/optionenfrm.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include <functional>

namespace {

using Antwort = Meldungen::Antwort;

// Works the options dialogs the command opens, one step per dialog, in order:
// each step sees the dialog and the main window while the dialog is open and
// closes it with a button. A dialog left open by a failing step is cancelled,
// so that a failure cannot leave the test waiting.
class Bediener : public QObject {
public:
    using Schritt = std::function<void(Optionenfrm&)>;

    explicit Bediener(QList<Schritt> schritte) : schritte_(std::move(schritte)) {
        connect(&takt_, &QTimer::timeout, this, [this] { nachsehen(); });
        takt_.start(5);
    }
    int bedient = 0;

private:
    void nachsehen() {
        auto* dialog = qobject_cast<Optionenfrm*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("bedient").toBool())
            return;
        dialog->setProperty("bedient", true);
        if (bedient < schritte_.size())
            schritte_[bedient](*dialog);
        ++bedient;
        if (dialog->isVisible())
            dialog->reject();
    }
    QList<Schritt> schritte_;
    QTimer takt_;
};

template <typename T = QWidget> T* in(Optionenfrm& d, const QString& name) {
    T* w = d.findChild<T*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}
void klicken(Optionenfrm& d, const char* knopf) {
    in<QAbstractButton>(d, knopf)->click();
}

// The main window with a command object, watching and a hotkey, as after a
// start with watching allowed and switched on.
struct Programm : Fenster {
    Menuebefehle befehle{f, s, v, dienste, [this] { ++beendet; }};
    int beendet = 0;

    Programm() {
        v.allowWatchClipboard = true;
        v.watchClipboard = true;
        f.watchClipboardAktion()->setVisible(true);
        f.watchClipboardAktion()->setChecked(true);
        s.ueberwachungStarten();
        v.vordergrundErlaubt = true;
        s.hotkeyAnwenden();
        speicher.setzeStartup("alttext1", "[leer]");
        speicher.setzeStartup("alttext2", "Klick!");
    }
    // Dialog open: the taskbar button, watcher, topmost permission, hotkey.
    QStringList zustand() {
        return {wm.taskleiste ? "Taskleiste" : "", s.watcher().laeuft() ? "überwacht" : "",
                v.vordergrundErlaubt ? "vordergrundErlaubt" : "", hotkey.gegriffen ? "Hotkey" : ""};
    }
    QStringList altTexte() {
        QStringList texte;
        for (int i = 0; i < altText()->count(); ++i)
            texte << altText()->itemText(i);
        return texte;
    }
};

} // namespace

class TestMenuebefehle : public QObject {
    Q_OBJECT

private slots:
    // Cancelled: everything stopped around the dialog is back, the alt-text
    // list is read again and the standard is chosen again from the store.
    void abbrechen() {
        Programm p;
        p.speicher.setzeStartup("namestandard", "phpBB");
        p.speicher.setzeStartup("alttext3", "neu");
        QStringList waehrenddessen;
        Bediener bediener({[&](Optionenfrm& d) {
            waehrenddessen = p.zustand();
            klicken(d, "Command3");
        }});
        p.aktion("optionenmnu")->trigger();
        QCOMPARE(bediener.bedient, 1);
        QCOMPARE(waehrenddessen, QStringList({"Taskleiste", "", "", ""}));
        QCOMPARE(p.zustand(), QStringList({"", "überwacht", "vordergrundErlaubt", "Hotkey"}));
        QCOMPARE(p.v.aktiverStandardName, QString("phpBB"));
        QCOMPARE(p.altTexte(), QStringList({"[leer]", "Klick!", "neu"}));
        QCOMPARE(p.hotkey.protokoll, QStringList({"+1/119", "-", "+1/119"}));
        QVERIFY(p.wm.oben);
    }

    // "Übernehmen" applies, re-applies everything, and opens the dialog again
    // with the applied values.
    void uebernehmenOeffnetErneut() {
        Programm p;
        bool trayImZweiten = false;
        Bediener bediener({[&](Optionenfrm& d) {
                               in<QRadioButton>(d, "Option1(1)")->click();
                               klicken(d, "Command4");
                           },
                           [&](Optionenfrm& d) {
                               trayImZweiten = in<QRadioButton>(d, "Option1(1)")->isChecked();
                               klicken(d, "Command2");
                           }});
        p.aktion("optionenmnu")->trigger();
        QCOMPARE(bediener.bedient, 2);
        QVERIFY(trayImZweiten);
        QCOMPARE(p.v.anzeigeModus, 1);
        QVERIFY(!p.wm.taskleiste);
        QCOMPARE(p.hotkey.protokoll, QStringList({"+1/119", "-", "+1/119", "-", "+1/119"}));
        QVERIFY(!p.v.optionenNeuOeffnen);
    }

    // Watching not allowed any more: the menu entry goes, watching stops, and
    // the wish to watch stays for when it is allowed again.
    void beobachtenVerbieten() {
        Programm p;
        Bediener bediener({[&](Optionenfrm& d) {
                               in<QCheckBox>(d, "Check3")->click();
                               klicken(d, "Command2");
                           },
                           [&](Optionenfrm& d) {
                               p.meldungen.antworten << Antwort::Ok; // the hint
                               in<QCheckBox>(d, "Check3")->click();
                               klicken(d, "Command2");
                           }});
        p.aktion("optionenmnu")->trigger();
        QVERIFY(!p.v.allowWatchClipboard);
        QVERIFY(p.v.watchClipboard);
        QVERIFY(!p.s.watcher().laeuft());
        QVERIFY(!p.aktion("watchClipboardmnu")->isVisible());

        p.aktion("optionenmnu")->trigger();
        QCOMPARE(bediener.bedient, 2);
        QVERIFY(p.s.watcher().laeuft());
        QVERIFY(p.aktion("watchClipboardmnu")->isVisible());
        QVERIFY(p.aktion("watchClipboardmnu")->isChecked());
        QVERIFY(p.speicher.schreibvorgaenge.filter("watchClipboard").isEmpty());
    }

    // Link standards switched off fall back to HTML; on again, the standard
    // last chosen in the menu is back.
    void linkstandardsAusUndAn() {
        Programm p;
        p.aktion("konfigmnu2")->trigger();
        QCOMPARE(p.v.aktiverStandardName, QString("phpBB"));
        Bediener bediener({[&](Optionenfrm& d) {
                               in<QCheckBox>(d, "Check7")->click();
                               klicken(d, "Command2");
                           },
                           [&](Optionenfrm& d) {
                               in<QCheckBox>(d, "Check7")->click();
                               klicken(d, "Command2");
                           }});
        p.eingabe()->setEditText("www.a.b");
        p.aktion("optionenmnu")->trigger();
        QVERIFY(!p.aktion("linkstandardsmnu")->isVisible());
        QCOMPARE(p.v.aktiverStandardName, QString("Standard HTML"));
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "http://www.a.b"));

        p.aktion("optionenmnu")->trigger();
        QCOMPARE(bediener.bedient, 2);
        QVERIFY(p.aktion("linkstandardsmnu")->isVisible());
        QCOMPARE(p.v.aktiverStandardName, QString("phpBB"));
        QCOMPARE(p.menuePunkte(), QStringList({"Konfigurieren...", "Standard HTML", "phpBB*"}));
        QCOMPARE(Fenster::zwischenablage(), QString("[URL]http://www.a.b[/URL]"));
    }

    // Position saving switched off, and the position stored now.
    void positionJetztSpeichern() {
        Programm p;
        p.v.savePosition = true;
        p.f.move(120, 80);
        Bediener bediener({[&](Optionenfrm& d) {
            p.meldungen.antworten << Antwort::Ja;
            in<QCheckBox>(d, "Check2")->click();
            klicken(d, "Command2");
        }});
        p.aktion("optionenmnu")->trigger();
        QVERIFY(!p.v.savePosition);
        QCOMPARE(p.speicher.startup("altx"), QString::number(p.f.position().x()));
        QCOMPARE(p.speicher.startup("alty"), QString::number(p.f.position().y()));
    }

    // A command while a box of the start-up waits: showing is done, the rest
    // refused and left undone; once the start-up is done they are carried out.
    void fernbefehlImStart() {
        Programm p;
        p.s.ueberwachungBeenden();
        int beendenGewaehlt = 0;
        QObject::connect(&p.f, &Form1::beendenGewaehlt, [&] { ++beendenGewaehlt; });
        Fenster::zwischenablageSetzen("www.example.org");
        QCOMPARE(p.befehle.fernbefehlAusfuehren(Fernbefehl::ZwischenablageUmwandeln),
                 Fernergebnis::DialogOffen);
        QCOMPARE(p.befehle.fernbefehlAusfuehren(Fernbefehl::Beenden), Fernergebnis::DialogOffen);
        QCOMPARE(p.befehle.fernbefehlAusfuehren(Fernbefehl::Zeigen), Fernergebnis::Erledigt);
        QCOMPARE(Fenster::zwischenablage(), QString("www.example.org"));
        QCOMPARE(beendenGewaehlt, 0);

        p.befehle.startAbgeschlossen();
        QCOMPARE(p.befehle.fernbefehlAusfuehren(Fernbefehl::ZwischenablageUmwandeln),
                 Fernergebnis::Erledigt);
        QCOMPARE(Fenster::zwischenablage(),
                 htmlLink("http://www.example.org", "http://www.example.org"));
        QCOMPARE(p.befehle.fernbefehlAusfuehren(Fernbefehl::Beenden), Fernergebnis::Erledigt);
        QCOMPARE(beendenGewaehlt, 1);
    }

    // "Reinige Registry", Yes and Yes: the program ends at once, and nothing
    // after the dialog writes the store again or sets anything up.
    void registryReinigenEndet() {
        Programm p;
        Bediener bediener({[&](Optionenfrm& d) {
            p.meldungen.antworten << Antwort::Ja << Antwort::Ja;
            klicken(d, "Command5");
        }});
        p.speicher.schreibvorgaenge.clear();
        p.hotkey.protokoll.clear();
        p.aktion("optionenmnu")->trigger();
        QCOMPARE(p.beendet, 1);
        QVERIFY(p.speicher.werte.isEmpty());
        QVERIFY(p.speicher.schreibvorgaenge.isEmpty());
        QCOMPARE(p.hotkey.protokoll, QStringList({"-"}));
        QVERIFY(!p.s.watcher().laeuft());
    }
};

QTEST_MAIN(TestMenuebefehle)
#include "test_menuebefehle.moc"
