// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/einstellungsspeicher.h"

#include <QList>
#include <QMap>
#include <QStringList>

// An in-memory store with the real one's rules: keys meet whatever their case,
// a missing key reads empty, deleting a missing section reports false. It
// records every write, and which writes went to disk together in a batch.
class SpeicherFake : public Einstellungsspeicher {
public:
    QString lesen(const QString& anwendung, const QString& abschnitt,
                  const QString& schluessel) override {
        ++lesezugriffe;
        return werte.value(pfad(anwendung, abschnitt, schluessel));
    }
    bool schreiben(const QString& anwendung, const QString& abschnitt, const QString& schluessel,
                   const QString& wert) override {
        schreibvorgaenge.append(schluessel + u'=' + wert);
        (stapelTiefe > 0 ? offenerStapel : einzeln).append(schluessel + u'=' + wert);
        werte.insert(pfad(anwendung, abschnitt, schluessel), wert);
        return true;
    }
    void stapelBeginnen() override { ++stapelTiefe; }
    bool stapelBeenden() override {
        if (stapelTiefe > 0 && --stapelTiefe == 0) {
            stapel.append(offenerStapel);
            offenerStapel.clear();
        }
        return true;
    }
    bool abschnittLoeschen(const QString& anwendung, const QString& abschnitt) override {
        geloeschteAbschnitte.append(anwendung + u'/' + abschnitt);
        const QString kopf = (anwendung + u'/' + abschnitt + u'/').toLower();
        bool gefunden = false;
        for (auto it = werte.begin(); it != werte.end();) {
            if (it.key().startsWith(kopf)) {
                it = werte.erase(it);
                gefunden = true;
            } else {
                ++it;
            }
        }
        return gefunden;
    }

    // Keys of the program's section, for tests that set up a store.
    QString startup(const QString& schluessel) const {
        return werte.value(pfad("TarvoLinkGenerator", "Startup", schluessel));
    }
    void setzeStartup(const QString& schluessel, const QString& wert) {
        werte.insert(pfad("TarvoLinkGenerator", "Startup", schluessel), wert);
    }

    QMap<QString, QString> werte;
    QStringList schreibvorgaenge; // "key=value" in the order written
    QStringList geloeschteAbschnitte;
    int lesezugriffe = 0;
    QStringList einzeln;       // "key=value" written outside any batch
    QList<QStringList> stapel; // the writes of each finished batch
    QStringList offenerStapel;
    int stapelTiefe = 0;

private:
    static QString pfad(const QString& a, const QString& b, const QString& c) {
        return (a + u'/' + b + u'/' + c).toLower();
    }
};
