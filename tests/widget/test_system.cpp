// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster.h"
#include "platform/tastencodes.h"
#include "system/hotkey.h"

#include <QSystemTrayIcon>
#include <QtTest>

class TestSystem : public QObject {
    Q_OBJECT

    static void fremdKopieren(const QString& text) {
        auto* d = new QMimeData;
        d->setText(text);
        QApplication::clipboard()->setMimeData(d);
    }

private slots:
    // The rows show how the modifier is read as bits: 1 gives ALT, 2 STRG and 4 SHIFT, so 6 is
    // STRG + SHIFT and 7 names all three, always in the order ALT, STRG, SHIFT. Bit 8 is dropped,
    // so 8 with 65 gives just "A". A code without a name of its own is shown in parentheses, as
    // 124 gives "(124)" and 0 gives "(0)".
    void hotkeyName_data() {
        QTest::addColumn<int>("modifikator");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("Standard") << 1 << 119 << "ALT + F8";
        QTest::newRow("STRG SHIFT K") << 6 << 75 << "STRG + SHIFT + K";
        QTest::newRow("unbekannt") << 0 << 20 << "(20)";
        QTest::newRow("alle, HOME") << 7 << 36 << "ALT + STRG + SHIFT + HOME";
        QTest::newRow("fremdes Bit") << 8 << 65 << "A";
        QTest::newRow("Z") << 0 << 90 << "Z";
        QTest::newRow("0") << 2 << 48 << "STRG + 0";
        QTest::newRow("9") << 0 << 57 << "9";
        QTest::newRow("F1") << 0 << 112 << "F1";
        QTest::newRow("F12") << 0 << 123 << "F12";
        QTest::newRow("F13") << 0 << 124 << "(124)";
        QTest::newRow("Backspace") << 0 << 8 << "Backspace";
        QTest::newRow("Enter") << 0 << 13 << "ENTER";
        QTest::newRow("Space") << 0 << 32 << "SPACE";
        QTest::newRow("Tab") << 0 << 9 << "TAB";
        QTest::newRow("Rollen") << 0 << 145 << "ROLLEN";
        QTest::newRow("Del") << 0 << 46 << "DEL";
        QTest::newRow("Insert") << 0 << 45 << "INSERT";
        QTest::newRow("Home") << 0 << 36 << "HOME";
        QTest::newRow("End") << 0 << 35 << "END";
        QTest::newRow("PageUp") << 0 << 33 << "PAGEUP";
        QTest::newRow("PageDown") << 0 << 34 << "PAGEDOWN";
        QTest::newRow("Links") << 0 << 37 << "LINKS";
        QTest::newRow("Rechts") << 0 << 39 << "RECHTS";
        QTest::newRow("Oben") << 0 << 38 << "OBEN";
        QTest::newRow("Unten") << 0 << 40 << "UNTEN";
        QTest::newRow("Null") << 0 << 0 << "(0)";
        // Keys without a name of their own, ö on a German keyboard among them.
        QTest::newRow("Strg Alt ö") << 3 << 192 << "ALT + STRG + (192)";
    }
    // Runs once for each row of hotkeyName_data. The call is qualified with :: because inside this
    // class the bare name would find this slot, not the free function under test.
    void hotkeyName() {
        QFETCH(int, modifikator);
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(::hotkeyName(modifikator, code), name);
    }

    // Each row pairs a virtual code with its keysym. A letter maps to the lowercase keysym, so 75
    // gives 'k'.
    void tastencodes_data() {
        QTest::addColumn<int>("virtuell");
        QTest::addColumn<uint>("keysym");
        QTest::newRow("F8") << 119 << 0xffc5u;
        QTest::newRow("K") << 75 << uint('k');
        QTest::newRow("5") << 53 << uint('5');
        QTest::newRow("Home") << 36 << 0xff50u;
        QTest::newRow("Return") << 13 << 0xff0du;
        QTest::newRow("Space") << 32 << 0x20u;
        QTest::newRow("Scroll") << 145 << 0xff14u;
        QTest::newRow("Alt") << 18 << 0xffe9u;
        QTest::newRow("Numpad 7") << 103 << 0xffb7u;
    }
    // Checks the row in both directions, then sweeps every code from 1 to 255 for a round trip.
    // The last two checks show that the reverse lookup accepts more keysyms than the forward one
    // returns.
    void tastencodes() {
        QFETCH(int, virtuell);
        QFETCH(uint, keysym);
        QCOMPARE(keysymAusVirtuellemCode(virtuell), keysym);
        QCOMPARE(virtuellerCodeAusKeysym(keysym), virtuell);
        // The table is one: every code it knows comes back from its keysym.
        for (int v = 1; v < 256; ++v) {
            const quint32 k = keysymAusVirtuellemCode(v);
            // A keysym of 0 means the table knows no keysym for v, so that code is skipped.
            if (k)
                QCOMPARE(virtuellerCodeAusKeysym(k), v);
        }
        // The uppercase 'K' also leads back to 75, although the forward direction gives 'k'.
        QCOMPARE(virtuellerCodeAusKeysym('K'), 75);
        QCOMPARE(virtuellerCodeAusKeysym(0xffe4), 17); // right Ctrl
    }

    // The punctuation keys of a German keyboard: each keysym has the code
    // that Windows gives the key there, and each code lists it after the US
    // keyboard's keysym.
    void deutscheTasten_data() {
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<int>("virtuell");
        QTest::addColumn<uint>("us");
        QTest::newRow("ü") << 0xfcu << 186 << uint(';');
        QTest::newRow("+") << 0x2bu << 187 << uint('=');
        QTest::newRow("#") << 0x23u << 191 << uint('/');
        QTest::newRow("ö") << 0xf6u << 192 << uint('`');
        QTest::newRow("ß") << 0xdfu << 219 << uint('[');
        QTest::newRow("^") << 0xfe52u << 220 << uint('\\');
        QTest::newRow("´") << 0xfe51u << 221 << uint(']');
        QTest::newRow("ä") << 0xe4u << 222 << uint('\'');
        // The < key has the same keysym on both layouts, so the US entry and the German keysym are
        // the same value.
        QTest::newRow("<") << 0x3cu << 226 << 0x3cu;
    }
    void deutscheTasten() {
        QFETCH(uint, keysym);
        QFETCH(int, virtuell);
        QFETCH(uint, us);
        QCOMPARE(virtuellerCodeAusKeysym(keysym), virtuell);
        QCOMPARE(keysymAusVirtuellemCode(virtuell), us);
        QVERIFY(keysymsAusVirtuellemCode(virtuell).contains(keysym));
        QCOMPARE(keysymsAusVirtuellemCode(virtuell).first(), us);
        // No keysym belongs to two codes.
        for (quint32 k : keysymsAusVirtuellemCode(virtuell))
            QCOMPARE(virtuellerCodeAusKeysym(k), virtuell);
    }

    // The capitals of ö, ä and ü, as Caps Lock sends them, give the same codes as the small
    // letters in deutscheTasten_data (192, 222, 186). 0xd7, from the same range, maps to no code.
    void grosseUmlauteWieKleine() {
        QCOMPARE(virtuellerCodeAusKeysym(0xd6), 192); // Odiaeresis, Caps Lock on
        QCOMPARE(virtuellerCodeAusKeysym(0xc4), 222);
        QCOMPARE(virtuellerCodeAusKeysym(0xdc), 186);
        QCOMPARE(virtuellerCodeAusKeysym(0xd7), 0); // multiply is no capital
    }

    // Which keysym of a code the keyboard at hand carries: the unshifted one
    // first. On a German keyboard = and ` lie shifted on other keys.
    void keysymAufTastatur_data() {
        // Each keyboard is given as two lists: the keysyms it carries unshifted and those it
        // carries shifted. The expected keysym is what keysymAufTastatur should choose for the
        // code on that keyboard.
        QTest::addColumn<QList<uint>>("unverschoben");
        QTest::addColumn<QList<uint>>("verschoben");
        QTest::addColumn<int>("virtuell");
        QTest::addColumn<uint>("keysym");
        const QList<uint> usUnten{'`', '=', ';', '[', ']', '\\', '\'', '/', 0x3c};
        const QList<uint> usOben{'~', '+', ':', '{', '}', '|', '"', '?', 0x3e};
        const QList<uint> deUnten{0xfe52, 0xfe51, 0xfc, 0xf6, 0xe4, 0x2b, 0x23, 0xdf, 0x3c};
        const QList<uint> deOben{'`', '=', 0xdc, 0xd6, 0xc4, '*', '\'', '?', 0x3e, '/', 0xfe50};
        QTest::newRow("US `") << usUnten << usOben << 192 << uint('`');
        QTest::newRow("deutsch ö") << deUnten << deOben << 192 << 0xf6u;
        QTest::newRow("US =") << usUnten << usOben << 187 << uint('=');
        QTest::newRow("deutsch +") << deUnten << deOben << 187 << 0x2bu;
        QTest::newRow("deutsch #") << deUnten << deOben << 191 << 0x23u;
        QTest::newRow("deutsch ^") << deUnten << deOben << 220 << 0xfe52u;
        // With nothing unshifted, a keysym found only shifted is still chosen: '=' comes first in
        // code 187's list.
        QTest::newRow("nur verschoben")
            << QList<uint>{} << QList<uint>{'=', 0x2b} << 187 << uint('=');
        QTest::newRow("deutsch ´") << deUnten << deOben << 221 << 0xfe51u;
        // A keyboard that carries none of the code's keysyms gives 0. The next row shows that code
        // 0 gives 0 as well.
        QTest::newRow("gar nicht") << QList<uint>{} << QList<uint>{} << 192 << 0u;
        QTest::newRow("ohne Code") << deUnten << deOben << 0 << 0u;
    }
    void keysymAufTastatur() {
        QFETCH(QList<uint>, unverschoben);
        QFETCH(QList<uint>, verschoben);
        QFETCH(int, virtuell);
        QFETCH(uint, keysym);
        // The lambda answers whether the keyboard carries k, counting only unshifted keys when
        // nurUnverschoben is set. For code 192 the expected keysym is ö, although ` comes earlier
        // in the list and the German keyboard carries it shifted. So an unshifted match has to win
        // over any earlier one that is found only shifted.
        const auto tastatur = [&](quint32 k, bool nurUnverschoben) {
            return unverschoben.contains(k) || (!nurUnverschoben && verschoben.contains(k));
        };
        QCOMPARE(::keysymAufTastatur(virtuell, tastatur), keysym);
    }

    void watcherStartUndStop() {
        Fenster w;
        w.s.ueberwachungStarten();
        w.s.ueberwachungStarten();
        QVERIFY(w.s.watcher().laeuft());
        fremdKopieren("www.a.b");
        QCOMPARE(w.eingabe()->currentText(), QString("www.a.b"));
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "http://www.a.b"));
        QCOMPARE(w.f.history(), QStringList{"www.a.b"});
        w.s.ueberwachungBeenden();
        w.s.ueberwachungBeenden();
        QVERIFY(!w.s.watcher().laeuft());
        fremdKopieren("www.c.d");
        QCOMPARE(w.eingabe()->currentText(), QString("www.a.b"));
    }

    // The program's own output never comes back as input, also when it is
    // itself an address.
    void eigeneAusgabeWirdNichtUmgewandelt_data() {
        QTest::addColumn<bool>("linkerkennung");
        QTest::addColumn<QString>("linkSyntax");
        QTest::newRow("Linkerkennung aus") << false << htmlLink("%URL", "%ALTURL");
        QTest::newRow("Ausgabe ist Adresse") << true << "%URL/x";
    }
    void eigeneAusgabeWirdNichtUmgewandelt() {
        QFETCH(bool, linkerkennung);
        QFETCH(QString, linkSyntax);
        Fenster w;
        w.v.iLinkerkennung = linkerkennung;
        w.v.aktiveLinkSyntax = linkSyntax;
        w.s.ueberwachungStarten();
        fremdKopieren("http://a.b");
        // The expected clipboard is the link syntax with both placeholders filled by the copied
        // address.
        const QString erwartet =
            QString(linkSyntax).replace("%ALTURL", "http://a.b").replace("%URL", "http://a.b");
        QCOMPARE(Fenster::zwischenablage(), erwartet);
        QCOMPARE(w.eingabe()->currentText(), QString("http://a.b"));
        QCOMPARE(w.f.history(), QStringList{"http://a.b"});
        // A clipboard manager takes the markup back as plain text, without
        // the marker: still the program's own output.
        fremdKopieren(erwartet);
        QCOMPARE(w.eingabe()->currentText(), QString("http://a.b"));
        QCOMPARE(w.f.history(), QStringList{"http://a.b"});
        QCOMPARE(Fenster::zwischenablage(), erwartet);
    }

    // 32767 is the default maximum length of a QLineEdit. A 40000-character text with the address
    // at its front is still taken. An address that begins only after 32767 spaces never reaches
    // the box.
    void watcherBeurteilt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("genommen");
        QTest::newRow("keine Adresse") << "kein link" << false;
        // Judged as the input box takes it: white space around of every kind
        // is trimmed, a line break inside makes no address.
        QTest::newRow("Leerzeichen vorn") << " www.a.b" << true;
        QTest::newRow("Tabulator vorn, CR LF hinten") << "\twww.a.b\r\n" << true;
        QTest::newRow("geschuetzte Leerzeichen") << "\u00a0www.a.b\u00a0" << true;
        QTest::newRow("umbrochen") << "www.a\n.b" << false;
        QTest::newRow("lang, Adresse vorn") << "www.a.b" + QString(40000, 'x') << true;
        QTest::newRow("Adresse erst hinter 32767") << QString(32767, ' ') + "www.a.b" << false;
    }
    void watcherBeurteilt() {
        QFETCH(QString, text);
        QFETCH(bool, genommen);
        Fenster w;
        w.s.ueberwachungStarten();
        fremdKopieren(text);
        // A text counts as taken when the box is no longer empty. A text that is not taken must
        // stay on the clipboard exactly as it was copied.
        QCOMPARE(w.eingabe()->currentText().isEmpty(), !genommen);
        if (!genommen)
            QCOMPARE(Fenster::zwischenablage(), text);
    }

    // A clipboard manager that takes every write of the program back as plain
    // text, at once: with link recognition off the markup would be an address,
    // and each key typed would turn the box into markup of markup.
    void verwalterNimmtJedeAusgabeZurueck() {
        Fenster w;
        w.v.iLinkerkennung = false;
        // Setting verwalter simulates the manager: from here on, every write the program makes
        // comes back as plain text.
        w.ablage.verwalter = true;
        w.s.ueberwachungStarten();
        QTest::keyClicks(w.eingabe()->lineEdit(), "hallo");
        QCOMPARE(w.eingabe()->currentText(), QString("hallo"));
        QCOMPARE(Fenster::zwischenablage(), htmlLink("hallo", "hallo"));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(eigenesClipboardFormat));
        QCOMPARE(w.f.history(), QStringList());
    }

    // An owner that does not answer has no text to give: Alt+A and the
    // watcher leave the box and the clipboard alone instead of waiting.
    void besitzerAntwortetNicht() {
        Fenster w;
        w.eingabe()->setEditText("www.a.b");
        Fenster::zwischenablageSetzen("www.c.d");
        w.ablage.antwortet = false;
        w.s.ueberwachungStarten();
        fremdKopieren("www.e.f");
        QCOMPARE(w.eingabe()->currentText(), QString("www.a.b"));
        w.f.ausZwischenablage();
        QCOMPARE(w.eingabe()->currentText(), QString());
        // The other program's copy stays on the clipboard untouched, neither converted nor
        // replaced.
        QCOMPARE(Fenster::zwischenablage(), QString("www.e.f"));
    }

    // An image without text gives the watcher nothing to judge, so the box keeps what it had.
    void watcherIgnoriertBilder() {
        Fenster w;
        w.eingabe()->setEditText("www.x.y");
        w.s.ueberwachungStarten();
        auto* bild = new QMimeData;
        bild->setImageData(QImage(2, 2, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(bild);
        QCOMPARE(w.eingabe()->currentText(), QString("www.x.y"));
    }

    void menuePunktSchaltetUm() {
        Fenster w;
        QAction* punkt = w.aktion("watchClipboardmnu");
        punkt->trigger();
        // One trigger sets all three together: the checkmark, the watchClipboard setting and the
        // running watcher. The second trigger clears all three.
        QVERIFY(punkt->isChecked() && w.v.watchClipboard && w.s.watcher().laeuft());
        punkt->trigger();
        QVERIFY(!punkt->isChecked() && !w.v.watchClipboard && !w.s.watcher().laeuft());
        // Toggling by the menu never writes watchClipboard to the storage, as the write log shows.
        QVERIFY(w.speicher.schreibvorgaenge.filter("watchClipboard").isEmpty());
    }

    // The protocol records "+" with modifier and code when a hotkey is registered, and "-" when it
    // is released. Nothing is registered when the hotkey is not allowed or the code is 0.
    void hotkeyAnwenden_data() {
        QTest::addColumn<bool>("erlaubt");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("protokoll");
        QTest::newRow("Standard") << true << 119 << QStringList{"+1/119"};
        QTest::newRow("nicht erlaubt") << false << 119 << QStringList{};
        QTest::newRow("Code 0") << true << 0 << QStringList{};
    }
    void hotkeyAnwenden() {
        QFETCH(bool, erlaubt);
        QFETCH(int, code);
        QFETCH(QStringList, protokoll);
        Fenster w;
        w.v.hotkey_toggle = erlaubt;
        w.v.hotkey_keycode = code;
        w.s.hotkeyAnwenden();
        QCOMPARE(w.hotkey.protokoll, protokoll);
        w.s.hotkeyFreigeben();
        w.s.hotkeyFreigeben();
        // The second release adds no further "-", and a hotkey that was never registered gives no
        // release entry at all.
        QCOMPARE(w.hotkey.protokoll,
                 protokoll.isEmpty() ? QStringList{} : protokoll + QStringList{"-"});
    }

    void hotkeyLoestAus() {
        Fenster w;
        w.s.hotkeyAnwenden();
        Fenster::zwischenablageSetzen("www.h.k");
        // Triggering the hotkey takes the clipboard into the box and writes the link back, as the
        // watcher does.
        w.hotkey.ausloesen();
        QCOMPARE(w.eingabe()->currentText(), QString("www.h.k"));
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.h.k", "http://www.h.k"));
        // A held combination leaves the program without a hotkey, silently.
        w.hotkey.besetzt = {"1/119"};
        w.s.hotkeyAnwenden();
        QVERIFY(w.s.hotkey().registriert());
        QVERIFY(!w.s.hotkey().wirksam());
        QVERIFY(!w.hotkey.gegriffen);
    }

    // Watcher and hotkey are independent of each other.
    void watcherUndHotkeyUnabhaengig() {
        Fenster w;
        w.s.ueberwachungStarten();
        // The watcher is stopped while the hotkey stays active, and later the hotkey is released
        // while the watcher runs. Each still works on its own.
        w.s.hotkeyAnwenden();
        w.s.ueberwachungBeenden();
        Fenster::zwischenablageSetzen("www.1.de");
        w.hotkey.ausloesen();
        QCOMPARE(w.eingabe()->currentText(), QString("www.1.de"));
        w.s.ueberwachungStarten();
        w.s.hotkeyFreigeben();
        fremdKopieren("www.2.de");
        QCOMPARE(w.eingabe()->currentText(), QString("www.2.de"));
    }

    void anzeigeModus_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("taskleiste");
        // Mode 0 shows neither the tray icon nor the taskbar entry, 1 shows only the tray icon,
        // and 2 shows only the taskbar entry.
        QTest::newRow("0") << 0 << false << false;
        QTest::newRow("1") << 1 << true << false;
        QTest::newRow("2") << 2 << false << true;
    }
    void anzeigeModus() {
        QFETCH(int, modus);
        QFETCH(bool, tray);
        QFETCH(bool, taskleiste);
        Fenster w;
        w.v.anzeigeModus = modus;
        w.v.onTop = false;
        w.wm.oben = true;
        w.s.anzeigeModusAnwenden();
        QCOMPARE(w.s.trayicon().sichtbar(), tray);
        QCOMPARE(w.wm.taskleiste, taskleiste);
        // onTop is false, so the oben flag set beforehand must be cleared.
        QVERIFY(!w.wm.oben);
        // Another mode: out of range changes nothing.
        w.v.anzeigeModus = 5;
        w.wm.aufrufe.clear();
        w.v.onTop = true;
        w.s.anzeigeModusAnwenden();
        QVERIFY(w.wm.aufrufe.isEmpty());
        QCOMPARE(w.s.trayicon().sichtbar(), tray);
    }

    // Setting the tray icon again, or hiding it and then showing it, must reuse the one
    // QSystemTrayIcon child rather than create a second.
    void trayIconNurEinmal() {
        Fenster w;
        w.s.trayIconSetzen(true);
        w.s.trayIconSetzen(true);
        const auto symbole = w.s.findChildren<QSystemTrayIcon*>();
        QCOMPARE(symbole.size(), 1);
        QCOMPARE(symbole.first()->toolTip(), QString("Tarvo Linkgenerator 2.1"));
        w.s.trayIconSetzen(false);
        QVERIFY(!w.s.trayicon().sichtbar());
        w.s.trayIconSetzen(true);
        QCOMPARE(w.s.findChildren<QSystemTrayIcon*>().size(), 1);
    }
};

// QTEST_MAIN provides main, which creates the application and runs every private slot. The moc
// include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSystem)
#include "test_system.moc"
