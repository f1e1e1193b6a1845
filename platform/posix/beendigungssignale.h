// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout without session manager, a service
// stopped, the terminal closed, Ctrl+C) as a Qt signal in the event loop. The
// handler itself only writes the signal's number to a pipe; a socket notifier
// reads it on the main thread. One instance at a time; its destruction gives
// the signals their default action back.
class Beendigungssignale : public QObject {
    Q_OBJECT

public:
    explicit Beendigungssignale(QObject* parent = nullptr);
    ~Beendigungssignale() override;

signals:
    void empfangen(int signal);

private:
    void lesen();

    QSocketNotifier* melder_ = nullptr;
};
