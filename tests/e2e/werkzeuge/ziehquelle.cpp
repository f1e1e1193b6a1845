// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's editable text box to drag an address out of: a
// QPlainTextEdit that holds the text given as the first argument, all of it
// selected, in a window titled "Ziehquelle". It offers a copy or a move and
// proposes the move, as every text box does, and deletes its selection when
// the target reports a move. When a drag has ended its text is written to the
// file given as the second argument and "gezogen <n>" to standard output.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

#include <cstdio>

namespace {

class Quelle : public QPlainTextEdit {
public:
    explicit Quelle(QString pfad) : pfad_(std::move(pfad)) {}

    void aufschreiben() {
        QFile datei(pfad_);
        if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
            datei.write(toPlainText().toUtf8());
    }

protected:
    // A drag begins by asking for the data, and runs to its end inside the
    // mouse move that started it.
    QMimeData* createMimeDataFromSelection() const override {
        zieht_ = true;
        return QPlainTextEdit::createMimeDataFromSelection();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QPlainTextEdit::mouseMoveEvent(e);
        if (zieht_) {
            zieht_ = false;
            aufschreiben();
            std::printf("gezogen %d\n", ++zuege_);
            std::fflush(stdout);
        }
    }

private:
    QString pfad_;
    mutable bool zieht_ = false;
    int zuege_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    Quelle feld(QString::fromLocal8Bit(argv[2]));
    feld.setWindowTitle(QStringLiteral("Ziehquelle"));
    feld.setPlainText(QString::fromLocal8Bit(argv[1]));
    feld.selectAll();
    feld.resize(300, 80);
    feld.aufschreiben();
    feld.show();
    return app.exec();
}
