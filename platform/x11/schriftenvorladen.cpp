// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/schriftenvorladen.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <system_error>

SchriftenVorladen::SchriftenVorladen() {
    starten([] { FcInit(); });
}

SchriftenVorladen::~SchriftenVorladen() {
    abwarten();
}

void SchriftenVorladen::datenbankVorladen() {
    abwarten();
    starten([] { QFontDatabase::families(); });
}

void SchriftenVorladen::starten(void (*arbeit)()) {
    try {
        faden_ = std::thread(arbeit);
    } catch (const std::system_error&) {
        // No thread to spare: the main thread does it when it needs it.
    }
}

void SchriftenVorladen::abwarten() {
    if (faden_.joinable())
        faden_.join();
}
