// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program, what the program's own start-up time and
// memory are compared with: a window with one line of text, shown at the size
// its text needs, as the classic first Qt program does. Like every window of
// controls it lays out its text before it is mapped, which sets up the font
// database first.
//
// With --leer it shows an empty window instead, which maps before any font is
// looked at; the script reports that figure as well.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool leer = argc > 1 && std::strcmp(argv[1], "--leer") == 0;
    QLabel hallo(QStringLiteral("Hallo Welt"));
    QWidget ohneText;
    QWidget& fenster = leer ? ohneText : static_cast<QWidget&>(hallo);
    fenster.setWindowTitle(QStringLiteral("Minimal"));
    if (leer)
        fenster.resize(153, 121);
    fenster.show();
    return app.exec();
}
