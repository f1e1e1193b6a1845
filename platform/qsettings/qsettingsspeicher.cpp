// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qsettings/qsettingsspeicher.h"

#include "platform/protokoll.h"
#include "platform/qsettings/schreibweisen.h"

#include <QStringList>
#include <QVariant>

namespace {

// Whether exactly this value is stored under exactly this spelling, and no
// other spelling of the key.
bool gespeichert(QSettings& settings, const Einstellungsaenderung& a) {
    settings.beginGroup(a.abschnitt);
    const QStringList gefunden = schreibweisen(settings, a.schluessel);
    const QVariant wert = settings.value(a.schluessel);
    // Only a single spelling equal to schluessel counts, and the value must be text equal to wert.
    // A key stored under two spellings, or a value that reads back as another type, counts as not
    // stored, so anwenden writes the change again.
    const bool gleich = gefunden == QStringList{a.schluessel} &&
                        wert.typeId() == QMetaType::QString && wert.toString() == a.wert;
    settings.endGroup();
    return gleich;
}

} // namespace

QSettingsSpeicher::QSettingsSpeicher(QSettingsAblage& ablage) : ablage_(ablage) {}

QSettingsSpeicher::~QSettingsSpeicher() = default;

void QSettingsSpeicher::setSchreibfehlerBehandlung(Schreibfehler behandlung) {
    schreibfehler_ = std::move(behandlung);
}

QSettings* QSettingsSpeicher::leser(const QString& anwendung) {
    // operator[] leaves an empty slot on first use, and a null from oeffnen is kept there, so
    // unreadable settings are tried again on every call.
    auto& leser = leser_[anwendung];
    if (!leser)
        leser = ablage_.oeffnen(anwendung);
    return leser.get();
}

QSettings* QSettingsSpeicher::aktuellerLeser(const QString& anwendung) {
    const auto vorhanden = leser_.find(anwendung);
    // A cached reader is brought up to date; when the ablage says that takes a new one, the entry
    // is dropped and leser opens it afresh.
    if (vorhanden != leser_.end() && vorhanden->second &&
        !ablage_.aktualisieren(anwendung, *vorhanden->second))
        leser_.erase(vorhanden);
    return leser(anwendung);
}

QString QSettingsSpeicher::lesen(const QString& anwendung, const QString& abschnitt,
                                 const QString& schluessel) {
    // Inside a batch its own changes are read back, the latest first.
    if (const auto stapel = stapel_.find(anwendung); stapel != stapel_.end()) {
        // Going backwards, the latest change decides. With [A/x=1, remove A], a read of A/x gives
        // the empty text; with [remove A, A/x=2], it gives 2. Sections compare exactly, keys
        // without regard to case.
        for (auto a = stapel->second.crbegin(); a != stapel->second.crend(); ++a) {
            if (a->abschnitt != abschnitt)
                continue;
            if (a->schluessel.isEmpty())
                return QString();
            if (a->schluessel.compare(schluessel, Qt::CaseInsensitive) == 0)
                return a->wert;
        }
    }
    QSettings* settings = leser(anwendung);
    if (!settings)
        return QString();
    settings->beginGroup(abschnitt);
    // The exact spelling wins; only without it are the others looked for.
    QString wert;
    if (settings->contains(schluessel)) {
        wert = alsText(settings->value(schluessel));
    } else {
        const QStringList gefunden = schreibweisen(*settings, schluessel);
        if (!gefunden.isEmpty())
            wert = alsText(settings->value(gefunden.first()));
    }
    settings->endGroup();
    return wert;
}

bool QSettingsSpeicher::anwenden(const QString& anwendung,
                                 const QList<Einstellungsaenderung>& aenderungen) {
    // A replacement rewrites the whole file and waits for the disk: none for
    // values that are stored already, as stored now (another process may have
    // changed them).
    if (QSettings* jetzt = aktuellerLeser(anwendung)) {
        bool neu = false;
        // The changes count as new when they remove a section the settings still have or set a
        // value that is not stored exactly; without either, nothing is written and the result is
        // true.
        for (const Einstellungsaenderung& a : aenderungen) {
            neu = neu || (a.schluessel.isEmpty() ? jetzt->childGroups().contains(a.abschnitt)
                                                 : !gespeichert(*jetzt, a));
        }
        if (!neu)
            return true;
    }
    QString grund;
    // On failure the cached reader stays, since what is stored stays as it was.
    if (!ablage_.aendern(anwendung, aenderungen, &grund)) {
        fehlschlag(anwendung, grund);
        return false;
    }
    // The next read sees the new settings.
    leser_.erase(anwendung);
    return true;
}

bool QSettingsSpeicher::schreiben(const QString& anwendung, const QString& abschnitt,
                                  const QString& schluessel, const QString& wert) {
    // Inside a batch the change is only queued; whether it gets written shows in stapelBeenden.
    if (stapelTiefe_ > 0) {
        stapel_[anwendung].append({abschnitt, schluessel, wert});
        return true;
    }
    return anwenden(anwendung, {{abschnitt, schluessel, wert}});
}

bool QSettingsSpeicher::abschnittLoeschen(const QString& anwendung, const QString& abschnitt) {
    // Nothing there is nothing to delete; unreadable settings are left alone.
    QSettings* jetzt = aktuellerLeser(anwendung);
    bool vorhanden = jetzt && jetzt->childGroups().contains(abschnitt);
    if (stapelTiefe_ > 0) {
        if (!jetzt)
            return false;
        QList<Einstellungsaenderung>& stapel = stapel_[anwendung];
        // The latest queued change for the section decides. A queued value makes the section
        // present even when the store lacks it, and a queued removal makes it absent, so a second
        // removal returns false.
        for (const Einstellungsaenderung& a : std::as_const(stapel)) {
            if (a.abschnitt == abschnitt)
                vorhanden = !a.schluessel.isEmpty();
        }
        if (!vorhanden)
            return false;
        stapel.append({abschnitt, QString(), QString()});
        return true;
    }
    return vorhanden && anwenden(anwendung, {{abschnitt, QString(), QString()}});
}

void QSettingsSpeicher::stapelBeginnen() {
    ++stapelTiefe_;
}

bool QSettingsSpeicher::stapelBeenden() {
    // Only the end of the outermost batch writes; an end without a beginning returns true.
    if (stapelTiefe_ == 0 || --stapelTiefe_ > 0)
        return true;
    // The queue is taken out and cleared first, so it is empty while the changes are written.
    const auto stapel = std::move(stapel_);
    stapel_.clear();
    bool alle = true;
    // Each application's changes go in as one call, and a failure for one does not stop the
    // others.
    for (const auto& [anwendung, aenderungen] : stapel) {
        if (!aenderungen.isEmpty() && !anwenden(anwendung, aenderungen))
            alle = false;
    }
    return alle;
}

void QSettingsSpeicher::fehlschlag(const QString& anwendung, const QString& grund) {
    const QString ort = ablage_.ort(anwendung);
    qCWarning(tarvoSpeicherLog).noquote() << "settings not saved:" << ort << "-" << grund;
    // Every failure is logged, but the handler hears only of the first one in this store's life.
    if (gemeldet_)
        return;
    gemeldet_ = true;
    if (schreibfehler_)
        schreibfehler_(ort, grund);
}
