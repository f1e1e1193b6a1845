// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/blinkpause.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>

// The flash time is read once here and restored later, so a change made elsewhere meanwhile is
// overwritten. The filter on the whole application sees input to every window. The timer starts at
// once, so idleness from start-up counts too.
BlinkPause::BlinkPause(int ruheMs, QObject* parent)
    : QObject(parent), blinkzeit_(QGuiApplication::styleHints()->cursorFlashTime()) {
    ruhe_.setSingleShot(true);
    ruhe_.setInterval(ruheMs);
    connect(&ruhe_, &QTimer::timeout, this, &BlinkPause::anhalten);
    qApp->installEventFilter(this);
    ruhe_.start();
}

BlinkPause::~BlinkPause() {
    if (qApp)
        qApp->removeEventFilter(this);
}

void BlinkPause::anhalten() {
    // A flash time of zero or less means the cursor does not blink already; angehalten_ stays
    // false, so later input never sets a time.
    if (blinkzeit_ <= 0)
        return;
    angehalten_ = true;
    QApplication::setCursorFlashTime(0);
}

// Each press or focus gain restarts the quiet period. The base result is returned, so no event is
// swallowed.
bool BlinkPause::eventFilter(QObject* objekt, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        if (angehalten_) {
            angehalten_ = false;
            QApplication::setCursorFlashTime(blinkzeit_);
        }
        ruhe_.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, event);
}
