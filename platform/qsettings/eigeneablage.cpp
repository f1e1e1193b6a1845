// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qsettings/eigeneablage.h"

#include "platform/qsettings/schreibweisen.h"

QSettingsEigeneAblage::QSettingsEigeneAblage(QSettings::Format format) : format_(format) {}

std::unique_ptr<QSettings> QSettingsEigeneAblage::settings(const QString& anwendung) const {
#ifdef Q_OS_WIN
    // The application's own key: made from an organization alone, QSettings
    // would keep the values in its subkey OrganizationDefaults.
    if (format_ == QSettings::NativeFormat)
        return std::make_unique<QSettings>(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\") + anwendung, format_);
#endif
    return std::make_unique<QSettings>(format_, QSettings::UserScope, anwendung);
}

QString QSettingsEigeneAblage::ort(const QString& anwendung) const {
    return settings(anwendung)->fileName();
}

std::unique_ptr<QSettings> QSettingsEigeneAblage::oeffnen(const QString& anwendung) {
    return settings(anwendung);
}

bool QSettingsEigeneAblage::aktualisieren(const QString&, QSettings& leser) {
    // Reads again what changed since.
    leser.sync();
    return true;
}

bool QSettingsEigeneAblage::aendern(const QString& anwendung,
                                    const QList<Einstellungsaenderung>& aenderungen,
                                    QString* grund) {
    const auto s = settings(anwendung);
    for (const Einstellungsaenderung& a : aenderungen) {
        if (a.schluessel.isEmpty()) {
            s->remove(a.abschnitt);
            continue;
        }
        s->beginGroup(a.abschnitt);
        // One spelling per key, so that every later read meets this value.
        for (const QString& andere : schreibweisen(*s, a.schluessel))
            s->remove(andere);
        s->setValue(a.schluessel, a.wert);
        s->endGroup();
    }
    s->sync();
    if (s->status() == QSettings::NoError)
        return true;
    if (grund)
        *grund = QStringLiteral("Die Einstellungen lassen sich dort nicht schreiben.");
    return false;
}
