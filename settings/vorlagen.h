// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/linkstandards.h"

#include <QList>

// Ready-made link standards for the markup languages in common use, which the
// editor offers to fill a row with: the user need not know each syntax by
// heart. They use the placeholders of the markup generation only, and since a
// template cannot branch on whether a link text was given, each picks the form
// that reads well both with a text and with the address standing in for it.
// The two built-in standards close the list.
QList<LinkStandard> vorlagen();
