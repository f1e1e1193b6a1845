// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

// A frame with its title on the top line, as the classic dialogs draw it, so
// that a control placed just below the title is inside the frame.
class Rahmen : public QGroupBox {
    Q_OBJECT

public:
    Rahmen(const QString& titel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that acts like a link: blue, underlined, and clicked by a left
// button released over it.
class Verweislabel : public QLabel {
    Q_OBJECT

public:
    Verweislabel(const QString& text, QWidget* parent);

signals:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A list box whose rows are commands: every click on a row counts, also on
// the row already selected, and so does every move of the selection by the
// keyboard. Selections made by the program raise nothing.
class Auswahlliste : public QListWidget {
    Q_OBJECT

public:
    explicit Auswahlliste(QWidget* parent);

signals:
    void zeileGeklickt(int zeile);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void meldenWennGewechselt(int vorher);
};
