#pragma once

#include <QFont>

// The main window's font: a condensed sans, so that every caption fits the
// small controls whole; 8 points scale with the screen's logical DPI.
QFont fensterSchrift();

// The dialogs' font: the same size in the regular width, which their controls,
// laid out in twips for an 8-point font, are made for.
QFont dialogSchrift();
