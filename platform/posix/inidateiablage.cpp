// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/inidateiablage.h"

#include "platform/posix/dateisicherheit.h"
#include "platform/posix/inidatei.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// QSettings on a settings file that was checked and is held open. It reads
// the file through the descriptor's name in /proc, so that what it opens is
// the very file that was checked, whatever lies at the path by then; only
// without /proc it opens the path itself. (QSettings keeps what it parsed
// under that name while size and modification time stay: a new file at the
// same descriptor number differs in them, as every replacement is later than
// the file it replaces.)
class GeprueftesLesen : public QSettings {
public:
    GeprueftesLesen(std::unique_ptr<GepruefteDatei> datei, const QString& pfad)
        : QSettings(lesePfad(*datei, pfad), QSettings::IniFormat), datei_(std::move(datei)) {}

    const GepruefteDatei& datei() const { return *datei_; }

private:
    static QString lesePfad(const GepruefteDatei& datei, const QString& pfad) {
        const QString eigener = QStringLiteral("/proc/self/fd/%1").arg(datei.datei());
        struct stat info {};
        if (::stat(QFile::encodeName(eigener).constData(), &info) == 0 &&
            info.st_dev == datei.info().st_dev && info.st_ino == datei.info().st_ino)
            return eigener;
        return pfad;
    }

    std::unique_ptr<GepruefteDatei> datei_;
};

} // namespace

IniDateiAblage::IniDateiAblage(const QString& konfigurationsVerzeichnis)
    : verzeichnis_(konfigurationsVerzeichnis) {
    if (verzeichnis_.isEmpty())
        verzeichnis_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString IniDateiAblage::dateiPfad(const QString& anwendung) const {
    return verzeichnis_ + u'/' + anwendung + u'/' + anwendung + QStringLiteral(".conf");
}

QString IniDateiAblage::ort(const QString& anwendung) const {
    return dateiPfad(anwendung);
}

std::unique_ptr<QSettings> IniDateiAblage::oeffnen(const QString& anwendung) {
    const QString pfad = dateiPfad(anwendung);
    auto datei = std::make_unique<GepruefteDatei>(pfad);
    if (datei->art() != Dateiart::Regulaer)
        return nullptr;
    datei->privatMachen();
    return std::make_unique<GeprueftesLesen>(std::move(datei), pfad);
}

bool IniDateiAblage::aktualisieren(const QString& anwendung, QSettings& leser) {
    // Unchanged while the path leads to the same file, of the same size and
    // age; anything else is opened and checked anew.
    const auto* gelesen = dynamic_cast<const GeprueftesLesen*>(&leser);
    if (!gelesen)
        return false;
    const struct stat& damals = gelesen->datei().info();
    struct stat jetzt {};
    return ::stat(QFile::encodeName(dateiPfad(anwendung)).constData(), &jetzt) == 0 &&
           jetzt.st_dev == damals.st_dev && jetzt.st_ino == damals.st_ino &&
           jetzt.st_size == damals.st_size && jetzt.st_mtim.tv_sec == damals.st_mtim.tv_sec &&
           jetzt.st_mtim.tv_nsec == damals.st_mtim.tv_nsec;
}

bool IniDateiAblage::aendern(const QString& anwendung,
                             const QList<Einstellungsaenderung>& aenderungen, QString* grund) {
    QString warum;
    auto scheitern = [&] {
        if (grund)
            *grund = warum;
        return false;
    };
    const QString pfad = dateiPfad(anwendung);
    const QString ordner = QFileInfo(pfad).path();
    // The folder first, made private where missing, and checked before
    // anything goes into it.
    if (!verzeichnisPrivatAnlegen(ordner, &warum))
        return scheitern();
    if (const int geprueft = privatenOrdnerOeffnen(ordner, &warum); geprueft >= 0)
        ::close(geprueft);
    else
        return scheitern();

    // Under QSettings' lock, so that a QSettings of another process never
    // writes at the same time.
    QLockFile sperre(pfad + QStringLiteral(".lock"));
    if (!sperre.tryLock(10000)) {
        if (sperre.error() == QLockFile::LockFailedError)
            warum = QStringLiteral("Ein anderes Programm hält die Sperrdatei %1.lock.").arg(pfad);
        else if (::access(QFile::encodeName(ordner).constData(), W_OK) != 0)
            warum = systemGrund(errno);
        else
            warum = QStringLiteral("Die Sperrdatei %1.lock lässt sich nicht anlegen.").arg(pfad);
        return scheitern();
    }
    // Opened once the lock is held: until then another process may have
    // replaced the file.
    const GepruefteDatei datei(pfad);
    QByteArray text;
    if (!datei.lesen(&text, &warum))
        return scheitern();
    const std::optional<QByteArray> neuerText = Inidatei::aendern(text, aenderungen);
    if (!neuerText) {
        warum = QStringLiteral("Der Eintrag passt nicht in die Einstellungsdatei.");
        return scheitern();
    }
    const bool geloescht =
        std::any_of(aenderungen.cbegin(), aenderungen.cend(),
                    [](const Einstellungsaenderung& a) { return a.schluessel.isEmpty(); });
    // A file left without any key is removed, so that a cleaned store holds nothing.
    if (geloescht && Inidatei::ohneSchluessel(*neuerText)) {
        if (datei.art() == Dateiart::Fehlt || ::unlink(QFile::encodeName(pfad).constData()) == 0 ||
            errno == ENOENT)
            return true;
        warum = systemGrund(errno);
        return scheitern();
    }
    if (!datei.ersetzen(*neuerText, &warum))
        return scheitern();
    return true;
}
