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

void Listenfeld::showPopup() {
    // The list is made on first use, not with the box: start-up stays quick.
    // Its own filters are in place by then; filters installed later run first,
    // so the flag is set before the choice arrives.
    if (!listeBeobachtet_) {
        view()->installEventFilter(this);
        view()->viewport()->installEventFilter(this);
        listeBeobachtet_ = true;
    }
    QComboBox::showPopup();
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

bool Listenfeld::eventFilter(QObject* objekt, QEvent* event) {
    if (!listeBeobachtet_)
        return QComboBox::eventFilter(objekt, event);
    const bool klick = objekt == view()->viewport() && event->type() == QEvent::MouseButtonRelease;
    bool taste = false;
    if (objekt == view() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        taste = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (klick || taste) {
        nutzerWaehlt_ = true;
        // A release outside any entry selects nothing; forget the flag then.
        QTimer::singleShot(0, this, [this] { nutzerWaehlt_ = false; });
    }
    return QComboBox::eventFilter(objekt, event);
}
