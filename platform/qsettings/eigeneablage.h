// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qsettings/qsettingsablage.h"

// The settings where QSettings itself keeps them for a format (for the native
// format under Windows, the registry key of the application under
// HKEY_CURRENT_USER\Software), written by QSettings and checked by its status.
// Only for stores whose writes QSettings checks itself: Qt 6.4's INI writer
// reports success when the last part of the file did not reach the disk.
class QSettingsEigeneAblage : public QSettingsAblage {
public:
    explicit QSettingsEigeneAblage(QSettings::Format format = QSettings::NativeFormat);

    QString ort(const QString& anwendung) const override;
    std::unique_ptr<QSettings> oeffnen(const QString& anwendung) override;
    bool aktualisieren(const QString& anwendung, QSettings& leser) override;
    bool aendern(const QString& anwendung, const QList<Einstellungsaenderung>& aenderungen,
                 QString* grund) override;

private:
    std::unique_ptr<QSettings> settings(const QString& anwendung) const;

    QSettings::Format format_;
};
