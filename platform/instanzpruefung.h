// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether another instance of the program is running for the same user.
class Instanzpruefung {
public:
    virtual ~Instanzpruefung() = default;
    // True for every instance started while the first one runs.
    virtual bool andereInstanzLaeuft() = 0;
    // For an instance that is not the first: true for the one that may now
    // tell the user so, false while another one is telling. The right is kept
    // until the asking instance ends.
    virtual bool meldungUebernehmen() = 0;
};
