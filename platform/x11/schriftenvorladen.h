// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Prepares the fonts on a second thread while the main thread connects to the
// display and makes the first controls: fontconfig's configuration before the
// application exists, Qt's font database once it does. The first text a
// window lays out waits for both otherwise, which is most of what a window of
// controls adds to start-up. Both are safe to use from any thread; whichever
// thread comes first does the work, the other finds it done.
class SchriftenVorladen {
public:
    SchriftenVorladen();
    ~SchriftenVorladen();
    SchriftenVorladen(const SchriftenVorladen&) = delete;
    SchriftenVorladen& operator=(const SchriftenVorladen&) = delete;

    // Once the QGuiApplication exists.
    void datenbankVorladen();

private:
    void starten(void (*arbeit)());
    void abwarten();

    std::thread faden_;
};
