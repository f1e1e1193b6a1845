// SPDX-License-Identifier: GPL-3.0-or-later
// Another Qt program on the same X server: copies an address, then waits until
// its clipboard tells it of the markup the watching program made of it (so the
// program's ownership is seen as new by Qt). Prints one latency in
// microseconds per line; ends with status 1 if a round gets no answer.
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const int runden = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50;
    QClipboard* ablage = QGuiApplication::clipboard();
    QElapsedTimer uhr;
    int runde = 0;
    QString erwartet;

    auto naechste = [&] {
        if (runde == runden) {
            QCoreApplication::quit();
            return;
        }
        const QString adresse = QStringLiteral("www.bench%1.example.org").arg(runde);
        erwartet =
            QStringLiteral("<a href=\"http://%1\" target=\"_blank\">http://%1</a>").arg(adresse);
        uhr.start();
        ablage->setText(adresse);
    };
    QObject::connect(ablage, &QClipboard::dataChanged, [&] {
        if (ablage->ownsClipboard() || ablage->text() != erwartet)
            return;
        std::printf("%lld\n", static_cast<long long>(uhr.nsecsElapsed() / 1000));
        std::fflush(stdout);
        ++runde;
        // A pause between rounds, so that each copy is a change of its own.
        QTimer::singleShot(50, naechste);
    });
    QTimer::singleShot(0, naechste);
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    QObject::connect(ablage, &QClipboard::dataChanged, &wache, [&wache] { wache.start(10000); });
    wache.start(10000);
    return app.exec();
}
