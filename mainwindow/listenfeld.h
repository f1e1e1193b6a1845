// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QLineEdit>

// An editable combo box whose list the user picks from, and whose text the
// program sets. It tells a real choice from the list (mouse or keyboard in the
// open list, arrow keys in the closed box) apart from the activations that
// QComboBox also raises when editing ends on a text that happens to be in the
// list. It never completes typed text from the list, never adds typed text to
// it, and ignores the mouse wheel, so that a stray scroll cannot replace an
// address.
class Listenfeld : public QComboBox {
    Q_OBJECT

public:
    explicit Listenfeld(QWidget* parent = nullptr);

    // The input holds at most this many characters; longer text is cut.
    static constexpr int hoechstLaenge = 32767;

    // Changes the list by aendern() without touching the edit text and without
    // raising editTextChanged.
    template <typename F> void listeAendern(F aendern) {
        const QSignalBlocker sperre(this);
        const QString text = currentText();
        const int caret = lineEdit()->cursorPosition();
        aendern();
        // The current entry follows the text, so that the arrow keys move on
        // from where the text stands in the list.
        setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        if (currentText() != text)
            setEditText(text);
        lineEdit()->setCursorPosition(caret);
    }

    void showPopup() override;

signals:
    // The user chose an entry from the list; the edit text already shows it.
    void ausListeGewaehlt();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    bool nutzerWaehlt_ = false;
    bool listeBeobachtet_ = false;
};
