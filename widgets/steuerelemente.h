// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

// A blue label that is clicked like a button: by a left button released over
// it. The dialogs' "?" that opens a help box. Tab reaches it and Space or
// Return clicks it; a screen reader sees a button it can press. On a dark
// background its blue turns lighter until it reads, also when the palette
// changes while it is shown.
class Klicklabel : public QLabel {
    Q_OBJECT

public:
    Klicklabel(const QString& text, QWidget* parent);

    // What a screen reader is told it is: a button (by default), or a link
    // when a click opens a web page or a mail.
    enum class Art { Knopf, Verweis };
    Art art() const { return art_; }
    void setArt(Art art) { art_ = art; }

    // The click, whoever asks for it (the keyboard, a screen reader).
    void klicken() { emit geklickt(); }

signals:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void farbeAnpassen();

    Art art_ = Art::Knopf;
};

// A label that looks like a link: a Klicklabel, underlined, in the classic
// dialog font; a screen reader sees a link unless told otherwise.
class Verweislabel : public Klicklabel {
    Q_OBJECT

public:
    Verweislabel(const QString& text, QWidget* parent);
};

// A list box whose rows are commands: every click on a row counts, also on
// the row already selected. By the keyboard the arrow keys (and typing a
// row's beginning) only walk through the rows; Space or Return chooses the
// current one. Neither the focus arriving nor selections made by the
// program choose anything.
class Auswahlliste : public QListWidget {
    Q_OBJECT

public:
    explicit Auswahlliste(QWidget* parent);

signals:
    void zeileGeklickt(int zeile);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A drop-down list that the mouse wheel changes only while it has the focus:
// a wheel step meant for something else, over the closed box, changes
// nothing. Clicking or tabbing into it gives it the focus, the wheel never.
class Klappliste : public QComboBox {
    Q_OBJECT

public:
    explicit Klappliste(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// The box that shows the hotkey and, while capturing, takes a combination. No
// input method composes what is typed into it, so a dead key (´ or ^ on a
// German keyboard) reaches it as a key like any other instead of waiting for
// the letter to put its accent on.
class Tastenfeld : public QLineEdit {
    Q_OBJECT

public:
    explicit Tastenfeld(QWidget* parent) : QLineEdit(parent) {}

    QVariant inputMethodQuery(Qt::InputMethodQuery abfrage) const override;
};
