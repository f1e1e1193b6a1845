// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/befehlskanal.h"

#include <QByteArrayList>
#include <QList>

// The caller's side of the channel, scripted: each exchange takes the next of
// the results (the last one again once they are used up) and is recorded.
class BefehlskanalFake : public Befehlskanal {
public:
    Befehlsaustausch austauschen(const QByteArray& anfrage, QDeadlineTimer, bool bisZumEnde,
                                 QDeadlineTimer) override {
        gesendet.append(anfrage);
        bisZumEndeGewartet.append(bisZumEnde);
        if (ergebnisse.isEmpty())
            return Befehlsaustausch{};
        return ergebnisse.size() > 1 ? ergebnisse.takeFirst() : ergebnisse.constFirst();
    }
    bool erreichbar() override { return ort; }
    bool lauschen(Bearbeiter) override { return ort; }

    QList<Befehlsaustausch> ergebnisse;
    bool ort = true; // false: no safe place for the channel
    QByteArrayList gesendet;
    QList<bool> bisZumEndeGewartet;
};
