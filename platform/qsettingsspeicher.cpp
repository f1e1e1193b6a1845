// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qsettingsspeicher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace {

// The stored spellings of a key in the current group: the exact one first, then
// every other spelling that differs only in letter case.
QStringList schreibweisen(QSettings& settings, const QString& schluessel) {
    QStringList gefunden;
    if (settings.contains(schluessel))
        gefunden.append(schluessel);
    const QStringList alle = settings.childKeys();
    for (const QString& k : alle) {
        if (k != schluessel && k.compare(schluessel, Qt::CaseInsensitive) == 0)
            gefunden.append(k);
    }
    return gefunden;
}

QString alsText(const QVariant& wert) {
    // A hand-written value with an unquoted comma comes back as a list.
    if (wert.typeId() == QMetaType::QStringList)
        return wert.toStringList().join(u',');
    return wert.toString();
}

} // namespace

QSettingsSpeicher::QSettingsSpeicher(const QString& konfigurationsVerzeichnis)
    : verzeichnis_(konfigurationsVerzeichnis) {
    if (verzeichnis_.isEmpty())
        verzeichnis_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QSettingsSpeicher::~QSettingsSpeicher() = default;

QString QSettingsSpeicher::dateiPfad(const QString& anwendung) const {
    return verzeichnis_ + u'/' + anwendung + u'/' + anwendung + QStringLiteral(".conf");
}

std::unique_ptr<QSettings> QSettingsSpeicher::datei(const QString& anwendung) const {
    return std::make_unique<QSettings>(dateiPfad(anwendung), QSettings::IniFormat);
}

namespace {
// A file that could not be parsed is still replaced by a good one on writing;
// only an access error means the value did not reach the disk.
bool geschrieben(const QSettings& settings) {
    return settings.status() != QSettings::AccessError;
}
} // namespace

QSettings& QSettingsSpeicher::leseDatei(const QString& anwendung) {
    auto& leser = leser_[anwendung];
    if (!leser)
        leser = datei(anwendung);
    return *leser;
}

QString QSettingsSpeicher::lesen(const QString& anwendung, const QString& abschnitt,
                                 const QString& schluessel) {
    QSettings& settings = leseDatei(anwendung);
    settings.beginGroup(abschnitt);
    // The exact spelling wins; only without it are the others looked for.
    QString wert;
    if (settings.contains(schluessel)) {
        wert = alsText(settings.value(schluessel));
    } else {
        const QStringList gefunden = schreibweisen(settings, schluessel);
        if (!gefunden.isEmpty())
            wert = alsText(settings.value(gefunden.first()));
    }
    settings.endGroup();
    return wert;
}

bool QSettingsSpeicher::schreiben(const QString& anwendung, const QString& abschnitt,
                                  const QString& schluessel, const QString& wert) {
    leser_.erase(anwendung);
    const auto dateiObjekt = datei(anwendung);
    QSettings& settings = *dateiObjekt;
    QDir().mkpath(QFileInfo(settings.fileName()).absolutePath());
    settings.beginGroup(abschnitt);
    const QStringList gefunden = schreibweisen(settings, schluessel);
    // The same value under the same spelling is on disk already: every write
    // replaces the whole file and waits for the disk, which start-up and the
    // exit save would otherwise pay for each unchanged key.
    if (gefunden == QStringList{schluessel} && alsText(settings.value(schluessel)) == wert &&
        settings.value(schluessel).typeId() == QMetaType::QString)
        return settings.status() != QSettings::AccessError;
    // One spelling per key in the file, so that every later read meets this value.
    for (const QString& andere : gefunden)
        settings.remove(andere);
    settings.setValue(schluessel, wert);
    settings.endGroup();
    // sync() replaces the file atomically; the value is on disk when it returns.
    settings.sync();
    return geschrieben(settings);
}

bool QSettingsSpeicher::abschnittLoeschen(const QString& anwendung, const QString& abschnitt) {
    leser_.erase(anwendung);
    const auto dateiObjekt = datei(anwendung);
    QSettings& settings = *dateiObjekt;
    if (!settings.childGroups().contains(abschnitt))
        return false;
    settings.remove(abschnitt);
    settings.sync();
    if (!geschrieben(settings))
        return false;
    // A file left without any key is removed, so that a cleaned store holds nothing.
    if (settings.allKeys().isEmpty())
        QFile::remove(settings.fileName());
    return true;
}
