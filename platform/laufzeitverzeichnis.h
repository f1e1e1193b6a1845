// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's private runtime directory, which holds the instance lock and the
// socket through which later starts reach the running instance: Qt's runtime
// location when Qt accepts it (the user's own, 0700), else a 0700 folder
// beside the settings. Empty when neither can be had.
QString privatesLaufzeitverzeichnis();
