// SPDX-License-Identifier: GPL-3.0-or-later
// Window modes of the main window: the two layouts with their caption rule,
// always on top, placement, moving by the free areas, right-click quit, and the
// help and About boxes.
#include "mainwindow/form1.h"

#include "mainwindow/fenstermodi.h"
#include "mainwindow/hilfetexte.h"
#include "mainwindow/listenfeld.h"
#include "platform/fensterverwaltung.h"
#include "platform/meldungen.h"
#include "settings/schluesseltabelle.h"
#include "system/systemmetrics.h"

#include <QCursor>
#include <QMouseEvent>
#include <QToolButton>

void Form1::verkleinern() {
    layoutAnwenden(true);
}

void Form1::vergroessern() {
    layoutAnwenden(false);
}

bool Form1::istKlein() const {
    return !command4_->isHidden();
}

void Form1::layoutAnwenden(bool klein) {
    const bool mitCaption = captionFuerLayout(klein, v_.captionmodus);
    captionSetzen(mitCaption);
    v_.captionSichtbar = mitCaption;
    setFixedSize(layoutGroesse(klein, mitCaption, logischeDpiX(this), logischeDpiY(this)));
    // A size change leaves the window topmost, whatever onTop says, until the
    // display mode is applied again. It does not show a window that start-up
    // has not shown yet: placed before its first showing, the window manager
    // puts the outer corner at the stored position.
    fensterverwaltung_.obenHalten(this, true);
    schreiben(speicher_, Schluessel::hoehe,
              klein ? QStringLiteral("klein") : QStringLiteral("gross"));
    command4_->setVisible(klein);
    command3_->setVisible(!klein);
    eingabe_->setFocus();
}

void Form1::captionSetzen(bool anzeigen) {
    fensterverwaltung_.rahmenZeigen(this, anzeigen);
}

void Form1::vordergrund() {
    if (!v_.vordergrundErlaubt)
        fensterverwaltung_.obenHalten(this, false);
    if (v_.onTop && v_.vordergrundErlaubt)
        fensterverwaltung_.obenHalten(this, true);
}

void Form1::startPlatzieren(int x, int y) {
    // A position kept from a larger or a second screen, or of a window left
    // partly off a screen, would open the window where it is not wholly seen.
    // The stored values stay as they are.
    move(x, y);
    // The frame is not known before the window manager has drawn it: the
    // client area stands in for the window until the first picture.
    bildschirmPruefen();
    letztePosition_ = pos();
}

void Form1::bildschirmPruefen() {
    const QRect aussen = frameGeometry();
    const QPoint ziel = aufBildschirm(aussen, fensterverwaltung_.bildschirme());
    if (ziel != aussen.topLeft())
        move(ziel);
}

void Form1::bildschirmeGeaendert() {
    if (bildschirmPruefungGeplant_)
        return;
    bildschirmPruefungGeplant_ = true;
    // Queued: a screen going away is still listed while Qt says so, and one
    // change may come as several signals.
    QMetaObject::invokeMethod(
        this,
        [this] {
            bildschirmPruefungGeplant_ = false;
            if (isVisible())
                bildschirmPruefen();
        },
        Qt::QueuedConnection);
}

QPoint Form1::position() const {
    return frameGeometry().topLeft();
}

bool Form1::event(QEvent* event) {
    const bool ergebnis = QWidget::event(event);
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Resize:
        vordergrund();
        break;
    case QEvent::Move:
        letztePosition_ = frameGeometry().topLeft();
        break;
    case QEvent::WindowStateChange:
        if (windowState() & Qt::WindowMinimized)
            QMetaObject::invokeMethod(this, &Form1::minimierungPruefen, Qt::QueuedConnection);
        break;
    case QEvent::Paint:
        // Queued, so that the first picture reaches the screen first.
        if (!gemalt_) {
            gemalt_ = true;
            QMetaObject::invokeMethod(this, &Form1::bildschirmleserNamenSetzen,
                                      Qt::QueuedConnection);
            // Now with the frame the window manager has drawn around it.
            QMetaObject::invokeMethod(this, &Form1::bildschirmPruefen, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return ergebnis;
}

bool Form1::mauszeigerEreignis(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* maus = static_cast<QMouseEvent*>(event);
        // Only the left button alone starts a drag.
        if (maus->buttons() == Qt::LeftButton) {
            greif_ = maus->globalPosition().toPoint() - frameGeometry().topLeft();
            ziehen_ = true;
        }
        return true;
    }
    case QEvent::MouseMove:
        if (ziehen_)
            move(QCursor::pos() - greif_);
        return true;
    case QEvent::MouseButtonRelease: {
        auto* maus = static_cast<QMouseEvent*>(event);
        ziehen_ = false;
        if (maus->button() == Qt::RightButton && v_.rechtsklickquits)
            close();
        return true;
    }
    default:
        return false;
    }
}

void Form1::hilfeZeigen() {
    meldungen_.hinweis(this, hilfeTitel(), hilfeText(), Meldungen::Symbol::Frage);
    aktivieren();
}

void Form1::infoZeigen() {
    meldungen_.hinweis(this, infoTitel(), infoText(), Meldungen::Symbol::Information);
    aktivieren();
}
