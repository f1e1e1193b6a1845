// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's editable text box to drag an address out of: a
// QPlainTextEdit that holds the text given as the first argument, all of it
// selected, in a window titled "Ziehquelle". Every change of its text is
// written to the file given as the second argument, so that a test sees
// whether a drop took the text away.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {
void aufschreiben(const QString& pfad, const QString& text) {
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        datei.write(text.toUtf8());
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString pfad = QString::fromLocal8Bit(argv[2]);
    QPlainTextEdit feld;
    feld.setWindowTitle(QStringLiteral("Ziehquelle"));
    feld.setPlainText(QString::fromLocal8Bit(argv[1]));
    feld.selectAll();
    feld.resize(300, 80);
    QObject::connect(&feld, &QPlainTextEdit::textChanged,
                     [&] { aufschreiben(pfad, feld.toPlainText()); });
    aufschreiben(pfad, feld.toPlainText());
    feld.show();
    return app.exec();
}
