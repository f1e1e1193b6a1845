// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The texts of the help box and the About box, lines joined by CR LF.
QString hilfeTitel();
QString hilfeText();
QString infoTitel();
QString infoText();
