// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablaeufe/ablaeufe.h"

#include "ablaeufe/systemanbindung.h"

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
#include <array>

namespace {
using S = Schluessel;

// The mirrored settings in the order start-up reads them, the position and
// the display mode in between (the window's own keys are read by name).
constexpr std::array startVorDemFallback{
    S::onTop,          S::rechtsklickquits, S::emailerkennung,    S::smileysaktiviert,
    S::smileybasisurl, S::smileyendung,     S::allowHTMLStandards};
constexpr std::array startNachDemFallback{
    S::captionmodus,        S::hotkey_toggle,   S::hotkey_keycode,
    S::hotkey_modifikator,  S::iLinkerkennung,  S::watchClipboard,
    S::allowWatchClipboard, S::altTextloeschen, S::savePosition};

// The mirrored settings in the order the exit save writes them, with
// ersterStart written false and the active standard's name in between. The
// order matters: a key the file does not hold yet is added behind the others
// in the order written, so this order fixes the layout of a new settings file
// (the same for every user and every run, as a diff or a hand edit finds it).
constexpr std::array endeVorErsterStart{S::hotkey_keycode,   S::hotkey_modifikator,
                                        S::hotkey_toggle,    S::onTop,
                                        S::rechtsklickquits, S::emailerkennung};
constexpr std::array endeVorNamestandard{
    S::allowHTMLStandards,  S::captionmodus,   S::altTextloeschen, S::watchClipboard,
    S::allowWatchClipboard, S::iLinkerkennung, S::savePosition,    S::bildendungen,
    S::urlanfaenge,         S::anzeigeModus};
constexpr std::array endeNachNamestandard{S::smileysaktiviert, S::smileybasisurl, S::smileyendung};
} // namespace

Ablaeufe::Ablaeufe(Form1& fenster, Systemanbindung& anbindung, GlobaleVariablen& variablen,
                   Dienste& dienste)
    : f_(fenster), a_(anbindung), v_(variablen), d_(dienste), s_(dienste.speicher) {
    f_.setSchliessenBehandlung([this] { abschlussSichern(); });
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
    if (!d_.instanz.meldungUebernehmen() || wahrLesen(s_, S::zweiInstanzen))
        return true;
    schreiben(s_, S::zweiInstanzen, wahrFalsch(true));
    const auto antwort = d_.meldungen.zeigen(
        nullptr, QStringLiteral("Fehler"),
        QStringLiteral("Tarvo Linkgenerator ist bereits aktiv.\r\nSollen die Einstellungen für den "
                       "nächsten Start zurückgesetzt werden?"),
        Meldungen::Symbol::Ausruf, Meldungen::Knoepfe::JaNein, Meldungen::Antwort::Nein);
    if (antwort == Meldungen::Antwort::Ja)
        schreiben(s_, S::einstellungenResetten, wahrFalsch(true));
    schreiben(s_, S::zweiInstanzen, wahrFalsch(false));
    return true;
}

void Ablaeufe::absturzPruefen() {
    if (lesen(s_, S::abgestuerzt).isEmpty())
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

bool Ablaeufe::programmStarten() {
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
    schreiben(s_, S::zweiInstanzen, wahrFalsch(false));

    absturzPruefen();

    // A reset asked for by a second instance makes this start a first start,
    // as the crash box's Yes does. Carried out after the first-start flag had
    // been read, it would leave this run and every later one without image
    // endings, extra address beginnings, the second standard and the alt-text
    // defaults.
    if (wahrLesen(s_, S::einstellungenResetten)) {
        schreiben(s_, S::einstellungenResetten, wahrFalsch(false));
        s_.abschnittLoeschen(Ablage::vorgaenger, Ablage::abschnitt);
        s_.abschnittLoeschen(Ablage::anwendung, Ablage::abschnitt);
    }

    schreiben(s_, S::abgestuerzt, QStringLiteral("vielleicht"));

    einstellungLesen(s_, v_, S::ersterStart);
    if (v_.ersterStart) {
        Schreibstapel stapel(s_);
        s_.abschnittLoeschen(Ablage::vorgaenger, Ablage::abschnitt);
        ersterStartSchreiben(s_);
    }

    f_.standardsAusRegistry();

    for (const int i : nummern(S::history)) {
        const QString eintrag = lesen(s_, S::history, i);
        if (!eintrag.isEmpty())
            f_.historyAnhaengen(eintrag);
    }

    einstellungLesen(s_, v_, S::bildendungen);
    einstellungLesen(s_, v_, S::urlanfaenge);
    f_.standardAltTextLesen();

    for (const S schluessel : startVorDemFallback)
        einstellungLesen(s_, v_, schluessel);

    if (!v_.allowHTMLStandards) {
        f_.linkstandardsMenueZeigen(false);
        fallbackAktivieren(v_);
    }

    for (const S schluessel : startNachDemFallback)
        einstellungLesen(s_, v_, schluessel);
    const int altx = zahlLesen(s_, S::altx);
    einstellungLesen(s_, v_, S::anzeigeModus);
    const int alty = zahlLesen(s_, S::alty);

    if (lesen(s_, S::hoehe) == QStringLiteral("klein"))
        f_.verkleinern();
    else
        f_.vergroessern();
    f_.startPlatzieren(altx, alty);

    const QString altText = lesen(s_, S::alttext);
    if (!altText.isEmpty())
        f_.altTextSetzen(altText);

    f_.readyindSetzen(QStringLiteral("Ungültiger URL"));

    if (v_.allowWatchClipboard) {
        f_.watchClipboardAktion()->setVisible(true);
        if (v_.watchClipboard)
            a_.ueberwachungStarten();
        f_.watchClipboardAktion()->setChecked(v_.watchClipboard);
    }

    v_.vordergrundErlaubt = true;
    f_.show();
    // A box before (the crash question, a settings file that cannot be
    // written) may have left the focus with nobody.
    f_.aktivieren();
    a_.anzeigeModusAnwenden();
    f_.vordergrund();
    a_.hotkeyAnwenden();
    gestartet_ = true;
    return true;
}

namespace {
void eckeSpeichern(QPoint ecke, Einstellungsspeicher& speicher) {
    auto int16 = [](int wert) { return QString::number(std::clamp(wert, -32768, 32767)); };
    schreiben(speicher, S::altx, int16(ecke.x()));
    schreiben(speicher, S::alty, int16(ecke.y()));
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

    schreiben(s_, S::alttext, altText);

    for (const S schluessel : endeVorErsterStart)
        einstellungSchreiben(s_, v_, schluessel);
    schreiben(s_, S::ersterStart, wahrFalsch(false));
    for (const S schluessel : endeVorNamestandard)
        einstellungSchreiben(s_, v_, schluessel);
    schreiben(s_, S::namestandard, v_.aktiverStandardName);
    for (const S schluessel : endeNachNamestandard)
        einstellungSchreiben(s_, v_, schluessel);
    schreiben(s_, S::abgestuerzt, QString());

    const QStringList history = f_.history();
    for (const int i : nummern(S::history))
        schreiben(s_, S::history, history.value(i), i);
}

void Ablaeufe::abschlussSichern() {
    if (v_.altTextloeschen)
        f_.altTextSetzen(QString());

    einstellungenSichern(f_.position(), f_.altTextText());

    if (v_.anzeigeModus == 1)
        a_.trayIconSetzen(false);
    if (v_.watchClipboard)
        a_.ueberwachungBeenden();
    a_.hotkeyFreigeben();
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
    if (ohneMeldung_)
        return;
    d_.meldungen.hinweis(
        f_.isVisible() ? &f_ : nullptr, QStringLiteral("Einstellungen"),
        QStringLiteral("Die Einstellungen können nicht gespeichert werden.\r\n\r\nDatei: ") +
            datei + QStringLiteral("\r\nGrund: ") + grund +
            QStringLiteral("\r\n\r\nDas Programm arbeitet weiter, aber was in diesem Lauf "
                           "geändert wird, geht beim Beenden verloren."),
        Meldungen::Symbol::Ausruf);
}
