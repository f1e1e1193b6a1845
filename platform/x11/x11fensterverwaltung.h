// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/fensterverwaltung.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QScreen;

// Window-manager states through Qt's window flags and, on X11, EWMH client
// messages to the root window, so that a state is applied again even when Qt
// believes it is set already (the user may have changed it in the window
// manager's menu). Off X11 only the Qt flags are used.
class X11Fensterverwaltung : public Fensterverwaltung, public QAbstractNativeEventFilter {
public:
    X11Fensterverwaltung();
    ~X11Fensterverwaltung() override;

    void obenHalten(QWidget* fenster, bool oben) override;
    void rahmenZeigen(QWidget* fenster, bool zeigen) override;
    void taskleisteZeigen(QWidget* fenster, bool zeigen) override;
    void minimierungAufheben(QWidget* fenster) override;
    QList<QRect> bildschirme() override;
    void bildschirmeBeobachten(std::function<void()> geaendert) override;

    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr* ergebnis) override;

private:
    // The window manager announced new frame extents of a window.
    void rahmenAngekommen(quint32 fenster);
    void bildschirmVerbinden(QScreen* bildschirm);

    // A window whose frame was just switched: when the window manager announces
    // the new frame extents, the client goes where the outer corner stays put.
    QPointer<QWidget> umrahmt_;
    QPoint ecke_;
    std::function<void()> bildschirmeGeaendert_;
    // Ends the connections to Qt's screens with this object.
    QObject kontext_;
};
