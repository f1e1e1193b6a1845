// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// Stops the text cursor blinking after some seconds without input, as desktops
// do: a blinking cursor repaints twice a second for as long as the window has
// the focus, which is most of the time for a tool that stays on top. Any key or
// mouse press makes it blink again.
class BlinkPause : public QObject {
    Q_OBJECT

public:
    explicit BlinkPause(int ruheMs = 10000, QObject* parent = nullptr);
    ~BlinkPause() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void anhalten();
    int blinkzeit_;
    bool angehalten_ = false;
    QTimer ruhe_;
};
