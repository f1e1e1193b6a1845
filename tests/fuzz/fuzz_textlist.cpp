// SPDX-License-Identifier: GPL-3.0-or-later
// The text list helpers: zerlegen, ersetzen, ersetzenBegrenzt, the list
// searches and the trimming of what comes in, each against the plain implementation and against the
// properties that the settings and the markup generation rely on.

#include "core/textlist.h"
#include "fuzzeingabe.h"
#include "referenz.h"

#include <algorithm>

namespace {

// The quadratic literal replacement is only affordable for small cases.
bool woertlichBezahlbar(const QString& text, const QString& such, const QString& ersatz) {
    if (such.isEmpty())
        return true;
    const qsizetype treffer = text.size() / such.size() + 1;
    return treffer * (text.size() + treffer * ersatz.size()) < 4'000'000;
}

// The hits that a replacement of such in text takes, found on the original text
// alone: leftmost first, the next one searched behind the previous hit.
std::vector<qsizetype> trefferImOriginal(const QString& text, const QString& such) {
    std::vector<qsizetype> treffer;
    if (such.isEmpty())
        return treffer;
    for (qsizetype p = text.indexOf(such); p >= 0; p = text.indexOf(such, p + such.size()))
        treffer.push_back(p);
    return treffer;
}

void ersetzenPruefen(const QString& text, const QString& such, const QString& ersatz) {
    const QString ergebnis = ersetzen(text, such, ersatz);

    if (such.isEmpty() || such == ersatz) {
        PRUEFEN(ergebnis == text, {"text", text}, {"such", such}, {"ersatz", ersatz});
        return;
    }

    // Same result as the literal rule: rescan behind the inserted text.
    if (woertlichBezahlbar(text, such, ersatz)) {
        const referenz::Ersetzung w = referenz::ersetzenWoertlich(text, such, ersatz);
        PRUEFEN(ergebnis == w.text, {"text", text}, {"such", such}, {"ersatz", ersatz},
                {"ergebnis", ergebnis}, {"woertlich", w.text});
    }
    const referenz::Ersetzung schnell = referenz::ersetzen(text, such, ersatz);
    PRUEFEN(ergebnis == schnell.text, {"text", text}, {"such", such}, {"ersatz", ersatz});

    // Rebuild the expected layout from the hits in the original: copied pieces
    // of the original alternate with the replacement.
    const std::vector<qsizetype> treffer = trefferImOriginal(text, such);
    const qsizetype delta = ersatz.size() - such.size();
    PRUEFEN(ergebnis.size() == text.size() + qsizetype(treffer.size()) * delta, {"text", text},
            {"such", such}, {"ersatz", ersatz});
    std::vector<std::pair<qsizetype, qsizetype>> eingefuegt;
    qsizetype imOriginal = 0;
    for (std::size_t k = 0; k < treffer.size(); ++k) {
        const qsizetype anfang = treffer[k] + qsizetype(k) * delta;
        const qsizetype vorher = treffer[k] - imOriginal;
        PRUEFEN(QStringView(ergebnis).mid(anfang - vorher, vorher) ==
                    QStringView(text).mid(imOriginal, vorher),
                {"text", text}, {"such", such}, {"ersatz", ersatz});
        PRUEFEN(QStringView(ergebnis).mid(anfang, ersatz.size()) == ersatz, {"text", text},
                {"such", such}, {"ersatz", ersatz});
        eingefuegt.emplace_back(anfang, anfang + ersatz.size());
        imOriginal = treffer[k] + such.size();
    }
    PRUEFEN(ergebnis.endsWith(QStringView(text).mid(imOriginal)), {"text", text}, {"such", such},
            {"ersatz", ersatz});

    // No search text is left that lies wholly inside one copied piece of the
    // original. What may remain: occurrences that overlap inserted text (the
    // replacement may hold the search text), and occurrences that span the seam
    // where a hit was taken out (an empty replacement joins its neighbours, as
    // "%U%URLRL" becomes "%URL"). An occurrence [q, q + m) lies inside a copied
    // piece exactly when it ends before or starts behind every insertion.
    const qsizetype m = such.size();
    for (qsizetype q = ergebnis.indexOf(such); q >= 0; q = ergebnis.indexOf(such, q + 1)) {
        // The first insertion that ends behind q (insertions are sorted).
        const auto it = std::lower_bound(eingefuegt.begin(), eingefuegt.end(), q,
                                         [](const std::pair<qsizetype, qsizetype>& e,
                                            qsizetype pos) { return e.second <= pos; });
        // It touches that one when it starts before the occurrence ends (an empty
        // insertion then lies strictly inside); later ones start later still.
        const bool beruehrt = it != eingefuegt.end() && it->first < q + m;
        PRUEFEN(beruehrt, {"text", text}, {"such", such}, {"ersatz", ersatz},
                {"ergebnis", ergebnis}, {"an", QString::number(q)});
    }
}

void begrenztPruefen(const QString& text, const QString& such, const QString& ersatz,
                     qsizetype abstand) {
    const QString voll = ersetzen(text, such, ersatz);
    // Limits around the true result length, where an estimate would go wrong.
    const qsizetype grenze = std::max<qsizetype>(0, voll.size() + abstand);
    QString t = text;
    const bool ok = ersetzenBegrenzt(t, such, ersatz, grenze);
    PRUEFEN(ok == (voll.size() <= grenze), {"text", text}, {"such", such}, {"ersatz", ersatz},
            {"grenze", QString::number(grenze)}, {"ergebnis", voll});
    PRUEFEN(t == (ok ? voll : text), {"text", text}, {"such", such}, {"ersatz", ersatz},
            {"grenze", QString::number(grenze)});
}

void zerlegenPruefen(const QString& text, const QString& trennerEingabe) {
    const QString wirksam = trennerEingabe.isEmpty() ? QStringLiteral(";") : trennerEingabe;
    TextList mit;
    TextList ohne;
    anhaengen(ohne, QStringLiteral("vorher")); // the list is reset first
    QString trenner1 = trennerEingabe;
    QString trenner2 = trennerEingabe;
    zerlegen(text, mit, trenner1, true);
    zerlegen(text, ohne, trenner2, false);

    // The separator variable keeps ";" when it came empty, else stays.
    PRUEFEN(trenner1 == wirksam && trenner2 == wirksam, {"trenner", trennerEingabe});
    PRUEFEN(mit[0].isEmpty() && ohne[0].isEmpty(), {"text", text});

    const QStringList alle = mit.eintraege();
    PRUEFEN(alle == referenz::zerlegen(text, trennerEingabe, true), {"text", text},
            {"trenner", trennerEingabe});
    PRUEFEN(ohne.eintraege() == referenz::zerlegen(text, trennerEingabe, false), {"text", text},
            {"trenner", trennerEingabe});

    // Keeping the empty pieces loses nothing: joined again they give the text,
    // there is one piece more than separators taken, and no piece holds one.
    PRUEFEN(alle.join(wirksam) == text, {"text", text}, {"trenner", trennerEingabe});
    PRUEFEN(qsizetype(trefferImOriginal(text, wirksam).size()) + 1 == alle.size(), {"text", text},
            {"trenner", trennerEingabe});
    for (const QString& stueck : alle)
        PRUEFEN(!stueck.contains(wirksam), {"text", text}, {"stueck", stueck});

    // Without them, exactly the non-empty pieces remain, in order.
    QStringList nichtLeer;
    for (const QString& stueck : alle) {
        if (!stueck.isEmpty())
            nichtLeer.append(stueck);
    }
    PRUEFEN(ohne.eintraege() == nichtLeer, {"text", text}, {"trenner", trennerEingabe});
}

void listenPruefen(const QStringList& eintraege, const QString& text) {
    TextList liste;
    for (const QString& e : eintraege)
        anhaengen(liste, e);
    PRUEFEN(liste.n() == eintraege.size() && liste.eintraege() == eintraege, {"text", text});
    PRUEFEN(endetMitEinem(liste, text) == referenz::endetMitEinem(eintraege, text), {"text", text},
            {"liste", eintraege.join(u'|')});
    PRUEFEN(beginntMitEinem(liste, text) == referenz::beginntMitEinem(eintraege, text),
            {"text", text}, {"liste", eintraege.join(u'|')});
    PRUEFEN(positionIn(liste, text) == referenz::positionIn(eintraege, text), {"text", text},
            {"liste", eintraege.join(u'|')});
    for (qint32 i = 1; i <= liste.n(); ++i)
        PRUEFEN(positionIn(liste, liste[i]) <= i, {"eintrag", liste[i]});
}

// What an address that comes in is trimmed to: a piece of the text without
// white space at its ends, the same when trimmed again, and all that was cut
// off is white space.
void trimmenPruefen(const QString& text) {
    const QString getrimmt = ohneRandLeerraum(text);
    PRUEFEN(getrimmt.isEmpty() ||
                (!istRandLeerraum(getrimmt.front()) && !istRandLeerraum(getrimmt.back())),
            {"text", text}, {"getrimmt", getrimmt});
    PRUEFEN(ohneRandLeerraum(getrimmt) == getrimmt, {"text", text});
    qsizetype vorn = 0;
    while (vorn < text.size() && istRandLeerraum(text[vorn]))
        ++vorn;
    PRUEFEN(text.mid(vorn, getrimmt.size()) == getrimmt, {"text", text}, {"getrimmt", getrimmt});
    const QStringView hinten = QStringView(text).mid(vorn + getrimmt.size());
    PRUEFEN(std::all_of(hinten.begin(), hinten.end(), istRandLeerraum), {"text", text});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Fuzzeingabe e(daten, groesse);
    const qsizetype abstand = e.zahl<int>(-3, 3);
    const int listenLaenge = e.zahl<int>(0, 6);
    const QString text = e.text();
    const QString such = e.text(64);
    const QString ersatz = e.text(256);
    const QString trenner = e.text(16);
    QStringList eintraege;
    for (int i = 0; i < listenLaenge; ++i)
        eintraege.append(e.text(32));

    ersetzenPruefen(text, such, ersatz);
    begrenztPruefen(text, such, ersatz, abstand);
    zerlegenPruefen(text, trenner);
    listenPruefen(eintraege, text);
    trimmenPruefen(text);
    return 0;
}
