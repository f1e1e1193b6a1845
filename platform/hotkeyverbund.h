#pragma once

#include "platform/globalerhotkey.h"

#include <QElapsedTimer>

#include <memory>

// One hotkey through two backends at once, the X11 grab and the desktop's
// portal. Should one press reach the program through both, it counts once.
class HotkeyVerbund : public GlobalerHotkey {
public:
    HotkeyVerbund(GlobalerHotkey& erster, GlobalerHotkey& zweiter)
        : erster_(erster), zweiter_(zweiter) {}

    bool registrieren(qint32 virtuellerCode, qint32 modifikator,
                      std::function<void()> ausgeloest) override {
        auto gemeinsam = std::make_shared<Gemeinsam>();
        gemeinsam->ausgeloest = std::move(ausgeloest);
        const bool a =
            erster_.registrieren(virtuellerCode, modifikator, [gemeinsam] { gemeinsam->von(0); });
        const bool b =
            zweiter_.registrieren(virtuellerCode, modifikator, [gemeinsam] { gemeinsam->von(1); });
        return a || b;
    }
    void freigeben() override {
        erster_.freigeben();
        zweiter_.freigeben();
    }

private:
    struct Gemeinsam {
        std::function<void()> ausgeloest;
        int letzter = -1;
        QElapsedTimer seit;
        void von(int backend) {
            // The other backend's report of the same press comes right after.
            if (letzter >= 0 && letzter != backend && seit.isValid() && seit.elapsed() < 400)
                return;
            letzter = backend;
            seit.start();
            if (ausgeloest)
                ausgeloest();
        }
    };
    GlobalerHotkey& erster_;
    GlobalerHotkey& zweiter_;
};
