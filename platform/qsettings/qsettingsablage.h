// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSettings>
#include <QString>

#include <memory>

// One change of a batch: a value, or (schluessel empty) the removal of a
// whole section.
struct Einstellungsaenderung {
    QString abschnitt;
    QString schluessel;
    QString wert;
};

// Where a QSettingsSpeicher keeps each application's settings: it hands out
// the QSettings the store reads through and puts a batch of changes into the
// stored settings. A platform guards its files here (their folder, their kind,
// their owner) and may write them its own way; QSettingsEigeneAblage leaves
// both to QSettings.
class QSettingsAblage {
public:
    virtual ~QSettingsAblage() = default;

    // Where the application's settings are, as the user is told of it (the
    // file, or the registry key).
    virtual QString ort(const QString& anwendung) const = 0;

    // The application's settings as they are stored now, to read from; null
    // when there are none or they cannot be read (every key then reads as the
    // empty text).
    virtual std::unique_ptr<QSettings> oeffnen(const QString& anwendung) = 0;

    // Brings a QSettings made by oeffnen up to what is stored now; false when
    // that takes a new one.
    virtual bool aktualisieren(const QString& anwendung, QSettings& leser) = 0;

    // Puts the changes, in their order, into the stored settings as one
    // replacement; what is stored stays as it was when this fails. False with
    // the reason, as the user is told of it.
    virtual bool aendern(const QString& anwendung, const QList<Einstellungsaenderung>& aenderungen,
                         QString* grund) = 0;
};
