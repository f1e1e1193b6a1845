// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/klartext.h"

#include <QStringDecoder>

std::optional<QString> alsUtf8(QByteArrayView bytes) {
    // ConvertInitialBom drops a leading byte order mark instead of keeping it as U+FEFF. The whole
    // view is decoded in one call, so hasError covers every byte.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> klartextAusForm(const QByteArray& form, const QByteArray& daten) {
    // Only the whole lowered form is compared, so "TEXT/PLAIN;CHARSET=UTF-8" matches as well.
    if (form == "UTF8_STRING" || form.toLower() == "text/plain;charset=utf-8")
        return QString::fromUtf8(daten);
    if (form == "STRING")
        return QString::fromLatin1(daten);
    // For example, a lone byte E9 is not valid UTF-8, so it falls back to Latin-1 and gives é.
    if (form == "text/plain" || form == "TEXT") {
        if (std::optional<QString> text = alsUtf8(daten))
            return text;
        return QString::fromLatin1(daten);
    }
    return std::nullopt;
}
