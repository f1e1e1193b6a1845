// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The windows' font: a condensed sans, so that every caption fits the
// controls, laid out in twips for an 8-point font, whole; 8 points scale with
// the screen's logical DPI.
QFont fensterSchrift();
