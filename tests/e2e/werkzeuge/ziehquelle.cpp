// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's editable text box to drag an address out of: a
// QPlainTextEdit that holds the text given as the first argument, all of it
// selected, in a window titled "Ziehquelle". It offers a copy or a move and
// proposes the move, as every text box does, and deletes its selection when
// the target reports a move. When a drag has ended its text is written to the
// file given as the second argument and "gezogen <n>" to standard output.
// With a MIME type as the third argument, the text is offered in that form
// alone (text/plain;charset=utf-8, as a Wayland program's text arrives).
#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

#include <cstdio>

namespace {

class Quelle : public QPlainTextEdit {
public:
    Quelle(QString pfad, QString form) : pfad_(std::move(pfad)), form_(std::move(form)) {}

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
        if (form_.isEmpty())
            return QPlainTextEdit::createMimeDataFromSelection();
        auto* daten = new QMimeData;
        daten->setData(form_, textCursor().selection().toPlainText().toUtf8());
        return daten;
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
    QString form_;
    mutable bool zieht_ = false;
    int zuege_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    Quelle feld(QString::fromLocal8Bit(argv[2]),
                argc > 3 ? QString::fromLatin1(argv[3]) : QString());
    feld.setWindowTitle(QStringLiteral("Ziehquelle"));
    feld.setPlainText(QString::fromLocal8Bit(argv[1]));
    feld.selectAll();
    feld.resize(300, 80);
    feld.aufschreiben();
    feld.show();
    return app.exec();
}
