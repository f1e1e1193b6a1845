// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Starts this process's program file anew with argumente (the program's name
// first) as a process of its own, the way a desktop starts a program: in a
// session of its own, so that the end of the caller's terminal or session
// does not reach it, and as a grandchild that is nobody's to wait for. It
// keeps the environment and the working directory; standard input and
// output are /dev/null, standard error too unless it is the journal or a
// file written to by appending (a terminal would get its messages long after
// the call, a pipe's reader would wait for the pipe's end while the program
// runs); every other descriptor is closed but weiterreichen (-1: none),
// which the new process has open under the same number. Returns once the
// program file runs in the new process; false, with a diagnostic, when it
// could not be started.
bool eigenstaendigStarten(const QStringList& argumente, int weiterreichen);

// Opens /dev/null on standard input, output and error where the starting
// process left them closed, so that no file of this process gets their
// numbers (a lock on number 1 would be standard output to a child).
void standardDeskriptorenBelegen();
