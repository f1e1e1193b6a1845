// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/befehlskanal.h"

Befehlsaustausch anfrageAustauschen(const QByteArray& anfrage, QDeadlineTimer frist,
                                    bool bisZumEnde, QDeadlineTimer endeFrist,
                                    const Uebertragung& uebertragen) {
    using E = Befehlsaustausch::Ergebnis;
    Befehlsaustausch a;
    a.ergebnis = E::KeineAntwort;
    QByteArray zeile = anfrage + '\n';
    // This loops because one write may move only part of the line. A -2 leaves KeineAntwort, and
    // any other negative result means Abgewiesen.
    for (qsizetype gesendet = 0; gesendet < zeile.size();) {
        const qint64 n = uebertragen(true, zeile.data() + gesendet, zeile.size() - gesendet, frist);
        if (n == -2)
            return a;
        if (n < 0) {
            a.ergebnis = E::Abgewiesen;
            return a;
        }
        gesendet += n;
    }

    QByteArray gelesen;
    char puffer[256];
    for (;;) {
        const qint64 n = uebertragen(false, puffer, sizeof puffer, frist);
        if (n == -2)
            return a;
        // Zero counts like a broken connection here, because the answer line never came.
        if (n <= 0) {
            a.ergebnis = E::Abgewiesen;
            return a;
        }
        gelesen.append(puffer, n);
        // Bytes after the first break are dropped, and the answer may arrive over several reads.
        const qsizetype ende = gelesen.indexOf('\n');
        if (ende >= 0) {
            a.ergebnis = E::Beantwortet;
            a.antwort = gelesen.left(ende);
            break;
        }
        // This is reached only while no break has been seen, so a buffer over 1024 bytes ends the
        // exchange.
        if (gelesen.size() > 1024) {
            a.ergebnis = E::Abgewiesen;
            return a;
        }
    }
    // An instance that ends its process closes its end only then.
    while (bisZumEnde && uebertragen(false, puffer, sizeof puffer, endeFrist) > 0) {
    }
    // The wait for the close does not change a, so the answer stands even if endeFrist passes.
    return a;
}

Anfragezeile::Stand Anfragezeile::anhaengen(const char* daten, qsizetype laenge) {
    puffer_.append(daten, laenge);
    // A break anywhere counts, even when the buffer is already over hoechstens bytes.
    if (puffer_.contains('\n'))
        return Stand::Vollstaendig;
    return puffer_.size() > hoechstens ? Stand::Zulang : Stand::Unvollstaendig;
}

QByteArray Anfragezeile::zeile() const {
    // This cuts at the first break and trims blanks, so "ab \r\n" gives "ab".
    return puffer_.left(puffer_.indexOf('\n')).trimmed();
}
