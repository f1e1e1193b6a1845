// SPDX-License-Identifier: GPL-3.0-or-later
// The forms of text that other programs put on the X11 clipboard, above all
// COMPOUND_TEXT, decoded from arbitrary bytes: nothing crashes, and what the
// forms promise holds.

#include "fuzzeingabe.h"
#include "platform/x11/textformen.h"

namespace {

bool hatByte(const QByteArray& bytes, uchar von, uchar bis) {
    return std::any_of(bytes.cbegin(), bytes.cend(),
                       [&](char b) { return uchar(b) >= von && uchar(b) <= bis; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    FuzzedDataProvider quelle(daten, groesse);
    const std::size_t auswahl = quelle.ConsumeIntegralInRange<std::size_t>(0, x11Textformen.size());
    const std::string roh = quelle.ConsumeRemainingBytesAsString();
    const QByteArray bytes(roh.data(), qsizetype(roh.size()));
    const QString latin1 = QString::fromLatin1(bytes);

    // Any bytes in any form, and in one that is no text.
    const QByteArray form = auswahl < x11Textformen.size() ? x11Textformen[auswahl] : "text/html";
    const std::optional<QString> text = textAusForm(form, bytes);
    if (form == "UTF8_STRING" || form.startsWith("text/plain;charset="))
        PRUEFEN(text == QString::fromUtf8(bytes), {"form", QString::fromLatin1(form)},
                {"bytes", latin1});
    else if (form == "STRING")
        PRUEFEN(text == latin1, {"bytes", latin1});
    else if (form == "text/html")
        PRUEFEN(!text, {"bytes", latin1});
    else if (form != "COMPOUND_TEXT")
        PRUEFEN(text, {"form", QString::fromLatin1(form)}, {"bytes", latin1});

    // Without ESC and C1 controls, compound text is ASCII and ISO 8859-1.
    const std::optional<QString> compound = compoundTextLesen(bytes);
    if (!bytes.contains('\x1b') && !hatByte(bytes, 0x80, 0x9f))
        PRUEFEN(compound == latin1, {"bytes", latin1});

    // UTF-8 in a UTF-8 segment comes back as it is.
    const QString utf8 = QString::fromUtf8(bytes);
    if (!bytes.contains('\x1b') && utf8.toUtf8() == bytes) {
        const std::optional<QString> segment =
            compoundTextLesen(QByteArray("\x1b%G") + bytes + QByteArray("\x1b%@"));
        PRUEFEN(segment == utf8, {"bytes", latin1});
    }
    return 0;
}
