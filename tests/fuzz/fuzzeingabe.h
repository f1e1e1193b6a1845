// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns the bytes of one fuzz input into the texts, switches and numbers that a
// target needs, and reports a broken property so that libFuzzer keeps the input.

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Which way the bytes of a text are read. The program gets its texts from the
// keyboard, the clipboard and the settings file, so UTF-8 is the common case;
// UTF-16 reaches lone surrogates and every code unit directly, Latin-1 puts the
// section sign into a single byte.
enum class Kodierung { Utf8, Utf16, Latin1 };

class Fuzzeingabe {
public:
    // Switches and numbers are taken from the end of the input, texts from its
    // front, so that a mutation of a text leaves the switches alone.
    Fuzzeingabe(const std::uint8_t* daten, std::size_t groesse) : quelle_(daten, groesse) {
        kodierung_ = static_cast<Kodierung>(quelle_.ConsumeIntegralInRange<int>(0, 2));
    }

    Kodierung kodierung() const { return kodierung_; }

    bool schalter() { return quelle_.ConsumeBool(); }

    template <typename T> T zahl(T kleinste, T groesste) {
        return quelle_.ConsumeIntegralInRange<T>(kleinste, groesste);
    }

    // One text. A backslash followed by any other byte ends it; two backslashes
    // stand for one.
    QString text(std::size_t hoechstensBytes = 65536) {
        const std::string roh = quelle_.ConsumeRandomLengthString(hoechstensBytes);
        switch (kodierung_) {
        case Kodierung::Utf8:
            return QString::fromUtf8(roh.data(), static_cast<qsizetype>(roh.size()));
        case Kodierung::Utf16: {
            QString ergebnis(static_cast<qsizetype>(roh.size() / 2), Qt::Uninitialized);
            for (qsizetype i = 0; i < ergebnis.size(); ++i) {
                const auto unten = static_cast<unsigned char>(roh[2 * i]);
                const auto oben = static_cast<unsigned char>(roh[2 * i + 1]);
                ergebnis[i] = QChar(static_cast<char16_t>(unten | (oben << 8)));
            }
            return ergebnis;
        }
        case Kodierung::Latin1:
            break;
        }
        return QString::fromLatin1(roh.data(), static_cast<qsizetype>(roh.size()));
    }

private:
    FuzzedDataProvider quelle_;
    Kodierung kodierung_;
};

// text repeated up to mal times, but not much beyond the markup limit of a
// million characters: longer texts only cost time.
inline QString wiederholt(const QString& text, int mal) {
    const qsizetype hoechstens = 1'200'000 / (text.isEmpty() ? 1 : text.size());
    return text.repeated(mal < hoechstens ? mal : static_cast<int>(hoechstens));
}

// Printable form of a text for the report: non-ASCII as \uXXXX, cut after 300
// characters.
inline std::string sichtbar(const QString& text) {
    std::string aus = "\"";
    const qsizetype bis = text.size() < 300 ? text.size() : 300;
    for (qsizetype i = 0; i < bis; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x20 && c < 0x7f && c != u'"' && c != u'\\') {
            aus += static_cast<char>(c);
        } else {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned>(c));
            aus += puffer;
        }
    }
    if (bis < text.size())
        aus += "...(" + std::to_string(text.size()) + " Zeichen)";
    return aus + "\"";
}

[[noreturn]] inline void verletzt(const char* datei, int zeile, const char* bedingung) {
    std::fprintf(stderr, "\n%s:%d: Eigenschaft verletzt: %s\n", datei, zeile, bedingung);
    std::abort();
}

// Checks a property; on violation the texts given as further arguments are
// printed (name, value, name, value ...) before the abort.
#define PRUEFEN(bedingung, ...)                                                                    \
    do {                                                                                           \
        if (!(bedingung)) {                                                                        \
            berichten({__VA_ARGS__});                                                              \
            verletzt(__FILE__, __LINE__, #bedingung);                                              \
        }                                                                                          \
    } while (false)

struct Bericht {
    const char* name;
    QString wert;
};

inline void berichten(std::initializer_list<Bericht> teile) {
    for (const Bericht& teil : teile)
        std::fprintf(stderr, "  %s = %s\n", teil.name, sichtbar(teil.wert).c_str());
}
