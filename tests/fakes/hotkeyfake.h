// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/globalerhotkey.h"

#include <QStringList>

// Records grabs and releases; a combination listed in besetzt is refused as if
// another client held it. ausloesen() presses the grabbed combination.
class HotkeyFake : public GlobalerHotkey {
public:
    bool registrieren(qint32 code, qint32 modifikator, std::function<void()> ausgeloest) override {
        protokoll.append(QStringLiteral("+%1/%2").arg(modifikator).arg(code));
        if (besetzt.contains(QStringLiteral("%1/%2").arg(modifikator).arg(code)))
            return false;
        ausgeloest_ = std::move(ausgeloest);
        gegriffen = true;
        return true;
    }
    void freigeben() override {
        protokoll.append(QStringLiteral("-"));
        gegriffen = false;
        ausgeloest_ = nullptr;
    }
    void ausloesen() {
        if (gegriffen && ausgeloest_)
            ausgeloest_();
    }

    QStringList protokoll;
    QStringList besetzt;
    bool gegriffen = false;

private:
    std::function<void()> ausgeloest_;
};
