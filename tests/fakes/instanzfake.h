#pragma once

#include "platform/instanzpruefung.h"

class InstanzFake : public Instanzpruefung {
public:
    bool andereInstanzLaeuft() override { return andere; }
    bool andere = false;
};
