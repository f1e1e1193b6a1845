// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ablaeufe/systemanbindung.h"
#include "ersterstart.h"
#include "fakes/fensterverwaltungfake.h"
#include "fakes/hotkeyfake.h"
#include "fakes/instanzfake.h"
#include "fakes/meldungenfake.h"
#include "fakes/speicherfake.h"
#include "fakes/zwischenablagefake.h"
#include "mainwindow/form1.h"
#include "mainwindow/listenfeld.h"
#include "platform/dienste.h"
#include "settings/linkstandards.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

// A main window on a fake store holding what a first start writes, shown and
// focused, with the clipboard emptied.
struct Fenster : ErsterStart {
    MeldungenFake meldungen;
    FensterverwaltungFake wm;
    HotkeyFake hotkey;
    InstanzFake instanz;
    ZwischenablageFake ablage;
    Dienste dienste{speicher, meldungen, wm, hotkey, instanz, ablage};
    Form1 f{v, dienste};
    // The tray icon, the hotkey and the watcher, as the program ties them to
    // the window.
    Systemanbindung s{f, v, dienste};

    Fenster() {
        f.standardsAusRegistry();
        QApplication::clipboard()->clear();
        f.show();
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f))
            qWarning("window not active");
        f.eingabeFokussieren();
    }

    Listenfeld* eingabe() { return f.findChild<Listenfeld*>("eingabe"); }
    Listenfeld* altText() { return f.findChild<Listenfeld*>("altText"); }
    QLineEdit* readyind() { return f.findChild<QLineEdit*>("readyind"); }
    QPushButton* knopf(const char* name) { return f.findChild<QPushButton*>(name); }
    QAction* aktion(const QString& name) { return f.findChild<QAction*>(name); }

    // The link standards submenu, the checked entry marked with "*".
    QStringList menuePunkte() {
        QStringList punkte;
        for (QAction* a : aktion("linkstandardsmnu")->menu()->actions())
            punkte.append(a->text() + (a->isChecked() ? "*" : ""));
        return punkte;
    }

    static QString zwischenablage() { return QApplication::clipboard()->text(); }
    static void zwischenablageSetzen(const QString& text) {
        QApplication::clipboard()->setText(text);
    }
};
