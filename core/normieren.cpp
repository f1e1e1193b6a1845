// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/normieren.h"

namespace {

bool istEmailAdresse(const QString& getrimmt) {
    if (getrimmt.contains(u' ') || getrimmt.contains(u'/'))
        return false;
    if (getrimmt.left(7).toLower() == QStringLiteral("mailto:"))
        return false;
    // An "@" in the first position is not looked at.
    const qsizetype at = getrimmt.indexOf(u'@', 1);
    if (at < 0 || getrimmt.indexOf(u'@', at + 1) >= 0)
        return false;
    // At least one character between the "@" and the dot.
    const qsizetype punkt = getrimmt.indexOf(u'.', at + 2);
    if (punkt < 0)
        return false;
    // More than one character behind the dot.
    return getrimmt.size() - (punkt + 1) >= 2;
}

} // namespace

QString normieren(const QString& link, const Erkennungsregeln& regeln) {
    // Whatever the rules, a text broken by a line break or a tab is no address:
    // joined up, it could as well be two addresses, or one and the next line
    // of a mail, and the markup would link to neither.
    if (hatZeilenumbruch(link))
        return QString();

    QString ergebnis = link;

    if (regeln.emailerkennung) {
        const QString getrimmt = ohneRandLeerzeichen(link);
        if (istEmailAdresse(getrimmt))
            return QStringLiteral("mailto:") + getrimmt;
    }

    if (regeln.iLinkerkennung) {
        const QString kopf = link.left(3).toUpper();
        if (kopf == QStringLiteral("WWW"))
            ergebnis = QStringLiteral("http://") + link;
        else if (kopf == QStringLiteral("WW."))
            ergebnis = QStringLiteral("http://w") + link;

        bool erzwungen = false;
        if (ergebnis.endsWith(u'§')) {
            ergebnis.chop(1);
            erzwungen = true;
        }
        if (ergebnis.endsWith(u'$')) {
            ergebnis.chop(1);
            erzwungen = true;
        }
        if (!erzwungen && !beginntMitEinem(regeln.urlanfaengeListe, ergebnis))
            ergebnis.clear();
    }
    return ergebnis;
}
