// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Plain text as the clipboards of X11 and Wayland hand it over, by the name of
// its form: UTF-8 for UTF8_STRING and text/plain;charset=utf-8 (in either
// letter case), ISO 8859-1 for STRING, UTF-8 where it is valid and ISO 8859-1
// otherwise for text/plain and TEXT, which name no character set. Nothing for
// any other form.
std::optional<QString> klartextAusForm(const QByteArray& form, const QByteArray& daten);

// UTF-8 strictly: nothing for a byte sequence that is not UTF-8.
std::optional<QString> alsUtf8(QByteArrayView bytes);
