// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// An ordered list of texts used at positions 1 to n. Position 0 always exists,
// holds the empty text and is never read; n = 0 is the empty list.
class TextList {
public:
    TextList() : eintraege_{QString()} {}

    // The upper bound n: the highest used position.
    qint32 n() const { return static_cast<qint32>(eintraege_.size()) - 1; }
    bool leer() const { return n() < 1; }

    // Position 0 to n; position 0 is the empty text.
    const QString& operator[](qint32 position) const { return eintraege_.at(position); }

    // Back to the empty list (only position 0 remains).
    void leeren() { eintraege_ = QStringList{QString()}; }

    // The entries at positions 1 to n, for callers that want a plain list.
    QStringList eintraege() const { return eintraege_.mid(1); }

    friend bool operator==(const TextList&, const TextList&) = default;

private:
    friend void anhaengen(TextList& liste, const QString& eintrag);
    QStringList eintraege_;
};

// The lines joined by CR LF, the line break of every message text.
QString zeilenText(const QStringList& zeilen);

// "Wahr" for any true (non-zero) value, "Falsch" for false.
QString wahrFalsch(bool wert);

// Trims spaces (only U+0020, not tabs or line breaks) at both ends.
QString ohneRandLeerzeichen(const QString& text);

// Whether c is what a copied line brings along at its edges without being
// part of it: white space of every kind (spaces of every width, the
// no-break space U+00A0 among them, tabs, line breaks), the zero-width space,
// the byte order mark and control characters.
bool istRandLeerraum(QChar c);

// text without any of that at both ends: how every address that comes in, by
// typing, pasting, from the clipboard or by a drop, is trimmed.
QString ohneRandLeerraum(const QString& text);

// Whether text holds a line break, a tab or another control character: a
// line broken by a mail program, or two lines of a table, never one address.
bool hatZeilenumbruch(const QString& text);

// Splits text at every occurrence of trenner into liste (which is reset first).
// An empty trenner becomes ";" and the caller's variable keeps it. Empty pieces
// are appended only when leereBehalten is set.
void zerlegen(const QString& text, TextList& liste, QString& trenner, bool leereBehalten);

// Convenience for callers that have no separator variable of their own.
TextList zerlegt(const QString& text, bool leereBehalten);

// True when the lower-cased tail of text equals one entry exactly as stored.
bool endetMitEinem(const TextList& endungen, const QString& text);

// True when the head of text equals one entry, both sides lower-cased.
bool beginntMitEinem(const TextList& anfaenge, const QString& text);

// Replaces every occurrence of such by ersatz, left to right; inserted text is
// never scanned again.
QString ersetzen(const QString& text, const QString& such, const QString& ersatz);

// ersetzen, unless the result would be longer than grenze characters: then text
// is left as it is and the result is false.
bool ersetzenBegrenzt(QString& text, const QString& such, const QString& ersatz, qsizetype grenze);

// Appends one entry (also an empty one) at position n + 1.
void anhaengen(TextList& liste, const QString& eintrag);

// The first position 1..n holding exactly eintrag, or -1.
qint32 positionIn(const TextList& liste, const QString& eintrag);
