// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/instanzpruefung.h"

class InstanzFake : public Instanzpruefung {
public:
    // Reports whatever a test set in andere, which is false unless changed.
    bool andereInstanzLaeuft() override { return andere; }
    bool andere = false;
};
