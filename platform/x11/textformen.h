// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The forms in which X11 programs offer plain text on the clipboard, by the
// names of their atoms, in the order the program asks for them: UTF-8 first,
// the MIME spellings that Wayland programs' text arrives in through XWayland,
// then the older forms of the ICCCM. For TEXT the owner answers in a form of
// its choice.
inline constexpr std::array<const char*, 7> x11Textformen = {
    "UTF8_STRING",
    "text/plain;charset=utf-8",
    "text/plain;charset=UTF-8",
    "text/plain",
    "STRING",
    "TEXT",
    "COMPOUND_TEXT",
};

// The text of data that an owner handed over with the type form (the type of
// its answer, which for a request of TEXT names the form it chose): the plain
// text forms as klartextAusForm reads them, and COMPOUND_TEXT. Nothing when
// form is no text form or the data cannot be decoded.
std::optional<QString> textAusForm(const QByteArray& form, const QByteArray& daten);

// COMPOUND_TEXT, the ISO 2022 text of X11: ASCII on the left half and
// ISO 8859-1 on the right half at the start, the right halves of the other
// ISO 8859 sets (ESC - F), the 94×94 sets of Chinese, Japanese and Korean
// (ESC $ ( F, ESC $ ) F), UTF-8 segments (ESC % G ... ESC % @) and marks of
// writing direction, which are dropped. Nothing for any other sequence or
// a byte that its set does not hold.
std::optional<QString> compoundTextLesen(const QByteArray& daten);
