#pragma once

#include <memory>

class QLockFile;

// Whether another instance of the program is running for the same user.
class Instanzpruefung {
public:
    virtual ~Instanzpruefung() = default;
    // True for every instance started while the first one runs.
    virtual bool andereInstanzLaeuft() = 0;
};

// A lock file in the user's runtime directory, held by the first instance for
// its whole run. A lock whose owner is gone (killed, crashed) is stale and is
// taken over. When the lock cannot be made at all (no writable runtime
// directory), the check errs on the side of starting.
class LockDateiInstanzpruefung : public Instanzpruefung {
public:
    LockDateiInstanzpruefung();
    ~LockDateiInstanzpruefung() override;
    bool andereInstanzLaeuft() override;

private:
    std::unique_ptr<QLockFile> sperre_;
};
