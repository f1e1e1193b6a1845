// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QSystemTrayIcon;

// The program's icon in the notification area, with the tooltip
// "Tarvo Linkgenerator 2.1". Added at most once; where no tray exists yet the
// icon appears as soon as one starts.
class Trayicon : public QObject {
    Q_OBJECT

public:
    explicit Trayicon(QObject* parent = nullptr);
    ~Trayicon() override;

    // True adds the icon (a second time changes nothing), false removes it.
    void setzen(bool anzeigen);
    bool sichtbar() const;

signals:
    void linksklick();
    void rechtsklick(QPoint wo);

private:
    QSystemTrayIcon* symbol_ = nullptr;
};
