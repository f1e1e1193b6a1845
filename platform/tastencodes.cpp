#include "platform/tastencodes.h"

#include <array>

namespace {

struct Taste {
    qint32 virtuell;
    quint32 keysym;
};

// Letters, digits and the F keys are ranges; these are the rest.
constexpr std::array<Taste, 52> tabelle{{
    {8, 0xff08},  // BackSpace
    {9, 0xff09},  // Tab
    {12, 0xff0b}, // Clear
    {13, 0xff0d}, // Return
    {16, 0xffe1}, // Shift_L
    {17, 0xffe3}, // Control_L
    {18, 0xffe9}, // Alt_L
    {19, 0xff13}, // Pause
    {20, 0xffe5}, // Caps_Lock
    {27, 0xff1b}, // Escape
    {32, 0x0020}, // space
    {33, 0xff55}, // Prior
    {34, 0xff56}, // Next
    {35, 0xff57}, // End
    {36, 0xff50}, // Home
    {37, 0xff51}, // Left
    {38, 0xff52}, // Up
    {39, 0xff53}, // Right
    {40, 0xff54}, // Down
    {44, 0xff61}, // Print
    {45, 0xff63}, // Insert
    {46, 0xffff}, // Delete
    {91, 0xffeb}, // Super_L
    {92, 0xffec}, // Super_R
    {93, 0xff67}, // Menu
    {96, 0xffb0}, // KP_0 ... KP_9
    {97, 0xffb1},  {98, 0xffb2},  {99, 0xffb3},  {100, 0xffb4}, {101, 0xffb5},
    {102, 0xffb6}, {103, 0xffb7}, {104, 0xffb8}, {105, 0xffb9}, {106, 0xffaa}, // KP_Multiply
    {107, 0xffab},                                                             // KP_Add
    {109, 0xffad},                                                             // KP_Subtract
    {110, 0xffae},                                                             // KP_Decimal
    {111, 0xffaf},                                                             // KP_Divide
    {144, 0xff7f},                                                             // Num_Lock
    {145, 0xff14},                                                             // Scroll_Lock
    {186, 0x003b},                                                             // semicolon
    {187, 0x003d},                                                             // equal
    {188, 0x002c},                                                             // comma
    {189, 0x002d},                                                             // minus
    {190, 0x002e},                                                             // period
    {191, 0x002f},                                                             // slash
    {192, 0x0060},                                                             // grave
    {219, 0x005b},                                                             // bracketleft
    {220, 0x005c},                                                             // backslash
    {221, 0x005d},                                                             // bracketright
}};

} // namespace

quint32 keysymAusVirtuellemCode(qint32 v) {
    if (v >= 'A' && v <= 'Z')
        return quint32(v - 'A' + 'a'); // the keysym of the unshifted key
    if (v >= '0' && v <= '9')
        return quint32(v);
    if (v >= 112 && v <= 135)
        return 0xffbe + quint32(v - 112); // F1 ... F24
    for (const Taste& t : tabelle) {
        if (t.virtuell == v)
            return t.keysym;
    }
    if (v == 222)
        return 0x0027; // apostrophe
    return 0;
}

qint32 virtuellerCodeAusKeysym(quint32 k) {
    if (k >= 'a' && k <= 'z')
        return qint32(k - 'a' + 'A');
    if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9'))
        return qint32(k);
    if (k >= 0xffbe && k <= 0xffbe + 23)
        return qint32(k - 0xffbe) + 112;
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
    case 0x0027:
        return 222;
    default:
        break;
    }
    for (const Taste& t : tabelle) {
        if (t.keysym == k)
            return t.virtuell;
    }
    return 0;
}
