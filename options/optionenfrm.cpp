// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/optionenfrm.h"

#include "options/optionentexte.h"
#include "platform/meldungen.h"
#include "settings/globalevariablen.h"
#include "settings/schluesseltabelle.h"
#include "system/hotkey.h"
#include "system/programmsymbol.h"
#include "system/schriften.h"
#include "system/systemmetrics.h"
#include "widgets/steuerelemente.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

// The client area, in twips.
constexpr int clientBreite = 6630;
// Together with clientBreite, this is the fixed dialog size. The left frames are stacked at tops
// 120, 2400, 3960 and 5400, each 105 below the end of the one above, and the last ends at 6015, 45
// above this height. The right column ends at 3240 + 3255 = 6495, 135 short of the width.
constexpr int clientHoehe = 6060;

// Left edge of the "?" label in the narrow left frames and in the right ones.
constexpr int hilfeLinksSchmal = 2760;
// The label is 135 wide. In a left frame, 3015 wide, it ends at 2760 + 135 = 2895. In a right
// frame, 3255 wide, it ends at 3000 + 135 = 3135. Both leave 120 to the frame's right edge, the
// same margin the controls keep on the left.
constexpr int hilfeLinksBreit = 3000;

} // namespace

// The order of steps matters. Every control must exist before the tab order is set and the signals
// are connected. The values come last, so that their handlers already run while dialogBereit_
// keeps them from showing any hint.
Optionenfrm::Optionenfrm(GlobaleVariablen& variablen, Einstellungsspeicher& speicher,
                         Meldungen& meldungen, Anbindung anbindung, QWidget* parent)
    : QDialog(parent), v_(variablen), speicher_(speicher), meldungen_(meldungen),
      anbindung_(std::move(anbindung)) {
    setObjectName(QStringLiteral("optionenfrm"));
    setWindowTitle(QStringLiteral("Tarvo Linkgenerator - Optionen"));
    setWindowIcon(programmSymbol());
    // A fixed frame: no resizing, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The layout was drawn for a narrow 8-point dialog font; at the regular
    // width half the captions would be cut, so the dialog takes the main
    // window's condensed one.
    setFont(fensterSchrift());
    setModal(true);

    steuerelementeAnlegen();
    tabulatorfolgeSetzen();
    verbinden();

    // Only the size of this rectangle is used; its place is set below.
    const QRect groesse = twipsRechteck(this, 0, 0, clientBreite, clientHoehe);
    setFixedSize(groesse.size());
    // In the middle of the screen, whatever window opens it.
    const QScreen* bildschirm = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Both a window and the application may be without a screen. In that case the dialog keeps the
    // place the window system gives it.
    if (bildschirm) {
        QRect lage(QPoint(), groesse.size());
        // Centred on the available area, which leaves out panels and task bars. With an area of
        // 0,0 to 1920x1040 and a 600x550 dialog, the centres are 959,519 and 299,274, so the
        // corner lands at 660,245.
        lage.moveCenter(bildschirm->availableGeometry().center());
        move(lage.topLeft());
    }

    steuerelementeFuellen();
}

Optionenfrm::~Optionenfrm() = default;

// Each frame's object name is taken from a plain character string. Its geometry is given in the
// dialog's twips.
QGroupBox* Optionenfrm::rahmen(const char* name, const QString& titel, int links, int oben,
                               int breite, int hoehe) {
    auto* r = new Rahmen(titel, this);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(twipsRechteck(this, links, oben, breite, hoehe));
    return r;
}

// The hilfe function is called once here, for the screen reader name. It is called again at every
// click, so the box always shows the text hilfe builds at that moment. The label's parent is the
// frame, so links and top 0 are measured from the frame's corner.
Verweislabel* Optionenfrm::hilfeLabel(QGroupBox* rahmen, const char* name, int links,
                                      Optionenhilfe (*hilfe)()) {
    auto* l = new Verweislabel(QStringLiteral("?"), rahmen);
    l->setObjectName(QLatin1String(name));
    // It opens a help box, not a page.
    l->setArt(Klicklabel::Art::Knopf);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // It sits on the frame's top line, which must not run through it.
    l->setAutoFillBackground(true);
    l->setGeometry(twipsRechteck(this, links, 0, 135, 255));
    l->setAccessibleName(hilfe().titel);
    connect(l, &Verweislabel::geklickt, this, [this, hilfe] {
        const Optionenhilfe h = hilfe();
        meldungen_.hinweis(this, h.titel, h.text(), Meldungen::Symbol::Information);
    });
    return l;
}

// Every control is placed through this one conversion, so all sizes and positions in the dialog
// share the same units.
void Optionenfrm::platzieren(QWidget* w, int links, int oben, int breite, int hoehe) {
    w->setGeometry(twipsRechteck(this, links, oben, breite, hoehe));
}

// Each caption is one line of 255 twips.
QLabel* Optionenfrm::beschriftung(QWidget* eltern, const char* name, const QString& text, int links,
                                  int oben, int breite) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    platzieren(l, links, oben, breite, 255);
    return l;
}

// nummer does two jobs. It gives the object name, and it gives the 1-based slot in kaesten whose
// member receives the new box. For example, nummer 8 becomes Check8 and fills kaesten[7],
// smileysAktiv_. The calls use each number from 1 to 10 exactly once, so every member in kaesten
// is set.
void Optionenfrm::checkBox(QWidget* eltern, int nummer, const QString& text, int links, int oben,
                           int breite, const QString& tipp) {
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(QStringLiteral("Check") + QString::number(nummer));
    c->setToolTip(tipp);
    platzieren(c, links, oben, breite, 255);
    this->*kaesten[std::size_t(nummer - 1)].kasten = c;
}

// A caller may pass a box of its own type in t, as hotkeyAnlegen does. That box gets the same
// name, tooltip and placement as a new one. Text boxes are 285 high, 30 more than a caption.
QLineEdit* Optionenfrm::textBox(QWidget* eltern, const char* name, const QString& zugaenglich,
                                int links, int oben, int breite, const QString& tipp,
                                QLineEdit* t) {
    if (!t)
        t = new QLineEdit(eltern);
    t->setObjectName(QLatin1String(name));
    // Named after the caption beside it, for screen readers.
    t->setAccessibleName(zugaenglich);
    t->setToolTip(tipp);
    platzieren(t, links, oben, breite, 285);
    return t;
}

// Buttons are 375 high.
QPushButton* Optionenfrm::knopf(QWidget* eltern, const char* name, const QString& text, int links,
                                int oben, int breite) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    // A button with the focus takes Return itself; elsewhere "&OK" does.
    k->setAutoDefault(true);
    platzieren(k, links, oben, breite, 375);
    return k;
}

// Every link sits at top 240 in its frame. ziel is called at each click, so the target is read
// when the link is used.
Verweislabel* Optionenfrm::verweis(QWidget* eltern, const char* name, const QString& text,
                                   int links, int breite, QString (*ziel)()) {
    auto* l = new Verweislabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    platzieren(l, links, 240, breite, 255);
    connect(l, &Verweislabel::geklickt, this, [this, ziel] { meldungen_.oeffnen(ziel()); });
    return l;
}

// The left column holds display, endings, smileys and contact, at left 120 and 3015 wide. The
// right column holds alt text, miscellaneous and hotkey, at left 3240 and 3255 wide.
void Optionenfrm::steuerelementeAnlegen() {
    // Frames first: the option buttons and two buttons lie over them.
    anzeigeRahmen_ = rahmen("Frame1", QStringLiteral("Anzeigeoptionen"), 120, 120, 3015, 2175);
    endungenRahmen_ =
        rahmen("Frame2", QStringLiteral("URL-Anfänge && Bildendungen"), 120, 2400, 3015, 1455);
    smileyRahmen_ = rahmen("Frame5", QStringLiteral("Smileys"), 120, 3960, 3015, 1335);
    kontaktRahmen_ = rahmen("Frame6", QStringLiteral("Kontakt && Netz"), 120, 5400, 3015, 615);
    altTextRahmen_ =
        rahmen("Frame3", QStringLiteral("Alt-Text Standardeinträge"), 3240, 120, 3255, 1695);
    sonstigesRahmen_ = rahmen("Frame4", QStringLiteral("Sonstiges"), 3240, 1920, 3255, 2175);
    hotkeyRahmen_ = rahmen("Frame7", QStringLiteral("Hotkey"), 3240, 4200, 3255, 1335);

    // These calls place their controls inside the frames, so their coordinates are relative to
    // each frame.
    anzeigeoptionenAnlegen();
    endungenAnlegen();
    smileysAnlegen();
    kontaktAnlegen();
    altTextAnlegen();
    sonstigesAnlegen();
    hotkeyAnlegen();

    // The "?" labels, on top of each frame's corner.
    hilfeLabels_ = {
        hilfeLabel(anzeigeRahmen_, "Label8", hilfeLinksSchmal, hilfeAnzeigeoptionen),
        hilfeLabel(endungenRahmen_, "Label11", hilfeLinksSchmal, hilfeUrlAnfaenge),
        hilfeLabel(smileyRahmen_, "Label12", hilfeLinksSchmal, hilfeSmileys),
        hilfeLabel(altTextRahmen_, "Label9", hilfeLinksBreit, hilfeAltText),
        hilfeLabel(sonstigesRahmen_, "Label10", hilfeLinksBreit, hilfeSonstiges),
        hilfeLabel(hotkeyRahmen_, "Label15", hilfeLinksBreit, hilfeHotkey),
    };

    // Created after the frames, so that they lie over them.
    eigeneSteuerelementeAnlegen();
}

// The check boxes begin at 1080. The space above them belongs to the three display mode buttons,
// which eigeneSteuerelementeAnlegen places over this frame.
void Optionenfrm::anzeigeoptionenAnlegen() {
    checkBox(anzeigeRahmen_, 1, QStringLiteral("Immer im Vordergrund"), 120, 1080, 2655);
    checkBox(anzeigeRahmen_, 2, QStringLiteral("Position beim Beenden speichern"), 120, 1320, 2655);
    QLabel* label14 =
        beschriftung(anzeigeRahmen_, "Label14",
                     QStringLiteral("Titelleiste und Fensterrahmen anzeigen"), 120, 1560, 2775);
    titelleistenModus_ = new Klappliste(anzeigeRahmen_);
    // A drop-down list is named by its current entry on Linux; the caption
    // above it reaches a screen reader as its label.
    label14->setBuddy(titelleistenModus_);
    titelleistenModus_->setObjectName(QStringLiteral("Combo1"));
    // The entries' indices, 0 to 3, are the captionmodus values. steuerelementeFuellen selects the
    // entry by that number, and captionmodusGewaehlt treats index 0, "immer", as the one needing
    // no hint.
    titelleistenModus_->addItems(
        {QStringLiteral("immer"), QStringLiteral("wenn Toolfenster vergrößert"),
         QStringLiteral("wenn Toolfenster verkleinert"), QStringLiteral("nie")});
    titelleistenModus_->setAccessibleName(label14->text());
    // Its open list takes the focus in its place.
    titelleistenModus_->view()->setAccessibleName(label14->text());
    platzieren(titelleistenModus_, 120, 1800, 2775, 315);
}

void Optionenfrm::endungenAnlegen() {
    // A text box is named like the caption that tells what goes into it, and
    // the caption is its label for screen readers.
    QLabel* label3 =
        beschriftung(endungenRahmen_, "Label3",
                     QStringLiteral("IMGTag für diese Endungen erstellen"), 120, 240, 2655);
    bildendungen_ = textBox(endungenRahmen_, "Text1", label3->text(), 120, 480, 2775,
                            QStringLiteral("URLs mit diesen Endungen werden als Bild erkannt"));
    label3->setBuddy(bildendungen_);
    QLabel* label1 =
        beschriftung(endungenRahmen_, "Label1",
                     QStringLiteral("Anfänge für intelligente Linkerkennung"), 120, 840, 2775);
    // The label has no text yet; steuerelementeFuellen fills it with the built-in beginnings. It
    // stands to the left of the box for the user's own beginnings.
    eingebauteAnfaenge_ = beschriftung(endungenRahmen_, "Label6", QString(), 120, 1125, 1575);
    urlanfaenge_ = textBox(endungenRahmen_, "Text2", label1->text(), 1680, 1080, 1215,
                           QStringLiteral("URLs mit diesen Anfängen werden als gültig erkannt"));
    label1->setBuddy(urlanfaenge_);
}

// The two boxes are enabled and disabled together with check box 8, through smileysGeaendert.
void Optionenfrm::smileysAnlegen() {
    checkBox(smileyRahmen_, 8, QStringLiteral("Smileys aktivieren"), 120, 240, 2775);
    QLabel* label5 =
        beschriftung(smileyRahmen_, "Label5", QStringLiteral("Basis-URL:"), 120, 640, 855);
    smileyBasisUrl_ = textBox(smileyRahmen_, "Text3", QStringLiteral("Basis-URL"), 960, 600, 1935);
    label5->setBuddy(smileyBasisUrl_);
    QLabel* label7 = beschriftung(smileyRahmen_, "Label7",
                                  QStringLiteral("Standard-Smiley-Endung:"), 120, 1000, 2055);
    smileyEndung_ =
        textBox(smileyRahmen_, "Text4", QStringLiteral("Standard-Smiley-Endung"), 1920, 960, 975);
    label7->setBuddy(smileyEndung_);
}

// The three links stand side by side in one row. The email link runs to 615, FAQ from 720 to 1095,
// and the homepage link from 1440 to 2895.
void Optionenfrm::kontaktAnlegen() {
    emailVerweis_ = verweis(kontaktRahmen_, "Label2", QStringLiteral("eMail"), 120, 495, zielEmail);
    faqVerweis_ = verweis(kontaktRahmen_, "Label13", QStringLiteral("FAQ"), 720, 375, zielFaq);
    homepageVerweis_ = verweis(kontaktRahmen_, "Label4", QStringLiteral("Programmhomepage"), 1440,
                               1455, zielHomepage);
}

// The list gets its rows in altTextListeFuellen. Clicks on a row go to listeGeklickt.
void Optionenfrm::altTextAnlegen() {
    altTextVorgaben_ = new Auswahlliste(altTextRahmen_);
    altTextVorgaben_->setObjectName(QStringLiteral("List1"));
    altTextVorgaben_->setAccessibleName(QStringLiteral("Alt-Text Standardeinträge"));
    platzieren(altTextVorgaben_, 120, 240, 3015, 1230);
}

// The numbers here follow the slots in kaesten, not the order on screen. Number 4, the link
// recognition, comes first.
void Optionenfrm::sonstigesAnlegen() {
    checkBox(sonstigesRahmen_, 4, QStringLiteral("Intelligente Linkerkennung"), 120, 240, 2535);
    checkBox(sonstigesRahmen_, 3, QStringLiteral("Zwischenablage beobachten erlauben"), 120, 480,
             3110);
    checkBox(sonstigesRahmen_, 9, QStringLiteral("eMail Adressen erkennen"), 120, 720, 3015,
             QStringLiteral("eMail adressen erkennen und mit \"mailto:\" ergänzen"));
    checkBox(sonstigesRahmen_, 5, QStringLiteral("Alt-Text zusammen mit Link löschen"), 120, 960,
             2895, QStringLiteral("Alt-Text beim Übernehmen mit Link-URL löschen"));
    checkBox(sonstigesRahmen_, 7, QStringLiteral("Alternative Linkstandards erlauben"), 120, 1200,
             3015, QStringLiteral("Alternative Linkstandards erlauben"));
    checkBox(sonstigesRahmen_, 10, QStringLiteral("Rechtsklick auf Freifläche beendet"), 120, 1440,
             3015,
             QStringLiteral("Programm wird bei Rechtsklick auf eine freie Fläche "
                            "(Verschiebefläche) beendet"));
}

// The display is a Tastenfeld, named and placed like any text box. The dialog filters its events,
// and steuerelementeFuellen disables it.
void Optionenfrm::hotkeyAnlegen() {
    checkBox(hotkeyRahmen_, 6, QStringLiteral("Systemweiten Hotkey erlauben"), 120, 240, 3015);
    hotkeyErfassenKnopf_ =
        knopf(hotkeyRahmen_, "Command6", QStringLiteral("Neuen Hotkey erfassen"), 120, 480, 3015);
    hotkeyAnzeige_ = textBox(hotkeyRahmen_, "Text5", QStringLiteral("Hotkey"), 120, 960, 3015,
                             QString(), new Tastenfeld(hotkeyRahmen_));
    // Only keys reach it while capturing; nothing may be pasted into it.
    hotkeyAnzeige_->setContextMenuPolicy(Qt::NoContextMenu);
    hotkeyAnzeige_->installEventFilter(this);
}

// The option buttons and the five buttons are children of the dialog, so their positions are in
// dialog coordinates. Left 240 is 120 inside the display frame, and tops 360, 600 and 840 are 240,
// 480 and 720 in it. The button ids 0 to 2 are the anzeigeModus values.
void Optionenfrm::eigeneSteuerelementeAnlegen() {
    anzeigeModusGruppe_ = new QButtonGroup(this);
    const std::array<QString, 3> anzeige{QStringLiteral("Nicht im System anzeigen"),
                                         QStringLiteral("Im Systemtray anzeigen"),
                                         QStringLiteral("In Taskbar anzeigen")};
    const std::array<int, 3> oben{360, 600, 840};
    const std::array<int, 3> breite{2175, 2055, 2055};
    for (int i = 0; i < 3; ++i) {
        anzeigeModusWahl_[i] = new QRadioButton(anzeige[i], this);
        anzeigeModusWahl_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        platzieren(anzeigeModusWahl_[i], 240, oben[i], breite[i], 255);
        anzeigeModusGruppe_->addButton(anzeigeModusWahl_[i], i);
    }
    // At 3360,3600 the two buttons lie inside the miscellaneous frame, at 120,1680 in it. That is
    // below its last check box, at 1440. OK, Cancel and Apply sit at 5640, below the hotkey frame,
    // which ends at 5535.
    registryReinigenKnopf_ =
        knopf(this, "Command5", QStringLiteral("&Reinige Registry"), 3360, 3600, 1455);
    standardwerteKnopf_ =
        knopf(this, "Command1", QStringLiteral("&Standardwerte"), 4920, 3600, 1455);
    okKnopf_ = knopf(this, "Command2", QStringLiteral("&OK"), 3240, 5640, 1095);
    abbrechenKnopf_ = knopf(this, "Command3", QStringLiteral("&Abbrechen"), 4320, 5640, 1095);
    uebernehmenKnopf_ = knopf(this, "Command4", QStringLiteral("Ü&bernehmen"), 5400, 5640, 1095);
    // Return in a box or on a check box confirms, as in the link standards
    // editor.
    okKnopf_->setDefault(true);
}

// The list holds 26 controls. Six help labels and three links follow, 35 in all, so setTabOrder is
// called 34 times.
void Optionenfrm::tabulatorfolgeSetzen() {
    // Column by column, top to bottom, as the frames are read; then the help
    // labels in the same order and the links, so that the controls keep
    // their places in the chain.
    QList<QWidget*> folge{
        anzeigeModusWahl_[0], anzeigeModusWahl_[1],  anzeigeModusWahl_[2],   immerVorn_,
        positionSpeichern_,   titelleistenModus_,    bildendungen_,          urlanfaenge_,
        smileysAktiv_,        smileyBasisUrl_,       smileyEndung_,          altTextVorgaben_,
        linkerkennung_,       ueberwachungErlauben_, emailErkennung_,        altTextLoeschen_,
        standardsErlauben_,   rechtsklickBeendet_,   registryReinigenKnopf_, standardwerteKnopf_,
        hotkeyErlauben_,      hotkeyErfassenKnopf_,  hotkeyAnzeige_,         okKnopf_,
        abbrechenKnopf_,      uebernehmenKnopf_};
    for (Verweislabel* l : std::as_const(hilfeLabels_))
        folge.append(l);
    folge.append({emailVerweis_, faqVerweis_, homepageVerweis_});
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
    // The chain is a ring, and the links created early would begin it: the
    // dialog opens on its first control.
    folge.first()->setFocus();
}

// idToggled fires for the button being unchecked as well as for the one being checked. Only the
// checked one passes, so each switch of mode runs anzeigeModusGewaehlt once.
void Optionenfrm::verbinden() {
    connect(anzeigeModusGruppe_, &QButtonGroup::idToggled, this, [this](int index, bool gewaehlt) {
        if (gewaehlt)
            anzeigeModusGewaehlt(index);
    });
    connect(linkerkennung_, &QCheckBox::toggled, this, &Optionenfrm::linkerkennungGeaendert);
    connect(smileysAktiv_, &QCheckBox::toggled, this, &Optionenfrm::smileysGeaendert);
    connect(ueberwachungErlauben_, &QCheckBox::toggled, this,
            &Optionenfrm::zwischenablageGeaendert);
    connect(positionSpeichern_, &QCheckBox::toggled, this,
            &Optionenfrm::positionSpeichernGeaendert);
    // Only a choice of the user raises the hint, each time an item is chosen.
    connect(titelleistenModus_, &QComboBox::activated, this, &Optionenfrm::captionmodusGewaehlt);

    connect(altTextVorgaben_, &Auswahlliste::zeileGeklickt, this, &Optionenfrm::listeGeklickt);
    connect(hotkeyErfassenKnopf_, &QPushButton::clicked, this, &Optionenfrm::erfassungStarten);

    connect(okKnopf_, &QPushButton::clicked, this, &Optionenfrm::okGeklickt);
    connect(abbrechenKnopf_, &QPushButton::clicked, this, &Optionenfrm::abbrechenGeklickt);
    connect(uebernehmenKnopf_, &QPushButton::clicked, this, &Optionenfrm::uebernehmenGeklickt);
    connect(standardwerteKnopf_, &QPushButton::clicked, this, &Optionenfrm::standardwerteGeklickt);
    connect(registryReinigenKnopf_, &QPushButton::clicked, this,
            &Optionenfrm::registryReinigenGeklickt);
}

// While dialogBereit_ is false, the toggled handlers run for the values set here but show no hint
// or question. The two flags in v_ are cleared at each fill.
void Optionenfrm::steuerelementeFuellen() {
    dialogBereit_ = false;
    v_.optionenNeuOeffnen = false;
    v_.positionJetztSpeichern = false;

    // This runs before the mode button is checked. When that button was not checked yet, as on
    // opening, checking it raises idToggled, and anzeigeModusGewaehlt enables the box again for
    // modes 1 and 2.
    immerVorn_->setEnabled(false);
    // The program stores nothing outside these ranges; anything else opens as
    // the mode that shows least: no icon, no caption.
    const int modus = v_.anzeigeModus >= 0 && v_.anzeigeModus <= 2 ? v_.anzeigeModus : 0;
    anzeigeModusWahl_[modus]->setChecked(true);
    const int caption = v_.captionmodus >= 0 && v_.captionmodus <= 3 ? v_.captionmodus : 3;
    titelleistenModus_->setCurrentIndex(caption);

    // Each of the ten boxes takes the value of its key in kaesten.
    checkBoxenSetzen([this](Schluessel s) { return wahrSpiegel(v_, s); });
    // Setting a box raises its rule only when its state changes; an unchecked
    // smiley box still has to disable the two boxes.
    smileysGeaendert(smileysAktiv_->isChecked());
    // A new box starts unchecked, so setting it to false raises no toggled signal.
    // linkerkennungGeaendert would not run, and its rule is applied here instead.
    if (!v_.iLinkerkennung) {
        ueberwachungErlauben_->setChecked(false);
        ueberwachungErlauben_->setEnabled(false);
    }

    // The four values go into the boxes in the order texteSetzen lists them: endings, beginnings,
    // base URL, ending.
    texteSetzen({v_.bildendungen, v_.urlanfaenge, v_.smileybasisurl, v_.smileyendung});

    hotkeyAnzeige_->setText(hotkeyAnzeige());
    hotkeyAnzeige_->setEnabled(false);

    // Stored entries that are empty are skipped. The list shows only entries with text.
    QStringList eintraege;
    for (const int i : nummern(Schluessel::alttextVorgabe)) {
        const QString wert = lesen(speicher_, Schluessel::alttextVorgabe, i);
        if (!wert.isEmpty())
            eintraege.append(wert);
    }
    altTextListeFuellen(eintraege);

    eingebauteAnfaenge_->setText(eingebauteUrlanfaenge + u';');

    linkerkennung_->setToolTip(
        QStringLiteral("Die Linkerkennung dient zum Sicherstellen, daß es sich "
                       "um eine gültige URL handelt."));
    ueberwachungErlauben_->setToolTip(
        QStringLiteral("Wenn das aktiviert ist, dann werden URLs in der "
                       "Zwischenablage automatisch umgewandelt."));
    altTextVorgaben_->setToolTip(
        QStringLiteral("Zum Löschen eines Eintrages auf den entsprechenden Eintrag klicken."));

    // From here on, a change the user makes raises its hint or question.
    dialogBereit_ = true;
}

void Optionenfrm::texteSetzen(const std::array<QString, 4>& werte) {
    const std::array<QLineEdit*, 4> boxen{bildendungen_, urlanfaenge_, smileyBasisUrl_,
                                          smileyEndung_};
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        boxen[i]->setText(werte[i]);
        // A value longer than its box shows its beginning, as it is read,
        // not its end, where setting a text leaves the cursor.
        boxen[i]->setCursorPosition(0);
    }
}

// Slot n - 1 belongs to check box n. It links the member that checkBox fills with the key whose
// value checkBoxenSetzen gives it.
const std::array<Optionenfrm::Kasten, 10> Optionenfrm::kaesten{{
    {&Optionenfrm::immerVorn_, Schluessel::onTop},
    {&Optionenfrm::positionSpeichern_, Schluessel::savePosition},
    {&Optionenfrm::ueberwachungErlauben_, Schluessel::allowWatchClipboard},
    {&Optionenfrm::linkerkennung_, Schluessel::iLinkerkennung},
    {&Optionenfrm::altTextLoeschen_, Schluessel::altTextloeschen},
    {&Optionenfrm::hotkeyErlauben_, Schluessel::hotkey_toggle},
    {&Optionenfrm::standardsErlauben_, Schluessel::allowHTMLStandards},
    {&Optionenfrm::smileysAktiv_, Schluessel::smileysaktiviert},
    {&Optionenfrm::emailErkennung_, Schluessel::emailerkennung},
    {&Optionenfrm::rechtsklickBeendet_, Schluessel::rechtsklickquits},
}};

// The caller decides where the values come from; steuerelementeFuellen reads them from v_.
void Optionenfrm::checkBoxenSetzen(const std::function<bool(Schluessel)>& wert) {
    for (const Kasten& k : kaesten)
        (this->*k.kasten)->setChecked(wert(k.schluessel));
}

// Row 0 is always the fixed add entry. Stored entry n lands in row n + 1.
void Optionenfrm::altTextListeFuellen(const QStringList& eintraege) {
    altTextVorgaben_->clear();
    altTextVorgaben_->addItem(QStringLiteral("Eintrag hinzufügen..."));
    altTextVorgaben_->addItems(eintraege);
}

// Index 0 forces the box on and locks it. Choosing another mode later only unlocks the box; it
// stays checked until the user clears it.
void Optionenfrm::anzeigeModusGewaehlt(int index) {
    // Without icon and taskbar button the window could be lost behind others.
    if (index == 0) {
        immerVorn_->setChecked(true);
        immerVorn_->setEnabled(false);
    } else {
        immerVorn_->setEnabled(true);
    }
}

// Switching on only unlocks the watching box; it does not check it again. Switching off while the
// dialog is being filled clears and locks it without a hint.
void Optionenfrm::linkerkennungGeaendert(bool an) {
    if (an) {
        ueberwachungErlauben_->setEnabled(true);
        return;
    }
    if (dialogBereit_)
        meldungen_.hinweis(this, hinweisTitel(), hinweisLinkerkennungText(),
                           Meldungen::Symbol::Information);
    // Watching converts only what the recognition accepts.
    ueberwachungErlauben_->setChecked(false);
    ueberwachungErlauben_->setEnabled(false);
}

void Optionenfrm::smileysGeaendert(bool an) {
    smileyBasisUrl_->setEnabled(an);
    smileyEndung_->setEnabled(an);
}

void Optionenfrm::zwischenablageGeaendert(bool an) {
    if (an && dialogBereit_)
        meldungen_.hinweis(this, hinweisTitel(), hinweisZwischenablageText(),
                           Meldungen::Symbol::Information);
}

// Only switching off, and only by the user, asks a question, with Yes as the default answer. A Yes
// sets positionJetztSpeichern; a No leaves it false, as the fill set it.
void Optionenfrm::positionSpeichernGeaendert(bool an) {
    if (an || !dialogBereit_)
        return;
    if (meldungen_.zeigen(this, positionFrageTitel(), positionFrageText(), Meldungen::Symbol::Frage,
                          Meldungen::Knoepfe::JaNein,
                          Meldungen::Antwort::Ja) == Meldungen::Antwort::Ja)
        v_.positionJetztSpeichern = true;
}

// Entry 0, "immer", needs no hint. Every other entry shows it once the dialog is ready.
void Optionenfrm::captionmodusGewaehlt(int index) {
    if (index != 0 && dialogBereit_)
        meldungen_.hinweis(this, captionHinweisTitel(), captionHinweisText(),
                           Meldungen::Symbol::Information);
}

// The text comes from the modifier and the key code stored in v_.
QString Optionenfrm::hotkeyAnzeige() const {
    return hotkeyName(v_.hotkey_modifikator, v_.hotkey_keycode);
}
