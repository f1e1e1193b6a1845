// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/schluesseltabelle.h"

#include "platform/einstellungsspeicher.h"

#include <array>
#include <limits>
#include <variant>

namespace {

// How a key's stored text becomes a value; einstellungSchreiben writes every kind back as plain
// text.
enum class Art {
    BoolStandardWahr,   // true unless the text is exactly "Falsch"
    BoolStandardFalsch, // true only if the text is exactly "Wahr"
    // Both integer kinds parse decimal text; Int16 accepts -32768 to 32767, Int32 the full 32-bit
    // range, and anything outside or unparsable yields the row's zahlStandard.
    Int16,
    Int32,
    Text,        // the default replaces an empty text
    ListeBild,   // the default only on a first start; also rebuilds the list
    ListeAnfang, // likewise
};

using G = GlobaleVariablen;
using Variable = std::variant<std::monostate, bool G::*, qint32 G::*, QString G::*>;

// One row per key; a row without a variable belongs to a key that callers use only through lesen,
// schreiben, wahrLesen or zahlLesen, with no mirror in GlobaleVariablen.
struct Zeile {
    Schluessel schluessel;
    // The spelling the key is read under; for keys with several slots the slot number is appended.
    const char16_t* name;
    Art art;
    Variable variable = {};
    // zahlStandard serves only the integer kinds, textStandard only the text and list kinds.
    qint32 zahlStandard = 0;
    const char16_t* textStandard = u"";
    // The spelling the program writes the key in, where it differs.
    const char16_t* geschrieben = nullptr;
};

using S = Schluessel;

// In the order of the enumeration.
constexpr std::array<Zeile, 31> tabelle{{
    {S::zweiInstanzen, u"zweiInstanzen", Art::BoolStandardFalsch},
    {S::einstellungenResetten, u"einstellungenResetten", Art::BoolStandardFalsch},
    {S::abgestuerzt, u"abgestuerzt", Art::Text},
    {S::ersterStart, u"ersterStart", Art::BoolStandardWahr, &G::ersterStart, 0, u"",
     u"ersterstart"},
    {S::namestandards, u"namestandards", Art::Text},
    {S::namestandard, u"namestandard", Art::Text},
    {S::alttextVorgabe, u"alttext", Art::Text},
    {S::alttext, u"alttext", Art::Text, {}, 0, u"", u"altText"},
    {S::history, u"history", Art::Text},
    {S::bildendungen, u"bildendungen", Art::ListeBild, &G::bildendungen, 0,
     u".jpg;.jpeg;.gif;.png"},
    {S::urlanfaenge, u"urlanfaenge", Art::ListeAnfang, &G::urlanfaenge, 0, u"mailto:;ed2k://"},
    {S::onTop, u"onTop", Art::BoolStandardWahr, &G::onTop},
    {S::rechtsklickquits, u"rechtsklickquits", Art::BoolStandardWahr, &G::rechtsklickquits},
    {S::emailerkennung, u"emailerkennung", Art::BoolStandardWahr, &G::emailerkennung},
    {S::smileysaktiviert, u"smileysaktiviert", Art::BoolStandardWahr, &G::smileysaktiviert},
    {S::smileybasisurl, u"smileybasisurl", Art::Text, &G::smileybasisurl},
    {S::smileyendung, u"smileyendung", Art::Text, &G::smileyendung, 0, u".gif"},
    {S::allowHTMLStandards, u"allowHTMLStandards", Art::BoolStandardWahr, &G::allowHTMLStandards},
    {S::captionmodus, u"captionmodus", Art::Int32, &G::captionmodus, 0},
    {S::hotkey_toggle, u"hotkey_toggle", Art::BoolStandardWahr, &G::hotkey_toggle},
    {S::hotkey_keycode, u"hotkey_keycode", Art::Int16, &G::hotkey_keycode, 119},           // F8
    {S::hotkey_modifikator, u"hotkey_modifikator", Art::Int16, &G::hotkey_modifikator, 1}, // Alt
    {S::iLinkerkennung, u"iLinkerkennung", Art::BoolStandardWahr, &G::iLinkerkennung},
    {S::watchClipboard, u"watchClipboard", Art::BoolStandardFalsch, &G::watchClipboard},
    {S::allowWatchClipboard, u"allowWatchClipboard", Art::BoolStandardFalsch,
     &G::allowWatchClipboard},
    {S::altTextloeschen, u"altTextloeschen", Art::BoolStandardFalsch, &G::altTextloeschen},
    {S::savePosition, u"savePosition", Art::BoolStandardWahr, &G::savePosition},
    {S::altx, u"altx", Art::Int16},
    {S::alty, u"alty", Art::Int16},
    {S::anzeigeModus, u"anzeigeModus", Art::Int16, &G::anzeigeModus, 0},
    {S::hoehe, u"hoehe", Art::Text},
}};

// zeile() indexes the array with the enumeration's value, so row i must hold key i and hoehe must
// be the last row; both are checked at compile time.
constexpr bool tabelleInOrdnung() {
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        if (static_cast<std::size_t>(tabelle[i].schluessel) != i)
            return false;
    }
    return static_cast<std::size_t>(S::hoehe) + 1 == tabelle.size();
}
static_assert(tabelleInOrdnung(), "the rows of the key table follow the enumeration");

// A row's variable has the type its reading rule gives: the rule picks the
// member through std::get, which must never meet another type at run time.
constexpr bool variablenPassen() {
    for (const Zeile& z : tabelle) {
        if (std::holds_alternative<std::monostate>(z.variable))
            continue;
        switch (z.art) {
        case Art::BoolStandardWahr:
        case Art::BoolStandardFalsch:
            if (!std::holds_alternative<bool G::*>(z.variable))
                return false;
            break;
        case Art::Int16:
        case Art::Int32:
            if (!std::holds_alternative<qint32 G::*>(z.variable))
                return false;
            break;
        case Art::Text:
        case Art::ListeBild:
        case Art::ListeAnfang:
            if (!std::holds_alternative<QString G::*>(z.variable))
                return false;
            break;
        }
    }
    return true;
}
static_assert(variablenPassen(), "every row's variable has the type of its reading rule");

const Zeile& zeile(Schluessel s) {
    return tabelle[static_cast<std::size_t>(s)];
}

// A key with more than one slot gets the number appended, so namestandards with nummer 3 becomes
// namestandards3; a single-slot key ignores nummer.
QString name(const char16_t* text, Schluessel s, int nummer) {
    const QString basis = QString::fromUtf16(text);
    return anzahl(s) > 1 ? basis + QString::number(nummer) : basis;
}

// Parsed as 64 bits so that out-of-range text is caught instead of wrapping: "70000" for an Int16
// key parses but exceeds 32767 and gives the default, as do empty text and "abc"; " 42 " is
// trimmed and reads 42.
qint32 ganzzahlLesen(const QString& text, qint32 standard, qint64 kleinste, qint64 groesste) {
    if (text.isEmpty())
        return standard;
    bool ok = false;
    const qint64 wert = text.trimmed().toLongLong(&ok, 10);
    if (!ok || wert < kleinste || wert > groesste)
        return standard;
    return static_cast<qint32>(wert);
}

// Every kind other than Int32 takes the 16-bit range, so this is for integer rows only.
qint32 zahlNachRegel(const Zeile& z, const QString& text) {
    return z.art == Art::Int32 ? int32Lesen(text, z.zahlStandard)
                               : int16Lesen(text, z.zahlStandard);
}

// The stored text as a variable takes it; ersterStart decides the list
// defaults.
void variableSetzen(const Zeile& z, GlobaleVariablen& v, const QString& text) {
    // A text key cannot hold an empty value, which reads back as its default, so an empty
    // smileyendung becomes ".gif". List keys take their default only while ersterStart is true, so
    // ersterStart must be read before them; afterwards an empty list stays empty.
    switch (z.art) {
    case Art::BoolStandardWahr:
    case Art::BoolStandardFalsch:
        v.*std::get<bool G::*>(z.variable) = boolLesen(text, z.art == Art::BoolStandardWahr);
        break;
    case Art::Int16:
    case Art::Int32:
        v.*std::get<qint32 G::*>(z.variable) = zahlNachRegel(z, text);
        break;
    case Art::Text:
        v.*std::get<QString G::*>(z.variable) = text.isEmpty() ? standardText(z.schluessel) : text;
        break;
    case Art::ListeBild:
    case Art::ListeAnfang:
        v.*std::get<QString G::*>(z.variable) =
            text.isEmpty() && v.ersterStart ? standardText(z.schluessel) : text;
        // The derived list is rebuilt at once, so it matches the text just set.
        if (z.art == Art::ListeBild)
            v.bildendungenZerlegen();
        else
            v.urlanfaengeZerlegen();
        break;
    }
}

} // namespace

// Consecutive slot numbers from ersteNummer: ersteNummer 1 and anzahl 3 give 1, 2, 3, and anzahl 0
// gives an empty list.
QList<int> nummern(Schluessel s) {
    QList<int> liste;
    for (int i = 0; i < anzahl(s); ++i)
        liste.append(ersteNummer(s) + i);
    return liste;
}

// Always the reading spelling; only schreiben uses geschrieben.
QString schluesselName(Schluessel s, int nummer) {
    return name(zeile(s).name, s, nummer);
}

QString lesen(Einstellungsspeicher& speicher, Schluessel s, int nummer) {
    return speicher.lesen(Ablage::anwendung, Ablage::abschnitt, schluesselName(s, nummer));
}

// Writes under geschrieben where a row has one: ersterStart is read as ersterStart but written as
// ersterstart, and alttext, read as alttext like alttextVorgabe, is written as altText.
bool schreiben(Einstellungsspeicher& speicher, Schluessel s, const QString& wert, int nummer) {
    const Zeile& z = zeile(s);
    return speicher.schreiben(Ablage::anwendung, Ablage::abschnitt,
                              name(z.geschrieben ? z.geschrieben : z.name, s, nummer), wert);
}

// Comparisons are exact and case-sensitive: with default true only "Falsch" gives false, so
// "falsch" or empty text stays true; with default false only "Wahr" gives true.
bool boolLesen(const QString& text, bool standard) {
    return standard ? text != QStringLiteral("Falsch") : text == QStringLiteral("Wahr");
}

qint32 int16Lesen(const QString& text, qint32 standard) {
    return ganzzahlLesen(text, standard, std::numeric_limits<qint16>::min(),
                         std::numeric_limits<qint16>::max());
}

qint32 int32Lesen(const QString& text, qint32 standard) {
    return ganzzahlLesen(text, standard, std::numeric_limits<qint32>::min(),
                         std::numeric_limits<qint32>::max());
}

bool wahrLesen(Einstellungsspeicher& speicher, Schluessel s) {
    return boolLesen(lesen(speicher, s), standardWahr(s));
}

// Uses the row's kind and zahlStandard, so altx and alty, which have no variable, read with the
// Int16 rule and default 0.
qint32 zahlLesen(Einstellungsspeicher& speicher, Schluessel s) {
    return zahlNachRegel(zeile(s), lesen(speicher, s));
}

// Only for rows with a variable: the assertion checks this in debug builds, and otherwise std::get
// in variableSetzen throws.
void einstellungLesen(Einstellungsspeicher& speicher, GlobaleVariablen& variablen, Schluessel s) {
    const Zeile& z = zeile(s);
    Q_ASSERT(!std::holds_alternative<std::monostate>(z.variable));
    variableSetzen(z, variablen, lesen(speicher, s));
}

// Needs a row with a variable as well: std::get throws std::bad_variant_access on a row without
// one.
void einstellungSchreiben(Einstellungsspeicher& speicher, const GlobaleVariablen& variablen,
                          Schluessel s) {
    const Zeile& z = zeile(s);
    QString text;
    switch (z.art) {
    case Art::BoolStandardWahr:
    case Art::BoolStandardFalsch:
        text = wahrFalsch(variablen.*std::get<bool G::*>(z.variable));
        break;
    case Art::Int16:
    case Art::Int32:
        text = QString::number(variablen.*std::get<qint32 G::*>(z.variable));
        break;
    case Art::Text:
    case Art::ListeBild:
    case Art::ListeAnfang:
        text = variablen.*std::get<QString G::*>(z.variable);
        break;
    }
    schreiben(speicher, s, text);
}

// A reference into variablen, so callers can change the mirror in place; for boolean rows only.
bool& wahrSpiegel(GlobaleVariablen& variablen, Schluessel s) {
    return variablen.*std::get<bool G::*>(zeile(s).variable);
}

bool standardWahr(Schluessel s) {
    return zeile(s).art == Art::BoolStandardWahr;
}

qint32 standardZahl(Schluessel s) {
    return zeile(s).zahlStandard;
}

// Built at run time from Adressen::webserver instead of the table; every other key gives its row's
// textStandard, empty where the row sets none.
QString standardText(Schluessel s) {
    // The smiley base address lies on the project's web server.
    if (s == Schluessel::smileybasisurl)
        return Adressen::webserver + QStringLiteral("/sl/smileys/");
    return QString::fromUtf16(zeile(s).textStandard);
}

// Feeds empty text through each mirrored row's rule, so booleans get their kind's default, numbers
// zahlStandard and texts textStandard; the lists get theirs as well, because ersterStart starts
// true and stays true when its own earlier row reads empty text.
GlobaleVariablen standardVariablen() {
    GlobaleVariablen variablen;
    for (const Zeile& z : tabelle) {
        if (!std::holds_alternative<std::monostate>(z.variable))
            variableSetzen(z, variablen, QString());
    }
    return variablen;
}

// Only alttextVorgabe has first-start values; ersterStartSchreiben writes them to consecutive
// slots.
QStringList ersterStartWerte(Schluessel s) {
    if (s == Schluessel::alttextVorgabe)
        return {QStringLiteral("[leer]"), QStringLiteral("Klick!"), QStringLiteral("hier")};
    return {};
}
