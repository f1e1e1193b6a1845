// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/meldungen.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <functional>

// Scripted boxes: each box shown takes the next planned answer; a box that no
// answer was planned for fails the test.
class MeldungenFake : public Meldungen {
public:
    struct Box {
        QString titel;
        QString text;
        Symbol symbol;
        Knoepfe knoepfe;
        Antwort standard;
    };

    Antwort zeigen(QWidget*, const QString& titel, const QString& text, Symbol symbol,
                   Knoepfe knoepfe, Antwort standard) override {
        gezeigt.append({titel, text, symbol, knoepfe, standard});
        if (waehrendDerBox)
            waehrendDerBox();
        if (antworten.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected box: ") + titel), __FILE__,
                         __LINE__);
            return standard;
        }
        return antworten.takeFirst();
    }

    QString eingabe(QWidget*, const QString& aufforderung, const QString& titel,
                    const QString&) override {
        eingabeboxen.append(titel + u'|' + aufforderung);
        if (eingaben.isEmpty()) {
            QTest::qFail("unexpected input box", __FILE__, __LINE__);
            return QString();
        }
        return eingaben.takeFirst();
    }

    void oeffnen(const QString& ziel) override { geoeffnet.append(ziel); }

    // Runs while a box is shown, as what the box does to the rest.
    std::function<void()> waehrendDerBox;
    QList<Antwort> antworten;
    QStringList eingaben;
    QList<Box> gezeigt;
    QStringList eingabeboxen;
    QStringList geoeffnet;
};
