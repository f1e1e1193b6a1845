// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster.h"
#include "kontrastmessung.h"
#include "options/optionenfrm.h"
#include "standardseditor/standardcfg.h"
#include "widgets/steuerelemente.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

namespace {

// A dark desktop's palette: qt6ct's "darker" scheme, as the end-to-end test
// gets it from qt6ct itself.
QPalette dunklePalette() {
    QPalette p;
    const std::pair<QPalette::ColorRole, const char*> farben[] = {
        {QPalette::WindowText, "#ffffff"},    {QPalette::Button, "#424245"},
        {QPalette::Light, "#979797"},         {QPalette::Midlight, "#5e5c5b"},
        {QPalette::Dark, "#302f2e"},          {QPalette::Mid, "#4a4947"},
        {QPalette::Text, "#ffffff"},          {QPalette::BrightText, "#ffffff"},
        {QPalette::ButtonText, "#ffffff"},    {QPalette::Base, "#3d3d3d"},
        {QPalette::Window, "#222020"},        {QPalette::Shadow, "#e7e4e0"},
        {QPalette::Highlight, "#12608a"},     {QPalette::HighlightedText, "#f9f9f9"},
        {QPalette::Link, "#0986d3"},          {QPalette::LinkVisited, "#a70b06"},
        {QPalette::AlternateBase, "#5c5b5a"}, {QPalette::ToolTipBase, "#3f3f36"},
        {QPalette::ToolTipText, "#ffffff"},   {QPalette::PlaceholderText, "#80ffffff"},
    };
    for (const auto& [rolle, farbe] : farben)
        p.setColor(rolle, QColor(farbe));
    for (QPalette::ColorRole rolle :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, rolle, QColor("#808080"));
    return p;
}

QPalette helleP() {
    return QApplication::style()->standardPalette();
}

// What a control of fenster shows, in the colours of its palette that the
// style paints it with: its text (or sign) on its ground, where it is in the
// window, and whether the ground is flat there, so that the picture must show
// it as it is. A label that does not fill its background writes on whatever
// lies beneath it (a frame's panel is a shade darker): its ground is taken
// from the picture. Hidden and disabled controls (which need not read, after
// WCAG), empty boxes and whatever lies outside the window are left out.
struct Beschriftung {
    QString name;
    QColor schrift;
    QColor grund;
    QRect bereich;
    bool flach;
    bool grundAusBild = false;
};

QList<Beschriftung> beschriftungen(QWidget* fenster) {
    QList<Beschriftung> liste;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || !w->isEnabled() || w->size().isEmpty())
            continue;
        const QPalette::ColorGroup gruppe =
            w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        auto farbe = [&](QPalette::ColorRole rolle) { return w->palette().color(gruppe, rolle); };
        Beschriftung b{w->objectName(), farbe(QPalette::WindowText), farbe(QPalette::Window),
                       w->rect(), true};
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty())
                continue;
            b.grundAusBild = !l->autoFillBackground();
        } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
            if (k->text().isEmpty() && k->icon().isNull())
                continue;
            // A check box or an option button writes on the window, the
            // others on their bevelled face.
            b.flach = false;
            if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w))
                b = {b.name, farbe(QPalette::ButtonText), farbe(QPalette::Button), b.bereich,
                     false};
        } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
            if (t->text().isEmpty())
                continue;
            b = {b.name, farbe(QPalette::Text), farbe(QPalette::Base), b.bereich, true};
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable() || c->currentText().isEmpty())
                continue;
            b = {b.name, farbe(QPalette::ButtonText), farbe(QPalette::Button), b.bereich, false};
        } else if (auto* r = qobject_cast<QGroupBox*>(w)) {
            // The title on the frame's top line.
            b.bereich = QRect(6, 0, r->fontMetrics().horizontalAdvance(r->title()) + 4,
                              r->fontMetrics().height());
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            if (liste->count() == 0)
                continue;
            b = {b.name, farbe(QPalette::Text), farbe(QPalette::Base),
                 QRect(liste->viewport()->mapTo(liste, QPoint()), liste->viewport()->size()), true};
        } else {
            continue;
        }
        // Clear of the frames that boxes and buttons draw at their edges.
        if (b.bereich == w->rect())
            b.bereich.adjust(2, 2, -2, -2);
        b.bereich.moveTopLeft(w->mapTo(fenster, b.bereich.topLeft()));
        if (fenster->rect().contains(b.bereich))
            liste.append(b);
    }
    return liste;
}

// Everything of fenster that reads worse than WCAG asks, or whose ground in
// the window's picture is not the colour its palette gives.
QStringList schlechtLesbar(QWidget* fenster) {
    const QImage bild = fenster->grab().toImage();
    QStringList schlecht;
    for (Beschriftung b : beschriftungen(fenster)) {
        const QColor gemalt = kontrastMessen(bild, b.bereich).grund;
        if (b.grundAusBild)
            b.grund = gemalt;
        else if (b.flach && gemalt != b.grund)
            schlecht.append(QStringLiteral("%1 %2: ground %3 painted as %4")
                                .arg(fenster->objectName(), b.name, b.grund.name(), gemalt.name()));
        const double k = kontrast(b.schrift, b.grund);
        if (k < mindestKontrast)
            schlecht.append(
                QStringLiteral("%1 %2: %3 on %4, %5")
                    .arg(fenster->objectName(), b.name, b.schrift.name(), b.grund.name())
                    .arg(k, 0, 'f', 2));
    }
    return schlecht;
}

void allesLesbar(QWidget* fenster) {
    const QStringList schlecht = schlechtLesbar(fenster);
    QVERIFY2(schlecht.isEmpty(), qPrintable(schlecht.join("; ")));
}

Kontrastmessung messen(QWidget* w) {
    QWidget* fenster = w->window();
    return kontrastMessen(fenster->grab().toImage(),
                          QRect(w->mapTo(fenster, QPoint(2, 2)), w->size() - QSize(4, 4)));
}

} // namespace

// The windows under a light and a dark palette, and switched from one to the
// other while they are shown: every text and sign reads (WCAG contrast
// 4.5:1); on the light palette the designed colours hold exactly, on the dark
// one the status box keeps its backgrounds and the blue labels a lighter blue.
class TestFarben : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void cleanup() { QApplication::setPalette(helleP()); }

    void farbenFunktionen_data() {
        QTest::addColumn<QColor>("eins");
        QTest::addColumn<QColor>("zwei");
        QTest::addColumn<double>("erwartet");
        QTest::newRow("schwarz auf weiss") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::newRow("gleich") << QColor(34, 32, 32) << QColor(34, 32, 32) << 1.0;
        QTest::newRow("blau auf weiss") << QColor(0, 0, 255) << QColor(255, 255, 255) << 8.59;
        QTest::newRow("weiss auf dunkelgruen")
            << QColor(255, 255, 255) << QColor(0, 128, 0) << 5.14;
        QTest::newRow("weiss auf dunkelrot") << QColor(255, 255, 255) << QColor(128, 0, 0) << 10.95;
    }
    void farbenFunktionen() {
        QFETCH(QColor, eins);
        QFETCH(QColor, zwei);
        QFETCH(double, erwartet);
        QVERIFY2(qAbs(kontrast(eins, zwei) - erwartet) < 0.01,
                 qPrintable(QString::number(kontrast(eins, zwei))));
        QCOMPARE(kontrast(zwei, eins), kontrast(eins, zwei));
    }

    // The designed blue stays where it reads; elsewhere the least lighter or
    // darker shade of its hue that reaches the aim.
    void lesbareFarbe_data() {
        QTest::addColumn<QColor>("grund");
        QTest::addColumn<double>("ziel");
        QTest::addColumn<bool>("unveraendert");
        QTest::newRow("weiss") << QColor(255, 255, 255) << mindestKontrast << true;
        QTest::newRow("hellgrau, erhöht") << QColor(239, 239, 239) << erhoehterKontrast << true;
        QTest::newRow("dunkel") << QColor("#222020") << mindestKontrast << false;
        QTest::newRow("dunkel, erhöht") << QColor("#222020") << erhoehterKontrast << false;
        QTest::newRow("schwarz") << QColor(0, 0, 0) << erhoehterKontrast << false;
        QTest::newRow("mittelgrau") << QColor(128, 128, 128) << mindestKontrast << false;
    }
    void lesbareFarbe() {
        QFETCH(QColor, grund);
        QFETCH(double, ziel);
        QFETCH(bool, unveraendert);
        const QColor blau(0, 0, 255);
        const QColor farbe = ::lesbareFarbe(blau, grund, ziel);
        if (unveraendert) {
            QCOMPARE(farbe, blau);
            return;
        }
        QVERIFY(kontrast(farbe, grund) >= ziel);
        QCOMPARE(farbe.hue(), blau.hue());
        // The least change: one step less would not reach the aim.
        const bool heller = farbe.red() > 0;
        const QColor weniger = heller ? QColor(farbe.red() - 2, farbe.green() - 2, 255)
                                      : QColor(0, 0, farbe.blue() + 2);
        QVERIFY(kontrast(weniger, grund) < ziel);
    }

    void fenster_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("hell") << "hell"
                              << "hell";
        QTest::newRow("dunkel") << "dunkel"
                                << "dunkel";
        QTest::newRow("dunkel im Lauf") << "hell"
                                        << "dunkel";
        QTest::newRow("hell im Lauf") << "dunkel"
                                      << "hell";
    }
    void fenster() {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        auto palette = [](const QString& art) {
            return art == "dunkel" ? dunklePalette() : helleP();
        };
        QApplication::setPalette(palette(vorher));
        Fenster w;
        MeldungenFake meldungen;
        Optionenfrm optionen(w.v, w.speicher, meldungen, {});
        optionen.show();
        Standardcfg editor(w.v, w.speicher, meldungen);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QPalette neu = palette(nachher);
        QApplication::setPalette(neu);
        // The change reaches the windows through the event loop.
        for (QWidget* fenster : std::initializer_list<QWidget*>{&w.f, &optionen, &editor})
            QTRY_COMPARE(fenster->palette().color(QPalette::Window), neu.color(QPalette::Window));
        const bool dunkel = nachher == "dunkel";

        // The status box on its designed grounds, before and after an address.
        QCOMPARE(messen(w.readyind()).grund, QColor(128, 0, 0));
        allesLesbar(&w.f);
        w.f.eingabeTextSetzen("www.example.org");
        w.f.altTextSetzen("Beispiel");
        QCOMPARE(w.readyind()->text(), QString("HTML-Code bereit"));
        QCOMPARE(messen(w.readyind()).grund, QColor(0, 128, 0));
        allesLesbar(&w.f);
        // The triangles are drawn in a colour of their own: as painted.
        for (const char* knopf : {"Command3", "Command5"}) {
            const Kontrastmessung m = messen(w.f.findChild<QWidget*>(knopf));
            QVERIFY2(
                m.kontrast >= mindestKontrast,
                qPrintable(QString("%1: %2 on %3").arg(knopf, m.schrift.name(), m.grund.name())));
        }

        allesLesbar(&optionen);
        allesLesbar(&editor);

        // The blue labels: as designed on the light palette, a lighter blue on
        // the dark one, and painted so.
        QList<Klicklabel*> labels = optionen.findChildren<Klicklabel*>();
        labels += editor.findChildren<Klicklabel*>();
        QCOMPARE(labels.size(), 10);
        for (Klicklabel* l : std::as_const(labels)) {
            const QColor farbe = l->palette().color(QPalette::WindowText);
            if (dunkel) {
                QCOMPARE(farbe.hue(), 240);
                QVERIFY(farbe != QColor(0, 0, 255));
            } else {
                QCOMPARE(farbe, QColor(0, 0, 255));
            }
            QCOMPARE(messen(l).schrift.hue(), 240);
        }
        // The grey first row of the editor follows the palette.
        QCOMPARE(editor.nametxt(0)->palette().color(QPalette::Base),
                 neu.color(QPalette::Inactive, QPalette::Window));
    }
};

QTEST_MAIN(TestFarben)
#include "test_farben.moc"
