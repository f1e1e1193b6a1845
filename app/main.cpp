#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Tarvo Linkgenerator 2.1"));
    fenster.show();
    return app.exec();
}
