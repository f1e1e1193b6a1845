// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster.h"
#include "zugaenglichkeit.h"

#include <QAbstractItemView>
#include <QtTest>

// Each slot builds its own Fenster, so widget state never carries over between tests; the system
// clipboard does, which is why every test that checks it first seeds it with zwischenablageSetzen.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    // The names come once the window has been painted.
    void jedesSteuerelementHatEinenNamen() {
        Fenster w;
        // QTRY_COMPARE keeps polling and running the event loop until the list is empty or the
        // timeout expires; a plain QCOMPARE right after construction would run before any paint
        // event.
        QTRY_COMPARE(unbenannteSteuerelemente(&w.f), QStringList());
    }

    void steuerelementeUndBeschriftungen() {
        Fenster w;
        // A single "&" marks the mnemonic letter and "&&" stands for a literal ampersand, so this
        // caption shows as "Kopieren & Löschen" with K as the shortcut.
        QCOMPARE(w.knopf("Command2")->text(), QString("&Aus Zwischenablage"));
        QCOMPARE(w.knopf("Command1")->text(), QString("&Kopieren && Löschen"));
        QCOMPARE(w.knopf("Command6")->text(), QString("&?"));
        QCOMPARE(w.readyind()->text(), QString("Ungültiger URL"));
        // The dark red background goes with the invalid state; the ready state further down
        // expects dark green (0, 128, 0).
        QCOMPARE(w.readyind()->palette().color(QPalette::Base), QColor(128, 0, 0));
        // Every caption fits its control whole at the designed size.
        for (const char* name : {"Command1", "Command2", "Command6"}) {
            QPushButton* k = w.knopf(name);
            const QString text =
                QString(k->text()).replace("&&", "\x01").remove('&').replace("\x01", "&");
            // The extra 4 pixels leave a margin inside the button; the control name doubles as the
            // failure message.
            QVERIFY2(k->fontMetrics().horizontalAdvance(text) + 4 <= k->width(), name);
        }
        for (const char* name : {"Label1", "Label2"}) {
            auto* l = w.f.findChild<QLabel*>(name);
            // The label's left offset plus its text width must not run past the form's right edge.
            QVERIFY2(l->geometry().left() + l->fontMetrics().horizontalAdvance(l->text()) <=
                         w.f.width(),
                     name);
        }
        QCOMPARE(w.f.size(), QSize(153, 121));
    }

    // The clipboard keeps the markup of the last valid state while typing.
    void tippenZeichenFuerZeichen() {
        Fenster w;
        // Seeding the clipboard shows whether the partial input overwrote it.
        Fenster::zwischenablageSetzen("vorher");
        QTest::keyClicks(w.eingabe()->lineEdit(), "ww");
        QCOMPARE(Fenster::zwischenablage(), QString("vorher"));
        QCOMPARE(w.readyind()->text(), QString("Ungültiger URL"));
        QTest::keyClicks(w.eingabe()->lineEdit(), "w");
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www", "http://www"));
        QCOMPARE(w.readyind()->text(), QString("HTML-Code bereit"));
        QCOMPARE(w.readyind()->palette().color(QPalette::Base), QColor(0, 128, 0));
        QTest::keyClicks(w.eingabe()->lineEdit(), ".a.b");
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "http://www.a.b"));
        // Besides the text, the clipboard carries the program's own format eigenesClipboardFormat.
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(eigenesClipboardFormat));
        // Backspacing to an invalid state leaves the last markup in place.
        w.eingabe()->setEditText("w");
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "http://www.a.b"));
        QCOMPARE(w.readyind()->text(), QString("Ungültiger URL"));
    }

    void leerzeichenWerdenSofortEntfernt() {
        Fenster w;
        QLineEdit* feld = w.eingabe()->lineEdit();
        QTest::keyClicks(feld, "abc");
        // With the cursor at the start, the space would be typed before "a"; it is removed at
        // once, and the cursor is expected at 1, not back at 0.
        feld->setCursorPosition(0);
        QTest::keyClick(feld, Qt::Key_Space);
        QCOMPARE(feld->text(), QString("abc"));
        QCOMPARE(feld->cursorPosition(), 1);
        // end(false) moves the cursor to the end without selecting, so the second space goes after
        // "c" and the cursor stays at 3.
        feld->end(false);
        QTest::keyClick(feld, Qt::Key_Space);
        QCOMPARE(feld->text(), QString("abc"));
        QCOMPARE(feld->cursorPosition(), 3);
    }

    // A line pasted from a terminal brings its line break along; the link
    // text keeps its own.
    void einfuegenMitZeilenumbruch() {
        Fenster w;
        Fenster::zwischenablageSetzen("zwei\nZeilen");
        QTest::keyClick(w.altText()->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.altText()->currentText(), QString("zwei\nZeilen"));
        Fenster::zwischenablageSetzen("www.a.b\n");
        QTest::keyClick(w.eingabe()->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.eingabe()->currentText(), QString("www.a.b"));
        QCOMPARE(w.eingabe()->lineEdit()->cursorPosition(), 7);
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "zwei\nZeilen"));
    }

    // Return with and without clearing the alt text, Escape and keypad Enter; every row expects
    // the same copy-and-clear result and differs only in whether the alt text survives.
    void enterImAltTextFeld_data() {
        QTest::addColumn<bool>("altTextloeschen");
        QTest::addColumn<int>("taste");
        QTest::newRow("Enter, Alt-Text bleibt") << false << int(Qt::Key_Return);
        QTest::newRow("Enter, Alt-Text geloescht") << true << int(Qt::Key_Return);
        QTest::newRow("Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("Enter im Ziffernblock") << false << int(Qt::Key_Enter);
    }
    void enterImAltTextFeld() {
        QFETCH(bool, altTextloeschen);
        QFETCH(int, taste);
        Fenster w;
        // altTextloeschen decides whether the alt text field is emptied after copy-and-clear.
        w.v.altTextloeschen = altTextloeschen;
        w.eingabe()->setEditText("www.a.b");
        QTest::keyClicks(w.altText()->lineEdit(), "Klick");
        // Overwriting the clipboard after the markup was built proves that the key press itself
        // writes it again.
        Fenster::zwischenablageSetzen("fremd");
        // The key goes to the combo box itself, not to its line edit.
        QTest::keyClick(w.altText(), Qt::Key(taste));
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "Klick"));
        QCOMPARE(w.f.history(), QStringList{"www.a.b"});
        // After the key the address sits in the history, the field is empty and the status returns
        // to invalid.
        QCOMPARE(w.eingabe()->currentText(), QString());
        QCOMPARE(w.altText()->currentText(), altTextloeschen ? QString() : QString("Klick"));
        QCOMPARE(w.readyind()->text(), QString("Ungültiger URL"));
    }

    void kopierenUndLoeschenZweimal() {
        Fenster w;
        w.eingabe()->setEditText("www.a.b");
        // The first click copies and clears; the second click finds an empty field.
        QTest::mouseClick(w.knopf("Command1"), Qt::LeftButton);
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "http://www.a.b"));
        Fenster::zwischenablageSetzen("dazwischen");
        QTest::mouseClick(w.knopf("Command1"), Qt::LeftButton);
        // With the field empty, the second click puts the last markup back over "dazwischen", and
        // the empty field adds nothing to the history.
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "http://www.a.b"));
        QCOMPARE(w.f.history(), QStringList{"www.a.b"});
        // Focus returns to the address line edit; when the test window is not active no widget may
        // hold focus, which is accepted too.
        QVERIFY(w.eingabe()->lineEdit()->hasFocus() || !QApplication::focusWidget());
    }

    // Copy-and-clear with no markup must not destroy what the user had copied.
    void ohneCodeBleibtDieZwischenablage_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("ungueltige Adresse") << "kein link";
        QTest::newRow("leeres Feld") << "";
    }
    void ohneCodeBleibtDieZwischenablage() {
        QFETCH(QString, eingabe);
        Fenster w;
        w.eingabe()->setEditText(eingabe);
        Fenster::zwischenablageSetzen("wertvoll");
        // Return in the address box does the same copy-and-clear as the Command1 button.
        QTest::keyClick(w.eingabe(), Qt::Key_Return);
        QCOMPARE(Fenster::zwischenablage(), QString("wertvoll"));
        QCOMPARE(w.eingabe()->currentText(), QString());
        // An invalid text still enters the history; an empty field does not.
        QCOMPARE(w.f.history(), eingabe.isEmpty() ? QStringList{} : QStringList{eingabe});
        // The button on the now empty field also leaves the clipboard alone, since no markup was
        // ever produced here.
        QTest::mouseClick(w.knopf("Command1"), Qt::LeftButton);
        QCOMPARE(Fenster::zwischenablage(), QString("wertvoll"));
    }

    void historyReihenfolgeUndGrenze() {
        Fenster w;
        for (const char* a :
             {"www.1.de", "www.2.de", "www.3.de", "www.4.de", "www.5.de", "www.6.de"}) {
            w.eingabe()->setEditText(a);
            QTest::keyClick(w.eingabe(), Qt::Key_Return);
        }
        QCOMPARE(w.f.history(),
                 QStringList({"www.6.de", "www.5.de", "www.4.de", "www.3.de", "www.2.de"}));
        w.eingabe()->setEditText("www.4.de");
        QTest::keyClick(w.eingabe(), Qt::Key_Return);
        // Entering an address already listed moves it to the front instead of adding it again.
        QCOMPARE(w.f.history(),
                 QStringList({"www.4.de", "www.6.de", "www.5.de", "www.3.de", "www.2.de"}));
        w.eingabe()->setEditText("WWW.4.DE");
        QTest::keyClick(w.eingabe(), Qt::Key_Return);
        // The upper-case spelling leads the list and the limit of five still holds.
        QCOMPARE(w.f.history().first(), QString("WWW.4.DE"));
        QCOMPARE(w.f.history().size(), 5);
    }

    void historyAuswahl() {
        Fenster w;
        for (const char* a : {"www.1.de", "www.2.de", "www.3.de"})
            w.f.historyAnhaengen(a);
        QCOMPARE(w.eingabe()->currentText(), QString()); // loading sets no text
        QCOMPARE(w.readyind()->text(), QString("Ungültiger URL"));

        // Pick the third entry from the open list.
        w.eingabe()->showPopup();
        QAbstractItemView* liste = w.eingabe()->view();
        QTRY_VERIFY(liste->isVisible());
        const QModelIndex dritter = liste->model()->index(2, 0);
        liste->setCurrentIndex(dritter);
        // Clicks the centre of the third row inside the open list's viewport, as a user would.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualRect(dritter).center());
        // QTRY_* gives the pick time to be handled after the popup closes; the picked entry moves
        // to the front.
        QTRY_COMPARE(w.f.history(), QStringList({"www.3.de", "www.1.de", "www.2.de"}));
        QTRY_COMPARE(w.eingabe()->currentText(), QString("www.3.de"));
        QCOMPARE(w.eingabe()->lineEdit()->cursorPosition(), 8);
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.3.de", "http://www.3.de"));

        // The arrow keys in the closed box pick as well.
        QTest::keyClick(w.eingabe(), Qt::Key_Down);
        QTRY_COMPARE(w.eingabe()->currentText(), QString("www.1.de"));
        QTRY_COMPARE(w.f.history(), QStringList({"www.1.de", "www.3.de", "www.2.de"}));
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.1.de", "http://www.1.de"));
    }

    // Leaving the box with a text that is in the list is no pick: the list keeps its order.
    void fokusVerlustIstKeineAuswahl() {
        Fenster w;
        for (const char* a : {"www.1.de", "www.2.de"})
            w.f.historyAnhaengen(a);
        w.eingabe()->setEditText("www.2.de");
        // Emitting editingFinished directly does what leaving the box would; processEvents lets
        // any queued reaction run before the checks.
        emit w.eingabe()->lineEdit()->editingFinished();
        QCoreApplication::processEvents();
        // No pick: nothing is going to restore an entry either.
        QVERIFY(!w.f.findChild<QTimer*>("Timer1")->isActive());
        QCOMPARE(w.f.history(), QStringList({"www.1.de", "www.2.de"}));
    }

    void leerEintragImAltText() {
        Fenster w;
        // Empty slots among the five are skipped.
        w.speicher.setzeStartup("alttext1", "[leer]");
        // Slots 2 (empty) and 4 (never set) are skipped, leaving "[leer]", "Klick!" and "hier",
        // three entries.
        w.speicher.setzeStartup("alttext2", "");
        w.speicher.setzeStartup("alttext3", "Klick!");
        w.speicher.setzeStartup("alttext5", "hier");
        w.f.standardAltTextLesen();
        QCOMPARE(w.altText()->count(), 3);
        QCOMPARE(w.altText()->currentText(), QString()); // filling the list sets no text
        w.eingabe()->setEditText("www.a.b");
        w.altText()->setEditText("Klick!");
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "Klick!"));
        // Choosing "[leer]" empties the box and the link text falls back to the address, while the
        // "[leer]" entry itself stays first in the list.
        w.altText()->setEditText("[leer]");
        QCOMPARE(w.altText()->currentText(), QString());
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "http://www.a.b"));
        QCOMPARE(w.altText()->itemText(0), QString("[leer]"));
        QCOMPARE(w.altText()->count(), 3);
    }

    void ausZwischenablage_data() {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<bool>("altTextloeschen");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("zwischenablage");
        QTest::addColumn<QStringList>("history");

        // Columns: clipboard content, whether alt text is cleared, expected field text, expected
        // clipboard and expected history; the alt text is "Text" before the button is clicked.
        QTest::newRow("Adresse") << "www.a.b" << false << "www.a.b"
                                 << htmlLink("http://www.a.b", "Text") << QStringList{"www.a.b"};
        // With altTextloeschen set, the link text is the address instead of "Text".
        QTest::newRow("Adresse, Alt-Text geloescht")
            << "www.a.b" << true << "www.a.b" << htmlLink("http://www.a.b", "http://www.a.b")
            << QStringList{"www.a.b"};
        QTest::newRow("Adresse mit Leerzeichen")
            << "  www.a.b " << false << "www.a.b" << htmlLink("http://www.a.b", "Text")
            << QStringList{"www.a.b"};
        // Copied from a terminal, a table or a web page.
        QTest::newRow("Tabulator und CR LF")
            << "\twww.a.b\r\n"
            << false << "www.a.b" << htmlLink("http://www.a.b", "Text") << QStringList{"www.a.b"};
        // No-break space and em space are trimmed like ordinary spaces.
        QTest::newRow("geschuetzte Leerzeichen")
            << "\u00a0www.a.b\u2003" << false << "www.a.b" << htmlLink("http://www.a.b", "Text")
            << QStringList{"www.a.b"};
        // Broken by a mail program: no address, the clipboard stays as it is.
        QTest::newRow("umbrochen")
            << "www.umbro\nchen.example" << false << "www.umbro\nchen.example"
            << "www.umbro\nchen.example" << QStringList{};
        const QString markup = htmlLink("http://x.y", "z");
        // Text that already is link markup lands in the field unchanged but is not taken as an
        // address: clipboard and history stay untouched.
        QTest::newRow("Markup") << markup << false << markup << markup << QStringList{};
    }
    void ausZwischenablage() {
        QFETCH(QString, inhalt);
        QFETCH(bool, altTextloeschen);
        QFETCH(QString, feld);
        QFETCH(QString, zwischenablage);
        QFETCH(QStringList, history);
        Fenster w;
        w.v.altTextloeschen = altTextloeschen;
        w.altText()->setEditText("Text");
        // The same content taken twice: the box shows it already the second time.
        for (int runde = 1; runde <= 2; ++runde) {
            Fenster::zwischenablageSetzen(inhalt);
            QTest::mouseClick(w.knopf("Command2"), Qt::LeftButton);
            QCOMPARE(w.eingabe()->currentText(), feld);
            QCOMPARE(Fenster::zwischenablage(), zwischenablage);
            QCOMPARE(w.f.history(), history);
        }
    }

    // Neither an image nor a copied file (a file list, which Qt would hand
    // out as text) is text to take.
    void ausZwischenablageOhneText_data() {
        QTest::addColumn<bool>("bild");
        QTest::newRow("Bild") << true;
        QTest::newRow("Datei") << false;
    }
    void ausZwischenablageOhneText() {
        QFETCH(bool, bild);
        Fenster w;
        w.v.iLinkerkennung = false; // any text would be an address
        w.eingabe()->setEditText("www.a.b");
        // setMimeData hands the object to the clipboard, which then owns it, so the test does not
        // delete it.
        auto* daten = new QMimeData;
        if (bild)
            daten->setImageData(QImage(4, 4, QImage::Format_RGB32));
        else
            daten->setUrls({QUrl("file:///tmp/bericht.txt")});
        QApplication::clipboard()->setMimeData(daten);
        QTest::mouseClick(w.knopf("Command2"), Qt::LeftButton);
        // The old field text is gone and the status is invalid, while the image or URL list stays
        // on the clipboard untouched.
        QCOMPARE(w.eingabe()->currentText(), QString());
        QCOMPARE(w.readyind()->text(), QString("Ungültiger URL"));
        QCOMPARE(QApplication::clipboard()->mimeData()->hasImage(), bild);
        QCOMPARE(QApplication::clipboard()->mimeData()->hasUrls(), !bild);
    }

    void riesigerText() {
        Fenster w;
        Fenster::zwischenablageSetzen("http://" + QString(5'000'000, 'a'));
        w.f.ausZwischenablage();
        QCOMPARE(w.eingabe()->currentText().size(), Listenfeld::hoechstLaenge);
        QCOMPARE(w.readyind()->text(), QString("HTML-Code bereit"));
    }

    void ablegen_data() {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("auf eingabe") << "eingabe";
        QTest::newRow("auf Command2") << "Command2";
    }
    void ablegen() {
        QFETCH(QString, ziel);
        Fenster w;
        QWidget* zielWidget = w.f.findChild<QWidget*>(ziel);
        // A text box offers a copy or a move and proposes the move; a drop
        // here is always a copy, so the other program keeps its text.
        Qt::DropAction aktion = Qt::IgnoreAction;
        // Sends a drag-enter and then a drop to the target, stores the accepted drop action in
        // aktion, deletes the data because the events do not own it, and returns whether the enter
        // event was accepted.
        auto fallenLassen = [&](QMimeData* daten,
                                Qt::DropActions erlaubt = Qt::CopyAction | Qt::MoveAction) {
            QDragEnterEvent rein(QPoint(5, 5), erlaubt, daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(zielWidget, &rein);
            const bool angenommen = rein.isAccepted();
            QDropEvent fall(QPointF(5, 5), erlaubt, daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(zielWidget, &fall);
            // A drop action is only meaningful when the drop was accepted; otherwise aktion is
            // IgnoreAction.
            aktion = fall.isAccepted() ? fall.dropAction() : Qt::IgnoreAction;
            delete daten;
            return angenommen;
        };
        auto text = [](const QString& t) {
            auto* d = new QMimeData;
            d->setText(t);
            return d;
        };

        w.eingabe()->setEditText("www.c.d");
        Fenster::zwischenablageSetzen("fremd");
        QVERIFY(fallenLassen(text("www.a.b")));
        QCOMPARE(aktion, Qt::CopyAction);
        QCOMPARE(w.eingabe()->currentText(), QString("www.a.b"));
        QCOMPARE(w.eingabe()->lineEdit()->cursorPosition(), 7);
        QCOMPARE(w.f.history(), QStringList{"www.c.d"});
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "http://www.a.b"));

        // A line of a table, tab and line break dragged along.
        QVERIFY(fallenLassen(text("\twww.g.h\r\n")));
        QCOMPARE(w.eingabe()->currentText(), QString("www.g.h"));
        QCOMPARE(w.eingabe()->lineEdit()->cursorPosition(), 7);
        // Each drop pushes the replaced text to the front of the history.
        QCOMPARE(w.f.history(), (QStringList{"www.a.b", "www.c.d"}));
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.g.h", "http://www.g.h"));

        // Rejected text and data without text change nothing.
        Fenster::zwischenablageSetzen("fremd");
        // These results are not checked one by one; the checks at the end show that none of the
        // drops changed anything.
        fallenLassen(text("kein link"));
        fallenLassen(text("www.umbro\nchen.example"));
        auto* datei = new QMimeData;
        datei->setUrls({QUrl("file:///tmp/x")});
        // Removing text/plain leaves the data with only the URL list and no plain-text format.
        datei->removeFormat("text/plain");
        QVERIFY(!fallenLassen(datei));
        // A source that allows nothing but a move is refused.
        QVERIFY(!fallenLassen(text("www.e.f"), Qt::MoveAction));
        QCOMPARE(w.eingabe()->currentText(), QString("www.g.h"));
        QCOMPARE(w.f.history(), (QStringList{"www.a.b", "www.c.d"}));
        QCOMPARE(Fenster::zwischenablage(), QString("fremd"));
    }
};

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
