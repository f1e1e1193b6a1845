// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Windows program without a console of its own has no standard output when
// started from a console window: "--help", "--version", the answers of a
// command for the running instance and the diagnostics would vanish. Where
// standard output and error lead nowhere, they are joined to the console of
// the process that started the program, if it has one; a redirection or a
// pipe stays as it is. The diagnostics then go to standard error as well.
void konsoleAnbinden();
