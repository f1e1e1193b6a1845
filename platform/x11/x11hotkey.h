// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/globalerhotkey.h"

#include <QAbstractNativeEventFilter>
#include <QList>

// The hotkey as a passive key grab on the root window, once for every state of
// the lock keys (none, NumLock, CapsLock, both), so that it works whatever
// they are. Off X11 registering fails and nothing happens.
class X11Hotkey : public GlobalerHotkey, public QAbstractNativeEventFilter {
public:
    X11Hotkey();
    ~X11Hotkey() override;

    bool registrieren(qint32 virtuellerCode, qint32 modifikator,
                      std::function<void()> ausgeloest) override;
    void freigeben() override;

    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr* ergebnis) override;

private:
    struct Griff {
        quint8 tastencode;
        quint16 modifikatoren;
    };
    QList<Griff> griffe_;
    quint16 sperrMasken_ = 0; // the lock modifiers ignored when comparing
    std::function<void()> ausgeloest_;
};
