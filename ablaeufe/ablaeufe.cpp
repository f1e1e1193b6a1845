// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablaeufe/ablaeufe.h"

#include "mainwindow/form1.h"
#include "platform/dienste.h"
#include "platform/einstellungsspeicher.h"
#include "platform/instanzpruefung.h"
#include "platform/meldungen.h"
#include "settings/adressen.h"
#include "settings/linkstandards.h"
#include "settings/schluesseltabelle.h"
#include "settings/version.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStringList>

#include <algorithm>

namespace {
const QString wahr = QStringLiteral("Wahr");
const QString falsch = QStringLiteral("Falsch");
} // namespace

Ablaeufe::Ablaeufe(Form1& fenster, GlobaleVariablen& variablen, Dienste& dienste)
    : f_(fenster), v_(variablen), d_(dienste), s_(dienste.speicher) {
    f_.setSchliessenBehandlung([this] { formQueryUnload(); });
    // "&Beenden" saves once, then ends the program at once.
    QObject::connect(&f_, &Form1::beendenGewaehlt, &f_, [this] {
        f_.schliessenBehandlungAusfuehren();
        QCoreApplication::exit(0);
    });
}

bool Ablaeufe::sichernErlaubt() const {
    return gestartet_ && !ohneSichern_ && !notGesichert_ && !f_.schliessenBehandlungGelaufen();
}

bool Ablaeufe::zweiteInstanz() {
    if (!d_.instanz.andereInstanzLaeuft())
        return false;
    // Another second instance is showing its box right now. The lock decides
    // among instances started together, which all read the stored key before
    // any of them has written it.
    if (!d_.instanz.meldungUebernehmen() ||
        startupLesen(s_, QStringLiteral("zweiInstanzen")) == wahr)
        return true;
    startupSchreiben(s_, QStringLiteral("zweiInstanzen"), wahr);
    const auto antwort = d_.meldungen.zeigen(
        nullptr, QStringLiteral("Fehler"),
        QStringLiteral("Tarvo Linkgenerator ist bereits aktiv.\r\nSollen die Einstellungen für den "
                       "nächsten Start zurückgesetzt werden?"),
        Meldungen::Symbol::Ausruf, Meldungen::Knoepfe::JaNein, Meldungen::Antwort::Nein);
    if (antwort == Meldungen::Antwort::Ja)
        startupSchreiben(s_, QStringLiteral("einstellungenResetten"), wahr);
    startupSchreiben(s_, QStringLiteral("zweiInstanzen"), falsch);
    return true;
}

void Ablaeufe::absturzPruefen() {
    if (startupLesen(s_, QStringLiteral("abgestuerzt")).isEmpty())
        return;
    const QString text =
        QStringLiteral("Das Programm wurde nach dem letzten Start nicht ordnungsgemäß beendet. Zur "
                       "Sicherheit können hier alle Einstellungen zurückgesetzt werden.\r\n") +
        QStringLiteral("Wenn sich ein Programmfehler reproduzieren lässt, melden Sie ihn bitte im "
                       "Forum auf ") +
        Adressen::webserver + QStringLiteral(" oder per E-Mail an ") + Adressen::kontakt +
        QStringLiteral(".\r\n\r\nSollen die Programmeinstellungen jetzt zurückgesetzt werden?");
    const auto antwort = d_.meldungen.zeigen(
        nullptr, QStringLiteral("Programm nicht ordnungsgemäß beendet"), text,
        Meldungen::Symbol::Ausruf, Meldungen::Knoepfe::JaNein, Meldungen::Antwort::Nein);
    if (antwort == Meldungen::Antwort::Ja)
        s_.abschnittLoeschen(Ablage::anwendung, Ablage::abschnitt);
}

bool Ablaeufe::formLoad() {
    v_.bildendungenListe.leeren();
    v_.urlanfaengeListe.leeren();
    v_.standardBildSyntaxen.leeren();
    v_.standardLinkSyntaxen.leeren();
    v_.standardNamen.leeren();

    // The geometry of the layouts is fixed in twips and converted when a
    // layout is applied; the window manager draws caption and frame.
    f_.setWindowTitle(produktTitel());

    if (zweiteInstanz())
        return false;
    startupSchreiben(s_, QStringLiteral("zweiInstanzen"), falsch);

    absturzPruefen();

    // A reset asked for by a second instance makes this start a first start,
    // as the crash box's Yes does. Carried out after the first-start flag had
    // been read, it would leave this run and every later one without image
    // endings, extra address beginnings, the second standard and the alt-text
    // defaults.
    if (startupLesen(s_, QStringLiteral("einstellungenResetten")) == wahr) {
        startupSchreiben(s_, QStringLiteral("einstellungenResetten"), falsch);
        s_.abschnittLoeschen(Ablage::vorgaenger, Ablage::abschnitt);
        s_.abschnittLoeschen(Ablage::anwendung, Ablage::abschnitt);
    }

    startupSchreiben(s_, QStringLiteral("abgestuerzt"), QStringLiteral("vielleicht"));

    einstellungLesen(s_, v_, QStringLiteral("ersterStart"));
    if (v_.ersterStart) {
        Schreibstapel stapel(s_);
        s_.abschnittLoeschen(Ablage::vorgaenger, Ablage::abschnitt);
        eingebauteStandardsSchreiben(s_);
        for (qsizetype i = 0; i < Ablage::standardAltTexte.size(); ++i)
            startupSchreiben(s_, QStringLiteral("alttext") + QString::number(i + 1),
                             Ablage::standardAltTexte[i]);
    }

    f_.standardsAusRegistry();

    for (int i = 0; i <= 4; ++i) {
        const QString eintrag = startupLesen(s_, QStringLiteral("history") + QString::number(i));
        if (!eintrag.isEmpty())
            f_.historyAnhaengen(eintrag);
    }

    einstellungLesen(s_, v_, QStringLiteral("bildendungen"));
    einstellungLesen(s_, v_, QStringLiteral("urlanfaenge"));
    f_.standardAltTextLesen();

    for (const char* schluessel :
         {"onTop", "rechtsklickquits", "emailerkennung", "smileysaktiviert", "smileybasisurl",
          "smileyendung", "allowHTMLStandards"})
        einstellungLesen(s_, v_, QLatin1String(schluessel));

    if (!v_.allowHTMLStandards) {
        f_.linkstandardsMenueZeigen(false);
        fallbackAktivieren(v_);
    }

    for (const char* schluessel :
         {"captionmodus", "hotkey_toggle", "hotkey_keycode", "hotkey_modifikator", "iLinkerkennung",
          "watchClipboard", "allowWatchClipboard", "altTextloeschen", "savePosition"})
        einstellungLesen(s_, v_, QLatin1String(schluessel));
    const int altx = int16Lesen(startupLesen(s_, QStringLiteral("altx")), 0);
    einstellungLesen(s_, v_, QStringLiteral("anzeigeModus"));
    const int alty = int16Lesen(startupLesen(s_, QStringLiteral("alty")), 0);

    if (startupLesen(s_, QStringLiteral("hoehe")) == QStringLiteral("klein"))
        f_.verkleinern();
    else
        f_.vergroessern();
    f_.startPlatzieren(altx, alty);

    const QString altText = startupLesen(s_, QStringLiteral("alttext"));
    if (!altText.isEmpty())
        f_.altTextSetzen(altText);

    f_.readyindSetzen(QStringLiteral("Ungültiger URL"));

    if (v_.allowWatchClipboard) {
        f_.watchClipboardAktion()->setVisible(true);
        if (v_.watchClipboard)
            f_.ueberwachungStarten();
        f_.watchClipboardAktion()->setChecked(v_.watchClipboard);
    }

    v_.vordergrundErlaubt = true;
    f_.show();
    f_.eingabeFokussieren();
    f_.anzeigeModusAnwenden();
    f_.vordergrund();
    f_.hotkeyAnwenden();
    gestartet_ = true;
    return true;
}

namespace {
void eckeSpeichern(QPoint ecke, Einstellungsspeicher& speicher) {
    auto int16 = [](int wert) { return QString::number(std::clamp(wert, -32768, 32767)); };
    startupSchreiben(speicher, QStringLiteral("altx"), int16(ecke.x()));
    startupSchreiben(speicher, QStringLiteral("alty"), int16(ecke.y()));
}
} // namespace

void positionSpeichern(const Form1& fenster, Einstellungsspeicher& speicher) {
    Schreibstapel stapel(speicher);
    eckeSpeichern(fenster.position(), speicher);
}

void Ablaeufe::einstellungenSichern(QPoint ecke, const QString& altText) {
    // One replacement of the file: a process killed meanwhile leaves the old
    // file, crash marker included, never half of the new one.
    Schreibstapel stapel(s_);
    if (v_.savePosition)
        eckeSpeichern(ecke, s_);

    startupSchreiben(s_, QStringLiteral("altText"), altText);

    for (const char* schluessel : {"hotkey_keycode", "hotkey_modifikator", "hotkey_toggle", "onTop",
                                   "rechtsklickquits", "emailerkennung"})
        einstellungSchreiben(s_, v_, QLatin1String(schluessel));
    startupSchreiben(s_, QStringLiteral("ersterstart"), falsch);
    for (const char* schluessel : {"allowHTMLStandards", "captionmodus", "altTextloeschen",
                                   "watchClipboard", "allowWatchClipboard", "iLinkerkennung",
                                   "savePosition", "bildendungen", "urlanfaenge", "anzeigeModus"})
        einstellungSchreiben(s_, v_, QLatin1String(schluessel));
    startupSchreiben(s_, QStringLiteral("namestandard"), v_.aktiverStandardName);
    for (const char* schluessel : {"smileysaktiviert", "smileybasisurl", "smileyendung"})
        einstellungSchreiben(s_, v_, QLatin1String(schluessel));
    startupSchreiben(s_, QStringLiteral("abgestuerzt"), QString());

    const QStringList history = f_.history();
    for (int i = 0; i <= 4; ++i)
        startupSchreiben(s_, QStringLiteral("history") + QString::number(i), history.value(i));
}

void Ablaeufe::formQueryUnload() {
    if (v_.altTextloeschen)
        f_.altTextSetzen(QString());

    einstellungenSichern(f_.position(), f_.altTextText());

    if (v_.anzeigeModus == 1)
        f_.trayIconSetzen(false);
    if (v_.watchClipboard)
        f_.ueberwachungBeenden();
    f_.hotkeyFreigeben();
}

void Ablaeufe::geordnetBeenden() {
    // Nobody is there to answer a box while the session ends.
    ohneMeldung_ = true;
    if (gestartet_ && !ohneSichern_) {
        f_.close();
        // Should the close not have reached the window, the save runs all the same.
        f_.schliessenBehandlungAusfuehren();
    }
}

void Ablaeufe::sitzungSichern() {
    if (!sichernErlaubt())
        return;
    const bool vorher = ohneMeldung_;
    ohneMeldung_ = true;
    einstellungenSichern(f_.position(), v_.altTextloeschen ? QString() : f_.altTextText());
    ohneMeldung_ = vorher;
}

void Ablaeufe::notSichern() {
    if (!sichernErlaubt())
        return;
    notGesichert_ = true;
    ohneMeldung_ = true;
    // Only what memory holds: the window system is gone.
    einstellungenSichern(f_.letztePosition(), v_.altTextloeschen ? QString() : f_.altTextText());
}

void Ablaeufe::ohneSichernBeenden() {
    ohneSichern_ = true;
}

void Ablaeufe::schreibfehlerMelden(const QString& datei, const QString& grund) {
    if (ohneMeldung_ || schreibfehlerGemeldet_)
        return;
    schreibfehlerGemeldet_ = true;
    d_.meldungen.hinweis(
        f_.isVisible() ? &f_ : nullptr, QStringLiteral("Einstellungen"),
        QStringLiteral("Die Einstellungen können nicht gespeichert werden.\r\n\r\nDatei: ") +
            datei + QStringLiteral("\r\nGrund: ") + grund +
            QStringLiteral("\r\n\r\nDas Programm arbeitet weiter, aber was in diesem Lauf "
                           "geändert wird, geht beim Beenden verloren."),
        Meldungen::Symbol::Ausruf);
}
