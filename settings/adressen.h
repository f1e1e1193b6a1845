// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The project's own web server and contact address.
namespace Adressen {
inline const QString webserver = QStringLiteral("http://www.tarvo.example.org");
inline const QString kontakt = QStringLiteral("linkgenerator@tarvo.example.org");
} // namespace Adressen
