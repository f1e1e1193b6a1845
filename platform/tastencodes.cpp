// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tastencodes.h"

#include <QtCore/qnamespace.h>

#include <array>

namespace {

struct Taste {
    qint32 virtuell;
    quint32 keysym;
    int qtTaste; // Qt::Key; 0 where Qt reports the key under another code
};

// Letters, digits and the F keys are ranges; these are the rest. The keypad's
// digits and operators have no Qt key of their own (Qt reports the main
// keyboard's key with the keypad modifier).
//
// The punctuation keys (186 to 226) carry on Windows whatever character the
// layout puts there, so one code stands for a key of the US layout and for
// one of the German layout: ö is 192 as ` is. The US keysym comes first, the
// German one second; which of them a keyboard map carries unshifted decides
// the key to grab (keysymAufTastatur). No keysym belongs to two codes.
constexpr std::array<Taste, 62> tabelle{{
    {8, 0xff08, Qt::Key_Backspace}, // BackSpace
    {9, 0xff09, Qt::Key_Tab},       // Tab
    {12, 0xff0b, Qt::Key_Clear},    // Clear
    {13, 0xff0d, Qt::Key_Return},   // Return
    {16, 0xffe1, Qt::Key_Shift},    // Shift_L
    {17, 0xffe3, Qt::Key_Control},  // Control_L
    {18, 0xffe9, Qt::Key_Alt},      // Alt_L
    {19, 0xff13, Qt::Key_Pause},    // Pause
    {20, 0xffe5, Qt::Key_CapsLock}, // Caps_Lock
    {27, 0xff1b, Qt::Key_Escape},   // Escape
    {32, 0x0020, Qt::Key_Space},    // space
    {33, 0xff55, Qt::Key_PageUp},   // Prior
    {34, 0xff56, Qt::Key_PageDown}, // Next
    {35, 0xff57, Qt::Key_End},      // End
    {36, 0xff50, Qt::Key_Home},     // Home
    {37, 0xff51, Qt::Key_Left},     // Left
    {38, 0xff52, Qt::Key_Up},       // Up
    {39, 0xff53, Qt::Key_Right},    // Right
    {40, 0xff54, Qt::Key_Down},     // Down
    {44, 0xff61, Qt::Key_Print},    // Print
    {45, 0xff63, Qt::Key_Insert},   // Insert
    {46, 0xffff, Qt::Key_Delete},   // Delete
    {91, 0xffeb, Qt::Key_Super_L},  // Super_L
    {92, 0xffec, Qt::Key_Super_R},  // Super_R
    {93, 0xff67, Qt::Key_Menu},     // Menu
    {96, 0xffb0, 0},                // KP_0 ... KP_9
    {97, 0xffb1, 0},
    {98, 0xffb2, 0},
    {99, 0xffb3, 0},
    {100, 0xffb4, 0},
    {101, 0xffb5, 0},
    {102, 0xffb6, 0},
    {103, 0xffb7, 0},
    {104, 0xffb8, 0},
    {105, 0xffb9, 0},
    {106, 0xffaa, 0},                       // KP_Multiply
    {107, 0xffab, 0},                       // KP_Add
    {109, 0xffad, 0},                       // KP_Subtract
    {110, 0xffae, 0},                       // KP_Decimal
    {111, 0xffaf, 0},                       // KP_Divide
    {144, 0xff7f, Qt::Key_NumLock},         // Num_Lock
    {145, 0xff14, Qt::Key_ScrollLock},      // Scroll_Lock
    {186, 0x003b, Qt::Key_Semicolon},       // semicolon
    {186, 0x00fc, Qt::Key_Udiaeresis},      // udiaeresis
    {187, 0x003d, Qt::Key_Equal},           // equal
    {187, 0x002b, Qt::Key_Plus},            // plus
    {188, 0x002c, Qt::Key_Comma},           // comma
    {189, 0x002d, Qt::Key_Minus},           // minus
    {190, 0x002e, Qt::Key_Period},          // period
    {191, 0x002f, Qt::Key_Slash},           // slash
    {191, 0x0023, Qt::Key_NumberSign},      // numbersign
    {192, 0x0060, Qt::Key_QuoteLeft},       // grave
    {192, 0x00f6, Qt::Key_Odiaeresis},      // odiaeresis
    {219, 0x005b, Qt::Key_BracketLeft},     // bracketleft
    {219, 0x00df, Qt::Key_ssharp},          // ssharp
    {220, 0x005c, Qt::Key_Backslash},       // backslash
    {220, 0xfe52, Qt::Key_Dead_Circumflex}, // dead_circumflex
    {221, 0x005d, Qt::Key_BracketRight},    // bracketright
    {221, 0xfe51, Qt::Key_Dead_Acute},      // dead_acute
    {222, 0x0027, Qt::Key_Apostrophe},      // apostrophe
    {222, 0x00e4, Qt::Key_Adiaeresis},      // adiaeresis
    {226, 0x003c, Qt::Key_Less},            // less (the extra key left of Z/Y)
}};

// Latin-1 capitals (with Caps Lock on) name the key of their small letter.
constexpr quint32 kleinerBuchstabe(quint32 k) {
    const bool grossLatin1 = k >= 0x00c0 && k <= 0x00de && k != 0x00d7;
    return grossLatin1 ? k + 0x20 : k;
}

} // namespace

QList<quint32> keysymsAusVirtuellemCode(qint32 v) {
    if (v >= 'A' && v <= 'Z')
        return {quint32(v - 'A' + 'a')}; // the keysym of the unshifted key
    if (v >= '0' && v <= '9')
        return {quint32(v)};
    if (v >= virtuellF1 && v <= virtuellF1 + 23)
        return {0xffbe + quint32(v - virtuellF1)}; // F1 ... F24
    QList<quint32> keysyms;
    for (const Taste& t : tabelle) {
        if (t.virtuell == v)
            keysyms.append(t.keysym);
    }
    return keysyms;
}

quint32 keysymAusVirtuellemCode(qint32 v) {
    const QList<quint32> keysyms = keysymsAusVirtuellemCode(v);
    return keysyms.isEmpty() ? 0 : keysyms.first();
}

quint32 keysymAufTastatur(qint32 v, const std::function<bool(quint32, bool)>& aufTaste) {
    const QList<quint32> keysyms = keysymsAusVirtuellemCode(v);
    for (quint32 k : keysyms) {
        if (aufTaste(k, true))
            return k;
    }
    for (quint32 k : keysyms) {
        if (aufTaste(k, false))
            return k;
    }
    return 0;
}

qint32 virtuellerCodeAusKeysym(quint32 k) {
    k = kleinerBuchstabe(k);
    if (k >= 'a' && k <= 'z')
        return qint32(k - 'a' + 'A');
    if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9'))
        return qint32(k);
    if (k >= 0xffbe && k <= 0xffbe + 23)
        return qint32(k - 0xffbe) + virtuellF1;
    switch (k) {
    case 0xffe2: // Shift_R
        return 16;
    case 0xffe4: // Control_R
        return 17;
    case 0xffea: // Alt_R
    case 0xfe03: // ISO_Level3_Shift (AltGr)
        return 18;
    case 0xff8d: // KP_Enter
        return 13;
    default:
        break;
    }
    for (const Taste& t : tabelle) {
        if (t.keysym == k)
            return t.virtuell;
    }
    return 0;
}

qint32 virtuellerCodeAusNativerTaste(quint32 nativ) {
#ifdef Q_OS_WIN
    // Codes 1 to 254; the rest are no keys.
    return nativ < 255 ? qint32(nativ) : 0;
#else
    return virtuellerCodeAusKeysym(nativ);
#endif
}

qint32 virtuellerCodeAusQtTaste(int qtTaste) {
    if ((qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z) ||
        (qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9))
        return qint32(qtTaste); // Qt uses the same codes as Windows here
    if (qtTaste >= Qt::Key_F1 && qtTaste <= Qt::Key_F24)
        return qint32(qtTaste - Qt::Key_F1) + virtuellF1;
    switch (qtTaste) {
    case Qt::Key_Enter: // the keypad's
        return 13;
    case Qt::Key_Backtab: // Tab with Shift
        return 9;
    case Qt::Key_AltGr:
        return 18;
    case Qt::Key_Meta: // Super as some platforms report it
        return 91;
    default:
        break;
    }
    if (qtTaste == 0)
        return 0;
    for (const Taste& t : tabelle) {
        if (t.qtTaste == qtTaste)
            return t.virtuell;
    }
    return 0;
}
