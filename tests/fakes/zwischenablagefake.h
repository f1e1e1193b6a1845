// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/qtzwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// The clipboard's window-system side for tests. antwortet false plays an owner
// that hangs. A manager (verwalter) takes each of the program's writes back
// at once as plain text, without its other formats, as clipboard managers do.
class ZwischenablageFake : public QtZwischenablage {
public:
    bool antwortet = true;
    bool verwalter = false;
    int schreibvorgaenge = 0;

protected:
    void schreibenLassen(const std::function<void()>& schreiben) override {
        ++schreibvorgaenge;
        schreiben();
        if (verwalter) {
            const QString text = QGuiApplication::clipboard()->text();
            QGuiApplication::clipboard()->setText(text);
        }
    }
    bool besitzerAntwortet(int) override { return antwortet; }
};
