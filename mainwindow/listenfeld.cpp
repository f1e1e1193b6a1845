// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/listenfeld.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

Listenfeld::Listenfeld(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    lineEdit()->setMaxLength(hoechstLaenge);

    connect(this, &QComboBox::activated, this, [this] {
        if (nutzerWaehlt_) {
            nutzerWaehlt_ = false;
            emit ausListeGewaehlt();
        }
    });
}

void Listenfeld::hidePopup() {
    // The open list closes itself first whenever it reports a choice, made by
    // the mouse, Return or Enter alike. On a real display it takes Return
    // before any key press is delivered, so no filter on the list sees the
    // key; closing is the one step every choice shares. A list closed
    // without a choice (Escape, a click elsewhere) reports nothing, and the
    // mark is gone once the event that closed it is done.
    nutzerWaehlt_ = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { nutzerWaehlt_ = false; });
}

void Listenfeld::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        nutzerWaehlt_ = true;
        QComboBox::keyPressEvent(event);
        nutzerWaehlt_ = false;
        return;
    default:
        QComboBox::keyPressEvent(event);
    }
}

void Listenfeld::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
