// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakes/speicherfake.h"
#include "settings/linkstandards.h"
#include "settings/schluesseltabelle.h"

// A fresh installation after its first start, where tests and benchmarks
// begin: the store holds what a first start writes (the two built-in link
// standards and the alt-text defaults), the shared variables have the
// defaults of the key table, the standards loaded and the first one active.
struct ErsterStart {
    SpeicherFake speicher;
    GlobaleVariablen v = standardVariablen();

    ErsterStart() {
        ersterStartSchreiben(speicher);
        standardsLaden(speicher, v);
        standardAktivieren(v, 1);
        // What a test sees written is its own doing.
        speicher.schreibvorgaenge.clear();
        speicher.einzeln.clear();
    }
};

// The rules of a fresh installation, for the core alone.
inline Erzeugungsregeln standardRegeln() {
    return ErsterStart().v.erzeugungsregeln();
}

// The built-in HTML standard's templates, and the smiley base address of a
// fresh installation.
inline const QString htmlLinkSyntax = R"(<a href="%URL" target="_blank">%ALTURL</a>)";
inline const QString htmlBildSyntax = R"(<img border="0" src="%URL" alt="%ALT">)";
inline const QString smileyBasis = QStringLiteral("http://www.tarvo.example.org/sl/smileys/");

// The markup of the built-in HTML standard, to compare results with.
inline QString htmlLink(const QString& adresse, const QString& text) {
    return QString(R"(<a href="%1" target="_blank">%2</a>)").arg(adresse, text);
}
inline QString htmlBild(const QString& adresse, const QString& alt = QString()) {
    return QString(R"(<img border="0" src="%1" alt="%2">)").arg(adresse, alt);
}
