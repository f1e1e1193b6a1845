#include "platform/qsettingsspeicher.h"

#include "platform/dateisicherheit.h"
#include "platform/protokoll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <cerrno>
#include <fcntl.h>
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

// A file that could not be parsed is still replaced by a good one on writing;
// only an access error means the value did not reach the disk.
bool geschrieben(const QSettings& settings) {
    return settings.status() != QSettings::AccessError;
}

// Puts the value into the group under the given spelling, as the only
// spelling of the key; false when exactly this is stored already.
bool eintragen(QSettings& settings, const QString& abschnitt, const QString& schluessel,
               const QString& wert) {
    settings.beginGroup(abschnitt);
    const QStringList gefunden = schreibweisen(settings, schluessel);
    // The same value under the same spelling is on disk already: every write
    // replaces the whole file and waits for the disk.
    const bool gleich = gefunden == QStringList{schluessel} &&
                        settings.value(schluessel).typeId() == QMetaType::QString &&
                        alsText(settings.value(schluessel)) == wert;
    if (!gleich) {
        // One spelling per key in the file, so that every later read meets this value.
        for (const QString& andere : gefunden)
            settings.remove(andere);
        settings.setValue(schluessel, wert);
    }
    settings.endGroup();
    return !gleich;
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
    if (!verzeichnisPrivatAnlegen(QFileInfo(pfad).path(), grund))
        return false;
    // Made here, empty and 0600: QSettings replaces an existing file keeping
    // its mode, but makes a new one readable by everyone.
    const int neu = ::open(QFile::encodeName(pfad).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (neu >= 0) {
        ::close(neu);
        return true;
    }
    if (errno == EEXIST)
        return dateiartPruefen(pfad, grund) == Dateiart::Regulaer;
    if (grund)
        *grund = systemGrund(errno);
    return false;
}

QString QSettingsSpeicher::lesen(const QString& anwendung, const QString& abschnitt,
                                 const QString& schluessel) {
    // Inside a batch its own writes are read back.
    const auto stapel = stapel_.find(anwendung);
    QSettings* settings = stapel != stapel_.end() && stapel->second.datei
                              ? stapel->second.datei.get()
                              : leseDatei(anwendung);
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

QSettingsSpeicher::Stapel& QSettingsSpeicher::stapelFuer(const QString& anwendung) {
    auto [eintrag, neu] = stapel_.try_emplace(anwendung);
    if (neu) {
        QString grund;
        if (vorbereiten(anwendung, &grund)) {
            leser_.erase(anwendung);
            eintrag->second.datei = datei(anwendung);
        } else {
            fehlschlag(anwendung, grund);
        }
    }
    return eintrag->second;
}

bool QSettingsSpeicher::synchronisieren(const QString& anwendung, QSettings& settings) {
    // sync() replaces the file atomically; the values are on disk when it returns.
    settings.sync();
    if (geschrieben(settings))
        return true;
    fehlschlag(anwendung);
    return false;
}

bool QSettingsSpeicher::schreiben(const QString& anwendung, const QString& abschnitt,
                                  const QString& schluessel, const QString& wert) {
    if (stapelTiefe_ > 0) {
        Stapel& stapel = stapelFuer(anwendung);
        if (!stapel.datei)
            return false;
        if (eintragen(*stapel.datei, abschnitt, schluessel, wert))
            stapel.geaendert = true;
        return true;
    }
    QString grund;
    if (!vorbereiten(anwendung, &grund)) {
        fehlschlag(anwendung, grund);
        return false;
    }
    leser_.erase(anwendung);
    const auto settings = datei(anwendung);
    if (!eintragen(*settings, abschnitt, schluessel, wert))
        return geschrieben(*settings);
    return synchronisieren(anwendung, *settings);
}

bool QSettingsSpeicher::abschnittLoeschen(const QString& anwendung, const QString& abschnitt) {
    // Nothing there is nothing to delete; an unusable path is left alone.
    if (dateiartPruefen(dateiPfad(anwendung)) != Dateiart::Regulaer)
        return false;
    if (stapelTiefe_ > 0) {
        Stapel& stapel = stapelFuer(anwendung);
        if (!stapel.datei || !stapel.datei->childGroups().contains(abschnitt))
            return false;
        stapel.datei->remove(abschnitt);
        stapel.geaendert = stapel.geloescht = true;
        return true;
    }
    leser_.erase(anwendung);
    privatPruefen(anwendung);
    const auto settings = datei(anwendung);
    if (!settings->childGroups().contains(abschnitt))
        return false;
    settings->remove(abschnitt);
    if (!synchronisieren(anwendung, *settings))
        return false;
    // A file left without any key is removed, so that a cleaned store holds nothing.
    if (settings->allKeys().isEmpty())
        QFile::remove(settings->fileName());
    return true;
}

void QSettingsSpeicher::stapelBeginnen() {
    ++stapelTiefe_;
}

bool QSettingsSpeicher::stapelBeenden() {
    if (stapelTiefe_ == 0 || --stapelTiefe_ > 0)
        return true;
    bool alle = true;
    const auto stapel = std::move(stapel_);
    stapel_.clear();
    for (const auto& [anwendung, eintrag] : stapel) {
        if (!eintrag.datei) {
            alle = false;
            continue;
        }
        if (!eintrag.geaendert)
            continue;
        if (!synchronisieren(anwendung, *eintrag.datei)) {
            alle = false;
            continue;
        }
        if (eintrag.geloescht && eintrag.datei->allKeys().isEmpty())
            QFile::remove(eintrag.datei->fileName());
    }
    return alle;
}

void QSettingsSpeicher::fehlschlag(const QString& anwendung, QString grund) {
    const QString pfad = dateiPfad(anwendung);
    if (gemeldet_) {
        qCWarning(tarvoLog).noquote() << "Einstellungen weiterhin nicht gespeichert:" << pfad;
        return;
    }
    gemeldet_ = true;
    if (grund.isEmpty())
        grund = fehlerGrund(anwendung);
    qCWarning(tarvoLog).noquote() << "Einstellungen nicht gespeichert:" << pfad << "-" << grund;
    if (schreibfehler_)
        schreibfehler_(pfad, grund);
}

QString QSettingsSpeicher::fehlerGrund(const QString& anwendung) const {
    // QSettings only says that it failed: its steps are gone through once more
    // to find the system's reason.
    const QString pfad = dateiPfad(anwendung);
    const QString ordner = QFileInfo(pfad).path();
    QString grund;
    if (dateiartPruefen(pfad, &grund) == Dateiart::Unbrauchbar ||
        !verzeichnisPrivatAnlegen(ordner, &grund))
        return grund;
    if (::access(QFile::encodeName(ordner).constData(), W_OK) != 0)
        return systemGrund(errno);
    if (QFile::exists(pfad) && ::access(QFile::encodeName(pfad).constData(), W_OK) != 0)
        return systemGrund(errno);
    QLockFile sperre(pfad + QStringLiteral(".lock"));
    if (!sperre.tryLock(0)) {
        if (sperre.error() == QLockFile::LockFailedError)
            return QStringLiteral("Die Sperrdatei %1.lock hält ein anderes Programm.").arg(pfad);
        return QStringLiteral("Die Sperrdatei %1.lock lässt sich nicht anlegen.").arg(pfad);
    }
    sperre.unlock();
    // The new file is written beside the old one: as much as the old one
    // holds, and some more, must fit.
    QSaveFile probe(pfad);
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    const QByteArray block(64 * 1024, '\n');
    const qint64 groesse = QFileInfo(pfad).size() + block.size();
    bool ok = true;
    for (qint64 n = 0; ok && n < groesse; n += block.size())
        ok = probe.write(block) == block.size();
    ok = ok && probe.flush();
    const QString fehler = probe.errorString();
    probe.cancelWriting();
    if (!ok)
        return fehler;
    return QStringLiteral("Der Grund ist unbekannt.");
}
