// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/schluesseltabelle.h"

#include "platform/einstellungsspeicher.h"

#include <array>
#include <limits>
#include <variant>

namespace {

enum class Art {
    BoolStandardWahr,   // true unless the text is exactly "Falsch"
    BoolStandardFalsch, // true only if the text is exactly "Wahr"
    Int16,
    Int32,
    Text,        // the default replaces an empty text
    ListeBild,   // the default only on a first start; also rebuilds the list
    ListeAnfang, // likewise
};

using Variable =
    std::variant<bool GlobaleVariablen::*, qint32 GlobaleVariablen::*, QString GlobaleVariablen::*>;

struct Zeile {
    const char16_t* schluessel;
    Art art;
    Variable variable;
    qint32 zahlStandard = 0;
    const QString* textStandard = nullptr;
};

using G = GlobaleVariablen;

const std::array<Zeile, 20> tabelle{{
    {u"ersterStart", Art::BoolStandardWahr, &G::ersterStart},
    {u"onTop", Art::BoolStandardWahr, &G::onTop},
    {u"rechtsklickquits", Art::BoolStandardWahr, &G::rechtsklickquits},
    {u"emailerkennung", Art::BoolStandardWahr, &G::emailerkennung},
    {u"smileysaktiviert", Art::BoolStandardWahr, &G::smileysaktiviert},
    {u"smileybasisurl", Art::Text, &G::smileybasisurl, 0, &Ablage::standardSmileybasisurl},
    {u"smileyendung", Art::Text, &G::smileyendung, 0, &Ablage::standardSmileyendung},
    {u"allowHTMLStandards", Art::BoolStandardWahr, &G::allowHTMLStandards},
    {u"captionmodus", Art::Int32, &G::captionmodus, 0},
    {u"hotkey_toggle", Art::BoolStandardWahr, &G::hotkey_toggle},
    {u"hotkey_keycode", Art::Int16, &G::hotkey_keycode, 119},
    {u"hotkey_modifikator", Art::Int16, &G::hotkey_modifikator, 1},
    {u"iLinkerkennung", Art::BoolStandardWahr, &G::iLinkerkennung},
    {u"watchClipboard", Art::BoolStandardFalsch, &G::watchClipboard},
    {u"allowWatchClipboard", Art::BoolStandardFalsch, &G::allowWatchClipboard},
    {u"altTextloeschen", Art::BoolStandardFalsch, &G::altTextloeschen},
    {u"savePosition", Art::BoolStandardWahr, &G::savePosition},
    {u"anzeigeModus", Art::Int16, &G::anzeigeModus, 0},
    {u"bildendungen", Art::ListeBild, &G::bildendungen, 0, &Ablage::standardBildendungen},
    {u"urlanfaenge", Art::ListeAnfang, &G::urlanfaenge, 0, &Ablage::standardUrlanfaenge},
}};

const Zeile* zeileFuer(const QString& schluessel) {
    for (const Zeile& zeile : tabelle) {
        if (schluessel.compare(QString::fromUtf16(zeile.schluessel), Qt::CaseInsensitive) == 0)
            return &zeile;
    }
    return nullptr;
}

qint32 ganzzahlLesen(const QString& text, qint32 standard, qint64 kleinste, qint64 groesste) {
    if (text.isEmpty())
        return standard;
    bool ok = false;
    const qint64 wert = text.trimmed().toLongLong(&ok, 10);
    if (!ok || wert < kleinste || wert > groesste)
        return standard;
    return static_cast<qint32>(wert);
}

} // namespace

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

QString startupLesen(Einstellungsspeicher& speicher, const QString& schluessel) {
    return speicher.lesen(Ablage::anwendung, Ablage::abschnitt, schluessel);
}

bool startupSchreiben(Einstellungsspeicher& speicher, const QString& schluessel,
                      const QString& wert) {
    return speicher.schreiben(Ablage::anwendung, Ablage::abschnitt, schluessel, wert);
}

bool einstellungLesen(Einstellungsspeicher& speicher, GlobaleVariablen& variablen,
                      const QString& schluessel) {
    const Zeile* zeile = zeileFuer(schluessel);
    if (!zeile)
        return false;
    const QString text = startupLesen(speicher, QString::fromUtf16(zeile->schluessel));
    switch (zeile->art) {
    case Art::BoolStandardWahr:
    case Art::BoolStandardFalsch:
        variablen.*std::get<bool G::*>(zeile->variable) =
            boolLesen(text, zeile->art == Art::BoolStandardWahr);
        break;
    case Art::Int16:
        variablen.*std::get<qint32 G::*>(zeile->variable) = int16Lesen(text, zeile->zahlStandard);
        break;
    case Art::Int32:
        variablen.*std::get<qint32 G::*>(zeile->variable) = int32Lesen(text, zeile->zahlStandard);
        break;
    case Art::Text:
        variablen.*std::get<QString G::*>(zeile->variable) =
            text.isEmpty() ? *zeile->textStandard : text;
        break;
    case Art::ListeBild:
    case Art::ListeAnfang: {
        QString wert = text;
        if (wert.isEmpty() && variablen.ersterStart)
            wert = *zeile->textStandard;
        variablen.*std::get<QString G::*>(zeile->variable) = wert;
        if (zeile->art == Art::ListeBild)
            variablen.bildendungenZerlegen();
        else
            variablen.urlanfaengeZerlegen();
        break;
    }
    }
    return true;
}

bool einstellungSchreiben(Einstellungsspeicher& speicher, const GlobaleVariablen& variablen,
                          const QString& schluessel) {
    const Zeile* zeile = zeileFuer(schluessel);
    if (!zeile)
        return false;
    QString text;
    switch (zeile->art) {
    case Art::BoolStandardWahr:
    case Art::BoolStandardFalsch:
        text = wahrFalsch(variablen.*std::get<bool G::*>(zeile->variable));
        break;
    case Art::Int16:
    case Art::Int32:
        text = QString::number(variablen.*std::get<qint32 G::*>(zeile->variable));
        break;
    case Art::Text:
    case Art::ListeBild:
    case Art::ListeAnfang:
        text = variablen.*std::get<QString G::*>(zeile->variable);
        break;
    }
    // Written under the spelling given by the caller (the exit save writes some
    // keys in another case than start-up reads them).
    startupSchreiben(speicher, schluessel, text);
    return true;
}
