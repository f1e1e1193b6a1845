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
constexpr int clientHoehe = 6060;

// Left edge of the "?" label in the narrow left frames and in the right ones.
constexpr int hilfeLinksSchmal = 2760;
constexpr int hilfeLinksBreit = 3000;

} // namespace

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

    const QRect groesse = twipsRechteck(this, 0, 0, clientBreite, clientHoehe);
    setFixedSize(groesse.size());
    // In the middle of the screen, whatever window opens it.
    const QScreen* bildschirm = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (bildschirm) {
        QRect lage(QPoint(), groesse.size());
        lage.moveCenter(bildschirm->availableGeometry().center());
        move(lage.topLeft());
    }

    steuerelementeFuellen();
}

Optionenfrm::~Optionenfrm() = default;

QGroupBox* Optionenfrm::rahmen(const char* name, const QString& titel, int links, int oben,
                               int breite, int hoehe) {
    auto* r = new Rahmen(titel, this);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(twipsRechteck(this, links, oben, breite, hoehe));
    return r;
}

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

void Optionenfrm::steuerelementeAnlegen() {
    auto setzen = [this](QWidget* w, int links, int oben, int breite, int hoehe) {
        w->setGeometry(twipsRechteck(this, links, oben, breite, hoehe));
    };
    auto beschriftung = [&](QWidget* eltern, const char* name, const QString& text, int links,
                            int oben, int breite, int hoehe) {
        auto* l = new QLabel(text, eltern);
        l->setObjectName(QLatin1String(name));
        setzen(l, links, oben, breite, hoehe);
        return l;
    };
    auto checkBox = [&](QWidget* eltern, int nummer, const QString& text, int links, int oben,
                        int breite, const QString& tipp = {}) {
        auto* c = new QCheckBox(text, eltern);
        c->setObjectName(QStringLiteral("Check") + QString::number(nummer));
        c->setToolTip(tipp);
        setzen(c, links, oben, breite, 255);
        this->*kaesten[std::size_t(nummer - 1)].kasten = c;
    };
    // Boxes are named after the caption beside them, for screen readers.
    auto textBox = [&](QWidget* eltern, const char* name, const QString& zugaenglich, int links,
                       int oben, int breite, const QString& tipp = {}, QLineEdit* t = nullptr) {
        if (!t)
            t = new QLineEdit(eltern);
        t->setObjectName(QLatin1String(name));
        t->setAccessibleName(zugaenglich);
        t->setToolTip(tipp);
        setzen(t, links, oben, breite, 285);
        return t;
    };
    auto knopf = [&](QWidget* eltern, const char* name, const QString& text, int links, int oben,
                     int breite) {
        auto* k = new QPushButton(text, eltern);
        k->setObjectName(QLatin1String(name));
        // A button with the focus takes Return itself; elsewhere "&OK" does.
        k->setAutoDefault(true);
        setzen(k, links, oben, breite, 375);
        return k;
    };
    auto verweis = [&](QWidget* eltern, const char* name, const QString& text, int links,
                       int breite, QString (*ziel)()) {
        auto* l = new Verweislabel(text, eltern);
        l->setObjectName(QLatin1String(name));
        setzen(l, links, 240, breite, 255);
        connect(l, &Verweislabel::geklickt, this, [this, ziel] { meldungen_.oeffnen(ziel()); });
        return l;
    };

    // Frames first: the option buttons and two buttons lie over them.
    frame1_ = rahmen("Frame1", QStringLiteral("Anzeigeoptionen"), 120, 120, 3015, 2175);
    frame2_ =
        rahmen("Frame2", QStringLiteral("URL-Anfänge && Bildendungen"), 120, 2400, 3015, 1455);
    frame5_ = rahmen("Frame5", QStringLiteral("Smileys"), 120, 3960, 3015, 1335);
    frame6_ = rahmen("Frame6", QStringLiteral("Kontakt && Netz"), 120, 5400, 3015, 615);
    frame3_ = rahmen("Frame3", QStringLiteral("Alt-Text Standardeinträge"), 3240, 120, 3255, 1695);
    frame4_ = rahmen("Frame4", QStringLiteral("Sonstiges"), 3240, 1920, 3255, 2175);
    frame7_ = rahmen("Frame7", QStringLiteral("Hotkey"), 3240, 4200, 3255, 1335);

    // Anzeigeoptionen.
    checkBox(frame1_, 1, QStringLiteral("Immer im Vordergrund"), 120, 1080, 2655);
    checkBox(frame1_, 2, QStringLiteral("Position beim Beenden speichern"), 120, 1320, 2655);
    QLabel* label14 =
        beschriftung(frame1_, "Label14", QStringLiteral("Titelleiste und Fensterrahmen anzeigen"),
                     120, 1560, 2775, 255);
    combo1_ = new Klappliste(frame1_);
    // A drop-down list is named by its current entry on Linux; the caption
    // above it reaches a screen reader as its label.
    label14->setBuddy(combo1_);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->addItems({QStringLiteral("immer"), QStringLiteral("wenn Toolfenster vergrößert"),
                       QStringLiteral("wenn Toolfenster verkleinert"), QStringLiteral("nie")});
    combo1_->setAccessibleName(label14->text());
    // Its open list takes the focus in its place.
    combo1_->view()->setAccessibleName(label14->text());
    setzen(combo1_, 120, 1800, 2775, 315);

    // URL-Anfänge && Bildendungen.
    // A text box is named like the caption that tells what goes into it, and
    // the caption is its label for screen readers.
    QLabel* label3 =
        beschriftung(frame2_, "Label3", QStringLiteral("IMGTag für diese Endungen erstellen"), 120,
                     240, 2655, 255);
    text1_ = textBox(frame2_, "Text1", label3->text(), 120, 480, 2775,
                     QStringLiteral("URLs mit diesen Endungen werden als Bild erkannt"));
    label3->setBuddy(text1_);
    QLabel* label1 =
        beschriftung(frame2_, "Label1", QStringLiteral("Anfänge für intelligente Linkerkennung"),
                     120, 840, 2775, 255);
    label6_ = beschriftung(frame2_, "Label6", QString(), 120, 1125, 1575, 255);
    text2_ = textBox(frame2_, "Text2", label1->text(), 1680, 1080, 1215,
                     QStringLiteral("URLs mit diesen Anfängen werden als gültig erkannt"));
    label1->setBuddy(text2_);

    // Smileys.
    checkBox(frame5_, 8, QStringLiteral("Smileys aktivieren"), 120, 240, 2775);
    QLabel* label5 =
        beschriftung(frame5_, "Label5", QStringLiteral("Basis-URL:"), 120, 640, 855, 255);
    text3_ = textBox(frame5_, "Text3", QStringLiteral("Basis-URL"), 960, 600, 1935);
    label5->setBuddy(text3_);
    QLabel* label7 = beschriftung(frame5_, "Label7", QStringLiteral("Standard-Smiley-Endung:"), 120,
                                  1000, 2055, 255);
    text4_ = textBox(frame5_, "Text4", QStringLiteral("Standard-Smiley-Endung"), 1920, 960, 975);
    label7->setBuddy(text4_);

    // Kontakt && Netz.
    label2_ = verweis(frame6_, "Label2", QStringLiteral("eMail"), 120, 495, zielEmail);
    label13_ = verweis(frame6_, "Label13", QStringLiteral("FAQ"), 720, 375, zielFaq);
    label4_ =
        verweis(frame6_, "Label4", QStringLiteral("Programmhomepage"), 1440, 1455, zielHomepage);

    // Alt-Text Standardeinträge.
    list1_ = new Auswahlliste(frame3_);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setAccessibleName(QStringLiteral("Alt-Text Standardeinträge"));
    setzen(list1_, 120, 240, 3015, 1230);

    // Sonstiges.
    checkBox(frame4_, 4, QStringLiteral("Intelligente Linkerkennung"), 120, 240, 2535);
    checkBox(frame4_, 3, QStringLiteral("Zwischenablage beobachten erlauben"), 120, 480, 3110);
    checkBox(frame4_, 9, QStringLiteral("eMail Adressen erkennen"), 120, 720, 3015,
             QStringLiteral("eMail adressen erkennen und mit \"mailto:\" ergänzen"));
    checkBox(frame4_, 5, QStringLiteral("Alt-Text zusammen mit Link löschen"), 120, 960, 2895,
             QStringLiteral("Alt-Text beim Übernehmen mit Link-URL löschen"));
    checkBox(frame4_, 7, QStringLiteral("Alternative Linkstandards erlauben"), 120, 1200, 3015,
             QStringLiteral("Alternative Linkstandards erlauben"));
    checkBox(frame4_, 10, QStringLiteral("Rechtsklick auf Freifläche beendet"), 120, 1440, 3015,
             QStringLiteral("Programm wird bei Rechtsklick auf eine freie Fläche "
                            "(Verschiebefläche) beendet"));

    // Hotkey.
    checkBox(frame7_, 6, QStringLiteral("Systemweiten Hotkey erlauben"), 120, 240, 3015);
    command6_ = knopf(frame7_, "Command6", QStringLiteral("Neuen Hotkey erfassen"), 120, 480, 3015);
    text5_ = textBox(frame7_, "Text5", QStringLiteral("Hotkey"), 120, 960, 3015, QString(),
                     new Tastenfeld(frame7_));
    // Only keys reach it while capturing; nothing may be pasted into it.
    text5_->setContextMenuPolicy(Qt::NoContextMenu);
    text5_->installEventFilter(this);

    // The "?" labels, on top of each frame's corner.
    hilfeLabels_ = {
        hilfeLabel(frame1_, "Label8", hilfeLinksSchmal, hilfeAnzeigeoptionen),
        hilfeLabel(frame2_, "Label11", hilfeLinksSchmal, hilfeUrlAnfaenge),
        hilfeLabel(frame5_, "Label12", hilfeLinksSchmal, hilfeSmileys),
        hilfeLabel(frame3_, "Label9", hilfeLinksBreit, hilfeAltText),
        hilfeLabel(frame4_, "Label10", hilfeLinksBreit, hilfeSonstiges),
        hilfeLabel(frame7_, "Label15", hilfeLinksBreit, hilfeHotkey),
    };

    // Controls of the dialog itself, created after the frames so that they lie
    // over them.
    option1Gruppe_ = new QButtonGroup(this);
    const std::array<QString, 3> anzeige{QStringLiteral("Nicht im System anzeigen"),
                                         QStringLiteral("Im Systemtray anzeigen"),
                                         QStringLiteral("In Taskbar anzeigen")};
    const std::array<int, 3> oben{360, 600, 840};
    const std::array<int, 3> breite{2175, 2055, 2055};
    for (int i = 0; i < 3; ++i) {
        option1_[i] = new QRadioButton(anzeige[i], this);
        option1_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        setzen(option1_[i], 240, oben[i], breite[i], 255);
        option1Gruppe_->addButton(option1_[i], i);
    }
    command5_ = knopf(this, "Command5", QStringLiteral("&Reinige Registry"), 3360, 3600, 1455);
    command1_ = knopf(this, "Command1", QStringLiteral("&Standardwerte"), 4920, 3600, 1455);
    command2_ = knopf(this, "Command2", QStringLiteral("&OK"), 3240, 5640, 1095);
    command3_ = knopf(this, "Command3", QStringLiteral("&Abbrechen"), 4320, 5640, 1095);
    command4_ = knopf(this, "Command4", QStringLiteral("Ü&bernehmen"), 5400, 5640, 1095);
    // Return in a box or on a check box confirms, as in the link standards
    // editor.
    command2_->setDefault(true);
}

void Optionenfrm::tabulatorfolgeSetzen() {
    // Column by column, top to bottom, as the frames are read; then the help
    // labels in the same order and the links, so that the controls keep
    // their places in the chain.
    QList<QWidget*> folge{option1_[0], option1_[1], option1_[2], check1_,   check2_, combo1_,
                          text1_,      text2_,      check8_,     text3_,    text4_,  list1_,
                          check4_,     check3_,     check9_,     check5_,   check7_, check10_,
                          command5_,   command1_,   check6_,     command6_, text5_,  command2_,
                          command3_,   command4_};
    for (Verweislabel* l : std::as_const(hilfeLabels_))
        folge.append(l);
    folge.append({label2_, label13_, label4_});
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
    // The chain is a ring, and the links created early would begin it: the
    // dialog opens on its first control.
    folge.first()->setFocus();
}

void Optionenfrm::verbinden() {
    connect(option1Gruppe_, &QButtonGroup::idToggled, this, [this](int index, bool gewaehlt) {
        if (gewaehlt)
            anzeigeModusGewaehlt(index);
    });
    connect(check4_, &QCheckBox::toggled, this, &Optionenfrm::linkerkennungGeaendert);
    connect(check8_, &QCheckBox::toggled, this, &Optionenfrm::smileysGeaendert);
    connect(check3_, &QCheckBox::toggled, this, &Optionenfrm::zwischenablageGeaendert);
    connect(check2_, &QCheckBox::toggled, this, &Optionenfrm::positionSpeichernGeaendert);
    // Only a choice of the user raises the hint, each time an item is chosen.
    connect(combo1_, &QComboBox::activated, this, &Optionenfrm::captionmodusGewaehlt);

    connect(list1_, &Auswahlliste::zeileGeklickt, this, &Optionenfrm::listeGeklickt);
    connect(command6_, &QPushButton::clicked, this, &Optionenfrm::erfassungStarten);

    connect(command2_, &QPushButton::clicked, this, &Optionenfrm::okGeklickt);
    connect(command3_, &QPushButton::clicked, this, &Optionenfrm::abbrechenGeklickt);
    connect(command4_, &QPushButton::clicked, this, &Optionenfrm::uebernehmenGeklickt);
    connect(command1_, &QPushButton::clicked, this, &Optionenfrm::standardwerteGeklickt);
    connect(command5_, &QPushButton::clicked, this, &Optionenfrm::registryReinigenGeklickt);
}

void Optionenfrm::steuerelementeFuellen() {
    dialogBereit_ = false;
    v_.optionenNeuOeffnen = false;
    v_.positionJetztSpeichern = false;

    check1_->setEnabled(false);
    // The program stores nothing outside these ranges; anything else opens as
    // the mode that shows least: no icon, no caption.
    const int modus = v_.anzeigeModus >= 0 && v_.anzeigeModus <= 2 ? v_.anzeigeModus : 0;
    option1_[modus]->setChecked(true);
    const int caption = v_.captionmodus >= 0 && v_.captionmodus <= 3 ? v_.captionmodus : 3;
    combo1_->setCurrentIndex(caption);

    checkBoxenSetzen([this](Schluessel s) { return wahrSpiegel(v_, s); });
    // Setting a box raises its rule only when its state changes; an unchecked
    // smiley box still has to disable the two boxes.
    smileysGeaendert(check8_->isChecked());
    if (!v_.iLinkerkennung) {
        check3_->setChecked(false);
        check3_->setEnabled(false);
    }

    texteSetzen({v_.bildendungen, v_.urlanfaenge, v_.smileybasisurl, v_.smileyendung});

    text5_->setText(hotkeyAnzeige());
    text5_->setEnabled(false);

    QStringList eintraege;
    for (const int i : nummern(Schluessel::alttextVorgabe)) {
        const QString wert = lesen(speicher_, Schluessel::alttextVorgabe, i);
        if (!wert.isEmpty())
            eintraege.append(wert);
    }
    altTextListeFuellen(eintraege);

    label6_->setText(eingebauteUrlanfaenge + u';');

    check4_->setToolTip(QStringLiteral("Die Linkerkennung dient zum Sicherstellen, daß es sich "
                                       "um eine gültige URL handelt."));
    check3_->setToolTip(QStringLiteral("Wenn das aktiviert ist, dann werden URLs in der "
                                       "Zwischenablage automatisch umgewandelt."));
    list1_->setToolTip(
        QStringLiteral("Zum Löschen eines Eintrages auf den entsprechenden Eintrag klicken."));

    dialogBereit_ = true;
}

void Optionenfrm::texteSetzen(const std::array<QString, 4>& werte) {
    const std::array<QLineEdit*, 4> boxen{text1_, text2_, text3_, text4_};
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        boxen[i]->setText(werte[i]);
        // A value longer than its box shows its beginning, as it is read,
        // not its end, where setting a text leaves the cursor.
        boxen[i]->setCursorPosition(0);
    }
}

const std::array<Optionenfrm::Kasten, 10> Optionenfrm::kaesten{{
    {&Optionenfrm::check1_, Schluessel::onTop},
    {&Optionenfrm::check2_, Schluessel::savePosition},
    {&Optionenfrm::check3_, Schluessel::allowWatchClipboard},
    {&Optionenfrm::check4_, Schluessel::iLinkerkennung},
    {&Optionenfrm::check5_, Schluessel::altTextloeschen},
    {&Optionenfrm::check6_, Schluessel::hotkey_toggle},
    {&Optionenfrm::check7_, Schluessel::allowHTMLStandards},
    {&Optionenfrm::check8_, Schluessel::smileysaktiviert},
    {&Optionenfrm::check9_, Schluessel::emailerkennung},
    {&Optionenfrm::check10_, Schluessel::rechtsklickquits},
}};

void Optionenfrm::checkBoxenSetzen(const std::function<bool(Schluessel)>& wert) {
    for (const Kasten& k : kaesten)
        (this->*k.kasten)->setChecked(wert(k.schluessel));
}

void Optionenfrm::altTextListeFuellen(const QStringList& eintraege) {
    list1_->clear();
    list1_->addItem(QStringLiteral("Eintrag hinzufügen..."));
    list1_->addItems(eintraege);
}

void Optionenfrm::anzeigeModusGewaehlt(int index) {
    // Without icon and taskbar button the window could be lost behind others.
    if (index == 0) {
        check1_->setChecked(true);
        check1_->setEnabled(false);
    } else {
        check1_->setEnabled(true);
    }
}

void Optionenfrm::linkerkennungGeaendert(bool an) {
    if (an) {
        check3_->setEnabled(true);
        return;
    }
    if (dialogBereit_)
        meldungen_.hinweis(this, hinweisTitel(), hinweisLinkerkennungText(),
                           Meldungen::Symbol::Information);
    // Watching converts only what the recognition accepts.
    check3_->setChecked(false);
    check3_->setEnabled(false);
}

void Optionenfrm::smileysGeaendert(bool an) {
    text3_->setEnabled(an);
    text4_->setEnabled(an);
}

void Optionenfrm::zwischenablageGeaendert(bool an) {
    if (an && dialogBereit_)
        meldungen_.hinweis(this, hinweisTitel(), hinweisZwischenablageText(),
                           Meldungen::Symbol::Information);
}

void Optionenfrm::positionSpeichernGeaendert(bool an) {
    if (an || !dialogBereit_)
        return;
    if (meldungen_.zeigen(this, positionFrageTitel(), positionFrageText(), Meldungen::Symbol::Frage,
                          Meldungen::Knoepfe::JaNein,
                          Meldungen::Antwort::Ja) == Meldungen::Antwort::Ja)
        v_.positionJetztSpeichern = true;
}

void Optionenfrm::captionmodusGewaehlt(int index) {
    if (index != 0 && dialogBereit_)
        meldungen_.hinweis(this, captionHinweisTitel(), captionHinweisText(),
                           Meldungen::Symbol::Information);
}

QString Optionenfrm::hotkeyAnzeige() const {
    return hotkeyName(v_.hotkey_modifikator, v_.hotkey_keycode);
}
