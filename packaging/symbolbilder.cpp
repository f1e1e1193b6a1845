// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as PNG files of the sizes given, for the icon
// theme, or as one Windows icon file holding those sizes, for the Windows
// program's resources and its installer:
//   symbolbilder <directory> <size>...        -> <directory>/<size>.png
//   symbolbilder --ico <file.ico> <size>...   -> <file.ico>
#include "system/programmsymbol.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QPixmap>
#include <QtEndian>

#include <cstdio>
#include <cstring>

namespace {

// An icon file whose images are PNG files, as Windows reads them since Vista:
// the header, one directory entry per image, then the images.
QByteArray icoDatei(const QList<QByteArray>& bilder, const QList<int>& groessen) {
    QByteArray datei;
    auto wort = [&datei](quint16 w) {
        const quint16 le = qToLittleEndian(w);
        datei.append(reinterpret_cast<const char*>(&le), 2);
    };
    auto doppelwort = [&datei](quint32 w) {
        const quint32 le = qToLittleEndian(w);
        datei.append(reinterpret_cast<const char*>(&le), 4);
    };
    wort(0);
    wort(1); // an icon
    wort(quint16(bilder.size()));
    quint32 versatz = 6 + 16 * quint32(bilder.size());
    for (qsizetype i = 0; i < bilder.size(); ++i) {
        // 256 is written as 0.
        datei.append(char(groessen[i] & 0xff));
        datei.append(char(groessen[i] & 0xff));
        datei.append(char(0)); // no palette
        datei.append(char(0));
        wort(1);  // colour planes
        wort(32); // bits per pixel
        doppelwort(quint32(bilder[i].size()));
        doppelwort(versatz);
        versatz += quint32(bilder[i].size());
    }
    for (const QByteArray& bild : bilder)
        datei.append(bild);
    return datei;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const bool ico = argc > 1 && std::strcmp(argv[1], "--ico") == 0;
    const int erste = ico ? 3 : 2;
    if (argc <= erste) {
        std::fprintf(stderr, "usage: symbolbilder DIRECTORY SIZE... | --ico FILE SIZE...\n");
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[erste - 1]);
    const QIcon symbol = programmSymbol();
    QList<QByteArray> bilder;
    QList<int> groessen;
    for (int i = erste; i < argc; ++i) {
        bool zahl = false;
        const int groesse = QByteArray(argv[i]).toInt(&zahl);
        QByteArray png;
        QBuffer puffer(&png);
        if (!zahl || groesse < 1 || groesse > 256 ||
            !symbol.pixmap(groesse, groesse).save(&puffer, "PNG")) {
            std::fprintf(stderr, "symbolbilder: cannot draw size %s\n", argv[i]);
            return 1;
        }
        if (ico) {
            bilder.append(png);
            groessen.append(groesse);
            continue;
        }
        QFile datei(QDir(ziel).filePath(QString::number(groesse) + QStringLiteral(".png")));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(png) != png.size()) {
            std::fprintf(stderr, "symbolbilder: cannot write %s\n", qPrintable(datei.fileName()));
            return 1;
        }
    }
    if (ico) {
        QFile datei(ziel);
        const QByteArray inhalt = icoDatei(bilder, groessen);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
            std::fprintf(stderr, "symbolbilder: cannot write %s\n", qPrintable(ziel));
            return 1;
        }
    }
    return 0;
}
