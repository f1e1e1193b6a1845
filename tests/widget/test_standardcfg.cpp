// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablaeufe/menuebefehle.h"
#include "fenster.h"
#include "settings/vorlagen.h"
#include "standardseditor/standardcfg.h"
#include "zugaenglichkeit.h"

#include <QtTest>

namespace {

// The store of a first start, with the user's standards in slots 2 and up.
struct Editor {
    // Fake store the dialog writes to: setzeStartup fills a slot, startup reads one back,
    // schreibvorgaenge records the writes, stapel collects writes made as one batch and einzeln
    // those made one at a time.
    SpeicherFake speicher;
    // Fake message boxes: antworten holds the queued answers and gezeigt records the title, text
    // and symbol of each message shown.
    MeldungenFake meldungen;
    // Starts from the defaults and is filled by standardsLaden before the dialog is built from it,
    // so the dialog sees the loaded standards.
    GlobaleVariablen v = standardVariablen();
    std::unique_ptr<Standardcfg> dialog;

    // The order matters: built-in standards go in first, then each extra standard into slot i + 2
    // (two extras land in namestandards2 and namestandards3), then everything is loaded and only
    // then is the dialog created and shown.
    explicit Editor(const QStringList& weitere = {}) {
        eingebauteStandardsSchreiben(speicher);
        for (int i = 0; i < weitere.size(); ++i)
            speicher.setzeStartup(schluesselName(Schluessel::namestandards, i + 2), weitere[i]);
        standardsLaden(speicher, v);
        dialog = std::make_unique<Standardcfg>(v, speicher, meldungen);
        dialog->show();
        // Forgets the setup's writes, so a test sees only what the dialog itself stores.
        speicher.schreibvorgaenge.clear();
    }

    // Sets every row. QStringList::value gives an empty string past the end, so {"A", "a"} also
    // clears rows 2 to 4.
    void namen(const QStringList& namen) {
        for (int i = 0; i < Standardcfg::zeilen; ++i)
            dialog->nametxt(i)->setText(namen.value(i));
    }
    // Both syntax boxes must be visible and enabled; a row with only one of them shown fails this
    // and syntaxVerborgen alike.
    bool syntaxSichtbar(int i) const {
        return dialog->linktxt(i)->isVisible() && dialog->linktxt(i)->isEnabled() &&
               dialog->bildtxt(i)->isVisible() && dialog->bildtxt(i)->isEnabled();
    }
    bool syntaxVerborgen(int i) const {
        return !dialog->linktxt(i)->isVisible() && !dialog->linktxt(i)->isEnabled() &&
               !dialog->bildtxt(i)->isVisible() && !dialog->bildtxt(i)->isEnabled();
    }
    // Command2 is OK, Command3 Cancel and Command4 Apply, as the button texts checked in aufbau
    // show.
    void klick(const char* knopf) { dialog->findChild<QPushButton*>(knopf)->click(); }
};

// Every row's three texts.
QList<QStringList> zeilen(const Editor& e) {
    // Snapshot of name, link and picture text per row, used to prove that a change touched only
    // one row.
    QList<QStringList> texte;
    for (int i = 0; i < Standardcfg::zeilen; ++i)
        texte.append({e.dialog->nametxt(i)->text(), e.dialog->linktxt(i)->text(),
                      e.dialog->bildtxt(i)->text()});
    return texte;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows its namesake runs once
// for.
class TestStandardcfg : public QObject {
    Q_OBJECT

private slots:
    void aufbau() {
        Editor e;
        QCOMPARE(e.dialog->windowTitle(),
                 QString("Tarvo Linkgenerator - Benutzerdefinierte Linkstandards"));
        QCOMPARE(e.dialog->findChild<QLabel*>("Label4")->text().split("\r\n").size(), 8);
        QCOMPARE(e.dialog->findChild<QLabel*>("Label4")->text().split("\r\n").at(6),
                 QString("Die Zeichenkette \"§,\" wird zu einem Semikolon umgewandelt"));
        QStringList knoepfe;
        for (const char* name : {"Command2", "Command3", "Command4"})
            knoepfe.append(e.dialog->findChild<QPushButton*>(name)->text());
        QCOMPARE(knoepfe, QStringList({"&OK", "&Abbrechen", "Ü&bernehmen"}));
        QCOMPARE(unbenannteSteuerelemente(e.dialog.get()), QStringList());
        // Row 0 stands out from the others.
        QVERIFY(e.dialog->nametxt(0)->palette().color(QPalette::Base) !=
                e.dialog->nametxt(1)->palette().color(QPalette::Base));
        // Every row inside the frame, every control inside the dialog.
        const QRect rahmen = e.dialog->findChild<QWidget*>("Frame1")->rect();
        for (int i = 0; i < Standardcfg::zeilen; ++i)
            QVERIFY(rahmen.contains(e.dialog->bildtxt(i)->geometry()));
        // Only direct children are checked, because their geometry is in the dialog's coordinates;
        // the object name is the failure message.
        for (QWidget* w : e.dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(e.dialog->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }

    // Three stored standards: rows 3 and 4 start empty with their syntax boxes
    // hidden; a name makes them appear, a name of spaces does not.
    void laden() {
        // One extra standard lands in slot 2, so rows 0 and 1 keep the built-ins and row 2 shows
        // "Drei", split at its semicolons into name, link and picture syntax.
        Editor e({"Drei;<a>%URL</a>;<img>"});
        QCOMPARE(e.dialog->nametxt(0)->text(), QString("Standard HTML"));
        QCOMPARE(e.dialog->nametxt(1)->text(), QString("phpBB"));
        QCOMPARE(e.dialog->linktxt(1)->text(), QString("[URL]%URL[/URL]"));
        QCOMPARE(e.dialog->nametxt(2)->text(), QString("Drei"));
        QCOMPARE(e.dialog->bildtxt(2)->text(), QString("<img>"));
        for (int i : {0, 1, 2})
            QVERIFY(e.syntaxSichtbar(i));
        for (int i : {3, 4}) {
            QVERIFY(e.dialog->nametxt(i)->text().isEmpty());
            QVERIFY(e.syntaxVerborgen(i));
        }
        // Typing through key events and setText both update the row, so visibility follows the
        // name's text however it changes.
        QTest::keyClicks(e.dialog->nametxt(3), "V");
        QVERIFY(e.syntaxSichtbar(3));
        // A name made only of spaces counts as no name, so the syntax boxes hide again.
        e.dialog->nametxt(3)->setText("   ");
        QVERIFY(e.syntaxVerborgen(3));
        e.dialog->nametxt(2)->clear();
        QVERIFY(e.syntaxVerborgen(2));
        // Hiding keeps the link text in its box; speichern shows that it is not stored for a row
        // without a name.
        QCOMPARE(e.dialog->linktxt(2)->text(), QString("<a>%URL</a>"));
    }

    // Names compare exactly: case and a trailing space make them differ, equal names of spaces
    // clash, and empty rows never count as duplicates.
    void doppelteNamen_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QString>("doppelt");
        QTest::newRow("gleich") << QStringList({"A", "B", "A"}) << "A";
        QTest::newRow("erste und letzte") << QStringList({"X", "", "", "", "X"}) << "X";
        QTest::newRow("Leerzeichen gleich") << QStringList({"  ", "  "}) << "  ";
        QTest::newRow("Groß und klein") << QStringList({"A", "a"}) << "";
        QTest::newRow("Leerzeichen am Ende") << QStringList({"A", "A "}) << "";
        QTest::newRow("zwei leere") << QStringList({"A", "", "B", ""}) << "";
    }
    void doppelteNamen() {
        QFETCH(QStringList, namen);
        QFETCH(QString, doppelt);
        Editor e;
        e.namen(namen);
        // An empty expected name means no duplicate, so Apply succeeds without any message.
        if (doppelt.isEmpty()) {
            QVERIFY(e.dialog->uebernehmen());
            QVERIFY(e.meldungen.gezeigt.isEmpty());
            return;
        }
        // Two answers, one for the message from uebernehmen and one for the message the OK click
        // brings.
        e.meldungen.antworten = {Meldungen::Antwort::Ok, Meldungen::Antwort::Ok};
        QVERIFY(!e.dialog->uebernehmen());
        QCOMPARE(e.meldungen.gezeigt.size(), 1);
        QCOMPARE(e.meldungen.gezeigt[0].titel, QString("Doppelter Eintrag"));
        QCOMPARE(e.meldungen.gezeigt[0].text,
                 QString("Der Eintragsname \"") + doppelt + "\" ist doppelt.");
        QCOMPARE(e.meldungen.gezeigt[0].symbol, Meldungen::Symbol::Ausruf);
        // A refused Apply stores no row at all.
        QVERIFY(e.speicher.schreibvorgaenge.isEmpty());
        // OK does the same and leaves the dialog open.
        e.klick("Command2");
        QCOMPARE(e.meldungen.gezeigt.size(), 2);
        QVERIFY(e.dialog->isVisible());
        QVERIFY(e.speicher.schreibvorgaenge.isEmpty());
        // The dialog leaves the rows as typed after refusing, so the user can correct them.
        QCOMPARE(e.dialog->nametxt(0)->text(), namen.value(0));
    }

    void speichern() {
        // The extras go into slots 2 and 3, so rows 2 and 3 show "Drei" and "Vier".
        Editor e({"Drei;x;y", "Vier;a;b"});
        // Semicolons inside a text are stored as "§,", so "a;b" becomes "a§,b" and the fields
        // still split on ";".
        e.dialog->nametxt(1)->setText("a;b");
        e.dialog->linktxt(1)->setText("x;y");
        e.dialog->nametxt(2)->clear(); // deleted, its hidden syntax is not kept
        // A name of spaces is stored with the link text its hidden box still holds, giving "
        // ;unsichtbar;".
        e.dialog->nametxt(4)->setText("  ");
        e.dialog->linktxt(4)->setText("unsichtbar");
        // Cleared so the check below sees only single writes made by Apply.
        e.speicher.einzeln.clear();
        e.klick("Command4");
        QVERIFY(e.dialog->isVisible());
        QCOMPARE(e.speicher.startup("namestandards0"), datensatzAusStandard(standardHtml()));
        QCOMPARE(e.speicher.startup("namestandards1"), QString("a§,b;x§,y;[IMG]%URL[/IMG]"));
        // A row whose name was cleared is stored as an empty string.
        QCOMPARE(e.speicher.startup("namestandards2"), QString(""));
        QCOMPARE(e.speicher.startup("namestandards3"), QString("Vier;a;b"));
        QCOMPARE(e.speicher.startup("namestandards4"), QString("  ;unsichtbar;"));
        // All rows in one replacement of the file.
        QCOMPARE(e.speicher.stapel.size(), 1);
        QCOMPARE(e.speicher.stapel.first(), e.speicher.schreibvorgaenge);
        QVERIFY(e.speicher.einzeln.isEmpty());
        // Loaded again, the escape gives the texts back.
        GlobaleVariablen v = standardVariablen();
        standardsLaden(e.speicher, v);
        QCOMPARE(v.standardNamen.eintraege(), QStringList({"Standard HTML", "a;b", "Vier", "  "}));
        // Row 1's link syntax comes back as "x;y" at index 2 of standardLinkSyntaxen.
        QCOMPARE(v.standardLinkSyntaxen[2], QString("x;y"));
    }

    // What Apply stored stays after Cancel; what was typed after it is thrown away.
    void okUndAbbrechen() {
        Editor e;
        e.dialog->nametxt(2)->setText("Neu");
        e.klick("Command4");
        e.dialog->nametxt(3)->setText("Verworfen");
        e.klick("Command3");
        QVERIFY(!e.dialog->isVisible());
        QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
        // A name with empty syntax boxes is stored as "Neu;;".
        QCOMPARE(e.speicher.startup("namestandards2"), QString("Neu;;"));
        QCOMPARE(e.speicher.startup("namestandards3"), QString(""));

        // OK stores like Apply and then closes the dialog as accepted.
        Editor ok;
        ok.dialog->nametxt(2)->setText("Mit OK");
        ok.klick("Command2");
        QVERIFY(!ok.dialog->isVisible());
        QCOMPARE(ok.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(ok.speicher.startup("namestandards2"), QString("Mit OK;;"));

        // The close box stores nothing.
        Editor schliessen;
        schliessen.dialog->nametxt(2)->setText("Nie");
        // Closing by the window box behaves like Cancel for the store.
        schliessen.dialog->close();
        QVERIFY(schliessen.speicher.schreibvorgaenge.isEmpty());
    }

    // A sixth stored standard has no row and stays in its slot; one that only
    // came up to a row through a gap is not left behind a second time.
    void sechsterStandard() {
        // Four extras fill slots 2 to 5; only rows 0 to 4 are shown, so S5 in slot 5 has no row
        // and Apply leaves that slot as it was.
        Editor voll({"S2;;", "S3;;", "S4;;", "S5;;"});
        QCOMPARE(voll.dialog->nametxt(4)->text(), QString("S4"));
        voll.klick("Command4");
        QCOMPARE(voll.speicher.startup("namestandards5"), QString("S5;;"));

        // With slots 2 to 4 empty, loading moves S5 up into row 2.
        Editor luecke({"", "", "", "S5;l;b"});
        QCOMPARE(luecke.dialog->nametxt(2)->text(), QString("S5"));
        luecke.klick("Command4");
        QCOMPARE(luecke.speicher.startup("namestandards2"), QString("S5;l;b"));
        // Apply writes S5 to slot 2 and empties slot 5, so a reload lists S5 once, not twice.
        QCOMPARE(luecke.speicher.startup("namestandards5"), QString(""));
        GlobaleVariablen v = standardVariablen();
        standardsLaden(luecke.speicher, v);
        QCOMPARE(v.standardNamen.eintraege(), QStringList({"Standard HTML", "phpBB", "S5"}));
    }

    // Clicking the "?" label shows an information message of five CRLF lines, the last one naming
    // the context menu entry.
    void hilfe() {
        Editor e;
        e.meldungen.antworten = {Meldungen::Antwort::Ok};
        QLabel* fragezeichen = e.dialog->findChild<QLabel*>("Label1");
        QCOMPARE(fragezeichen->text(), QString("?"));
        QTest::mouseClick(fragezeichen, Qt::LeftButton);
        QCOMPARE(e.meldungen.gezeigt.size(), 1);
        QCOMPARE(e.meldungen.gezeigt[0].titel,
                 QString("Hilfe zu benutzerdefinierten Linkstandards"));
        const QStringList teile = e.meldungen.gezeigt[0].text.split("\r\n");
        QCOMPARE(teile.size(), 5);
        QVERIFY(teile[4].contains("\"Vorlage einsetzen\""));
        QCOMPARE(e.meldungen.gezeigt[0].symbol, Meldungen::Symbol::Information);
    }

    // A name box's context menu, opened by the mouse or by the menu key,
    // keeps the box's own entries and fills the row from "Vorlage
    // einsetzen"; only confirming stores it.
    void vorlageEinsetzen_data() {
        // zeile is the row whose name box gets the menu, tastatur chooses a keyboard or mouse
        // request, and doppelt says whether Apply must refuse.
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<bool>("tastatur");
        QTest::addColumn<bool>("doppelt");
        QTest::newRow("leere Zeile, Maus") << 3 << "Markdown" << false << false;
        QTest::newRow("leere Zeile, Menütaste") << 4 << "reStructuredText" << true << false;
        QTest::newRow("erste Zeile überschrieben") << 0 << "LaTeX" << true << false;
        // A name that another row has already is refused when storing.
        QTest::newRow("Name schon vergeben") << 2 << "phpBB" << false << true;
    }
    void vorlageEinsetzen() {
        QFETCH(int, zeile);
        QFETCH(QString, vorlage);
        QFETCH(bool, tastatur);
        QFETCH(bool, doppelt);
        Editor e;
        QLineEdit* name = e.dialog->nametxt(zeile);
        // The event is delivered directly, with the same point (5, 5) in widget and global
        // coordinates.
        QContextMenuEvent anfrage(tastatur ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                  QPoint(5, 5), name->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(name, &anfrage);
        // The menu is read from the active popup, so it must be open once sendEvent returns.
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue);
        // The box's own entries come first, as its standard menu has them.
        const std::unique_ptr<QMenu> standard(name->createStandardContextMenu());
        QStringList eigene, erwarteteEigene;
        for (QAction* a : standard->actions())
            erwarteteEigene.append(a->text());
        for (QAction* a : menue->actions().first(standard->actions().size()))
            eigene.append(a->text());
        // At least seven own entries, so the comparison cannot pass on an empty menu.
        QVERIFY(erwarteteEigene.size() >= 7);
        QCOMPARE(eigene, erwarteteEigene);
        // The last entry carries a submenu offering every template of vorlagen() in its order.
        QAction* einsetzen = menue->actions().constLast();
        QCOMPARE(einsetzen->text(), QString("Vorlage einsetzen"));
        QStringList angeboten;
        QAction* gewaehlt = nullptr;
        for (QAction* a : einsetzen->menu()->actions()) {
            angeboten.append(a->text());
            if (a->text() == vorlage)
                gewaehlt = a;
        }
        QStringList alle;
        for (const LinkStandard& v : vorlagen())
            alle.append(v.name);
        QCOMPARE(angeboten, alle);
        QVERIFY(gewaehlt);
        // Comparing all rows with the chosen one put back proves that inserting changed only that
        // row.
        const QList<QStringList> vorher = zeilen(e);
        gewaehlt->trigger();
        // Closed here so that no popup stays open for the steps that follow.
        menue->close();

        // The template is looked up by its name's position, since the offered list follows
        // vorlagen().
        const LinkStandard erwartet = vorlagen().at(alle.indexOf(vorlage));
        QCOMPARE(name->text(), erwartet.name);
        QCOMPARE(e.dialog->linktxt(zeile)->text(), erwartet.linkSyntax);
        QCOMPARE(e.dialog->bildtxt(zeile)->text(), erwartet.bildSyntax);
        QVERIFY(e.syntaxSichtbar(zeile));
        QList<QStringList> nachher = zeilen(e);
        nachher[zeile] = vorher[zeile];
        QCOMPARE(nachher, vorher);
        // Inserting alone stores nothing; only Apply or OK does.
        QVERIFY(e.speicher.schreibvorgaenge.isEmpty());

        // The user may still change it before storing.
        e.dialog->linktxt(zeile)->setText(erwartet.linkSyntax + " ");
        // Inserting "phpBB" into row 2 repeats row 1's name, so Apply shows one duplicate message
        // and writes nothing.
        if (doppelt) {
            e.meldungen.antworten = {Meldungen::Antwort::Ok};
            e.klick("Command4");
            QCOMPARE(e.meldungen.gezeigt.size(), 1);
            QCOMPARE(e.meldungen.gezeigt[0].titel, QString("Doppelter Eintrag"));
            QVERIFY(e.speicher.schreibvorgaenge.isEmpty());
            return;
        }
        e.klick("Command4");
        QCOMPARE(
            e.speicher.startup(schluesselName(Schluessel::namestandards, zeile)),
            datensatzAusStandard({erwartet.name, erwartet.linkSyntax + " ", erwartet.bildSyntax}));
    }

    // "Konfigurieren...": the main window steps back while the editor is
    // open and comes back with the menu rebuilt.
    void editorBefehl_data() {
        // aktiv is the active standard before the editor opens; menue is the rebuilt menu, with
        // "*" marking the active entry.
        QTest::addColumn<QString>("aktiv");
        QTest::addColumn<QString>("zeile1"); // the name row 1 is given
        QTest::addColumn<QStringList>("menue");
        QTest::newRow("aktiver bleibt")
            << "phpBB"
            << "phpBB" << QStringList({"Konfigurieren...", "Standard HTML", "phpBB*", "Eigen"});
        // Renaming row 1 removes the active name, so the first standard becomes active and the
        // star moves to "Standard HTML".
        QTest::newRow("umbenannt, der erste gilt")
            << "phpBB"
            << "BB" << QStringList({"Konfigurieren...", "Standard HTML*", "BB", "Eigen"});
    }
    void editorBefehl() {
        QFETCH(QString, aktiv);
        QFETCH(QString, zeile1);
        QFETCH(QStringList, menue);
        Fenster w;
        Menuebefehle befehle(w.f, w.s, w.v, w.dienste, {});
        // Clipboard watching and the hotkey are switched on first, so the test can see both of
        // them paused and restored.
        w.v.allowWatchClipboard = true;
        w.v.watchClipboard = true;
        w.v.anzeigeModus = 0;
        w.s.ueberwachungStarten();
        w.s.hotkeyAnwenden();
        // konfigmnu2 is the third menu entry, phpBB, which becomes the active standard.
        w.aktion(QStringLiteral("konfigmnu2"))->trigger();
        QCOMPARE(w.v.aktiverStandardName, aktiv);
        // Cleared so the calls checked at the end come only from opening and closing the editor.
        w.wm.aufrufe.clear();

        // Seen while the editor is open; it is closed whatever was seen, so
        // that a failure cannot leave the test waiting.
        QStringList waehrenddessen;
        // A zero timer runs inside the editor's modal event loop, while the trigger below is still
        // blocked.
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<Standardcfg*>(QApplication::activeModalWidget());
            if (!editor) {
                waehrenddessen.append("kein Editor");
                return;
            }
            // One entry per flag, left empty when the flag is off, so the comparison below shows
            // every state at once.
            waehrenddessen = {w.wm.taskleiste ? "Taskleiste" : "",
                              w.s.watcher().laeuft() ? "überwacht" : "",
                              w.v.vordergrundErlaubt ? "vordergrundErlaubt" : "",
                              w.wm.oben ? "oben" : "", w.hotkey.gegriffen ? "Hotkey" : ""};
            editor->nametxt(1)->setText(zeile1);
            editor->nametxt(2)->setText("Eigen");
            editor->findChild<QPushButton*>("Command2")->click();
            // If OK was refused the editor is still visible; rejecting it ends the modal loop.
            if (editor->isVisible())
                editor->reject();
        });
        w.aktion(QStringLiteral("konfigmnu0"))->trigger();
        // While the editor is open the window shows in the taskbar, is not on top, is not allowed
        // to the foreground and has its watcher stopped, while the hotkey stays grabbed.
        QCOMPARE(waehrenddessen, QStringList({"Taskleiste", "", "", "", "Hotkey"}));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w.menuePunkte(), menue);
        // Afterwards every setting is back as before the editor opened.
        QVERIFY(w.v.vordergrundErlaubt);
        QVERIFY(w.wm.oben);
        QVERIFY(!w.wm.taskleiste);
        QVERIFY(w.s.watcher().laeuft());
        QVERIFY(w.hotkey.gegriffen);
        // The taskbar entry is the first call on opening and its removal the last call on closing.
        QCOMPARE(w.wm.aufrufe.first(), QString("taskleiste"));
        QCOMPARE(w.wm.aufrufe.last(), QString("keine Taskleiste"));
    }
};

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(TestStandardcfg)
#include "test_standardcfg.moc"
