// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/trayicon.h"

#include "settings/version.h"
#include "system/programmsymbol.h"

#include <QCursor>
#include <QSystemTrayIcon>

Trayicon::Trayicon(QObject* parent) : QObject(parent) {}

Trayicon::~Trayicon() = default;

void Trayicon::setzen(bool anzeigen) {
    // Hiding keeps the object and its connection, so a later true shows the same icon again
    // instead of adding a second one.
    if (!anzeigen) {
        if (symbol_)
            symbol_->hide();
        return;
    }
    if (!symbol_) {
        // Created only on the first show and owned by this object through the parent, so it needs
        // no delete.
        symbol_ = new QSystemTrayIcon(programmSymbol(), this);
        symbol_->setObjectName(QStringLiteral("trayicon"));
        // Mouse messages come as Qt's activation reasons, at any screen DPI.
        connect(symbol_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason grund) {
                    // Only a primary click and a context-menu request are passed on, the latter
                    // with the cursor position at that moment; double and middle clicks are
                    // ignored.
                    if (grund == QSystemTrayIcon::Trigger)
                        emit linksklick();
                    else if (grund == QSystemTrayIcon::Context)
                        emit rechtsklick(QCursor::pos());
                });
    }
    symbol_->setToolTip(produktTitel());
    symbol_->show();
}

bool Trayicon::sichtbar() const {
    return symbol_ && symbol_->isVisible();
}
