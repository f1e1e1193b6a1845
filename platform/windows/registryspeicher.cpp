// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/registryspeicher.h"

#include <QSettings>

RegistrySpeicher::RegistrySpeicher(const QString& wurzel) : wurzel_(wurzel) {}

// Joins the root and the application with a backslash: with the default root, application "X"
// becomes "HKEY_CURRENT_USER\Software\X".
QString RegistrySpeicher::pfad(const QString& anwendung) const {
    return wurzel_ + u'\\' + anwendung;
}

QString RegistrySpeicher::lesen(const QString& anwendung, const QString& abschnitt,
                                const QString& schluessel) {
    QSettings s(pfad(anwendung), QSettings::NativeFormat);
    // A setting that is absent reads as an empty string.
    return s.value(abschnitt + u'/' + schluessel).toString();
}

bool RegistrySpeicher::schreiben(const QString& anwendung, const QString& abschnitt,
                                 const QString& schluessel, const QString& wert) {
    QSettings s(pfad(anwendung), QSettings::NativeFormat);
    s.setValue(abschnitt + u'/' + schluessel, wert);
    // Writing out now lets status() tell whether this very write reached the registry.
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    fehlschlag(anwendung);
    return false;
}

bool RegistrySpeicher::abschnittLoeschen(const QString& anwendung, const QString& abschnitt) {
    QSettings s(pfad(anwendung), QSettings::NativeFormat);
    bool da = false;
    // Compared without letter case, as the registry does, so "Abc" finds the section "abc".
    for (const QString& g : s.childGroups())
        da = da || g.compare(abschnitt, Qt::CaseInsensitive) == 0;
    // A missing section is reported as false and nothing is written.
    if (!da)
        return false;
    s.remove(abschnitt);
    s.sync();
    return s.status() == QSettings::NoError;
}

void RegistrySpeicher::fehlschlag(const QString& anwendung) {
    // gemeldet_ is set only when a handler was told, so a failure before a handler exists does not
    // use up the single report.
    if (!gemeldet_ && schreibfehler_) {
        gemeldet_ = true;
        schreibfehler_(pfad(anwendung), QStringLiteral("Zugriff verweigert"));
    }
}
