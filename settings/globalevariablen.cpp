// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/globalevariablen.h"

void GlobaleVariablen::bildendungenZerlegen() {
    bildendungenListe = zerlegt(bildendungen, false);
}

void GlobaleVariablen::urlanfaengeZerlegen() {
    urlanfaengeListe = zerlegt(eingebauteUrlanfaenge + u';' + urlanfaenge, false);
}

// Built anew on each call from the current values, so a changed urlanfaenge shows here only after
// urlanfaengeZerlegen has run.
Erkennungsregeln GlobaleVariablen::erkennungsregeln() const {
    return Erkennungsregeln{emailerkennung, iLinkerkennung, urlanfaengeListe};
}

Erzeugungsregeln GlobaleVariablen::erzeugungsregeln() const {
    return Erzeugungsregeln{erkennungsregeln(), smileysaktiviert, bildendungenListe,
                            aktiveLinkSyntax,   aktiveBildSyntax, smileybasisurl,
                            smileyendung};
}
