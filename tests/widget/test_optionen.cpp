// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/meldungenfake.h"
#include "fakes/speicherfake.h"
#include "options/optionenfrm.h"
#include "settings/adressen.h"
#include "settings/globalevariablen.h"
#include "settings/linkstandards.h"
#include "settings/schluesseltabelle.h"
#include "system/hotkey.h"
#include "zugaenglichkeit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

using Antwort = Meldungen::Antwort;

// Boxes as MeldungenFake scripts them, with a look at the dialog at the moment
// a box appears.
class BeobachteteMeldungen : public MeldungenFake {
public:
    // Calls the hook first and only then hands over to the scripted fake, so the hook sees the
    // dialog exactly as it stands when the box appears. The fake's queued answer is still what the
    // dialog receives.
    Antwort zeigen(QWidget* eltern, const QString& titel, const QString& text, Symbol symbol,
                   Knoepfe knoepfe, Antwort standard) override {
        // An empty std::function is skipped, so tests that never set the hook behave as with a
        // plain MeldungenFake.
        if (beimZeigen)
            beimZeigen();
        return MeldungenFake::zeigen(eltern, titel, text, symbol, knoepfe, standard);
    }
    // Set by a test after oeffnen(), once the controls exist. It takes no arguments and captures
    // whatever it needs, such as a check box's state.
    std::function<void()> beimZeigen;
};

// Settings as a first start leaves them, and the dialog opened on them.
struct Optionen {
    // The dialog reads and writes this store. Tests inspect werte for current values,
    // schreibvorgaenge for "key=value" writes, and stapel and einzeln for batched and single
    // writes. geloeschteAbschnitte records deleted sections.
    SpeicherFake speicher;
    // Every box the dialog shows goes through here. Tests queue answers in antworten and input
    // texts in eingaben before the action that shows the box. The fake records each shown box in
    // gezeigt, each input box in eingabeboxen and each opened link in geoeffnet.
    BeobachteteMeldungen meldungen;
    // Starts from the program defaults. The constructor then overrides the four list and smiley
    // strings that the tests compare against.
    GlobaleVariablen v = standardVariablen();
    // Filled by the three callbacks built in oeffnen(), one name per call, in call order.
    QStringList aufrufe; // the calls the dialog made to the program around it
    // Null until oeffnen(). Each call replaces the previous dialog, which destroys it.
    std::unique_ptr<Optionenfrm> d;

    // Sets up the stored state the dialog reads on opening: the two list strings, the smiley
    // values and three alt texts. Most tests expect the alt-text list to show "[leer]", "Klick!",
    // "hier" below the add entry because of these keys.
    Optionen() {
        v.bildendungen = QStringLiteral(".jpg;.jpeg;.gif;.png");
        v.urlanfaenge = QStringLiteral("mailto:;ed2k://");
        // Called after each string is set, so the parsed lists are built from these values.
        // uebernehmenSchreibtAlles later compares such a list, for example ".bmp; .tif" parsed
        // into ".bmp" and " .tif".
        v.bildendungenZerlegen();
        v.urlanfaengeZerlegen();
        v.smileybasisurl = QStringLiteral("http://www.tarvo.example.org/sl/smileys/");
        v.smileyendung = QStringLiteral(".gif");
        // Keys alttext1 to alttext3 are filled. alttext4 and alttext5 stay unset, so
        // altTextSchluessel() reports them as empty.
        speicher.setzeStartup("alttext1", "[leer]");
        speicher.setzeStartup("alttext2", "Klick!");
        speicher.setzeStartup("alttext3", "hier");
    }

    // Builds the three callbacks the dialog is given, in the order standards reload, hotkey
    // release, immediate end. Each callback only logs its name, so a test can see which ones the
    // dialog called and in what order without the real effects.
    Optionenfrm& oeffnen() {
        Optionenfrm::Anbindung anbindung{[this] { aufrufe << "standardsAusRegistry"; },
                                         [this] { aufrufe << "hotkeyFreigeben"; },
                                         [this] { aufrufe << "sofortBeenden"; }};
        // The dialog receives v, speicher and meldungen, and the tests read results from these
        // same objects after a button closes the dialog.
        d = std::make_unique<Optionenfrm>(v, speicher, meldungen, anbindung);
        // show() rather than exec(): control returns to the test at once, so the test can drive
        // the dialog while it stays open. A closing button only hides it, and d keeps it alive for
        // later checks such as result().
        d->show();
        d->activateWindow();
        // A failed activation only warns. Keyboard and focus tests then fail at their own QTRY
        // checks, which report a clearer cause than an abort here.
        if (!QTest::qWaitForWindowActive(d.get()))
            qWarning("dialog not active");
        return *d;
    }

    // Finds a control by objectName at any depth below the dialog. A wrong name or type ends the
    // whole run through qFatal instead of returning null, so no test goes on with a null pointer.
    template <typename T = QWidget> T* c(const QString& name) const {
        T* w = d->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // The helpers build the names the dialog gives its controls. check(3) looks up "Check3", and
    // option(1) looks up "Option1(1)".
    QCheckBox* check(int nummer) const { return c<QCheckBox>("Check" + QString::number(nummer)); }
    QRadioButton* option(int index) const {
        return c<QRadioButton>(QString("Option1(%1)").arg(index));
    }
    QLineEdit* text(int nummer) const { return c<QLineEdit>("Text" + QString::number(nummer)); }
    QComboBox* combo() const { return c<QComboBox>("Combo1"); }
    // Reports which of the three display radio buttons is checked, from index 0 to 2. It returns
    // -1 when none of them is, which the oeffnen rows would reveal as a mismatch.
    int gewaehlteOption() const {
        for (int i = 0; i < 3; ++i) {
            if (option(i)->isChecked())
                return i;
        }
        return -1;
    }
    QListWidget* liste() const { return c<QListWidget>("List1"); }

    // A click on the box or button itself, where its indicator is.
    static void klicken(QAbstractButton* knopf) {
        // The point lies at x = 6, halfway down, where a check box or radio button draws its
        // indicator. For a box 20 px high the click lands at (6, 10).
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
    }
    // Clicks the centre of a push button. The name must belong to a QPushButton, otherwise c()
    // aborts.
    void knopf(const char* name) const {
        QPushButton* k = c<QPushButton>(name);
        QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
    }
    // Help "?" marks and link labels react to clicks, so a click at the centre of the label is
    // enough to set them off.
    void labelKlicken(const QString& name) const {
        QLabel* l = c<QLabel>(name);
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    }
    // Item views take mouse events on their viewport, so the click goes there, at the centre of
    // the row's visual rectangle. Row 0 is the "Eintrag hinzufügen..." entry; rows 1 and up are
    // the alt texts.
    void zeileKlicken(int zeile) const {
        QListWidget* l = liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(zeile)).center());
    }
    // Chooses an item from the open list, as the user does.
    void comboWaehlen(int index) const {
        // Opens the popup, waits until it is visible, makes the item the view's current one and
        // clicks it. It then waits for the popup to close, so the checks that follow see the
        // committed choice and any box it caused.
        QComboBox* box = combo();
        box->showPopup();
        QAbstractItemView* ansicht = box->view();
        // Showing the popup may finish only after further events, so QTRY_VERIFY polls instead of
        // checking once.
        QTRY_VERIFY(ansicht->isVisible());
        const QModelIndex eintrag = ansicht->model()->index(index, 0);
        ansicht->setCurrentIndex(eintrag);
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {},
                          ansicht->visualRect(eintrag).center());
        // The popup hides after the click has been handled; waiting here keeps a test's next combo
        // check from running too early.
        QTRY_VERIFY(!ansicht->isVisible());
    }
    // Reads the list texts in row order, including row 0, the add entry. A list with three alt
    // texts therefore gives four strings.
    QStringList eintraege() const {
        QStringList e;
        for (int i = 0; i < liste()->count(); ++i)
            e << liste()->item(i)->text();
        return e;
    }
    // Lists the titles of all boxes shown so far, in order. Comparing the whole list proves both
    // which boxes came and that no others did.
    QStringList titel() const {
        QStringList t;
        for (const auto& box : meldungen.gezeigt)
            t << box.titel;
        return t;
    }
    // Always reads five keys, alttext1 to alttext5. A key that is absent comes back empty;
    // standardwerte removes alttext2 and then expects "" in second place.
    QStringList altTextSchluessel() const {
        QStringList werte;
        for (int i = 1; i <= 5; ++i)
            werte << speicher.startup("alttext" + QString::number(i));
        return werte;
    }
};

// Every setting the dialog edits, as the exit save would store it.
QMap<QString, QString> einstellungen(const GlobaleVariablen& v) {
    // Writes each listed setting from v into a fresh fake store and returns its map. Two
    // GlobaleVariablen can then be compared only on the 18 keys the dialog edits. Fields outside
    // this list, such as positionJetztSpeichern or optionenNeuOeffnen, never take part in such a
    // comparison.
    SpeicherFake s;
    using S = Schluessel;
    for (const Schluessel schluessel :
         {S::onTop, S::savePosition, S::allowWatchClipboard, S::iLinkerkennung, S::altTextloeschen,
          S::hotkey_toggle, S::allowHTMLStandards, S::smileysaktiviert, S::emailerkennung,
          S::rechtsklickquits, S::smileybasisurl, S::smileyendung, S::captionmodus, S::anzeigeModus,
          S::bildendungen, S::urlanfaenge, S::hotkey_keycode, S::hotkey_modifikator})
        einstellungSchreiben(s, v, schluessel);
    return s.werte;
}

// TextList is indexed from 1 to n(), so the loop starts at 1. A list with n() == 0 gives an empty
// QStringList.
QStringList liste(const TextList& l) {
    QStringList e;
    for (qint32 i = 1; i <= l.n(); ++i)
        e << l[i];
    return e;
}

// Settings unlike the defaults in every point the dialog edits.
void eigeneEinstellungen(GlobaleVariablen& v) {
    // The hotkey pair 2/74 shows as "STRG + J". standardwerte expects that text after
    // "Standardwerte", because resetting keeps the hotkey.
    v.anzeigeModus = 2;
    v.captionmodus = 3;
    v.onTop = false;
    v.savePosition = false;
    v.allowWatchClipboard = true;
    v.altTextloeschen = true;
    v.hotkey_toggle = false;
    v.allowHTMLStandards = false;
    v.smileysaktiviert = false;
    v.emailerkennung = false;
    v.rechtsklickquits = false;
    v.bildendungen = ".bmp";
    v.urlanfaenge = "news:";
    v.smileybasisurl = "http://s.example.org/";
    v.smileyendung = ".png";
    v.hotkey_modifikator = 2;
    v.hotkey_keycode = 74;
}

// Each slot builds its own Optionen and opens the dialog itself, so no controls or settings carry
// over from one test to the next. Slots with a _data twin run once per data row.
class TestOptionen : public QObject {
    Q_OBJECT

private slots:
    // Checks the dialog's frame, the parents of chosen controls, the captions and tooltips, the
    // look of the clickable labels, and that every caption fits.
    void fensterUndSteuerelemente() {
        Optionen o;
        Optionenfrm& d = o.oeffnen();
        QCOMPARE(d.windowTitle(), QString("Tarvo Linkgenerator - Optionen"));
        QVERIFY(d.isModal());
        // A minimum size equal to the maximum size means the dialog cannot be resized.
        QCOMPARE(d.minimumSize(), d.maximumSize());

        // A doubled "&&" in a group box title shows as one literal ampersand rather than marking
        // an access key.
        QCOMPARE(o.c<QGroupBox>("Frame2")->title(), QString("URL-Anfänge && Bildendungen"));
        QCOMPARE(o.c<QGroupBox>("Frame6")->title(), QString("Kontakt && Netz"));
        QCOMPARE(o.c<QPushButton>("Command5")->text(), QString("&Reinige Registry"));
        QCOMPARE(o.c<QPushButton>("Command4")->text(), QString("Ü&bernehmen"));
        // The display radio buttons and Command1 sit directly on the dialog, not inside a frame.
        // Check3 sits inside Frame4; lage relies on this split when it decides which pairs may
        // overlap.
        QCOMPARE(o.option(0)->parentWidget(), &d);
        QCOMPARE(o.c<QPushButton>("Command1")->parentWidget(), &d);
        QCOMPARE(o.check(3)->parentWidget(), o.c<QGroupBox>("Frame4"));
        QStringList punkte;
        for (int i = 0; i < o.combo()->count(); ++i)
            punkte << o.combo()->itemText(i);
        QCOMPARE(punkte, QStringList({"immer", "wenn Toolfenster vergrößert",
                                      "wenn Toolfenster verkleinert", "nie"}));
        QVERIFY(!o.combo()->isEditable());
        QCOMPARE(o.text(1)->toolTip(), QString("URLs mit diesen Endungen werden als Bild erkannt"));
        QCOMPARE(o.check(9)->toolTip(), QString("eMail adressen erkennen und mit \"mailto:\" "
                                                "ergänzen"));
        // Check7 uses its caption as its tooltip.
        QCOMPARE(o.check(7)->toolTip(), o.check(7)->text());
        QCOMPARE(unbenannteSteuerelemente(&d), QStringList());

        // A "?" on six frames and the three link labels: blue and underlined.
        for (const char* name : {"Label8", "Label11", "Label12", "Label9", "Label10", "Label15",
                                 "Label2", "Label13", "Label4"}) {
            QLabel* l = o.c<QLabel>(name);
            // The colour is pure blue, with red 0, green 0 and blue 255.
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY2(l->font().underline(), name);
        }

        // Every caption fits its control whole.
        for (QAbstractButton* k : d.findChildren<QAbstractButton*>()) {
            // For push buttons the drawn text plus 8 px must fit the width. A caption 60 px wide
            // therefore needs a button at least 68 px wide. Check boxes and radio buttons are
            // judged by their own size hint, which includes the indicator.
            if (qobject_cast<QPushButton*>(k)) {
                // The '&' marks the access key and is not drawn, so it is removed before
                // measuring.
                const QString text = QString(k->text()).remove('&');
                QVERIFY2(k->fontMetrics().horizontalAdvance(text) + 8 <= k->width(),
                         qPrintable(k->objectName()));
            } else {
                QVERIFY2(k->sizeHint().width() <= k->width(), qPrintable(k->objectName()));
            }
        }
        // Labels must show their whole text, again measured without the access-key '&'.
        for (QLabel* l : d.findChildren<QLabel*>())
            QVERIFY2(l->fontMetrics().horizontalAdvance(QString(l->text()).remove('&')) <=
                         l->width(),
                     qPrintable(l->objectName()));
    }

    // The layout holds together as it shows: every control lies inside its
    // parent and on the dialog; no two controls cover each other, a label
    // counting with what its text covers (the design lets a label's box run
    // under the text box beside it), beyond the seam of one pixel that the
    // design's rows leave (controls 255 twips high, 240 apart); frames do not
    // cover each other, while
    // the controls laid over a frame are the dialog's own (the display
    // options, the two buttons over "Sonstiges"); and each frame but
    // "Kontakt && Netz" has its "?" at its top right corner.
    void lage() {
        // Collects the dialog's direct children and, for each group box among them, that frame's
        // direct children. Controls deeper than one frame level are not checked.
        Optionen o;
        Optionenfrm& d = o.oeffnen();
        QList<QWidget*> teile;
        for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            teile << w;
            if (qobject_cast<QGroupBox*>(w))
                teile << w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        }
        // Maps a widget's top-left corner into dialog coordinates and keeps its size, so controls
        // from different frames can be compared.
        auto imDialog = [&d](QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
        // What a control covers: a label only the width of its text.
        auto bedeckt = [&](QWidget* w) {
            QRect r = imDialog(w);
            if (auto* l = qobject_cast<QLabel*>(w)) {
                const int breite =
                    l->fontMetrics().horizontalAdvance(QString(l->text()).remove('&'));
                // Shrinks a label to its text width plus both margins and 2 px, and never makes it
                // wider than it is. A 40 px text with margin 0 covers 42 px.
                r.setWidth(std::min(r.width(), breite + 2 * l->margin() + 2));
            }
            return r;
        };
        // geometry() is in parent coordinates, so it is checked against the parent's rect(). The
        // mapped rectangle must also lie inside the dialog.
        for (QWidget* w : teile) {
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                     qPrintable(w->objectName()));
            QVERIFY2(d.rect().contains(imDialog(w)), qPrintable(w->objectName()));
        }
        // Each unordered pair is checked once, with j starting after i.
        for (int i = 0; i < teile.size(); ++i) {
            for (int j = i + 1; j < teile.size(); ++j) {
                QWidget* a = teile[i];
                QWidget* b = teile[j];
                // A frame paired with a control is skipped. Controls inside a frame lie within it,
                // and the dialog's own controls over a frame are allowed. Only frame against frame
                // and control against control are compared.
                if (bool(qobject_cast<QGroupBox*>(a)) != bool(qobject_cast<QGroupBox*>(b)))
                    continue;
                const QRect gemeinsam = bedeckt(a).intersected(bedeckt(b));
                // An overlap 1 px tall or 1 px wide passes, and so does no overlap at all, which
                // has width 0. A 2 × 2 px overlap fails and names both controls.
                QVERIFY2(gemeinsam.width() <= 1 || gemeinsam.height() <= 1,
                         qPrintable(a->objectName() + " / " + b->objectName()));
            }
        }
        // findChildren searches at every depth, so every group box is checked, each for the "?"
        // labels among its direct children.
        for (QGroupBox* rahmen : d.findChildren<QGroupBox*>()) {
            QList<QLabel*> fragezeichen;
            for (QLabel* l : rahmen->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (l->text() == "?")
                    fragezeichen << l;
            }
            // Frame6 is the one frame without a help mark.
            if (rahmen->objectName() == "Frame6") {
                QVERIFY(fragezeichen.isEmpty());
                continue;
            }
            QCOMPARE(fragezeichen.size(), 1);
            // The "?" must sit on the frame's top edge (y == 0) and in its right quarter. In a
            // frame 200 px wide that means x > 150.
            QCOMPARE(fragezeichen[0]->y(), 0);
            QVERIFY2(fragezeichen[0]->x() > rahmen->width() * 3 / 4,
                     qPrintable(rahmen->objectName()));
        }
    }

    // Whatever the settings, opening shows no box (the fake fails on one).
    void oeffnen_data() {
        // The first seven columns are settings applied before opening; the last five are the
        // expected control states.
        QTest::addColumn<int>("anzeigeModus");
        QTest::addColumn<int>("captionmodus");
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<bool>("savePosition");
        QTest::addColumn<bool>("allowWatchClipboard");
        QTest::addColumn<bool>("iLinkerkennung");
        QTest::addColumn<bool>("smileys");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("comboIndex");
        QTest::addColumn<bool>("check1Frei");
        QTest::addColumn<bool>("check3");
        QTest::addColumn<bool>("check3Frei");
        // "Standard" shows that display mode 0 leaves Check1 disabled. Check3 is checked only when
        // watching is allowed and link detection is on, and disabled when link detection is off
        // ("Linkerkennung aus").
        QTest::newRow("Standard") << 0 << 0 << true << true << false << true << true << 0 << 0
                                  << false << false << true;
        QTest::newRow("Werte mit Hinweisen")
            << 1 << 2 << false << false << true << true << true << 1 << 2 << true << true << true;
        QTest::newRow("Linkerkennung aus")
            << 2 << 1 << true << true << true << false << true << 2 << 1 << true << false << false;
        QTest::newRow("Smileys aus")
            << 1 << 3 << true << true << false << true << false << 1 << 3 << true << false << true;
        // Out-of-range modes, here 3/4 and -1/-1, open with radio button 0 and combo item 3.
        QTest::newRow("Werte zu gross")
            << 3 << 4 << true << true << false << true << true << 0 << 3 << false << false << true;
        QTest::newRow("Werte negativ") << -1 << -1 << true << true << false << true << true << 0
                                       << 3 << false << false << true;
    }
    // Both flags are set to true before opening so the test can show that opening clears them. The
    // hotkey pair 6/75 shows as "STRG + SHIFT + K".
    void oeffnen() {
        QFETCH(int, anzeigeModus);
        QFETCH(int, captionmodus);
        QFETCH(bool, onTop);
        QFETCH(bool, savePosition);
        QFETCH(bool, allowWatchClipboard);
        QFETCH(bool, iLinkerkennung);
        QFETCH(bool, smileys);
        Optionen o;
        o.v.anzeigeModus = anzeigeModus;
        o.v.captionmodus = captionmodus;
        o.v.onTop = onTop;
        o.v.savePosition = savePosition;
        o.v.allowWatchClipboard = allowWatchClipboard;
        o.v.iLinkerkennung = iLinkerkennung;
        o.v.smileysaktiviert = smileys;
        o.v.hotkey_modifikator = 6;
        o.v.hotkey_keycode = 75;
        o.v.positionJetztSpeichern = true;
        o.v.optionenNeuOeffnen = true;
        // With alttext2 empty and alttext5 set, the list shows "[leer]", "hier", "fünf": an empty
        // key adds no row and the later entries move up.
        o.speicher.setzeStartup("alttext2", ""); // a gap closes up
        o.speicher.setzeStartup("alttext5", "fünf");
        Optionenfrm& d = o.oeffnen();

        // The fake fails on any box without a scripted answer, and no answers are queued here, so
        // this checks that opening shows no box for any row.
        QVERIFY(o.meldungen.gezeigt.isEmpty());
        QVERIFY(d.dialogBereit());
        QVERIFY(!o.v.positionJetztSpeichern);
        QVERIFY(!o.v.optionenNeuOeffnen);

        QTEST(o.gewaehlteOption(), "option");
        QTEST(o.combo()->currentIndex(), "comboIndex");
        QTEST(o.check(1)->isEnabled(), "check1Frei");
        QCOMPARE(o.check(1)->isChecked(), onTop);
        QCOMPARE(o.check(2)->isChecked(), savePosition);
        QTEST(o.check(3)->isChecked(), "check3");
        QTEST(o.check(3)->isEnabled(), "check3Frei");
        QCOMPARE(o.check(4)->isChecked(), iLinkerkennung);
        QCOMPARE(o.check(8)->isChecked(), smileys);
        // Disabled boxes still show their values.
        QCOMPARE(o.text(3)->isEnabled(), smileys);
        QCOMPARE(o.text(4)->isEnabled(), smileys);
        QCOMPARE(o.text(3)->text(), o.v.smileybasisurl);
        QCOMPARE(o.text(4)->text(), QString(".gif"));
        QCOMPARE(o.text(1)->text(), QString(".jpg;.jpeg;.gif;.png"));
        QCOMPARE(o.text(2)->text(), QString("mailto:;ed2k://"));
        // Label6 shows the three fixed prefixes. They stay in the parsed list even when the user's
        // own prefixes are empty, as uebernehmenSchreibtAlles shows.
        QCOMPARE(o.c<QLabel>("Label6")->text(), QString("http://;https://;ftp://;"));
        // The hotkey box shows the name of the stored pair and stays disabled until a capture
        // starts.
        QCOMPARE(o.text(5)->text(), QString("STRG + SHIFT + K"));
        QVERIFY(!o.text(5)->isEnabled());
        QCOMPARE(o.eintraege(), QStringList({"Eintrag hinzufügen...", "[leer]", "hier", "fünf"}));
        QCOMPARE(o.check(4)->toolTip(), QString("Die Linkerkennung dient zum Sicherstellen, daß "
                                                "es sich um eine gültige URL handelt."));
        QCOMPARE(o.check(3)->toolTip(), QString("Wenn das aktiviert ist, dann werden URLs in der "
                                                "Zwischenablage automatisch umgewandelt."));
        QCOMPARE(o.liste()->toolTip(), QString("Zum Löschen eines Eintrages auf den "
                                               "entsprechenden Eintrag klicken."));
    }

    // Display mode 0 forces Check1 on and disabled. Modes 1 and 2 enable it, a cleared box stays
    // cleared when switching between them, and going back to 0 checks it again. None of these
    // steps shows a box.
    void anzeigeModusRegel() {
        Optionen o;
        o.oeffnen();
        QVERIFY(!o.check(1)->isEnabled());
        Optionen::klicken(o.option(1));
        QVERIFY(o.check(1)->isEnabled());
        Optionen::klicken(o.check(1));
        QVERIFY(!o.check(1)->isChecked());
        Optionen::klicken(o.option(2));
        QVERIFY(o.check(1)->isEnabled());
        QVERIFY(!o.check(1)->isChecked());
        Optionen::klicken(o.option(0));
        QVERIFY(o.check(1)->isChecked());
        QVERIFY(!o.check(1)->isEnabled());
        QVERIFY(o.meldungen.gezeigt.isEmpty());
    }

    // Switching link detection off shows a hint first, and only then clears and disables Check3.
    // Switching it back on enables Check3 without checking it again and without a second box.
    void linkerkennungAusschalten() {
        Optionen o;
        o.v.allowWatchClipboard = true;
        o.oeffnen();
        bool check3BeimHinweis = false;
        // The hook captures Check3 at the moment the hint appears. check3BeimHinweis therefore
        // shows what came before the hint and what came after.
        o.meldungen.beimZeigen = [&] { check3BeimHinweis = o.check(3)->isChecked(); };
        o.meldungen.antworten = {Antwort::Ok};
        Optionen::klicken(o.check(4));
        QCOMPARE(o.titel(), QStringList{"Gutgemeinter Hinweis..."});
        const auto& box = o.meldungen.gezeigt.first();
        QCOMPARE(box.text,
                 QString("Wenn Sie die intelligente Linkerkennung deaktivieren, werden Links in "
                         "Kurzform (also z.B. www.example.org) nicht mehr entsprechend (z.B. mit "
                         "\"http://\") ergänzt. Es sollte schon ein sehr spezieller (mir nicht "
                         "bekannter) Grund vorliegen, wenn man diese Funktion deaktiviert. Nicht "
                         "erkannte Protokolle können links bei den Anfängen für die "
                         "Linkerkennung hinzugefügt werden.\r\n\r\nOhne diese Funktion kann die "
                         "Zwischenablagenüberwachung nicht aktiviert werden."));
        QCOMPARE(box.symbol, Meldungen::Symbol::Information);
        QCOMPARE(box.knoepfe, Meldungen::Knoepfe::Ok);
        QVERIFY(check3BeimHinweis); // the hint comes before the effect
        QVERIFY(!o.check(3)->isChecked());
        QVERIFY(!o.check(3)->isEnabled());

        Optionen::klicken(o.check(4));
        QVERIFY(o.check(3)->isEnabled());
        QVERIFY(!o.check(3)->isChecked());
        QCOMPARE(o.meldungen.gezeigt.size(), 1);
    }

    // Checking Check3 shows the hint once. Unchecking it shows nothing, so the count stays at 1.
    void zwischenablageErlauben() {
        Optionen o;
        o.oeffnen();
        o.meldungen.antworten = {Antwort::Ok};
        Optionen::klicken(o.check(3));
        QCOMPARE(o.titel(), QStringList{"Gutgemeinter Hinweis..."});
        QCOMPARE(o.meldungen.gezeigt.first().text,
                 QString("Bitte beachten Sie, daß ich diese Funktion nur auf Wunsch (überraschend "
                         "vieler) Programmuser aufgenommen habe. Fakt ist allerdings, daß die "
                         "Überwachung der Zwischenablage beim Surfen sehr lästig sein kann, bzw. "
                         "daß sich das Programm unter Umständen mit anderen Tools (wie "
                         "Downloadmanagern) in die Quere kommen kann.\r\n\r\nDie Funktion läßt "
                         "sich nun direkt im Menü an- bzw. abschalten."));
        QCOMPARE(o.meldungen.gezeigt.first().symbol, Meldungen::Symbol::Information);
        Optionen::klicken(o.check(3));
        QVERIFY(!o.check(3)->isChecked());
        QCOMPARE(o.meldungen.gezeigt.size(), 1);
    }

    // Check8 enables and disables the smiley URL and extension boxes, in both directions.
    void smileyRegel() {
        Optionen o;
        o.oeffnen();
        Optionen::klicken(o.check(8));
        QVERIFY(!o.text(3)->isEnabled());
        QVERIFY(!o.text(4)->isEnabled());
        Optionen::klicken(o.check(8));
        QVERIFY(o.text(3)->isEnabled());
        QVERIFY(o.text(4)->isEnabled());
    }

    // The row's answer decides whether the position is to be saved now: Ja gives true, Nein gives
    // false.
    void positionFrage_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("speichern");
        QTest::newRow("Ja") << int(Antwort::Ja) << true;
        QTest::newRow("Nein") << int(Antwort::Nein) << false;
    }
    // Unchecking Check2 asks the Ja/Nein question and stores the answer in positionJetztSpeichern.
    // savePosition itself keeps its old value while the dialog is open.
    void positionFrage() {
        QFETCH(int, antwort);
        Optionen o;
        o.v.savePosition = false;
        o.oeffnen();
        Optionen::klicken(o.check(2)); // checking asks nothing
        QVERIFY(o.check(2)->isChecked());
        o.meldungen.antworten = {Antwort(antwort)};
        Optionen::klicken(o.check(2));
        QCOMPARE(o.titel(), QStringList{"Position jetzt speichern?"});
        const auto& box = o.meldungen.gezeigt.first();
        QCOMPARE(box.text,
                 QString("Soll jetzt die aktuelle Position des Hauptfensters gespeichert werden?"));
        QCOMPARE(box.symbol, Meldungen::Symbol::Frage);
        QCOMPARE(box.knoepfe, Meldungen::Knoepfe::JaNein);
        QTEST(o.v.positionJetztSpeichern, "speichern");
        QVERIFY(!o.v.savePosition); // only applying changes the setting
    }

    // Items 1 to 3 show the hint about the missing title bar; item 0 shows no box.
    void captionHinweis_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hinweis");
        QTest::newRow("immer") << 0 << false;
        QTest::newRow("wenn vergrößert") << 1 << true;
        QTest::newRow("wenn verkleinert") << 2 << true;
        QTest::newRow("nie") << 3 << true;
    }
    // One answer is queued per round because each hint uses one. In the second round the already
    // current item is chosen again, and a hint still appears, so hinweis rows end with two boxes.
    void captionHinweis() {
        QFETCH(int, index);
        QFETCH(bool, hinweis);
        Optionen o;
        o.oeffnen();
        // Each choice counts, also of the item already shown.
        for (int mal = 1; mal <= 2; ++mal) {
            if (hinweis)
                o.meldungen.antworten = {Antwort::Ok};
            o.comboWaehlen(index);
            QCOMPARE(o.combo()->currentIndex(), index);
            QCOMPARE(o.meldungen.gezeigt.size(), hinweis ? mal : 0);
        }
        if (hinweis) {
            const auto& box = o.meldungen.gezeigt.first();
            QCOMPARE(box.titel, QString("Hinweis"));
            QCOMPARE(box.text,
                     QString("Ohne die Titelleiste wird das Programm im minimierten Zustand um "
                             "einen Verschiebebereich und einen Schließenbutton erweitert. "
                             "Beendet werden kann das Tool auch über die normale "
                             "Tastenkombination [ALT]+[F4], durch einen Rechtsklick auf einen "
                             "freien Bereich (Verschiebebereich), oder über die Kontextmenüs, "
                             "wenn das Programm im Systemtray oder der Taskbar angezeigt wird."));
            QCOMPARE(box.symbol, Meldungen::Symbol::Information);
        }
    }

    // Every control the other way round, then OK.
    void uebernehmenSchreibtAlles() {
        // Starts from mode 1 and link detection off, then flips every control. Check4 is clicked
        // before Check3, so link detection is on again and Check3 is enabled when it is clicked.
        Optionen o;
        o.v.iLinkerkennung = false;
        o.v.anzeigeModus = 1;
        Optionenfrm& d = o.oeffnen();
        Optionen::klicken(o.option(2));
        for (int nummer : {1, 4, 5, 6, 7, 8, 9, 10})
            Optionen::klicken(o.check(nummer));
        o.meldungen.antworten = {Antwort::Nein, Antwort::Ok}; // H3, then H2
        Optionen::klicken(o.check(2));
        Optionen::klicken(o.check(3));
        QCOMPARE(o.titel(), QStringList({"Position jetzt speichern?", "Gutgemeinter Hinweis..."}));
        // The item is set in code, not chosen from the popup, and no answer is left in the queue,
        // so no caption hint may appear at this point.
        o.combo()->setCurrentIndex(2);
        o.text(1)->setText(".bmp; .tif");
        o.text(2)->clear();
        o.text(3)->setText("http://s.example.org/sl/");
        o.text(4)->setText("");
        o.v.hotkey_keycode = 120; // as a capture leaves it
        o.knopf("Command2");

        // OK hides the dialog and accepts it.
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(o.v.anzeigeModus, 2);
        QCOMPARE(o.v.captionmodus, 2);
        QVERIFY(!o.v.onTop);
        QVERIFY(!o.v.savePosition);
        QVERIFY(o.v.allowWatchClipboard);
        QVERIFY(o.v.iLinkerkennung);
        QVERIFY(o.v.altTextloeschen);
        QVERIFY(!o.v.hotkey_toggle);
        QVERIFY(!o.v.allowHTMLStandards);
        QVERIFY(!o.v.smileysaktiviert);
        QVERIFY(!o.v.emailerkennung);
        QVERIFY(!o.v.rechtsklickquits);
        QCOMPARE(o.v.bildendungen, QString(".bmp; .tif"));
        // Splitting at ';' keeps the leading space, so ".bmp; .tif" gives " .tif" as the second
        // ending. The help text warns about exactly this.
        QCOMPARE(liste(o.v.bildendungenListe), QStringList({".bmp", " .tif"}));
        QCOMPARE(o.v.urlanfaenge, QString());
        // An empty prefix string still leaves the three fixed prefixes in the parsed list.
        QCOMPARE(liste(o.v.urlanfaengeListe), QStringList({"http://", "https://", "ftp://"}));
        QCOMPARE(o.v.smileybasisurl, QString("http://s.example.org/sl/"));
        QCOMPARE(o.v.smileyendung, QString());
        QCOMPARE(o.v.hotkey_keycode, 120);
        // Only the keycode was set directly. The modifier keeps the default 1, which together with
        // keycode 119 shows as "ALT + F8" in erfassungEndetMitDemFokus.
        QCOMPARE(o.v.hotkey_modifikator, 1);
        QVERIFY(!o.v.positionJetztSpeichern);
        QVERIFY(!o.v.optionenNeuOeffnen);
        // OK rewrites the alt-text keys from the list, which is unchanged here, and leaves slots 4
        // and 5 empty.
        QCOMPARE(o.altTextSchluessel(), QStringList({"[leer]", "Klick!", "hier", "", ""}));
    }

    // With link detection off, Check3 opens unchecked and disabled, so OK stores that watching is
    // not allowed, even though it was allowed before.
    void iLinkerkennungAusGibtKeinBeobachten() {
        Optionen o;
        o.v.iLinkerkennung = false;
        o.v.allowWatchClipboard = true;
        o.oeffnen();
        o.knopf("Command2");
        QVERIFY(!o.v.allowWatchClipboard);
    }

    // The list as the user left it, in alttext1 to alttext5, over whatever
    // the keys held before.
    void altTexteSchreiben_data() {
        // loeschen is the row to delete; -1 means no deletion. Since the list starts with only the
        // add entry at row 0, row 2 is the second entry added, so "b" goes and "c" moves up.
        QTest::addColumn<QStringList>("hinzufuegen");
        QTest::addColumn<int>("loeschen");
        QTest::addColumn<QStringList>("geschrieben");
        QTest::newRow("keiner") << QStringList{} << -1
                                << QStringList{"alttext1=", "alttext2=", "alttext3=", "alttext4=",
                                               "alttext5="};
        QTest::newRow("drei") << QStringList{"a", "b", "c"} << -1
                              << QStringList{"alttext1=a", "alttext2=b", "alttext3=c",
                                             "alttext4=", "alttext5="};
        QTest::newRow("fünf") << QStringList{"a", "b", "c", "d", "e"} << -1
                              << QStringList{"alttext1=a", "alttext2=b", "alttext3=c", "alttext4=d",
                                             "alttext5=e"};
        QTest::newRow("zweiter von dreien gelöscht")
            << QStringList{"a", "b", "c"} << 2
            << QStringList{"alttext1=a", "alttext2=c", "alttext3=", "alttext4=", "alttext5="};
    }
    void altTexteSchreiben() {
        QFETCH(QStringList, hinzufuegen);
        QFETCH(int, loeschen);
        QFETCH(QStringList, geschrieben);
        Optionen o;
        // Clearing the store first makes the list open with only the add entry.
        o.speicher.werte.clear();
        o.oeffnen();
        for (const QString& eintrag : hinzufuegen) {
            o.meldungen.eingaben = {eintrag};
            o.zeileKlicken(0);
        }
        // Row 0 is the add entry, so only rows 1 and up are deletions. The -1 rows skip this step.
        if (loeschen > 0) {
            o.meldungen.antworten = {Antwort::Ja};
            o.zeileKlicken(loeschen);
        }
        // The keys are overwritten after the dialog has read them. The expected writes then prove
        // that OK stores all five slots, including the empty ones, over whatever they held.
        for (int i = 1; i <= 5; ++i)
            o.speicher.setzeStartup("alttext" + QString::number(i), "veraltet");
        o.knopf("Command2");
        // The store records writes as "key=value". Filtering on "alttext" keeps just these five
        // writes, in order.
        QCOMPARE(o.speicher.schreibvorgaenge.filter("alttext"), geschrieben);
    }

    // Opens with four rows: the add entry and three alt texts. Adding stops at five alt texts.
    // Deleting needs a Ja, and a row can be chosen from the keyboard as well as by clicking.
    void altTextListe() {
        Optionen o;
        o.oeffnen();
        QCOMPARE(o.eintraege().size(), 4);

        // Spaces around a text stay; blanks and a cancelled box add nothing.
        o.meldungen.eingaben = {"  mit Rand  ", "   ", "", "Klick!"};
        // Each click on row 0 uses one input: kept as typed, blank, cancelled, duplicate. Four
        // input boxes appear, but only the first and last add a row, giving five alt texts.
        for (int mal = 0; mal < 4; ++mal)
            o.zeileKlicken(0);
        // The fake records each input box as "title|prompt". QStringList(4, …) means four
        // identical records.
        QCOMPARE(o.meldungen.eingabeboxen,
                 QStringList(4, "Standardeintrag hinzufügen|Folgenden Text als Standardeintrag "
                                "hinzufügen:"));
        QCOMPARE(o.eintraege(), QStringList({"Eintrag hinzufügen...", "[leer]", "Klick!", "hier",
                                             "  mit Rand  ", "Klick!"}));

        // Five entries: the limit box instead of the input box.
        o.meldungen.antworten = {Antwort::Ok};
        o.zeileKlicken(0);
        QCOMPARE(o.meldungen.eingabeboxen.size(), 4);
        QCOMPARE(o.titel(), QStringList{"Zuviele Standardeinträge"});
        QCOMPARE(o.meldungen.gezeigt.last().text,
                 QString("Es sind maximal 5 Standardeinträge erlaubt. \r\nBitte löschen Sie "
                         "zuerst einen der vorhandenen Einträge!"));
        QCOMPARE(o.meldungen.gezeigt.last().symbol, Meldungen::Symbol::Ausruf);

        // No keeps the entry, selected; Yes deletes it.
        o.meldungen.antworten = {Antwort::Nein};
        // Row 2 is the first "Klick!". Nein keeps it and leaves it as the current row.
        o.zeileKlicken(2);
        QCOMPARE(o.meldungen.gezeigt.last().titel, QString("Standardwert löschen?"));
        QCOMPARE(o.meldungen.gezeigt.last().text,
                 QString("Soll der Eintrag \"Klick!\" gelöscht werden?"));
        QCOMPARE(o.meldungen.gezeigt.last().knoepfe, Meldungen::Knoepfe::JaNein);
        QCOMPARE(o.eintraege().size(), 6);
        QCOMPARE(o.liste()->currentRow(), 2);
        o.meldungen.antworten = {Antwort::Ja};
        // Ja deletes that row. The duplicate "Klick!" added earlier stays at the end.
        o.zeileKlicken(2);
        QCOMPARE(o.eintraege(), QStringList({"Eintrag hinzufügen...", "[leer]", "hier",
                                             "  mit Rand  ", "Klick!"}));

        // Now there is room again; the keyboard picks rows as well.
        o.liste()->setFocus();
        o.meldungen.eingaben = {"neu"};
        // Home goes to row 0, and Return on it opens the input box, appending "neu" as the fifth
        // alt text.
        QTest::keyClick(o.liste(), Qt::Key_Home);
        QTest::keyClick(o.liste(), Qt::Key_Return);
        QCOMPARE(o.eintraege().last(), QString("neu"));
        o.meldungen.antworten = {Antwort::Nein};
        // Down moves to row 1, "[leer]", and Space asks whether to delete it. Nein keeps all six
        // rows.
        QTest::keyClick(o.liste(), Qt::Key_Down);
        QTest::keyClick(o.liste(), Qt::Key_Space);
        QCOMPARE(o.meldungen.gezeigt.last().text,
                 QString("Soll der Eintrag \"[leer]\" gelöscht werden?"));
        QCOMPARE(o.eintraege().size(), 6);
    }

    // The focus arriving by Tab and the arrow keys only walk the rows: no
    // question, no input box (the fake fails on one). Space, Return and the
    // keypad's Enter choose the current row; Return does not reach OK.
    void listeMitTastatur_data() {
        // Each row names the key that chooses the current row. Keypad Enter carries the keypad
        // modifier.
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << 0;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void listeMitTastatur() {
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        // Sends the row's key with its modifiers, so the same steps run for Space, Return and
        // keypad Enter.
        const auto waehlen = [&](QWidget* w) {
            QTest::keyClick(w, Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
        };
        Optionen o;
        o.oeffnen();
        o.text(4)->setFocus();
        // Tab from the smiley extension box moves the focus into the list. Getting the focus this
        // way must not add or delete anything.
        QTest::keyClick(o.text(4), Qt::Key_Tab);
        QTRY_VERIFY(o.liste()->hasFocus());
        // End and Home make the earlier moves irrelevant. Home goes to row 0, PageDown reaches the
        // last row (3) of this short list, and Up leaves row 2, "Klick!".
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End,
                          Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Up})
            QTest::keyClick(o.liste(), k);
        QCOMPARE(o.liste()->currentRow(), 2);
        QVERIFY(o.meldungen.gezeigt.isEmpty());
        QVERIFY(o.meldungen.eingabeboxen.isEmpty());

        o.meldungen.antworten = {Antwort::Ja};
        // The chosen row is 2, so the question names "Klick!". With Ja it is deleted.
        waehlen(o.liste());
        QCOMPARE(o.titel(), QStringList{"Standardwert löschen?"});
        QCOMPARE(o.meldungen.gezeigt.last().text,
                 QString("Soll der Eintrag \"Klick!\" gelöscht werden?"));
        QCOMPARE(o.eintraege(), QStringList({"Eintrag hinzufügen...", "[leer]", "hier"}));

        // Home goes back to the add entry. The same key now opens the input box instead of asking.
        QTest::keyClick(o.liste(), Qt::Key_Home);
        o.meldungen.eingaben = {"neu"};
        waehlen(o.liste());
        QCOMPARE(o.eintraege(), QStringList({"Eintrag hinzufügen...", "[leer]", "hier", "neu"}));
        // The dialog is still open, which shows that Return in the list chose the row and did not
        // also press OK.
        QVERIFY(o.d->isVisible());
        // The store's alt-text keys stay unchanged until OK writes them.
        QCOMPARE(o.altTextSchluessel(), QStringList({"[leer]", "Klick!", "hier", "", ""}));
    }

    // Applies the defaults to the controls; only OK makes them settings. The
    // link standards are reset in the store at once either way.
    void standardwerte_data() {
        // Each row ends the dialog differently after the reset. Only the OK row is expected to
        // change v.
        QTest::addColumn<bool>("ok");
        QTest::newRow("dann Abbrechen") << false;
        QTest::newRow("dann OK") << true;
    }
    // Fills standard slots 0 to 5 and removes alttext2 before opening. einzeln is cleared after
    // opening, so only writes from the reset count.
    void standardwerte() {
        QFETCH(bool, ok);
        Optionen o;
        eigeneEinstellungen(o.v);
        for (int slot = 0; slot <= 5; ++slot)
            o.speicher.setzeStartup(schluesselName(Schluessel::namestandards, slot),
                                    QString("Eigen%1;<a>%URL</a>;<b>%URL</b>").arg(slot));
        // With alttext2 missing, the list opens without "Klick!". The reset brings it back in the
        // list, but after Cancel the key is still missing.
        o.speicher.werte.remove("tarvolinkgenerator/startup/alttext2");
        const auto vorher = einstellungen(o.v);
        o.oeffnen();
        o.speicher.einzeln.clear();

        o.meldungen.antworten = {Antwort::Ja};
        // Ja confirms the reset. The dialog then calls the standards callback once and writes the
        // standards before either closing button is pressed.
        o.knopf("Command1");
        QCOMPARE(o.titel(), QStringList{"Auf Standardwerte zurücksetzen?"});
        QCOMPARE(o.meldungen.gezeigt.first().text,
                 QString("Hiermit werden sämtliche Einstellungen auf die Standardwerte "
                         "zurückgesetzt. Wollen Sie das wirklich tun?"));
        QCOMPARE(o.meldungen.gezeigt.first().symbol, Meldungen::Symbol::Frage);
        QCOMPARE(o.aufrufe, QStringList{"standardsAusRegistry"});
        // Slots 0 and 1 get the two built-in standards, slots 2 to 4 are emptied and slot 5 keeps
        // its custom value.
        QCOMPARE(o.speicher.startup("namestandards0"),
                 QString("Standard HTML;<a href=\"%URL\" target=\"_blank\">%ALTURL</a>;"
                         "<img border=\"0\" src=\"%URL\" alt=\"%ALT\">"));
        QCOMPARE(o.speicher.startup("namestandards1"),
                 QString("phpBB;[URL]%URL[/URL];[IMG]%URL[/IMG]"));
        for (const char* leer : {"namestandards2", "namestandards3", "namestandards4"})
            QCOMPARE(o.speicher.startup(leer), QString());
        QCOMPARE(o.speicher.startup("namestandards5"), QString("Eigen5;<a>%URL</a>;<b>%URL</b>"));
        // The standards are replaced in the file at once, all together.
        QCOMPARE(o.speicher.stapel.size(), 1);
        QCOMPARE(o.speicher.stapel.first().size(), 7);
        QVERIFY(o.speicher.einzeln.isEmpty());

        // The controls now show the defaults: display mode 0 with Check1 forced on and disabled,
        // Check3 and the smiley box enabled, combo item 0, and the alt texts "[leer]", "Klick!",
        // "hier".
        QVERIFY(o.option(0)->isChecked());
        QVERIFY(o.check(1)->isChecked());
        QVERIFY(!o.check(1)->isEnabled());
        QVERIFY(o.check(3)->isEnabled());
        QVERIFY(o.text(3)->isEnabled());
        QCOMPARE(o.combo()->currentIndex(), 0);
        // The hotkey box still shows the pair from eigeneEinstellungen, because the reset leaves
        // the hotkey alone.
        QCOMPARE(o.text(5)->text(), QString("STRG + J"));
        QCOMPARE(o.eintraege(), QStringList({"Eintrag hinzufügen...", "[leer]", "Klick!", "hier"}));
        QVERIFY(o.d->dialogBereit());

        o.knopf(ok ? "Command2" : "Command3");
        QVERIFY(!o.d->isVisible());
        // Cancel leaves every edited setting as it was, and the alt-text keys as well, with
        // alttext2 still missing.
        if (!ok) {
            QCOMPARE(einstellungen(o.v), vorher);
            QCOMPARE(o.altTextSchluessel(), QStringList({"[leer]", "", "hier", "", ""}));
            return;
        }
        // The expected values are the defaults plus the four strings the fixture sets, with the
        // hotkey taken from eigeneEinstellungen.
        GlobaleVariablen standard = standardVariablen();
        standard.bildendungen = QStringLiteral(".jpg;.jpeg;.gif;.png");
        standard.urlanfaenge = QStringLiteral("mailto:;ed2k://");
        standard.smileybasisurl = QStringLiteral("http://www.tarvo.example.org/sl/smileys/");
        standard.smileyendung = QStringLiteral(".gif");
        standard.hotkey_modifikator = 2; // the hotkey stays
        standard.hotkey_keycode = 74;
        QCOMPARE(einstellungen(o.v), einstellungen(standard));
        QCOMPARE(o.altTextSchluessel(), QStringList({"[leer]", "Klick!", "hier", "", ""}));
    }

    // Answering Nein leaves the controls as opened: Text1 shows ".bmp" and radio button 2 shows
    // mode 2. Nothing is written and no callback runs.
    void standardwerteNein() {
        Optionen o;
        eigeneEinstellungen(o.v);
        o.oeffnen();
        o.meldungen.antworten = {Antwort::Nein};
        o.knopf("Command1");
        QCOMPARE(o.text(1)->text(), QString(".bmp"));
        QVERIFY(o.option(2)->isChecked());
        QVERIFY(o.speicher.schreibvorgaenge.isEmpty());
        QVERIFY(o.aufrufe.isEmpty());
    }

    // The rows cover Nein, Ja followed by Nein at the end question, and Ja twice. The two sections
    // are deleted only after the first Ja.
    void registryReinigen_data() {
        QTest::addColumn<QList<int>>("antworten");
        QTest::addColumn<QStringList>("geloescht");
        QTest::addColumn<QStringList>("aufrufe");
        QTest::newRow("Nein") << QList<int>{int(Antwort::Nein)} << QStringList{} << QStringList{};
        QTest::newRow("Ja, nicht beenden")
            << QList<int>{int(Antwort::Ja), int(Antwort::Nein)}
            << QStringList{"RARudiverirerev/Startup", "TarvoLinkGenerator/Startup"}
            << QStringList{};
        // After the second Ja the hotkey is released before the immediate end is requested.
        QTest::newRow("Ja, beenden")
            << QList<int>{int(Antwort::Ja), int(Antwort::Ja)}
            << QStringList{"RARudiverirerev/Startup", "TarvoLinkGenerator/Startup"}
            << QStringList{"hotkeyFreigeben", "sofortBeenden"};
    }
    // Whatever the answers, the settings in v stay as they were and the store receives no writes.
    // The unsaved edit in Text1 also survives, because deleting the sections does not reload the
    // controls.
    void registryReinigen() {
        QFETCH(QList<int>, antworten);
        QFETCH(QStringList, geloescht);
        QFETCH(QStringList, aufrufe);
        Optionen o;
        eigeneEinstellungen(o.v);
        const auto vorher = einstellungen(o.v);
        o.oeffnen();
        o.text(1)->setText(".xyz");
        for (int antwort : antworten)
            o.meldungen.antworten << Antwort(antwort);
        o.knopf("Command5");

        // One box per queued answer: the end question comes only after Ja to the first question.
        QCOMPARE(o.meldungen.gezeigt.size(), antworten.size());
        QCOMPARE(o.meldungen.gezeigt.first().titel, QString("Registry reinigen?"));
        QCOMPARE(o.meldungen.gezeigt.first().text,
                 QString("Hiermit werden sämtliche in der Registry gespeicherten Einträge des "
                         "Linkgenerators (und dessen Vorgänger) entfernt. Wollen Sie das "
                         "wirklich tun?"));
        if (antworten.size() > 1) {
            QCOMPARE(o.meldungen.gezeigt.last().titel, QString("Programm beenden?"));
            QCOMPARE(o.meldungen.gezeigt.last().text,
                     QString("Damit keine neuen Einstellungen in die Registry geschrieben "
                             "werden, sollte das Programm nun beendet werden. Programm jetzt "
                             "beenden?"));
            QCOMPARE(o.meldungen.gezeigt.last().symbol, Meldungen::Symbol::Frage);
        }
        QCOMPARE(o.speicher.geloeschteAbschnitte, geloescht);
        QCOMPARE(o.aufrufe, aufrufe);
        QVERIFY(o.speicher.schreibvorgaenge.isEmpty());
        QCOMPARE(einstellungen(o.v), vorher);
        // The test's callbacks only log their names and return, so the dialog carries on and is
        // still visible afterwards.
        QCOMPARE(o.text(1)->text(), QString(".xyz"));
        // Without an end (or when the end returns) the dialog carries on.
        QVERIFY(o.d->isVisible());
    }

    // "Schließfeld" closes through close() with no button. It is rejected like Cancel, but it
    // keeps positionJetztSpeichern true where Cancel clears it.
    void schliessen_data() {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<bool>("uebernommen");
        QTest::addColumn<bool>("positionJetztSpeichern");
        QTest::addColumn<bool>("optionenNeuOeffnen");
        QTest::newRow("OK") << "Command2" << int(QDialog::Accepted) << true << true << false;
        QTest::newRow("Abbrechen")
            << "Command3" << int(QDialog::Rejected) << false << false << false;
        // Übernehmen accepts like OK and also sets optionenNeuOeffnen.
        QTest::newRow("Übernehmen") << "Command4" << int(QDialog::Accepted) << true << true << true;
        QTest::newRow("Schließfeld") << "" << int(QDialog::Rejected) << false << true << false;
    }
    void schliessen() {
        QFETCH(QString, wie);
        Optionen o;
        o.v.anzeigeModus = 2;
        o.oeffnen();
        // The Ja to the position question sets positionJetztSpeichern before the dialog is closed.
        // Each row's expected value shows whether that closing path keeps it.
        o.meldungen.antworten = {Antwort::Ja};
        Optionen::klicken(o.check(2));
        QVERIFY(o.v.positionJetztSpeichern);
        // Mode 1 counts as applied only when the closing path writes the controls back into v.
        Optionen::klicken(o.option(1));
        // close() returns true when the dialog accepted the close request.
        if (wie.isEmpty())
            QVERIFY(o.d->close());
        else
            o.knopf(qPrintable(wie));
        QVERIFY(!o.d->isVisible());
        QTEST(o.d->result(), "ergebnis");
        QTEST(o.v.anzeigeModus == 1, "uebernommen");
        QTEST(o.v.positionJetztSpeichern, "positionJetztSpeichern");
        QTEST(o.v.optionenNeuOeffnen, "optionenNeuOeffnen");
    }

    // Return on a button with the focus presses that button; in a box or on a
    // check box it presses OK. The release goes wherever the focus then is,
    // as on a real keyboard.
    void returnMitFokus_data() {
        // The expected result is -1 when the dialog stays open. uebernommen says whether the
        // ".xyz" edit reaches v.
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<int>("ergebnis"); // -1: the dialog stays open
        QTest::addColumn<bool>("uebernommen");
        QTest::newRow("Abbrechen") << "Command3"
                                   << "" << int(QDialog::Rejected) << false;
        QTest::newRow("Übernehmen") << "Command4"
                                    << "" << int(QDialog::Accepted) << true;
        // Command6 starts a hotkey capture and leaves the dialog open.
        QTest::newRow("Neuen Hotkey erfassen") << "Command6"
                                               << "" << -1 << false;
        // Rows whose button asks first get a Nein, so nothing changes and the dialog stays open.
        QTest::newRow("Standardwerte") << "Command1"
                                       << "Auf Standardwerte zurücksetzen?" << -1 << false;
        QTest::newRow("Reinige Registry") << "Command5"
                                          << "Registry reinigen?" << -1 << false;
        QTest::newRow("OK") << "Command2"
                            << "" << int(QDialog::Accepted) << true;
        // Return in a text box or on a check box presses the default button, OK.
        QTest::newRow("Textfeld") << "Text1"
                                  << "" << int(QDialog::Accepted) << true;
        QTest::newRow("Kontrollkästchen") << "Check5"
                                          << "" << int(QDialog::Accepted) << true;
    }
    void returnMitFokus() {
        QFETCH(QString, fokus);
        QFETCH(QString, frage);
        QFETCH(int, ergebnis);
        QFETCH(bool, uebernommen);
        Optionen o;
        o.oeffnen();
        o.text(1)->setText(".xyz");
        QWidget* ziel = o.c<QWidget>(fokus);
        ziel->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(ziel->hasFocus());
        if (!frage.isEmpty())
            o.meldungen.antworten = {Antwort::Nein};
        // Only the press goes to the focused control. The release goes to whatever has the focus
        // afterwards, falling back to the dialog when nothing has it.
        QTest::keyPress(ziel, Qt::Key_Return);
        QWidget* danach = QApplication::focusWidget();
        QTest::keyRelease(danach ? danach : o.d.get(), Qt::Key_Return);

        // Only the Standardwerte and Reinige Registry rows may show a box, and only their own
        // question.
        QCOMPARE(o.titel(), frage.isEmpty() ? QStringList() : QStringList{frage});
        QCOMPARE(o.d->isVisible(), ergebnis == -1);
        if (ergebnis != -1)
            QCOMPARE(o.d->result(), ergebnis);
        QCOMPARE(o.v.bildendungen,
                 uebernommen ? QString(".xyz") : QStringLiteral(".jpg;.jpeg;.gif;.png"));
        // Only Übernehmen sets optionenNeuOeffnen.
        QCOMPARE(o.v.optionenNeuOeffnen, fokus == "Command4");
        // The capture started by Return goes on after Return's release.
        QCOMPARE(o.text(5)->isEnabled(), fokus == "Command6");
        // The capture moves the focus to Text5. F9 then stores keycode 120, as in the "F9" row of
        // hotkeyErfassen.
        if (fokus == "Command6") {
            QVERIFY(o.text(5)->hasFocus());
            QTest::keyClick(o.text(5), Qt::Key_F9);
            QCOMPARE(o.v.hotkey_keycode, 120);
        }
    }

    // A wheel step over the closed caption box changes it only while it has
    // the focus; the wheel does not give it the focus.
    void mausradAufCombo1_data() {
        // Each row decides whether the combo box has the focus when the wheel turns.
        QTest::addColumn<bool>("fokus");
        QTest::newRow("ohne Fokus") << false;
        QTest::newRow("mit Fokus") << true;
    }
    void mausradAufCombo1() {
        QFETCH(bool, fokus);
        Optionen o;
        o.oeffnen();
        QComboBox* box = o.combo();
        // The policy lacks the full WheelFocus flags, so turning the wheel over the box does not
        // move the focus to it.
        QVERIFY((box->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);
        if (fokus) {
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            // With the focus, the step chooses item 1, which shows the caption hint and needs an
            // answer.
            o.meldungen.antworten = {Antwort::Ok};
        } else {
            o.text(1)->setFocus();
            QTRY_VERIFY(o.text(1)->hasFocus());
        }
        const QPointF mitte = box->rect().center();
        // An angle delta of (0, -120) is one notch downwards, sent straight to the box at its
        // centre.
        QWheelEvent rad(mitte, box->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &rad);
        // One notch moves from item 0 to item 1 only when the box has the focus; otherwise it
        // stays at item 0.
        QCOMPARE(box->currentIndex(), fokus ? 1 : 0);
        QCOMPARE(o.titel(), fokus ? QStringList{"Hinweis"} : QStringList());
        o.knopf("Command2");
        // OK then stores whatever the wheel left, 1 or 0.
        QCOMPARE(o.v.captionmodus, fokus ? 1 : 0);
    }

    // Values longer than their boxes open at their beginning, also after
    // "Standardwerte".
    void langeWerteZeigenIhrenAnfang() {
        // Each value is made wider than its box. The first is four copies of the endings string.
        Optionen o;
        o.v.bildendungen = QString(".jpg;.jpeg;.gif;.png;").repeated(4);
        o.v.urlanfaenge = "mailto:;ed2k://;news:;irc://;gopher://";
        o.v.smileybasisurl = "http://www.tarvo.example.org/sl/smileys/";
        o.v.smileyendung = ".gif;.png;.jpg;.jpeg";
        o.oeffnen();
        for (int nummer = 1; nummer <= 4; ++nummer) {
            QLineEdit* box = o.text(nummer);
            // Both conditions must hold: the text is wider than the box, so there is something to
            // scroll, and the cursor sits at 0, so the beginning is what shows.
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) > box->width(),
                     qPrintable(box->objectName()));
            QCOMPARE(box->cursorPosition(), 0);
        }
        o.meldungen.antworten = {Antwort::Ja};
        // Standardwerte reloads all four boxes. Their cursors must again be at 0.
        o.knopf("Command1");
        for (int nummer = 1; nummer <= 4; ++nummer)
            QCOMPARE(o.text(nummer)->cursorPosition(), 0);
    }

    // The first key released in Text5 counts, with the modifiers then held.
    void hotkeyErfassen_data() {
        // The rows give the stored pairs. Alt alone stores 1, Strg alone 2, Shift 4, and
        // combinations add up, so Strg+Alt is 3 and Strg+Alt+Shift is 7.
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        // The native key: the keysym on X11, the virtual-key code on Windows;
        // 0: none, as on the offscreen platform.
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<int>("keycode");
        QTest::addColumn<int>("modifikator");
        const int alt = Qt::AltModifier;
        const int strg = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Strg+Alt+K") << int(Qt::Key_K) << (strg | alt) << 0u << true << 75 << 3;
        QTest::newRow("F9") << int(Qt::Key_F9) << 0 << 0u << true << 120 << 0;
        QTest::newRow("Shift+F9") << int(Qt::Key_F9) << shift << 0u << true << 120 << 4;
        // F5 to F12 are valid without modifiers. F2 alone, Alt+F3, Shift+K and plain K are refused
        // and keep the old pair.
        QTest::newRow("F5") << int(Qt::Key_F5) << 0 << 0u << true << 116 << 0;
        QTest::newRow("Strg+Alt+Shift+F12")
            << int(Qt::Key_F12) << (strg | alt | shift) << 0u << true << 123 << 7;
        // Alt+A is a valid hotkey. The later check that no push button is down shows that the
        // letter did not also set off an access key.
        QTest::newRow("Alt+A, kein Zugriff auf Abbrechen")
            << int(Qt::Key_A) << alt << 0u << true << 65 << 1;
        QTest::newRow("Strg+Pos1") << int(Qt::Key_Home) << strg << 0u << true << 36 << 2;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << 0u << false << 0 << 0;
        QTest::newRow("Alt+F3") << int(Qt::Key_F3) << alt << 0u << false << 0 << 0;
        QTest::newRow("Shift+K") << int(Qt::Key_K) << shift << 0u << false << 0 << 0;
        QTest::newRow("Strg+Shift+K") << int(Qt::Key_K) << (strg | shift) << 0u << false << 0 << 0;
        QTest::newRow("K") << int(Qt::Key_K) << 0 << 0u << false << 0 << 0;
        // Releasing Alt first makes Alt the released key, which is refused.
        QTest::newRow("Alt zuerst losgelassen") << int(Qt::Key_Alt) << alt << 0u << false << 0 << 0;
        // A key with neither a usable Qt key code nor a native code is refused, even with
        // Strg+Alt.
        QTest::newRow("Taste ohne Code")
            << int(Qt::Key_Eacute) << (strg | alt) << 0u << false << 0 << 0;
        QTest::newRow("Strg+Alt+ä")
            << int(Qt::Key_Adiaeresis) << (strg | alt) << 0u << true << 222 << 3;
#ifdef Q_OS_WIN
        // The keys of a German keyboard, by their virtual-key codes (Windows
        // reports them as the native key) and by Qt's keys.
        QTest::newRow("Windows Strg+Alt+ö")
            << int(Qt::Key_Odiaeresis) << (strg | alt) << 192u << true << 192 << 3;
        QTest::newRow("Windows Alt+ü")
            << int(Qt::Key_Udiaeresis) << alt << 186u << true << 186 << 1;
        QTest::newRow("Windows Strg+ß") << int(Qt::Key_ssharp) << strg << 219u << true << 219 << 2;
        QTest::newRow("Windows Strg+Alt+#")
            << int(Qt::Key_NumberSign) << (strg | alt) << 191u << true << 191 << 3;
        QTest::newRow("Windows Strg+Alt+<")
            << int(Qt::Key_Less) << (strg | alt) << 226u << true << 226 << 3;
        QTest::newRow("Windows Shift+ö")
            << int(Qt::Key_Odiaeresis) << shift << 192u << false << 0 << 0;
        QTest::newRow("Windows Alt+F8") << int(Qt::Key_F8) << alt << 119u << true << 119 << 1;
        QTest::newRow("Windows Strg+Alt+Ziffernblock 5")
            << int(Qt::Key_5) << (strg | alt | int(Qt::KeypadModifier)) << 101u << true << 101 << 3;
        QTest::newRow("Windows Shift") << int(Qt::Key_Shift) << shift << 16u << false << 0 << 0;
        // A native code above 254 is not used. The Qt key K decides instead and gives 75.
        QTest::newRow("Windows, kein Code über 254")
            << int(Qt::Key_K) << (strg | alt) << 300u << true << 75 << 3;
#else
        // The keys of a German keyboard, by their keysyms and by Qt's keys.
        QTest::newRow("X11 Strg+Alt+ö")
            << int(Qt::Key_Odiaeresis) << (strg | alt) << 0xf6u << true << 192 << 3;
        // The upper- and lower-case keysyms of the same key give the same keycode, 192.
        QTest::newRow("X11 Strg+Alt+Ö, Feststelltaste")
            << int(Qt::Key_Odiaeresis) << (strg | alt) << 0xd6u << true << 192 << 3;
        QTest::newRow("X11 Alt+ü") << int(Qt::Key_Udiaeresis) << alt << 0xfcu << true << 186 << 1;
        QTest::newRow("X11 Strg+ß") << int(Qt::Key_ssharp) << strg << 0xdfu << true << 219 << 2;
        QTest::newRow("X11 Strg+Alt+#")
            << int(Qt::Key_NumberSign) << (strg | alt) << 0x23u << true << 191 << 3;
        QTest::newRow("X11 Strg+Alt++")
            << int(Qt::Key_Plus) << (strg | alt) << 0x2bu << true << 187 << 3;
        QTest::newRow("X11 Strg+Alt+<")
            << int(Qt::Key_Less) << (strg | alt) << 0x3cu << true << 226 << 3;
        QTest::newRow("X11 Strg+Alt+´")
            << int(Qt::Key_Dead_Acute) << (strg | alt) << 0xfe51u << true << 221 << 3;
        QTest::newRow("X11 Strg+Alt+^")
            << int(Qt::Key_Dead_Circumflex) << (strg | alt) << 0xfe52u << true << 220 << 3;
        QTest::newRow("X11 Shift+ö")
            << int(Qt::Key_Odiaeresis) << shift << 0xd6u << false << 0 << 0;
        // On X11 the keysym names the key.
        QTest::newRow("X11 Alt+F8") << int(Qt::Key_F8) << alt << 0xffc5u << true << 119 << 1;
        QTest::newRow("X11 Strg+Alt+k")
            << int(Qt::Key_K) << (strg | alt) << 0x6bu << true << 75 << 3;
        QTest::newRow("X11 Strg+Alt+Ziffernblock 5")
            << int(Qt::Key_5) << (strg | alt | int(Qt::KeypadModifier)) << 0xffb5u << true << 101
            << 3;
        QTest::newRow("X11 Shift_R") << int(Qt::Key_Shift) << shift << 0xffe2u << false << 0 << 0;
#endif
    }

    // Starts from the pair 2/74. Command6 empties Text5, enables it and gives it the focus. A
    // refused key shows one warning box and keeps the old pair.
    void hotkeyErfassen() {
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        QFETCH(uint, keysym);
        QFETCH(bool, gueltig);
        Optionen o;
        o.v.hotkey_modifikator = 2;
        o.v.hotkey_keycode = 74;
        o.oeffnen();
        QLineEdit* text5 = o.text(5);
        o.knopf("Command6");
        QVERIFY(text5->isEnabled());
        QCOMPARE(text5->text(), QString());
        QTRY_VERIFY(text5->hasFocus());

        // The fake fails on an unscripted box, so an answer is queued only for rows that expect
        // the warning.
        if (!gueltig)
            o.meldungen.antworten = {Antwort::Ok};
        const auto mods = Qt::KeyboardModifiers(modifikatoren);
        // Rows without a native code use QTest::keyClick. The others build press and release
        // events whose native virtual key is the row's keysym and send both straight to Text5.
        if (keysym == 0) {
            QTest::keyClick(text5, Qt::Key(taste), mods);
        } else {
            // The constructor arguments are type, Qt key, modifiers, native scan code 0, native
            // virtual key and native modifiers 0.
            QKeyEvent druck(QEvent::KeyPress, taste, mods, 0, keysym, 0);
            QKeyEvent loslassen(QEvent::KeyRelease, taste, mods, 0, keysym, 0);
            QApplication::sendEvent(text5, &druck);
            QApplication::sendEvent(text5, &loslassen);
        }

        // No access key went off (a button pressed by one shows as down at once).
        for (QPushButton* k : o.d->findChildren<QPushButton*>())
            QVERIFY2(!k->isDown(), qPrintable(k->objectName()));
        if (gueltig) {
            QVERIFY(o.meldungen.gezeigt.isEmpty());
            QTEST(int(o.v.hotkey_keycode), "keycode");
            QTEST(int(o.v.hotkey_modifikator), "modifikator");
        } else {
            QCOMPARE(o.titel(), QStringList{"Keine gültige Tastenkombination"});
            QCOMPARE(o.meldungen.gezeigt.first().text,
                     QString("Gültige Tastenkombinationen sind nur die Tasten F5-F12, oder jede "
                             "beliebige Taste in Verbindung mit ALT und/oder STRG (außer F1-F4)."));
            QCOMPARE(o.meldungen.gezeigt.first().symbol, Meldungen::Symbol::Ausruf);
            QCOMPARE(o.v.hotkey_keycode, 74);
            QCOMPARE(o.v.hotkey_modifikator, 2);
        }
        // Text5 shows the name of whatever pair is now stored: the new one, or after a refusal the
        // old one.
        QCOMPARE(text5->text(), hotkeyName(o.v.hotkey_modifikator, o.v.hotkey_keycode));
        QVERIFY(!text5->isEnabled());
        QVERIFY(o.d->isVisible());

        // The capture is over: a further key changes nothing.
        const qint32 code = o.v.hotkey_keycode;
        // Once the capture has ended, F6, which would otherwise be a valid hotkey, leaves the
        // keycode unchanged.
        QTest::keyClick(text5, Qt::Key_F6);
        QCOMPARE(o.v.hotkey_keycode, code);
    }

    // Both rows leave Text5 during a capture: one by clicking Text1, one by Tab.
    void erfassungEndetMitDemFokus_data() {
        QTest::addColumn<bool>("tabulator");
        QTest::newRow("Klick in ein anderes Feld") << false;
        QTest::newRow("Tabulator") << true;
    }
    // Losing the focus ends the capture without a box. Text5 shows the stored default "ALT + F8"
    // (119/1) again, and a later F9 is ignored.
    void erfassungEndetMitDemFokus() {
        QFETCH(bool, tabulator);
        Optionen o;
        o.oeffnen();
        o.knopf("Command6");
        QTRY_VERIFY(o.text(5)->hasFocus());
        if (tabulator)
            QTest::keyClick(o.text(5), Qt::Key_Tab);
        else
            QTest::mouseClick(o.text(1), Qt::LeftButton);
        QTRY_VERIFY(!o.text(5)->hasFocus());
        QCOMPARE(o.text(5)->text(), QString("ALT + F8"));
        QVERIFY(!o.text(5)->isEnabled());
        QTest::keyClick(o.text(5), Qt::Key_F9);
        QCOMPARE(o.v.hotkey_keycode, 119);
        QCOMPARE(o.v.hotkey_modifikator, 1);
        QVERIFY(o.meldungen.gezeigt.isEmpty());
    }

    // Another window in front leaves the focus in the box: the capture goes on.
    void erfassungUeberstehtFensterwechsel() {
        // Another window is activated and then the dialog is activated again. The capture must
        // still be running, with Text5 enabled and focused, and Strg+Alt+K stores 75/3.
        Optionen o;
        o.oeffnen();
        o.knopf("Command6");
        QTRY_VERIFY(o.text(5)->hasFocus());
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        o.d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o.d.get()));
        QVERIFY(o.text(5)->isEnabled());
        QTRY_VERIFY(o.text(5)->hasFocus());
        QTest::keyClick(o.text(5), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(o.v.hotkey_keycode, 75);
        QCOMPARE(o.v.hotkey_modifikator, 3);
    }

    // A captured key is written into v at once. Cancel afterwards keeps F6 as 117/0.
    void erfassterHotkeyBleibtNachAbbrechen() {
        Optionen o;
        o.oeffnen();
        o.knopf("Command6");
        QTRY_VERIFY(o.text(5)->hasFocus());
        QTest::keyClick(o.text(5), Qt::Key_F6);
        QCOMPARE(o.text(5)->text(), QString("F6"));
        o.knopf("Command3");
        QCOMPARE(o.v.hotkey_keycode, 117);
        QCOMPARE(o.v.hotkey_modifikator, 0);
    }

    // Lines ending in "…" are checked as the beginning of the line.
    void hilfe_data() {
        // Each row names the "?" label, the expected box title and the expected lines, split at CR
        // LF.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("Anzeigeoptionen")
            << "Label8"
            << "Hinweise zu den Anzeigeoptionen"
            << QStringList{"Diese Optionen legen die Anzeigeeigenschaften des Tools fest.",
                           "Die Option \"Immer im Vordergrund\" kann nur deaktiviert werden, wenn "
                           "das Tool im Systemtray oder der Taskbar angezeigt wird.",
                           "Die Taskbar ist der Bereich, in dem normalerweise die geladenen "
                           "Programme angezeigt werden.",
                           "Der Systemtray ist der Bereich neben der Uhr."};
        QTest::newRow("URL-Anfänge")
            << "Label11"
            << "Hinweise zu den URL-Anfängen bzw. Bildendungen"
            << QStringList{"Hier kann die automatische Link- und Bilderkennung angepasst werden.",
                           "Das Programm erstellt einen Bildlink für alle URLs, die auf eine der "
                           "in der ersten Textzeile angegebenen Endungen endet.",
                           "In der zweiten Zeile können Protokolle hinzugefügt werden - diese "
                           "sind nowendig, damit ein Link automatisch als solcher erkannt wird "
                           "(wenn die \"Intelligente Linkerkennung\" aktiviert ist).",
                           "Groß- bzw. Kleinschreibung wird ignoriert.",
                           "Mehrere Einträge müssen durch ein Semikolon getrennt werden "
                           "(\".jpg;.gif\"). Leerzeichen werden nicht ignoriert, bitte achten Sie "
                           "also auf die genaue Schreibweise!"};
        QTest::newRow("Smileys")
            << "Label12"
            << "Hinweise zu den Smileys"
            << QStringList{"Hier kann eingestellt werden, ob das Programm Smileys erkennen soll.",
                           "Smileys müssen immer mit einem Doppelpunkt (\":\") eingeleitet "
                           "werden. …",
                           "Folgende Ausnahmen bzw. Kürzel sind eingebaut:",
                           ":) zeigt auf \"smile\"",
                           ":( zeigt auf \"sad\"",
                           ";) zeigt auf \"wink\"",
                           ":o zeigt auf \"surprised\"",
                           ":? zeigt auf \"confused\"",
                           ":P zeigt auf \"razz\"",
                           ":!: zeigt auf \"exclamation\"",
                           ":?: zeigt auf \"question\""};
        QTest::newRow("Alt-Text")
            << "Label9"
            << "Hinweise zu den Alt-Text Standardeinträgen"
            << QStringList{"Hier kann festgelegt werden, welche Einträge im Drop-Down Menü des "
                           "Alt-Text Feldes (die zweite Textzeile im Hauptprogramm) "
                           "standardmäßig erscheinen sollen.",
                           "Der Text \"[leer]\" wird bei der Auswahl im Hauptprogramm durch einen "
                           "leeren String ersetzt.",
                           "Zum Hinzufügen eines Eintrags klickt man einfach auf \"Eintrag "
                           "hinzufügen...\", um einen Eintrag zu löschen klickt man auf den zu "
                           "löschenden Eintrag, und bejaht die Sicherheitsabfrage.",
                           "Kann der Keycode nicht dargestellt werden, so steht sein Code in "
                           "Klammern - er ist trotzdem gültig."};
        QTest::newRow("Sonstiges")
            << "Label10"
            << "Hinweise zu den sonstigen Einstellungen"
            << QStringList{"Die intelligente Linkerkennung wandelt eingegebene URLs nur dann "
                           "um, …",
                           "Wenn \"Zwischenablage beobachten erlauben\" aktiviert ist, dann wird "
                           "das Standardmenü um einen entsprechenden Eintrag ergänzt, der die "
                           "eigentliche Funktion ein- bzw ausschalten kann.",
                           "Die eMail Adressenerkennung erkennt eine eMailadresse, und fügt "
                           "automatisch ein \"mailto:\" davor ein.",
                           "Werden keine alternativen Linkstandards erlaubt, dann wird immer ein "
                           "Standard HTML-Link erstellt und der entsprechende Eintrag im Menü ist "
                           "versteckt.",
                           "\"Reinige Registry\" löscht sämtliche für den Linkgenerator "
                           "gespeicherte Einträge in der Registry, \"Standardwerte\" setzt diese "
                           "auf die ursprünglichen Werte zurück."};
        QTest::newRow("Hotkey")
            << "Label15"
            << "Hinweise zu den Hotkeyeinstellungen"
            << QStringList{"Hier kann eingestellt werden, ob ein systemweiter Hotkey zugelassen "
                           "ist. Wird diese Taste dann in einer beliebigen Anwendung gedrückt, so "
                           "reagiert der Linkgenerator genauso, als hätte man den Button \"Aus "
                           "Zwischenablage\" gedrückt.",
                           "Um einen neuen Hotkey zuzuweisen, einfach auf den Button \"Neuen "
                           "Hotkey erfassen\" drücken. Daraufhin muß die gewünschte "
                           "Tastenkombination gedrückt werden.",
                           "Gültige Tastenkombinationen sind die Tasten F5-F12, oder jede "
                           "beliebige Taste in Verbindung mit ALT und/oder STRG (außer F1-F4)."};
    }
    // A click on the label shows exactly one information box with an Ok button. Its text is split
    // at "\r\n" and compared line by line.
    void hilfe() {
        QFETCH(QString, label);
        QFETCH(QStringList, zeilen);
        Optionen o;
        o.oeffnen();
        o.meldungen.antworten = {Antwort::Ok};
        o.labelKlicken(label);
        QCOMPARE(o.meldungen.gezeigt.size(), 1);
        const auto& box = o.meldungen.gezeigt.first();
        QTEST(box.titel, "titel");
        QCOMPARE(box.symbol, Meldungen::Symbol::Information);
        QCOMPARE(box.knoepfe, Meldungen::Knoepfe::Ok);
        const QStringList gezeigt = box.text.split("\r\n");
        QCOMPARE(gezeigt.size(), zeilen.size());
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            // chopped(1) drops the trailing ellipsis, so "um, …" matches any line that starts with
            // "um, ".
            if (zeilen[i].endsWith(u'…'))
                QVERIFY2(gezeigt[i].startsWith(zeilen[i].chopped(1)), qPrintable(gezeigt[i]));
            else
                QCOMPARE(gezeigt[i], zeilen[i]);
        }
        // Every break is CR LF.
        QCOMPARE(box.text.count('\n'), zeilen.size() - 1);
        // Equal counts of LF and CR, each one less than the number of lines, rule out a lone LF or
        // CR. Four lines give three of each.
        QCOMPARE(box.text.count('\r'), zeilen.size() - 1);
    }

    // The example addresses inside the long help pieces.
    void hilfeBeispiele() {
        // Label12 and Label10 are clicked in turn, one Ok queued for each box. gezeigt[0] is the
        // smiley help and gezeigt[1] the other settings.
        Optionen o;
        o.oeffnen();
        o.meldungen.antworten = {Antwort::Ok, Antwort::Ok};
        o.labelKlicken("Label12");
        o.labelKlicken("Label10");
        QVERIFY(o.meldungen.gezeigt[0].text.contains(
            "BASIS-URL rolleye STANDARD-ENDUNG, also z.B. "
            "\"http://www.example.org/smileys/rolleye.gif\". Wenn der Dateiname in Gänsefüßchen "
            "angegeben wird, dann wird die Standard-Endung nicht angehängt. Bitte beachten Sie, "
            "daß auf den meisten Webservern zwischen Groß- und Kleinschreibung unterschieden "
            "wird.\r\n"));
        QVERIFY(o.meldungen.gezeigt[1].text.startsWith(
            "Die intelligente Linkerkennung wandelt eingegebene URLs nur dann um, wenn diese als "
            "gültiger URL erkannt wurde. Dazu muß der URL mit einem der links angegebenen "
            "URL-Anfänge beginnen. Außerdem sorgt die intelligente Linkerkennung dafür, daß Links "
            "in Kurzform (also z.B. \"www.example.org\") entsprechend ergänzt werden (z.B. zu "
            "\"http://www.example.org\"). Diese Funktion ist auch Vorraussetzung für die "
            "Überwachung der Zwischenablage auf URLs.\r\n"));
    }

    void verweise_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("ziel");
        // Each row pairs a link label with the exact target it must open.
        QTest::newRow("eMail") << "Label2"
                               << "mailto:" + Adressen::kontakt + "?Subject=Linkgenerator";
        QTest::newRow("FAQ") << "Label13"
                             << Adressen::webserver +
                                    "/makeframe.php3?from=/forum/viewforum.php?f=2";
        QTest::newRow("Programmhomepage")
            << "Label4" << Adressen::webserver + "/computer/programme/";
    }
    // A link label opens its target through the fake, records it in geoeffnet, shows no box and
    // leaves the dialog open.
    void verweise() {
        QFETCH(QString, label);
        QFETCH(QString, ziel);
        Optionen o;
        o.oeffnen();
        o.labelKlicken(label);
        QCOMPARE(o.meldungen.geoeffnet, QStringList{ziel});
        QVERIFY(o.d->isVisible());
    }

    // The "?" and the links without a mouse: Tab reaches them, Space or
    // Return clicks them (never "&OK" as well), and a screen reader sees a
    // button or a link named as the help box or the label, which its press
    // action clicks.
    void ohneMaus_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("rolle");
        QTest::addColumn<QString>("name");
        // Help marks must present themselves as buttons and links as links; the screen-reader name
        // must equal the help box title or the link's name.
        const int knopf = QAccessible::Button, verweis = QAccessible::Link;
        QTest::newRow("? mit Leertaste")
            << "Label8"
            << "Leertaste" << knopf << "Hinweise zu den Anzeigeoptionen";
        QTest::newRow("? mit Eingabe") << "Label12"
                                       << "Eingabe" << knopf << "Hinweise zu den Smileys";
        QTest::newRow("? vom Bildschirmleser")
            << "Label15"
            << "Bildschirmleser" << knopf << "Hinweise zu den Hotkeyeinstellungen";
        QTest::newRow("Verweis mit Eingabe") << "Label4"
                                             << "Eingabe" << verweis << "Programmhomepage";
        QTest::newRow("Verweis vom Bildschirmleser") << "Label2"
                                                     << "Bildschirmleser" << verweis << "eMail";
    }
    // A row goes either through the accessible press action or through the focus and a key press,
    // then checks the effect.
    void ohneMaus() {
        QFETCH(QString, label);
        QFETCH(QString, weg);
        QFETCH(int, rolle);
        QFETCH(QString, name);
        Optionen o;
        o.oeffnen();
        o.meldungen.antworten = {Antwort::Ok};
        QLabel* l = o.c<QLabel>(label);
        // Tab can reach the label only when its focus policy includes the TabFocus bit.
        QVERIFY(l->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(l);
        QCOMPARE(int(zugang->role()), rolle);
        QCOMPARE(zugang->text(QAccessible::Name), name);
        // The press action must be offered before it is used. doAction then clicks the label as a
        // screen reader would.
        if (weg == "Bildschirmleser") {
            QVERIFY(zugang->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            zugang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            l->setFocus();
            // Space or Return on a focused label clicks it. The dialog staying visible shows that
            // Return did not also press OK.
            QTest::keyClick(l, weg == "Leertaste" ? Qt::Key_Space : Qt::Key_Return);
        }
        // Links record an opened target without a box; help marks show one box whose title matches
        // the accessible name. QTRY waits in case the click is handled later.
        if (rolle == QAccessible::Link) {
            QTRY_COMPARE(o.meldungen.geoeffnet.size(), 1);
            QVERIFY(o.meldungen.gezeigt.isEmpty());
        } else {
            QTRY_COMPARE(o.meldungen.gezeigt.size(), 1);
            QCOMPARE(o.meldungen.gezeigt[0].titel, name);
        }
        QVERIFY(o.d->isVisible());
        // Neither path writes to the store.
        QVERIFY(o.speicher.schreibvorgaenge.isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOptionen)
#include "test_optionen.moc"
