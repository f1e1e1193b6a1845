// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/hotkey.h"

#include "platform/globalerhotkey.h"
#include "platform/tastencodes.h"

// Each set modifier flag adds " NAME +" in the fixed order ALT, STRG, SHIFT, then the key adds "
// key", and trimmed() drops the leading space: Alt with virtuellF1+7 gives " ALT + F8" and returns
// "ALT + F8".
QString hotkeyName(qint32 modifikator, qint32 keycode) {
    QString text;
    if (modifikator & modifikatorAlt)
        text += QStringLiteral(" ALT +");
    if (modifikator & modifikatorStrg)
        text += QStringLiteral(" STRG +");
    if (modifikator & modifikatorShift)
        text += QStringLiteral(" SHIFT +");

    // Codes 65 to 90 and 48 to 57 are the ASCII codes of A to Z and 0 to 9, so the key is shown as
    // that character itself.
    if ((keycode >= 65 && keycode <= 90) || (keycode >= 48 && keycode <= 57)) {
        text += u' ' + QChar(char16_t(keycode));
    } else if (keycode >= virtuellF1 && keycode <= virtuellF1 + 11) {
        text += QStringLiteral(" F") + QString::number(keycode - virtuellF1 + 1);
    } else {
        switch (keycode) {
        case 8:
            text += QStringLiteral(" Backspace");
            break;
        case 13:
            text += QStringLiteral(" ENTER");
            break;
        case 32:
            text += QStringLiteral(" SPACE");
            break;
        case 9:
            text += QStringLiteral(" TAB");
            break;
        case 145:
            text += QStringLiteral(" ROLLEN");
            break;
        case 46:
            text += QStringLiteral(" DEL");
            break;
        case 45:
            text += QStringLiteral(" INSERT");
            break;
        case 36:
            text += QStringLiteral(" HOME");
            break;
        case 35:
            text += QStringLiteral(" END");
            break;
        case 33:
            text += QStringLiteral(" PAGEUP");
            break;
        case 34:
            text += QStringLiteral(" PAGEDOWN");
            break;
        case 37:
            text += QStringLiteral(" LINKS");
            break;
        case 39:
            text += QStringLiteral(" RECHTS");
            break;
        case 38:
            text += QStringLiteral(" OBEN");
            break;
        case 40:
            text += QStringLiteral(" UNTEN");
            break;
        // Any code not named above shows as its number in parentheses, so 20 with STRG gives "STRG
        // + (20)".
        default:
            text += QStringLiteral(" (") + QString::number(keycode) + u')';
            break;
        }
    }
    return text.trimmed();
}

void Hotkey::hotkeyRegistrieren(qint32 modifikator, qint32 taste,
                                std::function<void()> ausgeloest) {
    // Releasing first keeps at most one combination held by the backend; registriert_ becomes true
    // even when the backend refuses, and only wirksam_ records that refusal.
    hotkeyFreigeben();
    wirksam_ = backend_.registrieren(taste, modifikator, std::move(ausgeloest));
    registriert_ = true;
}

void Hotkey::hotkeyFreigeben() {
    if (!registriert_)
        return;
    // Both flags are reset, so wirksam() never reports a key that is no longer registered.
    backend_.freigeben();
    registriert_ = false;
    wirksam_ = false;
}
