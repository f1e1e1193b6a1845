// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the value of a key of section [Startup] in a settings file, read by
// QSettings exactly as the program's store reads it: any letter case of the
// key, a value QSettings splits at unquoted commas joined again by commas.
// Nothing is printed after the value. Exit status 1 when the key is missing,
// 2 on wrong use.
//   einstellung FILE KEY
#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QSettings datei(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    datei.beginGroup(QStringLiteral("Startup"));
    const QString gesucht = QString::fromLocal8Bit(argv[2]);
    const QStringList schluessel = datei.childKeys();
    for (const QString& k : schluessel) {
        if (k.compare(gesucht, Qt::CaseInsensitive) != 0)
            continue;
        const QVariant wert = datei.value(k);
        const QString text = wert.typeId() == QMetaType::QStringList
                                 ? wert.toStringList().join(u',')
                                 : wert.toString();
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        return 0;
    }
    return 1;
}
