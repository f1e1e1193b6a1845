// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster.h"
#include "mainwindow/fenstermodi.h"
#include "mainwindow/hilfetexte.h"
#include "platform/qt/qtmeldungen.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

// Most slots either call a free function of the window code directly or build a whole Fenster;
// w.wm, w.meldungen and w.speicher are then checked for the calls, boxes and settings the window
// produced.
class TestFenstermodi : public QObject {
    Q_OBJECT

private slots:
    // The first argument of captionFuerLayout is true for the small layout. Mode 0 gives both
    // layouts a caption, 1 only the large one, 2 only the small one, and 3 neither; a mode outside
    // 0 to 3, here 4 or -1, must act like 3.
    void captionRegel_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("klein");
        QTest::addColumn<bool>("gross");
        QTest::newRow("0 immer") << 0 << true << true;
        QTest::newRow("1 wenn vergroessert") << 1 << false << true;
        QTest::newRow("2 wenn verkleinert") << 2 << true << false;
        QTest::newRow("3 nie") << 3 << false << false;
        QTest::newRow("4 wie nie") << 4 << false << false;
        QTest::newRow("-1 wie nie") << -1 << false << false;
    }
    void captionRegel() {
        QFETCH(int, modus);
        QFETCH(bool, klein);
        QFETCH(bool, gross);
        QCOMPARE(captionFuerLayout(true, modus), klein);
        QCOMPARE(captionFuerLayout(false, modus), gross);
    }

    void groessen_data() {
        // layoutGroesse takes the horizontal and vertical DPI separately, and both get the same
        // value here. The large layout is 153 x 121 with or without a caption, while the small one
        // is 24 pixels wider without a caption: 177 instead of 153.
        QTest::addColumn<double>("dpi");
        QTest::addColumn<bool>("klein");
        QTest::addColumn<bool>("mitCaption");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("96 gross") << 96.0 << false << true << QSize(153, 121);
        QTest::newRow("96 gross ohne Caption") << 96.0 << false << false << QSize(153, 121);
        QTest::newRow("96 klein") << 96.0 << true << true << QSize(153, 17);
        QTest::newRow("96 klein ohne Caption") << 96.0 << true << false << QSize(177, 17);
        // 144 DPI: 2295 * 0.1 = 229.5 and 255 * 0.1 = 25.5 round half to even.
        QTest::newRow("144 gross") << 144.0 << false << true << QSize(230, 182);
        QTest::newRow("144 klein") << 144.0 << true << true << QSize(230, 26);
        // The other sides follow the same rule: 121 becomes 181.5 and rounds to the even 182, and
        // the captionless 177 becomes 265.5 and rounds to the even 266.
        QTest::newRow("144 klein ohne Caption") << 144.0 << true << false << QSize(266, 26);
    }
    void groessen() {
        QFETCH(double, dpi);
        QFETCH(bool, klein);
        QFETCH(bool, mitCaption);
        QFETCH(QSize, groesse);
        QCOMPARE(layoutGroesse(klein, mitCaption, dpi, dpi), groesse);
    }

    // A window wholly on a screen stays exactly; one that is not is moved the
    // least distance onto the screen it covers most, or onto the first one.
    // The window is 155 x 142 pixels, frame included.
    void aufBildschirm_data() {
        QTest::addColumn<QPoint>("ecke");
        QTest::addColumn<QList<QRect>>("bildschirme");
        QTest::addColumn<QPoint>("ergebnis");
        // The corner rows use 1280 - 155 = 1125 and 1024 - 142 = 882, the last top-left that keeps
        // the window wholly on this screen.
        const QList<QRect> einer{QRect(0, 0, 1280, 1024)};
        const QList<QRect> zwei{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
        const QList<QRect> linksDavor{QRect(0, 0, 1280, 1024), QRect(-1920, 0, 1920, 1080)};
        QTest::newRow("mitten drauf") << QPoint(300, 200) << einer << QPoint(300, 200);
        QTest::newRow("genau in der Ecke") << QPoint(1125, 882) << einer << QPoint(1125, 882);
        QTest::newRow("links etwas hinaus") << QPoint(-4, 30) << einer << QPoint(0, 30);
        QTest::newRow("oben hinaus") << QPoint(100, -20) << einer << QPoint(100, 0);
        // Hanging over the right and bottom edges, the window is pulled back along both axes to
        // (1125, 882).
        QTest::newRow("rechts unten ein Eckchen")
            << QPoint(1265, 1010) << einer << QPoint(1125, 882);
        QTest::newRow("vom grossen Bildschirm") << QPoint(3000, 2000) << einer << QPoint(1125, 882);
        QTest::newRow("auf dem zweiten Bildschirm")
            << QPoint(2000, 500) << zwei << QPoint(2000, 500);
        // Spanning x 1250 to 1405, the window covers 30 columns of the first screen and 125 of the
        // second, so it moves onto the second with its left edge at 1280.
        QTest::newRow("meist auf dem zweiten") << QPoint(1250, 100) << zwei << QPoint(1280, 100);
        // From x 1200 it covers 80 columns of the first screen and 75 of the second, so it stays
        // on the first and is pushed left to 1125.
        QTest::newRow("meist auf dem ersten") << QPoint(1200, 100) << zwei << QPoint(1125, 100);
        // Covering no screen, it falls back to the first: x is clamped to 1125, while y 500
        // already fits because 500 + 142 is within 1024.
        QTest::newRow("zweiter Bildschirm fehlt")
            << QPoint(2000, 500) << einer << QPoint(1125, 500);
        QTest::newRow("links davor, negativ")
            << QPoint(-500, 300) << linksDavor << QPoint(-500, 300);
        QTest::newRow("links davor, hinaus")
            << QPoint(-1930, 300) << linksDavor << QPoint(-1920, 300);
        // On a screen smaller than the window, the window's top-left goes to the screen's
        // top-left.
        QTest::newRow("kleiner als das Fenster")
            << QPoint(50, 50) << QList<QRect>{QRect(10, 10, 100, 100)} << QPoint(10, 10);
        // With no screen known, the position comes back unchanged.
        QTest::newRow("kein Bildschirm bekannt")
            << QPoint(5000, 5000) << QList<QRect>{} << QPoint(5000, 5000);
        // The zero-size rect covers nothing, so the window, which overlaps the 800 x 600 screen by
        // 15 x 14 pixels, goes onto that screen at 800 - 155 = 645 and 600 - 142 = 458.
        QTest::newRow("Bildschirm ohne Groesse")
            << QPoint(785, 586) << QList<QRect>{QRect(0, 0, 0, 0), QRect(0, 0, 800, 600)}
            << QPoint(645, 458);
    }
    void aufBildschirm() {
        QFETCH(QPoint, ecke);
        QFETCH(QList<QRect>, bildschirme);
        QFETCH(QPoint, ergebnis);
        QCOMPARE(::aufBildschirm(QRect(ecke, QSize(155, 142)), bildschirme), ergebnis);
    }

    // When the screens change while the program runs and when the window is
    // brought back, it comes wholly onto a screen; wholly on one, it stays.
    void bildschirmWechsel() {
        Fenster w;
        w.wm.bildschirmListe = {QRect(0, 0, 800, 600)};
        w.f.move(600, 400);
        // QTRY_COMPARE waits because the move may reach the window only through the event loop.
        QTRY_COMPARE(w.f.position(), QPoint(600, 400));
        const QSize groesse = w.f.frameGeometry().size();

        w.wm.bildschirmListe = {QRect(0, 0, 1280, 1024)};
        w.wm.bildschirmAenderung();
        // processEvents runs whatever the change queued, so the exact comparison after it shows
        // that the window, wholly on the larger screen, did not move.
        QCoreApplication::processEvents();
        QCOMPARE(w.f.position(), QPoint(600, 400));

        w.wm.bildschirmListe = {QRect(0, 0, 640, 480)};
        w.wm.bildschirmAenderung();
        // The change is reported twice in a row, and the window must still end at the corner, not
        // be moved again from it.
        w.wm.bildschirmAenderung();
        // ecke uses the frame as measured, not the table's 155 x 142; with such a frame it would
        // be (485, 338).
        const QPoint ecke(640 - groesse.width(), 480 - groesse.height());
        QTRY_COMPARE(w.f.position(), ecke);

        w.f.move(-30, 100);
        QTRY_COMPARE(w.f.position(), QPoint(-30, 100));
        // The window lies 30 pixels off the left edge, so wiederherstellen brings it wholly onto
        // the screen: x becomes 0 and y is kept.
        w.f.wiederherstellen();
        QTRY_COMPARE(w.f.position(), QPoint(0, 100));
    }

    // Without icon and taskbar button nothing brings a minimised window back:
    // it is restored at once. With a taskbar button it stays minimised.
    void minimiert_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("aufgehoben");
        QTest::newRow("0 weder noch") << 0 << true;
        QTest::newRow("1 ohne Systemtray") << 1 << true;
        QTest::newRow("2 Taskleiste") << 2 << false;
    }
    void minimiert() {
        QFETCH(int, modus);
        QFETCH(bool, aufgehoben);
        Fenster w;
        w.v.anzeigeModus = modus;
        // anzeigeModus takes effect only through anzeigeModusAnwenden, and clearing aufrufe
        // afterwards leaves only the calls caused by minimising.
        w.s.anzeigeModusAnwenden();
        w.wm.aufrufe.clear();
        w.f.setWindowState(Qt::WindowMinimized);
        // The reaction to the state change runs through the event loop, so it is flushed before
        // the checks.
        QCoreApplication::processEvents();
        // A "nicht minimiert" call and the window state must agree: restored in modes 0 and 1,
        // still minimised in mode 2.
        QCOMPARE(w.wm.aufrufe.contains("nicht minimiert"), aufgehoben);
        QCOMPARE(bool(w.f.windowState() & Qt::WindowMinimized), !aufgehoben);
    }

    // A left click on the tray icon brings a minimised window back.
    void wiederherstellenAusMinimiert() {
        Fenster w;
        // Mode 2 is the one in which minimising sticks (see minimiert), so the window really is
        // minimised before wiederherstellen is called.
        w.v.anzeigeModus = 2;
        w.f.setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        QVERIFY(w.f.windowState() & Qt::WindowMinimized);
        w.f.wiederherstellen();
        QVERIFY(!(w.f.windowState() & Qt::WindowMinimized));
        QVERIFY(w.f.isVisible());
    }

    void hilfeText() {
        // The texts use CRLF line breaks, so splitting on them yields the designed lines: 13 for
        // the help.
        const QStringList zeilen = ::hilfeText().split("\r\n");
        QCOMPARE(zeilen.size(), 13);
        QCOMPARE(hilfeTitel(), QString("Hilfe zu Tarvo Linkgenerator"));
        QCOMPARE(zeilen[0], QString("Mit diesem Programm lassen sich ganz einfach HTML-konforme "
                                    "Links erzeugen, die sich"));
        QVERIFY(zeilen[1].endsWith("einfügen lassen."));
        QVERIFY(
            zeilen[3].startsWith("werden - entweder als vollständiger Link (also z.B. http://"));
        QVERIFY(zeilen[3].endsWith("/computer)"));
        QVERIFY(zeilen[4].startsWith("oder als Kurzversion (z.B. www."));
        QVERIFY(zeilen[4].endsWith("/computer). Daraus wird folgender Code erzeugt:"));
        // Line 6 is what the default standard makes of the example address.
        const QString beispiel = zeilen[3].section("z.B. ", 1).chopped(1);
        QCOMPARE(zeilen[5], htmlLink(beispiel, beispiel));
        QCOMPARE(zeilen[4].section("z.B. ", 1).section(")", 0, 0), QString(beispiel).mid(7));
        QCOMPARE(zeilen[9], QString("Über die \"Dreiecksbuttons\" läßt sich das Programm "
                                    "verkleinern bzw. vergrößern."));
        QCOMPARE(zeilen[12], QString("Bei einem Bild wird ein Imagetag erzeugt."));
    }

    void infoText() {
        QCOMPARE(infoTitel(), QString("Info über Tarvo Linkgenerator 2.1"));
        const QStringList zeilen = ::infoText().split("\r\n");
        QCOMPARE(zeilen.size(), 15);
        QCOMPARE(zeilen[0], QString("Tarvo Linkgenerator 2.1"));
        QCOMPARE(zeilen[2], QString("aktuelle Versionen gibts bei"));
        QVERIFY(zeilen[3].startsWith("http://"));
        QVERIFY(zeilen[6].startsWith("eMail: "));
        for (int leer : {1, 4, 7, 8, 9, 10, 11})
            QVERIFY2(zeilen[leer].isEmpty(), qPrintable(QString::number(leer + 1)));
        QVERIFY(zeilen[12].endsWith("für"));
        QCOMPARE(zeilen[13], QString("seine Ideen und Vorschläge,"));
    }

    // After the help and About boxes the window is active again and the
    // input box has the focus, also when the box left the focus elsewhere
    // and the button that opened it had taken it.
    void fokusNachKasten_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Command6") << "Command6";
        QTest::newRow("hilfemnu") << "hilfemnu";
        QTest::newRow("infomnu") << "infomnu";
    }
    void fokusNachKasten() {
        QFETCH(QString, weg);
        Fenster w;
        QWidget anderes;
        // One Ok is queued for the single box. waehrendDerBox runs while the box is up and moves
        // activation to another window, so the window must win the focus back itself.
        w.meldungen.antworten = {Meldungen::Antwort::Ok};
        w.meldungen.waehrendDerBox = [&] {
            anderes.show();
            anderes.activateWindow();
            // QTRY_VERIFY waits because activation arrives asynchronously from the window system.
            QTRY_VERIFY(anderes.isActiveWindow());
        };
        // For Command6 a real mouse click is used, the route on which the button itself can take
        // the focus; the menu entries are triggered directly.
        if (weg == "Command6")
            QTest::mouseClick(w.knopf("Command6"), Qt::LeftButton);
        else
            w.aktion(weg)->trigger();
        // Exactly one box must have been shown, whichever route was taken.
        QCOMPARE(w.meldungen.gezeigt.size(), 1);
        QTRY_VERIFY(w.f.isActiveWindow());
        QVERIFY(w.eingabe()->hasFocus());
    }

    void hilfeUndInfoKaesten() {
        Fenster w;
        // One Ok is queued per box, and the three routes are taken one after the other.
        w.meldungen.antworten = {Meldungen::Antwort::Ok, Meldungen::Antwort::Ok,
                                 Meldungen::Antwort::Ok};
        QTest::mouseClick(w.knopf("Command6"), Qt::LeftButton);
        w.aktion("hilfemnu")->trigger();
        w.aktion("infomnu")->trigger();
        QCOMPARE(w.meldungen.gezeigt.size(), 3);
        QCOMPARE(w.meldungen.gezeigt[0].titel, hilfeTitel());
        QCOMPARE(w.meldungen.gezeigt[0].text, ::hilfeText());
        QCOMPARE(w.meldungen.gezeigt[0].symbol, Meldungen::Symbol::Frage);
        // Command6 and hilfemnu show the same help text; only the third box, from infomnu, is the
        // About box, with the Information symbol and just an Ok button.
        QCOMPARE(w.meldungen.gezeigt[1].text, w.meldungen.gezeigt[0].text);
        QCOMPARE(w.meldungen.gezeigt[2].titel, infoTitel());
        QCOMPARE(w.meldungen.gezeigt[2].symbol, Meldungen::Symbol::Information);
        QCOMPARE(w.meldungen.gezeigt[2].knoepfe, Meldungen::Knoepfe::Ok);
    }

    // The real box keeps each designed line on one line as long as the lines
    // fit the screen, and still wraps a paragraph too wide for any box.
    void kastenZeilen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ganzeZeilen");
        QTest::newRow("Hilfe") << ::hilfeText() << true;
        QTest::newRow("Info") << ::infoText() << true;
        QTest::newRow("Absatz") << QString("Ein langer Absatz, ").repeated(40) + "\r\n\r\nEnde."
                                << false;
    }
    void kastenZeilen() {
        QFETCH(QString, text);
        QFETCH(bool, ganzeZeilen);
        const QStringList zeilen = text.split("\r\n");
        struct Gesehen {
            bool box = false;
            int breitesteZeile = 0, zeilenhoehe = 0, labelBreite = 0, labelHoehe = 0;
            int kastenBreite = 0, bildschirmBreite = 0;
            QString sichtbar;
        } gesehen;
        // Looks at the box once it has laid itself out for the screen, then
        // closes it.
        QTimer warten;
        // The timer polls every 20 ms for the box as the active modal widget. It is started before
        // zeigen so that it fires while the box is up, and accept() below closes the box.
        warten.setInterval(20);
        QObject::connect(&warten, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Until the box is visible, the timer keeps running and checks again.
            if (!box || !box->isVisible())
                return;
            warten.stop();
            // The box's text label is looked up by this object name; if it is not found,
            // gesehen.box stays false and the test fails below.
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                gesehen.box = true;
                const QFontMetrics masse(label->font());
                for (const QString& zeile : zeilen)
                    gesehen.breitesteZeile =
                        std::max(gesehen.breitesteZeile, masse.horizontalAdvance(zeile));
                gesehen.zeilenhoehe = masse.lineSpacing();
                gesehen.labelBreite = label->width();
                gesehen.labelHoehe = label->height();
                gesehen.kastenBreite = box->frameGeometry().width();
                gesehen.bildschirmBreite = box->screen()->availableGeometry().width();
                // For a rich-text label the markup is turned into plain text, so that it can be
                // compared with the designed text.
                QTextDocument dokument;
                dokument.setHtml(label->text());
                gesehen.sichtbar =
                    label->textFormat() == Qt::RichText ? dokument.toPlainText() : label->text();
            }
            box->accept();
        });
        warten.start();
        QtMeldungen meldungen;
        meldungen.zeigen(nullptr, "Titel", text, Meldungen::Symbol::Frage, Meldungen::Knoepfe::Ok,
                         Meldungen::Antwort::Ok);

        QVERIFY(gesehen.box);
        // The box must show the text unchanged, with CRLF turned into plain newlines.
        QCOMPARE(gesehen.sichtbar, QString(text).replace("\r\n", "\n"));
        QVERIFY(gesehen.kastenBreite <= gesehen.bildschirmBreite);
        if (ganzeZeilen) {
            // As wide as the widest line, and no more lines than designed.
            QVERIFY2(gesehen.labelBreite >= gesehen.breitesteZeile,
                     qPrintable(
                         QString("%1 < %2").arg(gesehen.labelBreite).arg(gesehen.breitesteZeile)));
            // A height below one line more than designed proves that no line wrapped: the 13 help
            // lines must stay under 14 line spacings.
            QVERIFY2(gesehen.labelHoehe < (zeilen.size() + 1) * gesehen.zeilenhoehe,
                     qPrintable(QString::number(gesehen.labelHoehe)));
        } else {
            // The paragraph is 40 copies of a 19-character phrase, 760 characters, in three
            // designed lines; a height above three line spacings shows that it wrapped.
            QVERIFY(gesehen.labelHoehe > zeilen.size() * gesehen.zeilenhoehe);
        }
    }

    void layoutsWechseln_data() {
        // klein is the small size in each mode: 153 x 17 where the small layout has a caption and
        // 177 x 17 where it has none, as in groessen at 96 DPI.
        QTest::addColumn<int>("modus");
        QTest::addColumn<QSize>("klein");
        QTest::addColumn<bool>("rahmenKlein");
        QTest::addColumn<bool>("rahmenGross");
        QTest::newRow("immer") << 0 << QSize(153, 17) << true << true;
        QTest::newRow("wenn vergroessert") << 1 << QSize(177, 17) << false << true;
        QTest::newRow("wenn verkleinert") << 2 << QSize(153, 17) << true << false;
        QTest::newRow("nie") << 3 << QSize(177, 17) << false << false;
    }
    void layoutsWechseln() {
        QFETCH(int, modus);
        QFETCH(QSize, klein);
        QFETCH(bool, rahmenKlein);
        QFETCH(bool, rahmenGross);
        Fenster w;
        w.v.captionmodus = modus;
        // With onTop off and vordergrundErlaubt on, wm.oben after a switch comes from the size
        // change itself, not from the setting.
        w.v.onTop = false;
        w.v.vordergrundErlaubt = true;
        auto* command3 = w.f.findChild<QToolButton*>("Command3");
        auto* command4 = w.f.findChild<QToolButton*>("Command4");
        // Command3 switches to the small layout; afterwards only Command4, which switches back, is
        // visible.
        QTest::mouseClick(command3, Qt::LeftButton);
        QCOMPARE(w.f.size(), klein);
        QCOMPARE(w.wm.rahmen, rahmenKlein);
        QCOMPARE(w.v.captionSichtbar, rahmenKlein);
        QVERIFY(w.wm.oben); // topmost after the size change even with onTop off
        // The chosen height is stored under the startup key "hoehe" as "klein" or "gross".
        QCOMPARE(w.speicher.startup("hoehe"), QString("klein"));
        QVERIFY(w.f.istKlein());
        QVERIFY(command4->isVisible() && !command3->isVisible());
        // "X" is in view only when the small window has no caption.
        QCOMPARE(w.f.rect().contains(w.knopf("Command8")->geometry()), !rahmenKlein);

        // oben is reset so that the next check proves the large switch raises the window again.
        w.wm.oben = false;
        QTest::mouseClick(command4, Qt::LeftButton);
        QCOMPARE(w.f.size(), QSize(153, 121));
        QCOMPARE(w.wm.rahmen, rahmenGross);
        QVERIFY(w.wm.oben);
        QCOMPARE(w.speicher.startup("hoehe"), QString("gross"));
        QVERIFY(!w.f.istKlein());
        // The large layout never shows "X" within the window, with or without a caption.
        QVERIFY(!w.f.rect().contains(w.knopf("Command8")->geometry()));
    }

    void vordergrund_data() {
        // With vordergrundErlaubt off the call is always "normal", whatever onTop says. With it
        // on, onTop gives "oben", and onTop off gives no call at all.
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<bool>("erlaubt");
        QTest::addColumn<QStringList>("aufrufe");
        QTest::newRow("oben") << true << true << QStringList{"oben"};
        QTest::newRow("Dialog offen") << true << false << QStringList{"normal"};
        QTest::newRow("onTop aus, Dialog offen") << false << false << QStringList{"normal"};
        QTest::newRow("onTop aus") << false << true << QStringList{};
    }
    void vordergrund() {
        QFETCH(bool, onTop);
        QFETCH(bool, erlaubt);
        QFETCH(QStringList, aufrufe);
        Fenster w;
        w.v.onTop = onTop;
        w.v.vordergrundErlaubt = erlaubt;
        // Clearing aufrufe keeps only the calls made by vordergrund itself.
        w.wm.aufrufe.clear();
        w.f.vordergrund();
        QCOMPARE(w.wm.aufrufe, aufrufe);
    }

    void rechtsklickBeendet_data() {
        QTest::addColumn<bool>("rechtsklickquits");
        QTest::newRow("an") << true;
        QTest::newRow("aus") << false;
    }
    void rechtsklickBeendet() {
        QFETCH(bool, rechtsklickquits);
        Fenster w;
        w.v.rechtsklickquits = rechtsklickquits;
        int geschlossen = 0;
        // The close handler is replaced by a counter, so the right click is counted rather than
        // ending the test.
        w.f.setSchliessenBehandlung([&] { ++geschlossen; });
        auto* label = w.f.findChild<QLabel*>("mauszeigerlabel");
        QTest::mouseClick(label, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(geschlossen, rechtsklickquits ? 1 : 0);
        // With rechtsklickquits on, the right click closes once and hides the window; with it off,
        // the click does nothing.
        QCOMPARE(w.f.isVisible(), !rechtsklickquits);
        // A left click never closes, so the count stays as it was.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(geschlossen, rechtsklickquits ? 1 : 0);
    }

    void ziehenVerschiebt() {
        Fenster w;
        auto* label = w.f.findChild<QLabel*>("mauszeigerlabel");
        w.f.move(100, 100);
        // The position is read back after move, so the drag's shift is measured from where the
        // window really is.
        const QPoint start = w.f.position();
        const QPoint griff(5, 5);
        QTest::mousePress(label, Qt::LeftButton, {}, griff);
        QCursor::setPos(label->mapToGlobal(griff) + QPoint(-130, 40));
        // The move event repeats the press position, so the -130, 40 shift is known only from the
        // cursor set by setPos, and the window must follow the cursor.
        QMouseEvent bewegt(QEvent::MouseMove, QPointF(griff), label->mapToGlobal(QPointF(griff)),
                           Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &bewegt);
        QTest::mouseRelease(label, Qt::LeftButton, {}, griff);
        QCOMPARE(w.f.position(), start + QPoint(-130, 40));

        // Two buttons pressed at once start no drag.
        const QPoint danach = w.f.position();
        // buttons() holds left and right together, which must not start a drag; the cursor is then
        // moved by 50, 50 and the same move event is sent again.
        QMouseEvent beide(QEvent::MouseButtonPress, QPointF(griff),
                          label->mapToGlobal(QPointF(griff)), Qt::LeftButton,
                          Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(label, &beide);
        QCursor::setPos(QCursor::pos() + QPoint(50, 50));
        QApplication::sendEvent(label, &bewegt);
        QCOMPARE(w.f.position(), danach);
    }
};

QTEST_MAIN(TestFenstermodi)
#include "test_fenstermodi.moc"
