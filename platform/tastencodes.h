#pragma once

#include <QtGlobal>

// Windows virtual-key codes, as the settings store a hotkey, and X11 keysyms:
// one table serves both directions. 0 means no such key.
quint32 keysymAusVirtuellemCode(qint32 virtuellerCode);
qint32 virtuellerCodeAusKeysym(quint32 keysym);
