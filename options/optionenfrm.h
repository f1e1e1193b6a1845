// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/schluesseltabelle.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>

class Auswahlliste;
class Einstellungsspeicher;
class Klappliste;
class Meldungen;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Verweislabel;
struct GlobaleVariablen;
struct Optionenhilfe;

// The options dialog optionenfrm. It fills its controls from the shared
// variables when it is created and copies them back when the user confirms;
// it also resets the controls to the defaults, deletes every stored setting,
// edits the alt-text defaults and captures a new hotkey.
//
// Use: create it right before showing it (each dialog starts from the current
// settings), exec() it, destroy it. While it is open the caller keeps the
// clipboard watcher stopped and the hotkey released. Afterwards, whatever the
// result, the caller re-applies every setting and reads the two requests in
// the shared variables:
//   - positionJetztSpeichern: store the main window's position as altx/alty;
//   - optionenNeuOeffnen: open a fresh dialog once everything is re-applied.
// exec() returns Accepted for "&OK" and "Ü&bernehmen", Rejected otherwise.
//
// What changes at once, before the dialog closes: hotkey_keycode and
// hotkey_modifikator (by a capture), positionJetztSpeichern (by the question
// on unchecking position saving), the keys namestandards0 to namestandards4
// ("&Standardwerte"), the keys alttext1 to alttext5 (when applying) and the
// deletion of the stored sections ("&Reinige Registry").
class Optionenfrm : public QDialog {
    Q_OBJECT

public:
    // What the dialog asks of the program around it. Empty members do nothing.
    struct Anbindung {
        // The main window's standardsAusRegistry: "&Standardwerte" has just
        // reset the stored link standards; reload them and rebuild the menu.
        std::function<void()> standardsAusRegistry;
        // Releases the system-wide hotkey, right before the immediate end.
        std::function<void()> hotkeyFreigeben;
        // Ends the program at once after "&Reinige Registry", without the
        // exit save, so that the emptied store stays empty. In the program it
        // does not return; should it return, the dialog simply stays open.
        std::function<void()> sofortBeenden;
    };

    Optionenfrm(GlobaleVariablen& variablen, Einstellungsspeicher& speicher, Meldungen& meldungen,
                Anbindung anbindung = {}, QWidget* parent = nullptr);
    ~Optionenfrm() override;

    // Copies every control into the shared variables (the hotkey excepted,
    // which the capture has already set), rebuilds the image-ending and
    // URL-beginning lists, and stores the alt-text defaults as alttext1 to
    // alttext5, empty values after the last entry.
    void einstellungenUebernehmen();

    // False while the dialog fills its own controls; hint boxes show only
    // while it is true.
    bool dialogBereit() const { return dialogBereit_; }

    // At most this many alt-text default entries.
    static constexpr int hoechstzahlAltTexte = anzahl(Schluessel::alttextVorgabe);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // Building, in optionenfrm.cpp: the frames, then what each holds, then
    // the dialog's own controls over them. Positions and sizes in twips.
    void steuerelementeAnlegen();
    void anzeigeoptionenAnlegen();
    void endungenAnlegen();
    void smileysAnlegen();
    void kontaktAnlegen();
    void altTextAnlegen();
    void sonstigesAnlegen();
    void hotkeyAnlegen();
    void eigeneSteuerelementeAnlegen();
    void platzieren(QWidget* w, int links, int oben, int breite, int hoehe);
    QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, int links,
                         int oben, int breite);
    // Check box number nummer ("Check<nummer>"), kept in its member.
    void checkBox(QWidget* eltern, int nummer, const QString& text, int links, int oben, int breite,
                  const QString& tipp = {});
    QLineEdit* textBox(QWidget* eltern, const char* name, const QString& zugaenglich, int links,
                       int oben, int breite, const QString& tipp = {}, QLineEdit* t = nullptr);
    QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, int links, int oben,
                       int breite);
    Verweislabel* verweis(QWidget* eltern, const char* name, const QString& text, int links,
                          int breite, QString (*ziel)());
    void tabulatorfolgeSetzen();
    void verbinden();
    QGroupBox* rahmen(const char* name, const QString& titel, int links, int oben, int breite,
                      int hoehe);
    Verweislabel* hilfeLabel(QGroupBox* rahmen, const char* name, int links,
                             Optionenhilfe (*hilfe)());
    void steuerelementeFuellen();

    // The rules between the controls and their hints.
    void anzeigeModusGewaehlt(int index);
    void linkerkennungGeaendert(bool an);
    void smileysGeaendert(bool an);
    void zwischenablageGeaendert(bool an);
    void positionSpeichernGeaendert(bool an);
    void captionmodusGewaehlt(int index);

    // The buttons, in optionenfrm_knoepfe.cpp.
    void okGeklickt();
    void abbrechenGeklickt();
    void uebernehmenGeklickt();
    void standardwerteGeklickt();
    void registryReinigenGeklickt();
    // Check1 to Check10 and the Boolean settings they edit, in this order.
    struct Kasten {
        QCheckBox* Optionenfrm::*kasten;
        Schluessel schluessel;
    };
    static const std::array<Kasten, 10> kaesten;
    // Each check box set to wert(the key it edits).
    void checkBoxenSetzen(const std::function<bool(Schluessel)>& wert);
    // Text1 to Text4.
    void texteSetzen(const std::array<QString, 4>& werte);
    void altTextListeFuellen(const QStringList& eintraege);

    // The alt-text list and the hotkey capture, in optionenfrm_erfassung.cpp.
    void listeGeklickt(int zeile);
    void erfassungStarten();
    void erfassungAuswerten(const QKeyEvent& taste);
    void erfassungAbbrechen();
    void erfassungBeenden();
    QString hotkeyAnzeige() const;

    GlobaleVariablen& v_;
    Einstellungsspeicher& speicher_;
    Meldungen& meldungen_;
    Anbindung anbindung_;

    bool dialogBereit_ = false;
    bool erfassung_ = false;
    // The keys that went down in Text5 during the capture. Only their release
    // counts: Return on "Neuen Hotkey erfassen" starts a capture, and its
    // release must not end it at once.
    QList<int> erfassungGedrueckt_;

    QGroupBox* anzeigeRahmen_ = nullptr;
    QGroupBox* endungenRahmen_ = nullptr;
    QGroupBox* altTextRahmen_ = nullptr;
    QGroupBox* sonstigesRahmen_ = nullptr;
    QGroupBox* smileyRahmen_ = nullptr;
    QGroupBox* kontaktRahmen_ = nullptr;
    QGroupBox* hotkeyRahmen_ = nullptr;

    std::array<QRadioButton*, 3> anzeigeModusWahl_{};
    QButtonGroup* anzeigeModusGruppe_ = nullptr;
    QCheckBox* immerVorn_ = nullptr;
    QCheckBox* positionSpeichern_ = nullptr;
    QCheckBox* ueberwachungErlauben_ = nullptr;
    QCheckBox* linkerkennung_ = nullptr;
    QCheckBox* altTextLoeschen_ = nullptr;
    QCheckBox* hotkeyErlauben_ = nullptr;
    QCheckBox* standardsErlauben_ = nullptr;
    QCheckBox* smileysAktiv_ = nullptr;
    QCheckBox* emailErkennung_ = nullptr;
    QCheckBox* rechtsklickBeendet_ = nullptr;
    Klappliste* titelleistenModus_ = nullptr;
    QLineEdit* bildendungen_ = nullptr;
    QLineEdit* urlanfaenge_ = nullptr;
    QLineEdit* smileyBasisUrl_ = nullptr;
    QLineEdit* smileyEndung_ = nullptr;
    QLineEdit* hotkeyAnzeige_ = nullptr;
    QLabel* eingebauteAnfaenge_ = nullptr;
    Auswahlliste* altTextVorgaben_ = nullptr;
    Verweislabel* emailVerweis_ = nullptr;
    Verweislabel* faqVerweis_ = nullptr;
    Verweislabel* homepageVerweis_ = nullptr;
    // The "?" of the frames, column by column.
    QList<Verweislabel*> hilfeLabels_;
    QPushButton* standardwerteKnopf_ = nullptr;
    QPushButton* okKnopf_ = nullptr;
    QPushButton* abbrechenKnopf_ = nullptr;
    QPushButton* uebernehmenKnopf_ = nullptr;
    QPushButton* registryReinigenKnopf_ = nullptr;
    QPushButton* hotkeyErfassenKnopf_ = nullptr;
};
