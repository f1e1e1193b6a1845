// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/instanzpruefung.h"

class InstanzFake : public Instanzpruefung {
public:
    bool andereInstanzLaeuft() override { return andere; }
    bool meldungUebernehmen() override {
        ++meldungGefragt;
        return meldungFrei;
    }
    bool andere = false;
    bool meldungFrei = true; // false: another instance shows its box
    int meldungGefragt = 0;
};
