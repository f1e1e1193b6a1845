// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablaeufe/menuebefehle.h"

#include "ablaeufe/systemanbindung.h"

#include "ablaeufe/ablaeufe.h"
#include "mainwindow/form1.h"
#include "options/optionenfrm.h"
#include "platform/dienste.h"
#include "settings/globalevariablen.h"
#include "settings/linkstandards.h"
#include "standardseditor/standardcfg.h"

#include <QAction>
#include <QApplication>

Menuebefehle::Menuebefehle(Form1& fenster, Systemanbindung& anbindung, GlobaleVariablen& variablen,
                           Dienste& dienste, std::function<void()> beenden)
    : f_(fenster), a_(anbindung), v_(variablen), d_(dienste), beenden_(std::move(beenden)) {
    QObject::connect(&f_, &Form1::konfigurierenGewaehlt, &f_, [this] { editorBefehl(); });
    QObject::connect(&f_, &Form1::optionenGewaehlt, &f_, [this] { optionenBefehl(); });
}

void Menuebefehle::optionenBefehl() {
    optionenOffen_ = true;
    bool weiter = true;
    while ((weiter = optionenEinmal()) && v_.optionenNeuOeffnen) {
    }
    optionenOffen_ = false;
    if (weiter)
        f_.aktivieren();
}

// One round of the options command; false when the program is ending.
bool Menuebefehle::optionenEinmal() {
    v_.optionenNeuOeffnen = false;
    v_.vordergrundErlaubt = false;
    a_.ueberwachungBeenden();
    a_.hotkeyFreigeben();
    {
        Optionenfrm::Anbindung anbindung;
        anbindung.standardsAusRegistry = [this] { f_.standardsAusRegistry(); };
        anbindung.hotkeyFreigeben = [this] { a_.hotkeyFreigeben(); };
        // Nothing after the dialog may run: it would write the settings
        // just deleted.
        anbindung.sofortBeenden = [this] {
            beendet_ = true;
            a_.trayIconSetzen(false);
            if (beenden_)
                beenden_();
        };
        // Made for this one showing, so it starts from the current settings.
        Optionenfrm dialog(v_, d_.speicher, d_.meldungen, std::move(anbindung), &f_);
        f_.taskleisteSetzen(true);
        f_.vordergrund();
        dialog.exec();
    }
    if (beendet_)
        return false;

    f_.altTextListeLeeren();
    f_.standardAltTextLesen();
    if (v_.positionJetztSpeichern)
        positionSpeichern(f_, d_.speicher);
    if (v_.allowHTMLStandards) {
        f_.linkstandardsMenueZeigen(true);
        f_.standardsAusRegistry();
    } else {
        f_.linkstandardsMenueZeigen(false);
        fallbackAktivieren(v_);
    }
    f_.eingabeAenderung();

    QAction* ueberwachen = f_.watchClipboardAktion();
    ueberwachen->setVisible(v_.allowWatchClipboard);
    if (v_.allowWatchClipboard) {
        if (v_.watchClipboard)
            a_.ueberwachungStarten();
        ueberwachen->setChecked(v_.watchClipboard);
    }
    if (!v_.watchClipboard)
        a_.ueberwachungBeenden();

    f_.captionSetzen(v_.captionSichtbar);
    if (f_.istKlein())
        f_.verkleinern();
    else
        f_.vergroessern();
    v_.vordergrundErlaubt = true;
    a_.anzeigeModusAnwenden();
    a_.hotkeyAnwenden();
    return true;
}

void Menuebefehle::editorBefehl() {
    f_.taskleisteSetzen(true);
    // The hotkey stays: it converts the clipboard while the editor is open.
    a_.ueberwachungBeenden();
    v_.vordergrundErlaubt = false;
    f_.vordergrund();

    {
        // Made for this one showing, so it starts from the current standards.
        Standardcfg editor(v_, d_.speicher, d_.meldungen, &f_);
        editor.exec();
    }

    v_.vordergrundErlaubt = true;
    f_.standardsAusRegistry();
    f_.vordergrund();
    a_.anzeigeModusAnwenden();
    if (v_.allowWatchClipboard && v_.watchClipboard)
        a_.ueberwachungStarten();
    f_.aktivieren();
}

namespace {
// The dialog or box that waits for the user, to the front.
void dialogNachVorn() {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}
} // namespace

Fernergebnis Menuebefehle::fernbefehlAusfuehren(Fernbefehl befehl) {
    // The start-up runs no event loop of its own, so a command reaches the
    // program before its end only through the loop of one of its boxes.
    if (!gestartet_) {
        if (befehl != Fernbefehl::Zeigen)
            return Fernergebnis::DialogOffen;
        dialogNachVorn();
        return Fernergebnis::Erledigt;
    }
    switch (befehl) {
    case Fernbefehl::ZwischenablageUmwandeln:
        if (optionenOffen_ || beendet_)
            return Fernergebnis::DialogOffen;
        f_.ausZwischenablage();
        return Fernergebnis::Erledigt;
    case Fernbefehl::Zeigen:
        f_.wiederherstellen();
        dialogNachVorn();
        return Fernergebnis::Erledigt;
    case Fernbefehl::Beenden:
        // The command that opened the dialog goes on once it has closed, and
        // would write the settings after the exit save.
        if (optionenOffen_ || beendet_ || QApplication::activeModalWidget())
            return Fernergebnis::DialogOffen;
        emit f_.beendenGewaehlt();
        return Fernergebnis::Erledigt;
    case Fernbefehl::Keiner:
        break;
    }
    return Fernergebnis::Erledigt;
}
