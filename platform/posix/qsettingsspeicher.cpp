// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/qsettingsspeicher.h"

#include "platform/posix/dateisicherheit.h"
#include "platform/protokoll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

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

// Whether exactly this value is stored under exactly this spelling, and no
// other spelling of the key.
bool gespeichert(QSettings& settings, const QString& abschnitt, const QString& schluessel,
                 const QString& wert) {
    settings.beginGroup(abschnitt);
    const QStringList gefunden = schreibweisen(settings, schluessel);
    const bool gleich = gefunden == QStringList{schluessel} &&
                        settings.value(schluessel).typeId() == QMetaType::QString &&
                        alsText(settings.value(schluessel)) == wert;
    settings.endGroup();
    return gleich;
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

void QSettingsSpeicher::setSchreibfehlerBehandlung(Schreibfehler behandlung) {
    schreibfehler_ = std::move(behandlung);
}

std::unique_ptr<QSettings> QSettingsSpeicher::datei(const QString& anwendung) const {
    return std::make_unique<QSettings>(dateiPfad(anwendung), QSettings::IniFormat);
}

void QSettingsSpeicher::privatPruefen(const QString& anwendung) {
    if (geprueft_.insert(anwendung).second)
        dateiPrivatMachen(dateiPfad(anwendung));
}

QSettings* QSettingsSpeicher::leseDatei(const QString& anwendung) {
    auto& leser = leser_[anwendung];
    if (!leser) {
        // Never opened unless it is a regular file: opening a FIFO blocks.
        switch (dateiartPruefen(dateiPfad(anwendung))) {
        case Dateiart::Unbrauchbar:
            return nullptr;
        case Dateiart::Regulaer:
            privatPruefen(anwendung);
            break;
        case Dateiart::Fehlt:
            break;
        }
        leser = datei(anwendung);
    }
    return leser.get();
}

bool QSettingsSpeicher::vorbereiten(const QString& anwendung, QString* grund) {
    const QString pfad = dateiPfad(anwendung);
    switch (dateiartPruefen(pfad, grund)) {
    case Dateiart::Unbrauchbar:
        return false;
    case Dateiart::Regulaer:
        privatPruefen(anwendung);
        return true;
    case Dateiart::Fehlt:
        break;
    }
    // The file itself is made 0600 when it is first written.
    return verzeichnisPrivatAnlegen(QFileInfo(pfad).path(), grund);
}

QString QSettingsSpeicher::lesen(const QString& anwendung, const QString& abschnitt,
                                 const QString& schluessel) {
    // Inside a batch its own changes are read back, the latest first.
    if (const auto stapel = stapel_.find(anwendung); stapel != stapel_.end()) {
        for (auto a = stapel->second.crbegin(); a != stapel->second.crend(); ++a) {
            if (a->abschnitt != abschnitt)
                continue;
            if (a->schluessel.isEmpty())
                return QString();
            if (a->schluessel.compare(schluessel, Qt::CaseInsensitive) == 0)
                return a->wert;
        }
    }
    QSettings* settings = leseDatei(anwendung);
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

bool QSettingsSpeicher::anwenden(const QString& anwendung, const QList<Aenderung>& aenderungen) {
    QString grund;
    if (!vorbereiten(anwendung, &grund)) {
        fehlschlag(anwendung, grund);
        return false;
    }
    // Every replacement rewrites the whole file and waits for the disk: none
    // for values that are stored already. Made while the reader lives, the
    // QSettings shares its parsed file; made anew, it reads again what
    // another process changed.
    leseDatei(anwendung);
    bool neu = false;
    {
        const auto settings = datei(anwendung);
        for (const Aenderung& a : aenderungen) {
            neu = neu || (a.schluessel.isEmpty()
                              ? settings->childGroups().contains(a.abschnitt)
                              : !gespeichert(*settings, a.abschnitt, a.schluessel, a.wert));
        }
    }
    if (!neu)
        return true;

    const QString pfad = dateiPfad(anwendung);
    QLockFile sperre(pfad + QStringLiteral(".lock"));
    if (!sperre.tryLock(10000)) {
        const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).path());
        if (sperre.error() == QLockFile::LockFailedError)
            grund = QStringLiteral("Ein anderes Programm hält die Sperrdatei %1.lock.").arg(pfad);
        else if (::access(ordner.constData(), W_OK) != 0)
            grund = systemGrund(errno);
        else
            grund = QStringLiteral("Die Sperrdatei %1.lock lässt sich nicht anlegen.").arg(pfad);
        fehlschlag(anwendung, grund);
        return false;
    }
    QByteArray text;
    if (!dateiLesen(pfad, &text, &grund)) {
        fehlschlag(anwendung, grund);
        return false;
    }
    const QByteArray neuerText = Inidatei::aendern(text, aenderungen);
    const bool geloescht = std::any_of(aenderungen.cbegin(), aenderungen.cend(),
                                       [](const Aenderung& a) { return a.schluessel.isEmpty(); });
    // A file left without any key is removed, so that a cleaned store holds nothing.
    if (geloescht && Inidatei::ohneSchluessel(neuerText)) {
        if (::unlink(QFile::encodeName(pfad).constData()) != 0) {
            fehlschlag(anwendung, systemGrund(errno));
            return false;
        }
    } else if (!dateiErsetzen(pfad, neuerText, &grund)) {
        fehlschlag(anwendung, grund);
        return false;
    }
    // The next read parses the new file.
    leser_.erase(anwendung);
    return true;
}

bool QSettingsSpeicher::schreiben(const QString& anwendung, const QString& abschnitt,
                                  const QString& schluessel, const QString& wert) {
    if (stapelTiefe_ > 0) {
        stapel_[anwendung].append({abschnitt, schluessel, wert});
        return true;
    }
    return anwenden(anwendung, {{abschnitt, schluessel, wert}});
}

bool QSettingsSpeicher::abschnittLoeschen(const QString& anwendung, const QString& abschnitt) {
    // Nothing there is nothing to delete; an unusable path is left alone.
    if (dateiartPruefen(dateiPfad(anwendung)) != Dateiart::Regulaer)
        return false;
    privatPruefen(anwendung);
    leseDatei(anwendung);
    bool vorhanden = datei(anwendung)->childGroups().contains(abschnitt);
    if (stapelTiefe_ > 0) {
        QList<Aenderung>& stapel = stapel_[anwendung];
        for (const Aenderung& a : std::as_const(stapel)) {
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
    if (stapelTiefe_ == 0 || --stapelTiefe_ > 0)
        return true;
    const auto stapel = std::move(stapel_);
    stapel_.clear();
    bool alle = true;
    for (const auto& [anwendung, aenderungen] : stapel) {
        if (!aenderungen.isEmpty() && !anwenden(anwendung, aenderungen))
            alle = false;
    }
    return alle;
}

void QSettingsSpeicher::fehlschlag(const QString& anwendung, const QString& grund) {
    const QString pfad = dateiPfad(anwendung);
    qCWarning(tarvoLog).noquote() << "settings not saved:" << pfad << "-" << grund;
    if (gemeldet_)
        return;
    gemeldet_ = true;
    if (schreibfehler_)
        schreibfehler_(pfad, grund);
}
