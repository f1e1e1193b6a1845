// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/fensterverwaltung.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

// Records the window-manager states as they were last set.
class FensterverwaltungFake : public Fensterverwaltung {
public:
    // Each of these three setters keeps the last value and appends a label to aufrufe, so a test
    // can check both the final state and the order of calls.
    void obenHalten(QWidget*, bool wert) override {
        oben = wert;
        aufrufe.append(wert ? "oben" : "normal");
    }
    void rahmenZeigen(QWidget*, bool wert) override {
        rahmen = wert;
        aufrufe.append(wert ? "rahmen" : "ohne Rahmen");
    }
    void taskleisteZeigen(QWidget*, bool wert) override {
        taskleiste = wert;
        aufrufe.append(wert ? "taskleiste" : "keine Taskleiste");
    }

    // The call is recorded even for a null window; only a given window loses its minimized flag,
    // with its other state bits kept.
    void minimierungAufheben(QWidget* fenster) override {
        aufrufe.append("nicht minimiert");
        if (fenster)
            fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    }

    // Qt's screens unless a test sets its own; a test that changes them calls
    // bildschirmAenderung.
    QList<QRect> bildschirme() override {
        // A non-empty bildschirmListe replaces Qt's screens entirely; an empty one yields each
        // QScreen's geometry.
        if (!bildschirmListe.isEmpty())
            return bildschirmListe;
        QList<QRect> qt;
        for (const QScreen* bildschirm : QGuiApplication::screens())
            qt.append(bildschirm->geometry());
        return qt;
    }
    void bildschirmeBeobachten(std::function<void()> geaendert) override {
        bildschirmAenderung = std::move(geaendert);
    }

    QList<QRect> bildschirmListe;
    std::function<void()> bildschirmAenderung;
    // The state before any setter runs: not on top, framed, shown in the taskbar.
    bool oben = false;
    bool rahmen = true;
    bool taskleiste = true;
    QStringList aufrufe;
};
