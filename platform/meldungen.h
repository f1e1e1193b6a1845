// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The one gate for message boxes, the input box and opening links: every box
// the program shows goes through it, so that tests can script the answers.
class Meldungen {
public:
    enum class Symbol { Information, Frage, Ausruf };
    enum class Knoepfe { Ok, JaNein };
    enum class Antwort { Ok, Ja, Nein };

    virtual ~Meldungen() = default;

    // A modal box; returns the button pressed (closing it counts as the
    // default button of a Yes/No box).
    virtual Antwort zeigen(QWidget* eltern, const QString& titel, const QString& text,
                           Symbol symbol, Knoepfe knoepfe, Antwort standard) = 0;

    // A modal input box; the empty text when cancelled.
    virtual QString eingabe(QWidget* eltern, const QString& aufforderung, const QString& titel,
                            const QString& vorgabe) = 0;

    // Opens a web or mail address with the desktop's default program.
    virtual void oeffnen(const QString& ziel) = 0;

    // Shorthand for a box with only an OK button.
    void hinweis(QWidget* eltern, const QString& titel, const QString& text, Symbol symbol) {
        zeigen(eltern, titel, text, symbol, Knoepfe::Ok, Antwort::Ok);
    }
};
