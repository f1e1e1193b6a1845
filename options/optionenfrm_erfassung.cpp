// SPDX-License-Identifier: GPL-3.0-or-later
// The two small editors of the dialog: the alt-text default list and the
// capture of a new hotkey.

#include "options/optionenfrm.h"

#include "options/optionentexte.h"
#include "options/tastenkombination.h"
#include "platform/meldungen.h"
#include "settings/globalevariablen.h"
#include "system/hotkey.h"
#include "widgets/steuerelemente.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

void Optionenfrm::listeGeklickt(int zeile) {
    if (zeile == 0) {
        // Row 0 is the command "Eintrag hinzufügen..."; the entries follow it.
        if (altTextVorgaben_->count() > hoechstzahlAltTexte) {
            meldungen_.hinweis(this, zuvieleEintraegeTitel(),
                               zuvieleEintraegeText(hoechstzahlAltTexte),
                               Meldungen::Symbol::Ausruf);
            return;
        }
        const QString eintrag = meldungen_.eingabe(this, eintragHinzufuegenAufforderung(),
                                                   eintragHinzufuegenTitel(), QString());
        // Spaces around a real text stay: they may be wanted in the link text.
        if (!eintrag.trimmed().isEmpty())
            altTextVorgaben_->addItem(eintrag);
        return;
    }
    const QString eintrag = altTextVorgaben_->item(zeile)->text();
    if (meldungen_.zeigen(this, eintragLoeschenTitel(), eintragLoeschenText(eintrag),
                          Meldungen::Symbol::Frage, Meldungen::Knoepfe::JaNein,
                          Meldungen::Antwort::Nein) != Meldungen::Antwort::Ja)
        return;
    delete altTextVorgaben_->takeItem(zeile);
    // No row stays selected, so that the next click on any row counts.
    altTextVorgaben_->setCurrentRow(-1);
}

namespace {

// The physical key where the platform tells it, so that a press and its
// release match whatever modifier changed in between; else the Qt key.
int tastenKennung(const QKeyEvent& taste) {
    return taste.nativeScanCode() != 0 ? int(taste.nativeScanCode()) : taste.key();
}

} // namespace

void Optionenfrm::erfassungStarten() {
    hotkeyAnzeige_->setEnabled(true);
    hotkeyAnzeige_->clear();
    erfassung_ = true;
    erfassungGedrueckt_.clear();
    hotkeyAnzeige_->setFocus(Qt::OtherFocusReason);
}

bool Optionenfrm::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt != hotkeyAnzeige_ || !erfassung_)
        return QDialog::eventFilter(objekt, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Alt with a letter is a combination to capture here, not an access
        // key of a button.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto* taste = static_cast<QKeyEvent*>(event);
        // Tab still leaves the box, which cancels the capture; every other
        // key only counts when it is released, and types nothing.
        const bool tabulator = (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab) &&
                               !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!tabulator && !taste->isAutoRepeat())
            erfassungGedrueckt_.append(tastenKennung(*taste));
        return !tabulator;
    }
    case QEvent::KeyRelease: {
        const auto* taste = static_cast<QKeyEvent*>(event);
        // A held key repeats as release and press; only a real release counts,
        // and only of a key pressed here.
        if (!taste->isAutoRepeat() && erfassungGedrueckt_.contains(tastenKennung(*taste)))
            erfassungAuswerten(*taste);
        return true;
    }
    case QEvent::FocusOut: {
        // Another window in front (a message box, another program) leaves the
        // focus in the box; only a move to another control ends the capture.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            erfassungAbbrechen();
        return false;
    }
    default:
        return QDialog::eventFilter(objekt, event);
    }
}

void Optionenfrm::erfassungAuswerten(const QKeyEvent& taste) {
    // The first release ends the capture, valid or not.
    erfassung_ = false;
    const Tastenkombination kombination = tastenkombinationAus(taste);
    if (kombination.gueltig()) {
        // At once, independent of the apply step: the main window registers
        // it when the dialog has closed, however it was closed.
        v_.hotkey_modifikator = kombination.modifikator;
        v_.hotkey_keycode = kombination.keycode;
    } else {
        meldungen_.hinweis(this, ungueltigeTastenkombinationTitel(),
                           ungueltigeTastenkombinationText(), Meldungen::Symbol::Ausruf);
    }
    erfassungBeenden();
}

void Optionenfrm::erfassungAbbrechen() {
    erfassung_ = false;
    erfassungBeenden();
}

void Optionenfrm::erfassungBeenden() {
    hotkeyAnzeige_->setText(hotkeyAnzeige());
    // Drawn before the box greys out.
    hotkeyAnzeige_->repaint();
    // Disabling the focused box would pass the focus down the tab order to
    // "&OK"; the capture button is where another attempt starts.
    if (hotkeyAnzeige_->hasFocus())
        hotkeyErfassenKnopf_->setFocus(Qt::OtherFocusReason);
    hotkeyAnzeige_->setEnabled(false);
}
