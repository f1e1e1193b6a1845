// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as PNG files of the sizes given, for the icon
// theme: symbolbilder <directory> <size>...  -> <directory>/<size>.png
#include "system/programmsymbol.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: symbolbilder DIRECTORY SIZE...\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    const QIcon symbol = programmSymbol();
    for (int i = 2; i < argc; ++i) {
        bool zahl = false;
        const int groesse = QByteArray(argv[i]).toInt(&zahl);
        const QString datei = ziel.filePath(QString::number(groesse) + QStringLiteral(".png"));
        if (!zahl || groesse < 1 || !symbol.pixmap(groesse, groesse).save(datei, "PNG")) {
            std::fprintf(stderr, "symbolbilder: cannot write %s\n", qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
