// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/meldungen.h"

// The real boxes: QMessageBox, QInputDialog and QDesktopServices.
class QtMeldungen : public Meldungen {
public:
    // Blocks until the box closes; an Ok-only box answers Ok, otherwise Ja only for Yes.
    Antwort zeigen(QWidget* eltern, const QString& titel, const QString& text, Symbol symbol,
                   Knoepfe knoepfe, Antwort standard) override;
    // Empty when the dialog is cancelled.
    QString eingabe(QWidget* eltern, const QString& aufforderung, const QString& titel,
                    const QString& vorgabe) override;
    // Hands ziel to the desktop as a URL.
    void oeffnen(const QString& ziel) override;
};
