// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/textformen.h"

#include "platform/klartext.h"


#include <iconv.h>

namespace {

constexpr uchar esc = 0x1b;
constexpr uchar csi = 0x9b;

// Bytes of a character set that the C library converts; nothing when one of
// them is not in the set.
std::optional<QString> perIconv(const char* zeichensatz, const QByteArray& bytes) {
    const iconv_t wandler = iconv_open("UTF-8", zeichensatz);
    if (wandler == iconv_t(-1))
        return std::nullopt;
    // No character of these sets takes more than four bytes of UTF-8 for a
    // byte of its own.
    QByteArray aus(bytes.size() * 4, Qt::Uninitialized);
    char* ein = const_cast<char*>(bytes.constData());
    size_t einRest = size_t(bytes.size());
    char* ziel = aus.data();
    size_t zielRest = size_t(aus.size());
    const size_t ergebnis = iconv(wandler, &ein, &einRest, &ziel, &zielRest);
    iconv_close(wandler);
    if (ergebnis == size_t(-1) || einRest != 0)
        return std::nullopt;
    aus.truncate(ziel - aus.constData());
    return QString::fromUtf8(aus);
}

// The right halves of the 96-character sets by their final byte (ESC - F),
// as the X libraries write them; null for ISO 8859-1, which needs no table.
bool satz96(char f, const char*& zeichensatz) {
    switch (f) {
    case 'A':
        zeichensatz = nullptr;
        return true;
    case 'B':
        zeichensatz = "ISO-8859-2";
        return true;
    case 'C':
        zeichensatz = "ISO-8859-3";
        return true;
    case 'D':
        zeichensatz = "ISO-8859-4";
        return true;
    case 'F':
        zeichensatz = "ISO-8859-7";
        return true;
    case 'G':
        zeichensatz = "ISO-8859-6";
        return true;
    case 'H':
        zeichensatz = "ISO-8859-8";
        return true;
    case 'L':
        zeichensatz = "ISO-8859-5";
        return true;
    case 'M':
        zeichensatz = "ISO-8859-9";
        return true;
    case 'T':
        zeichensatz = "TIS-620";
        return true;
    case 'V':
        zeichensatz = "ISO-8859-10";
        return true;
    case 'Y':
        zeichensatz = "ISO-8859-13";
        return true;
    case '_':
        zeichensatz = "ISO-8859-14";
        return true;
    case 'b':
        zeichensatz = "ISO-8859-15";
        return true;
    case 'f':
        zeichensatz = "ISO-8859-16";
        return true;
    default:
        return false;
    }
}

// The 94×94 sets (ESC $ ( F, ESC $ ) F): their characters with the high bit
// set in both bytes are the two-byte characters of the EUC of their language.
const char* satz94x94(char f) {
    switch (f) {
    case 'A':
        return "EUC-CN"; // GB 2312
    case 'B':
        return "EUC-JP"; // JIS X 0208
    case 'C':
        return "EUC-KR"; // KS C 5601
    default:
        return nullptr;
    }
}

// What a half of the code table stands for: null is ASCII on the left
// half and ISO 8859-1 on the right half.
struct Belegung {
    const char* zeichensatz = nullptr;
    bool doppelt = false;
};

class CompoundText {
public:
    explicit CompoundText(const QByteArray& daten) : daten_(daten) {}

    std::optional<QString> lesen() {
        while (i_ < daten_.size()) {
            const uchar b = uchar(daten_[i_]);
            bool weiter = true;
            if (b == esc)
                weiter = escape();
            else if (b == csi)
                weiter = richtung();
            else if (b >= 0x80 && b < 0xa0)
                weiter = false; // no other C1 control belongs in it
            else if (b < 0x21 || b == 0x7f)
                weiter = selbst(QChar(b)); // control characters and the space
            else
                weiter = zeichen(b);
            if (!weiter)
                return std::nullopt;
        }
        if (!abschliessen())
            return std::nullopt;
        return text_;
    }

private:
    uchar byte(qsizetype i) const { return uchar(daten_[i]); }

    // ESC, intermediate bytes (0x20 to 0x2F), the final byte (0x30 to 0x7E).
    bool escape() {
        qsizetype j = i_ + 1;
        while (j < daten_.size() && byte(j) >= 0x20 && byte(j) <= 0x2f)
            ++j;
        if (j >= daten_.size() || byte(j) < 0x30 || byte(j) > 0x7e)
            return false;
        const QByteArray zwischen = daten_.mid(i_ + 1, j - i_ - 1);
        const char f = daten_[j];
        i_ = j + 1;
        if (!abschliessen())
            return false;
        if (zwischen == "(") {
            // Of the 94-character sets only ASCII: the others are Japanese
            // variants that no program of today writes.
            if (f != 'B')
                return false;
            links_ = Belegung{};
            return true;
        }
        if (zwischen == "-") {
            const char* satz = nullptr;
            if (!satz96(f, satz))
                return false;
            rechts_ = Belegung{satz, false};
            return true;
        }
        if (zwischen == "$(" || zwischen == "$)") {
            const char* satz = satz94x94(f);
            if (!satz)
                return false;
            (zwischen == "$(" ? links_ : rechts_) = Belegung{satz, true};
            return true;
        }
        if (zwischen == "%" && f == 'G')
            return utf8Abschnitt();
        // The return from UTF-8 where no UTF-8 segment is open changes nothing.
        return zwischen == "%" && f == '@';
    }

    // Everything up to ESC % @ (or the end) is UTF-8.
    bool utf8Abschnitt() {
        const qsizetype ende = daten_.indexOf("\x1b%@", i_);
        const qsizetype bis = ende < 0 ? daten_.size() : ende;
        const std::optional<QString> abschnitt =
            alsUtf8(QByteArrayView(daten_).sliced(i_, bis - i_));
        if (!abschnitt)
            return false;
        text_ += *abschnitt;
        i_ = ende < 0 ? daten_.size() : ende + 3;
        return true;
    }

    // CSI 1 ], CSI 2 ], CSI ]: the writing direction, which plain text does
    // without. Any other control sequence is none of compound text's.
    bool richtung() {
        qsizetype j = i_ + 1;
        while (j < daten_.size() && byte(j) >= 0x30 && byte(j) <= 0x3f)
            ++j;
        if (j >= daten_.size() || daten_[j] != ']')
            return false;
        i_ = j + 1;
        return abschliessen();
    }

    bool selbst(QChar c) {
        ++i_;
        if (!abschliessen())
            return false;
        text_ += c;
        return true;
    }

    bool zeichen(uchar b) {
        const Belegung& belegung = b < 0x80 ? links_ : rechts_;
        if (!belegung.zeichensatz)
            return selbst(QChar(b)); // ASCII or ISO 8859-1: the byte is the character
        if (!belegung.doppelt) {
            ++i_;
            return sammeln(belegung.zeichensatz, char(b));
        }
        // Both bytes of a character in the same half.
        if (i_ + 1 >= daten_.size())
            return false;
        const uchar zweites = byte(i_ + 1);
        if ((zweites & 0x80) != (b & 0x80) || (zweites & 0x7f) < 0x21 || (zweites & 0x7f) == 0x7f)
            return false;
        i_ += 2;
        return sammeln(belegung.zeichensatz, char(b | 0x80)) &&
               sammeln(belegung.zeichensatz, char(zweites | 0x80));
    }

    // Bytes of one set are converted together, when the set changes.
    bool sammeln(const char* zeichensatz, char b) {
        if (!lauf_.isEmpty() && zeichensatz != laufSatz_ && !abschliessen())
            return false;
        laufSatz_ = zeichensatz;
        lauf_ += b;
        return true;
    }

    bool abschliessen() {
        if (lauf_.isEmpty())
            return true;
        const std::optional<QString> teil = perIconv(laufSatz_, lauf_);
        lauf_.clear();
        if (!teil)
            return false;
        text_ += *teil;
        return true;
    }

    const QByteArray& daten_;
    qsizetype i_ = 0;
    Belegung links_;
    Belegung rechts_;
    QString text_;
    QByteArray lauf_;
    const char* laufSatz_ = nullptr;
};

} // namespace

std::optional<QString> compoundTextLesen(const QByteArray& daten) {
    return CompoundText(daten).lesen();
}

std::optional<QString> textAusForm(const QByteArray& form, const QByteArray& daten) {
    if (form == "COMPOUND_TEXT")
        return compoundTextLesen(daten);
    return klartextAusForm(form, daten);
}
