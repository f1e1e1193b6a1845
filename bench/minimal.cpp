// The smallest Qt Widgets program that shows a window: what the program's own
// start-up time and memory are compared with.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Minimal"));
    fenster.resize(153, 121);
    fenster.show();
    return app.exec();
}
