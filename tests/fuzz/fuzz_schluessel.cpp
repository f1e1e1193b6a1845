// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the settings key table read from arbitrary stored text: the
// key's default or a value within its range, a stable write and read back, and
// key names that meet whatever their letter case.

#include "fakes/speicherfake.h"
#include "fuzzeingabe.h"
#include "referenz.h"
#include "settings/schluesseltabelle.h"

#include <array>
#include <limits>
#include <optional>
#include <variant>

namespace {

enum class Art { BoolWahr, BoolFalsch, Int16, Int32, Text, ListeBild, ListeAnfang };

using G = GlobaleVariablen;
using Variable = std::variant<bool G::*, qint32 G::*, QString G::*>;

struct Eintrag {
    const char* name;
    ::Schluessel schluessel;
    Art art;
    Variable variable;
    qint32 zahlStandard = 0;
    const char* textStandard = "";
};

using S = ::Schluessel;

// The key table written out once more, as the stored settings need it: name,
// reading rule, default.
const std::array<Eintrag, 20> schluessel{{
    {"ersterStart", S::ersterStart, Art::BoolWahr, &G::ersterStart},
    {"onTop", S::onTop, Art::BoolWahr, &G::onTop},
    {"rechtsklickquits", S::rechtsklickquits, Art::BoolWahr, &G::rechtsklickquits},
    {"emailerkennung", S::emailerkennung, Art::BoolWahr, &G::emailerkennung},
    {"smileysaktiviert", S::smileysaktiviert, Art::BoolWahr, &G::smileysaktiviert},
    {"smileybasisurl", S::smileybasisurl, Art::Text, &G::smileybasisurl, 0,
     "http://www.tarvo.example.org/sl/smileys/"},
    {"smileyendung", S::smileyendung, Art::Text, &G::smileyendung, 0, ".gif"},
    {"allowHTMLStandards", S::allowHTMLStandards, Art::BoolWahr, &G::allowHTMLStandards},
    {"captionmodus", S::captionmodus, Art::Int32, &G::captionmodus, 0},
    {"hotkey_toggle", S::hotkey_toggle, Art::BoolWahr, &G::hotkey_toggle},
    {"hotkey_keycode", S::hotkey_keycode, Art::Int16, &G::hotkey_keycode, 119},
    {"hotkey_modifikator", S::hotkey_modifikator, Art::Int16, &G::hotkey_modifikator, 1},
    {"iLinkerkennung", S::iLinkerkennung, Art::BoolWahr, &G::iLinkerkennung},
    {"watchClipboard", S::watchClipboard, Art::BoolFalsch, &G::watchClipboard},
    {"allowWatchClipboard", S::allowWatchClipboard, Art::BoolFalsch, &G::allowWatchClipboard},
    {"altTextloeschen", S::altTextloeschen, Art::BoolFalsch, &G::altTextloeschen},
    {"savePosition", S::savePosition, Art::BoolWahr, &G::savePosition},
    {"anzeigeModus", S::anzeigeModus, Art::Int16, &G::anzeigeModus, 0},
    {"bildendungen", S::bildendungen, Art::ListeBild, &G::bildendungen, 0, ".jpg;.jpeg;.gif;.png"},
    {"urlanfaenge", S::urlanfaenge, Art::ListeAnfang, &G::urlanfaenge, 0, "mailto:;ed2k://"},
}};

// All that reading a key may change.
bool gleich(const G& a, const G& b) {
    for (const Eintrag& s : schluessel) {
        if (const auto* b1 = std::get_if<bool G::*>(&s.variable); b1 && a.**b1 != b.**b1)
            return false;
        if (const auto* z = std::get_if<qint32 G::*>(&s.variable); z && a.**z != b.**z)
            return false;
        if (const auto* t = std::get_if<QString G::*>(&s.variable); t && a.**t != b.**t)
            return false;
    }
    return a.bildendungenListe == b.bildendungenListe && a.urlanfaengeListe == b.urlanfaengeListe;
}

// The decimal number that text stands for exactly, if it is one in range.
std::optional<qint64> kanonischeZahl(const QString& text, qint64 kleinste, qint64 groesste) {
    bool ok = false;
    const qint64 wert = text.toLongLong(&ok, 10);
    if (!ok || QString::number(wert) != text || wert < kleinste || wert > groesste)
        return std::nullopt;
    return wert;
}

void zahlPruefen(const QString& text, qint32 wert, qint32 standard, qint64 kleinste,
                 qint64 groesste) {
    if (text.isEmpty())
        PRUEFEN(wert == standard, {"text", text});
    PRUEFEN(wert == standard || (wert >= kleinste && wert <= groesste), {"text", text},
            {"wert", QString::number(wert)});
    if (const auto zahl = kanonischeZahl(text, kleinste, groesste))
        PRUEFEN(wert == *zahl, {"text", text}, {"wert", QString::number(wert)});
}

// The value a key must have after reading text, judged on the variables as
// they were before (the list defaults depend on ersterStart at that moment).
void gelesenPruefen(const Eintrag& s, const QString& text, const G& vorher, const G& v) {
    const QString name = QString::fromLatin1(s.name);
    switch (s.art) {
    case Art::BoolWahr:
        PRUEFEN(v.*std::get<bool G::*>(s.variable) == (text != QStringLiteral("Falsch")),
                {"schluessel", name}, {"text", text});
        break;
    case Art::BoolFalsch:
        PRUEFEN(v.*std::get<bool G::*>(s.variable) == (text == QStringLiteral("Wahr")),
                {"schluessel", name}, {"text", text});
        break;
    case Art::Int16:
        zahlPruefen(text, v.*std::get<qint32 G::*>(s.variable), s.zahlStandard,
                    std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
        break;
    case Art::Int32:
        zahlPruefen(text, v.*std::get<qint32 G::*>(s.variable), s.zahlStandard,
                    std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        break;
    case Art::Text:
        PRUEFEN(v.*std::get<QString G::*>(s.variable) ==
                    (text.isEmpty() ? QString::fromLatin1(s.textStandard) : text),
                {"schluessel", name}, {"text", text});
        break;
    case Art::ListeBild:
    case Art::ListeAnfang: {
        const QString wert =
            text.isEmpty() && vorher.ersterStart ? QString::fromLatin1(s.textStandard) : text;
        PRUEFEN(v.*std::get<QString G::*>(s.variable) == wert, {"schluessel", name},
                {"text", text});
        if (s.art == Art::ListeBild) {
            PRUEFEN(v.bildendungenListe.eintraege() == referenz::zerlegen(wert, ";", false),
                    {"text", text});
        } else {
            const QStringList liste = v.urlanfaengeListe.eintraege();
            PRUEFEN(liste.mid(0, 3) == QStringList({"http://", "https://", "ftp://"}),
                    {"text", text});
            PRUEFEN(liste.mid(3) == referenz::zerlegen(wert, ";", false), {"text", text});
        }
        for (const TextList* l : {&v.bildendungenListe, &v.urlanfaengeListe}) {
            for (qint32 i = 1; i <= l->n(); ++i)
                PRUEFEN(!(*l)[i].isEmpty(), {"text", text});
        }
        break;
    }
    }
}

// A name that varies the letter case of every other character.
QString andereSchreibung(const QString& name, bool gross) {
    QString anders = name;
    for (qsizetype i = gross ? 0 : 1; i < anders.size(); i += 2)
        anders[i] = anders[i].isUpper() ? anders[i].toLower() : anders[i].toUpper();
    return anders;
}

void lesenPruefen(Fuzzeingabe& e) {
    const bool gegenteil = e.schalter();
    const int drehung = e.zahl<int>(0, int(schluessel.size()) - 1);
    const bool gross = e.schalter();
    std::array<QString, schluessel.size()> texte;
    for (QString& t : texte)
        t = e.text(512);
    const QString fremderName = e.text(64);

    // Stored under the name or under another spelling of it: the store finds
    // a key whatever its letter case.
    SpeicherFake speicher;
    SpeicherFake anderer;
    for (std::size_t i = 0; i < schluessel.size(); ++i) {
        const QString name = QString::fromLatin1(schluessel[i].name);
        if (!texte[i].isEmpty()) {
            speicher.setzeStartup(name, texte[i]);
            anderer.setzeStartup(andereSchreibung(name, gross), texte[i]);
        }
    }

    G v = standardVariablen();
    if (gegenteil) {
        // The opposite of every default, so that each read must set its value.
        v.onTop = v.rechtsklickquits = v.emailerkennung = v.smileysaktiviert = false;
        v.allowHTMLStandards = v.hotkey_toggle = v.iLinkerkennung = v.savePosition = false;
        v.watchClipboard = v.allowWatchClipboard = v.altTextloeschen = true;
        v.captionmodus = v.hotkey_keycode = v.hotkey_modifikator = v.anzeigeModus = 99;
        v.ersterStart = false;
    }

    // Start-up reads in table order; any other order must follow the same rules.
    for (std::size_t j = 0; j < schluessel.size(); ++j) {
        const std::size_t i = (j + std::size_t(drehung)) % schluessel.size();
        const Eintrag& s = schluessel[i];
        const G vorher = v;
        PRUEFEN(schluesselName(s.schluessel) == QString::fromLatin1(s.name),
                {"schluessel", QString::fromLatin1(s.name)});
        einstellungLesen(speicher, v, s.schluessel);
        gelesenPruefen(s, texte[i], vorher, v);

        G anders = vorher;
        einstellungLesen(anderer, anders, s.schluessel);
        PRUEFEN(gleich(anders, v), {"schluessel", QString::fromLatin1(s.name)});
    }
    PRUEFEN(speicher.schreibvorgaenge.isEmpty());

    // What the markup generation gets is what was read, and any stored settings
    // give markup within the limit.
    v.aktiveLinkSyntax = texte[5];
    v.aktiveBildSyntax = texte[6];
    const Erzeugungsregeln r = v.erzeugungsregeln();
    PRUEFEN(r.erkennung.emailerkennung == v.emailerkennung &&
            r.erkennung.iLinkerkennung == v.iLinkerkennung &&
            r.erkennung.urlanfaengeListe == v.urlanfaengeListe &&
            r.smileysaktiviert == v.smileysaktiviert &&
            r.bildendungenListe == v.bildendungenListe && r.smileybasisurl == v.smileybasisurl &&
            r.smileyendung == v.smileyendung && r.aktiveLinkSyntax == v.aktiveLinkSyntax &&
            r.aktiveBildSyntax == v.aktiveBildSyntax);
    PRUEFEN(codeErzeugen(fremderName, texte[18], r).size() <= hoechsteCodeLaenge,
            {"eingabe", fremderName});

    // Written and read again in start-up order, every value stays, except that
    // an empty list takes its default when ersterStart is true.
    SpeicherFake neu;
    for (const Eintrag& s : schluessel)
        einstellungSchreiben(neu, v, s.schluessel);
    G wieder = standardVariablen();
    for (const Eintrag& s : schluessel)
        einstellungLesen(neu, wieder, s.schluessel);
    G erwartet = v;
    if (v.ersterStart && v.bildendungen.isEmpty()) {
        erwartet.bildendungen = QString::fromLatin1(schluessel[18].textStandard);
        erwartet.bildendungenZerlegen();
    }
    if (v.ersterStart && v.urlanfaenge.isEmpty()) {
        erwartet.urlanfaenge = QString::fromLatin1(schluessel[19].textStandard);
        erwartet.urlanfaengeZerlegen();
    }
    PRUEFEN(gleich(wieder, erwartet), {"bildendungen", v.bildendungen},
            {"urlanfaenge", v.urlanfaenge});
}

// The reading rules alone.
void regelnPruefen(Fuzzeingabe& e) {
    const qint32 standard =
        e.zahl<qint32>(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    const QString text = e.text(512);
    PRUEFEN(boolLesen(text, true) == (text != QStringLiteral("Falsch")), {"text", text});
    PRUEFEN(boolLesen(text, false) == (text == QStringLiteral("Wahr")), {"text", text});
    zahlPruefen(text, int16Lesen(text, standard), standard, std::numeric_limits<qint16>::min(),
                std::numeric_limits<qint16>::max());
    zahlPruefen(text, int32Lesen(text, standard), standard, std::numeric_limits<qint32>::min(),
                std::numeric_limits<qint32>::max());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Fuzzeingabe e(daten, groesse);
    if (e.schalter())
        regelnPruefen(e);
    else
        lesenPruefen(e);
    return 0;
}
