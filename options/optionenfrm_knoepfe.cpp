// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons that act on the settings as a whole: OK, Abbrechen, Übernehmen,
// Standardwerte and Reinige Registry, with the apply step they share.

#include "options/optionenfrm.h"

#include "options/optionentexte.h"
#include "platform/einstellungsspeicher.h"
#include "platform/meldungen.h"
#include "settings/globalevariablen.h"
#include "settings/linkstandards.h"
#include "settings/schluesseltabelle.h"
#include "widgets/steuerelemente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

bool gefragtJa(Meldungen& meldungen, QWidget* eltern, const QString& titel, const QString& text,
               Meldungen::Antwort vorgabe) {
    return meldungen.zeigen(eltern, titel, text, Meldungen::Symbol::Frage,
                            Meldungen::Knoepfe::JaNein, vorgabe) == Meldungen::Antwort::Ja;
}

} // namespace

void Optionenfrm::einstellungenUebernehmen() {
    // A disabled box counts like any other: an unchecked, disabled Check3
    // gives allowWatchClipboard false.
    for (const Kasten& k : kaesten)
        wahrSpiegel(v_, k.schluessel) = (this->*k.kasten)->isChecked();

    v_.smileybasisurl = smileyBasisUrl_->text();
    v_.smileyendung = smileyEndung_->text();

    v_.captionmodus = titelleistenModus_->currentIndex();
    for (int i = 0; i < int(anzeigeModusWahl_.size()); ++i) {
        if (anzeigeModusWahl_[i]->isChecked())
            v_.anzeigeModus = i;
    }

    // Taken as they stand: the user may want a space in an ending.
    v_.bildendungen = bildendungen_->text();
    v_.bildendungenZerlegen();
    v_.urlanfaenge = urlanfaenge_->text();
    v_.urlanfaengeZerlegen();

    // Row i is alttext<i>; the keys after the last entry are emptied, so that
    // deleted entries do not come back.
    const int n = altTextVorgaben_->count();
    Schreibstapel stapel(speicher_); // one replacement of the file for all of them
    for (const int i : nummern(Schluessel::alttextVorgabe))
        schreiben(speicher_, Schluessel::alttextVorgabe,
                  i < n ? altTextVorgaben_->item(i)->text() : QString(), i);
}

void Optionenfrm::okGeklickt() {
    einstellungenUebernehmen();
    accept();
}

void Optionenfrm::abbrechenGeklickt() {
    // The window's close box ends the dialog through reject() alone and so
    // keeps a position the user has asked to store.
    v_.positionJetztSpeichern = false;
    reject();
}

void Optionenfrm::uebernehmenGeklickt() {
    v_.optionenNeuOeffnen = true;
    einstellungenUebernehmen();
    accept();
}

void Optionenfrm::standardwerteGeklickt() {
    if (!gefragtJa(meldungen_, this, standardwerteFrageTitel(), standardwerteFrageText(),
                   Meldungen::Antwort::Nein))
        return;
    dialogBereit_ = false;

    texteSetzen({standardText(Schluessel::bildendungen), standardText(Schluessel::urlanfaenge),
                 standardText(Schluessel::smileybasisurl), standardText(Schluessel::smileyendung)});
    checkBoxenSetzen(standardWahr);
    titelleistenModus_->setCurrentIndex(standardZahl(Schluessel::captionmodus));
    anzeigeModusWahl_[std::size_t(standardZahl(Schluessel::anzeigeModus))]->setChecked(true);
    altTextListeFuellen(ersterStartWerte(Schluessel::alttextVorgabe));

    // The link standards are reset in the store at once, whatever button then
    // ends the dialog, in one replacement of the file; the last slot is left
    // alone, no writer ever fills it.
    {
        Schreibstapel stapel(speicher_);
        for (int slot = 0; slot < beschreibbareStandards; ++slot)
            schreiben(speicher_, Schluessel::namestandards, QString(), slot);
        eingebauteStandardsSchreiben(speicher_);
    }
    if (anbindung_.standardsAusRegistry)
        anbindung_.standardsAusRegistry();

    dialogBereit_ = true;
}

void Optionenfrm::registryReinigenGeklickt() {
    if (!gefragtJa(meldungen_, this, registryFrageTitel(), registryFrageText(),
                   Meldungen::Antwort::Nein))
        return;
    // A section that is not there is no reason to keep the other.
    speicher_.abschnittLoeschen(Ablage::vorgaenger, Ablage::abschnitt);
    speicher_.abschnittLoeschen(Ablage::anwendung, Ablage::abschnitt);

    if (!gefragtJa(meldungen_, this, beendenFrageTitel(), beendenFrageText(),
                   Meldungen::Antwort::Ja))
        return;
    if (anbindung_.hotkeyFreigeben)
        anbindung_.hotkeyFreigeben();
    if (anbindung_.sofortBeenden)
        anbindung_.sofortBeenden();
}
