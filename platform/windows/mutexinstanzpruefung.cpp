// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/mutexinstanzpruefung.h"

#include "platform/protokoll.h"

MutexInstanzpruefung::MutexInstanzpruefung(const QString& name) : name_(name) {}

MutexInstanzpruefung::~MutexInstanzpruefung() {
    if (gestartet_)
        CloseHandle(gestartet_);
    for (auto [mutex, besessen] :
         {std::pair{meldung_, meldungBesessen_}, std::pair{instanz_, instanzBesessen_}}) {
        if (mutex && besessen)
            ReleaseMutex(mutex);
        if (mutex)
            CloseHandle(mutex);
    }
}

bool MutexInstanzpruefung::nehmen(const QString& name, HANDLE& mutex, bool& besessen,
                                  DWORD wartezeitMs) {
    if (besessen)
        return true;
    if (!mutex) {
        const QString voll = QStringLiteral("Local\\") + name;
        mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(voll.utf16()));
        if (!mutex) {
            // Another user's object of that name in this session, or no
            // resources: nothing to wait for.
            qCWarning(tarvoWindowsLog).noquote()
                << "cannot make the mutex" << voll << ", error" << GetLastError();
            return false;
        }
    }
    // An abandoned mutex belonged to an instance that ended without letting
    // it go: it is this instance's now.
    const DWORD ergebnis = WaitForSingleObject(mutex, wartezeitMs);
    besessen = ergebnis == WAIT_OBJECT_0 || ergebnis == WAIT_ABANDONED;
    return besessen;
}

bool MutexInstanzpruefung::andereInstanzLaeuft() {
    if (gestartet_)
        return WaitForSingleObject(gestartet_, 0) == WAIT_TIMEOUT;
    if (nehmen(name_ + QStringLiteral(".Instanz"), instanz_, instanzBesessen_))
        return false;
    // Without any mutex the program starts rather than never.
    return instanz_ != nullptr;
}

bool MutexInstanzpruefung::meldungUebernehmen() {
    if (nehmen(name_ + QStringLiteral(".Meldung"), meldung_, meldungBesessen_))
        return true;
    return meldung_ == nullptr;
}

bool MutexInstanzpruefung::sperreUebernehmen(int wartezeitMs) {
    return nehmen(name_ + QStringLiteral(".Instanz"), instanz_, instanzBesessen_,
                  DWORD(qMax(0, wartezeitMs)));
}

void MutexInstanzpruefung::sperreAbgeben(HANDLE gestartet) {
    if (gestartet_)
        CloseHandle(gestartet_);
    gestartet_ = gestartet;
    if (instanz_ && instanzBesessen_)
        ReleaseMutex(instanz_);
    instanzBesessen_ = false;
}
