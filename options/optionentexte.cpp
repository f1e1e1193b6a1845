// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/optionentexte.h"

#include "core/textlist.h"
#include "settings/adressen.h"

namespace {

// The example of a short address, without protocol, that the texts complete.
const QString kurzBeispiel = QStringLiteral("www.example.org");

// Wraps a text in straight double quotes. The delete question uses it on an alt-text entry that
// keeps its leading and trailing spaces, so for an entry " mehr " the quotes show exactly where
// its spaces end.
QString inAnfuehrung(const QString& text) {
    return u'"' + text + u'"';
}

} // namespace

// Only the pieces are joined, and zeilenText decides how they are separated; the title stays out
// of this text.
QString Optionenhilfe::text() const {
    return zeilenText(stuecke);
}

// Each hilfe function has the type Optionenhilfe(), so it fits the function pointer that
// hilfeLabel takes for a frame's "?". The help is therefore built anew on every call, and nothing
// is cached.
Optionenhilfe hilfeAnzeigeoptionen() {
    return {QStringLiteral("Hinweise zu den Anzeigeoptionen"),
            {
                QStringLiteral("Diese Optionen legen die Anzeigeeigenschaften des Tools fest."),
                QStringLiteral("Die Option \"Immer im Vordergrund\" kann nur deaktiviert werden, "
                               "wenn das Tool im Systemtray oder der Taskbar angezeigt wird."),
                QStringLiteral("Die Taskbar ist der Bereich, in dem normalerweise die geladenen "
                               "Programme angezeigt werden."),
                QStringLiteral("Der Systemtray ist der Bereich neben der Uhr."),
            }};
}

// The rules told here are those of the apply step: both lines are taken as they stand, spaces
// included, and then split by bildendungenZerlegen and urlanfaengeZerlegen.
Optionenhilfe hilfeUrlAnfaenge() {
    return {QStringLiteral("Hinweise zu den URL-Anfängen bzw. Bildendungen"),
            {
                QStringLiteral("Hier kann die automatische Link- und Bilderkennung angepasst "
                               "werden."),
                QStringLiteral("Das Programm erstellt einen Bildlink für alle URLs, die auf eine "
                               "der in der ersten Textzeile angegebenen Endungen endet."),
                QStringLiteral("In der zweiten Zeile können Protokolle hinzugefügt werden - diese "
                               "sind nowendig, damit ein Link automatisch als solcher erkannt "
                               "wird (wenn die \"Intelligente Linkerkennung\" aktiviert ist)."),
                QStringLiteral("Groß- bzw. Kleinschreibung wird ignoriert."),
                QStringLiteral("Mehrere Einträge müssen durch ein Semikolon getrennt werden "
                               "(\".jpg;.gif\"). Leerzeichen werden nicht ignoriert, bitte achten "
                               "Sie also auf die genaue Schreibweise!"),
            }};
}

// The example address is made from kurzBeispiel: a protocol goes before it and a smiley path after
// it. It then appears in quotes in the second piece, between two literal parts, so that piece is
// one string built by concatenation.
Optionenhilfe hilfeSmileys() {
    const QString beispiel =
        QStringLiteral("http://") + kurzBeispiel + QStringLiteral("/smileys/rolleye.gif");
    // The built-in short forms follow as one piece each, after their heading piece.
    return {
        QStringLiteral("Hinweise zu den Smileys"),
        {
            QStringLiteral("Hier kann eingestellt werden, ob das Programm Smileys erkennen soll."),
            QStringLiteral("Smileys müssen immer mit einem Doppelpunkt (\":\") eingeleitet werden. "
                           "Der Text der nach dem Doppelpunkt kommt, wird als Dateiname für den "
                           "Smiley angenommen und damit ein Bildtag in dem gerade aktiven "
                           "Linkstandard erstellt. Vor den Dateinamen kommt automatisch der "
                           "Basis-URL, dahinter die Standard-Endung. Doppelpunkte werden "
                           "entfernt. \":rolleye:\" z.B. würde ein Bildtag zu diesem URL "
                           "erzeugen: BASIS-URL rolleye STANDARD-ENDUNG, also z.B. ") +
                inAnfuehrung(beispiel) +
                QStringLiteral(". Wenn der Dateiname in Gänsefüßchen angegeben wird, dann wird "
                               "die Standard-Endung nicht angehängt. Bitte beachten Sie, daß auf "
                               "den meisten Webservern zwischen Groß- und Kleinschreibung "
                               "unterschieden wird."),
            QStringLiteral("Folgende Ausnahmen bzw. Kürzel sind eingebaut:"),
            QStringLiteral(":) zeigt auf \"smile\""),
            QStringLiteral(":( zeigt auf \"sad\""),
            QStringLiteral(";) zeigt auf \"wink\""),
            QStringLiteral(":o zeigt auf \"surprised\""),
            QStringLiteral(":? zeigt auf \"confused\""),
            QStringLiteral(":P zeigt auf \"razz\""),
            QStringLiteral(":!: zeigt auf \"exclamation\""),
            QStringLiteral(":?: zeigt auf \"question\""),
        }};
}

// This describes the flow that listeGeklickt implements: a click on row 0 asks for a new entry,
// and a click on any other row asks before deleting that entry.
Optionenhilfe hilfeAltText() {
    return {QStringLiteral("Hinweise zu den Alt-Text Standardeinträgen"),
            {
                QStringLiteral("Hier kann festgelegt werden, welche Einträge im Drop-Down Menü "
                               "des Alt-Text Feldes (die zweite Textzeile im Hauptprogramm) "
                               "standardmäßig erscheinen sollen."),
                QStringLiteral("Der Text \"[leer]\" wird bei der Auswahl im Hauptprogramm durch "
                               "einen leeren String ersetzt."),
                QStringLiteral("Zum Hinzufügen eines Eintrags klickt man einfach auf \"Eintrag "
                               "hinzufügen...\", um einen Eintrag zu löschen klickt man auf den "
                               "zu löschenden Eintrag, und bejaht die Sicherheitsabfrage."),
                QStringLiteral("Kann der Keycode nicht dargestellt werden, so steht sein Code in "
                               "Klammern - er ist trotzdem gültig."),
            }};
}

// kurzBeispiel appears twice in the first piece: bare as the short form, and with the protocol in
// front as its completed form. Changing that constant changes both at once.
Optionenhilfe hilfeSonstiges() {
    return {
        QStringLiteral("Hinweise zu den sonstigen Einstellungen"),
        {
            QStringLiteral("Die intelligente Linkerkennung wandelt eingegebene URLs nur dann um, "
                           "wenn diese als gültiger URL erkannt wurde. Dazu muß der URL mit einem "
                           "der links angegebenen URL-Anfänge beginnen. Außerdem sorgt die "
                           "intelligente Linkerkennung dafür, daß Links in Kurzform (also z.B. ") +
                inAnfuehrung(kurzBeispiel) +
                QStringLiteral(") entsprechend ergänzt werden (z.B. zu ") +
                inAnfuehrung(QStringLiteral("http://") + kurzBeispiel) +
                QStringLiteral("). Diese Funktion ist auch Vorraussetzung für die Überwachung der "
                               "Zwischenablage auf URLs."),
            QStringLiteral("Wenn \"Zwischenablage beobachten erlauben\" aktiviert ist, dann wird "
                           "das Standardmenü um einen entsprechenden Eintrag ergänzt, der die "
                           "eigentliche Funktion ein- bzw ausschalten kann."),
            QStringLiteral("Die eMail Adressenerkennung erkennt eine eMailadresse, und fügt "
                           "automatisch ein \"mailto:\" davor ein."),
            QStringLiteral("Werden keine alternativen Linkstandards erlaubt, dann wird immer ein "
                           "Standard HTML-Link erstellt und der entsprechende Eintrag im Menü ist "
                           "versteckt."),
            QStringLiteral("\"Reinige Registry\" löscht sämtliche für den Linkgenerator "
                           "gespeicherte Einträge in der Registry, \"Standardwerte\" setzt diese "
                           "auf die ursprünglichen Werte zurück."),
        }};
}

// The rule for valid combinations is given in the same words as in the message shown when a
// capture is rejected. Both texts have to change together.
Optionenhilfe hilfeHotkey() {
    return {QStringLiteral("Hinweise zu den Hotkeyeinstellungen"),
            {
                QStringLiteral("Hier kann eingestellt werden, ob ein systemweiter Hotkey "
                               "zugelassen ist. Wird diese Taste dann in einer beliebigen "
                               "Anwendung gedrückt, so reagiert der Linkgenerator genauso, als "
                               "hätte man den Button \"Aus Zwischenablage\" gedrückt."),
                QStringLiteral("Um einen neuen Hotkey zuzuweisen, einfach auf den Button \"Neuen "
                               "Hotkey erfassen\" drücken. Daraufhin muß die gewünschte "
                               "Tastenkombination gedrückt werden."),
                QStringLiteral("Gültige Tastenkombinationen sind die Tasten F5-F12, oder jede "
                               "beliebige Taste in Verbindung mit ALT und/oder STRG (außer "
                               "F1-F4)."),
            }};
}

// This title is shared by the two hint texts that follow. Those hints only appear while
// dialogBereit is true, so filling the controls never shows them.
QString hinweisTitel() {
    return QStringLiteral("Gutgemeinter Hinweis...");
}

// The "\r\n\r\n" leaves an empty line between the two paragraphs. The second paragraph says that
// clipboard watching depends on link detection.
QString hinweisLinkerkennungText() {
    return QStringLiteral("Wenn Sie die intelligente Linkerkennung deaktivieren, werden Links in "
                          "Kurzform (also z.B. ") +
           kurzBeispiel +
           QStringLiteral(") nicht mehr entsprechend (z.B. mit \"http://\") ergänzt. Es sollte "
                          "schon ein sehr spezieller (mir nicht bekannter) Grund vorliegen, wenn "
                          "man diese Funktion deaktiviert. Nicht erkannte Protokolle können links "
                          "bei den Anfängen für die Linkerkennung hinzugefügt werden.") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("Ohne diese Funktion kann die Zwischenablagenüberwachung nicht "
                          "aktiviert werden.");
}

// Like the link-detection hint, this is two paragraphs separated by an empty line. The second one
// points to the menu entry that switches the function on and off.
QString hinweisZwischenablageText() {
    return QStringLiteral("Bitte beachten Sie, daß ich diese Funktion nur auf Wunsch "
                          "(überraschend vieler) Programmuser aufgenommen habe. Fakt ist "
                          "allerdings, daß die Überwachung der Zwischenablage beim Surfen sehr "
                          "lästig sein kann, bzw. daß sich das Programm unter Umständen mit "
                          "anderen Tools (wie Downloadmanagern) in die Quere kommen kann.") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("Die Funktion läßt sich nun direkt im Menü an- bzw. abschalten.");
}

// This is the question asked when position saving is unchecked. A Yes sets positionJetztSpeichern
// at once, and the caller acts on it after the dialog closes.
QString positionFrageTitel() {
    return QStringLiteral("Position jetzt speichern?");
}

QString positionFrageText() {
    return QStringLiteral("Soll jetzt die aktuelle Position des Hauptfensters gespeichert "
                          "werden?");
}

QString captionHinweisTitel() {
    return QStringLiteral("Hinweis");
}

// This explains how the program can still be moved and closed when the title bar is hidden.
QString captionHinweisText() {
    return QStringLiteral("Ohne die Titelleiste wird das Programm im minimierten Zustand um "
                          "einen Verschiebebereich und einen Schließenbutton erweitert. Beendet "
                          "werden kann das Tool auch über die normale Tastenkombination "
                          "[ALT]+[F4], durch einen Rechtsklick auf einen freien Bereich "
                          "(Verschiebebereich), oder über die Kontextmenüs, wenn das Programm im "
                          "Systemtray oder der Taskbar angezeigt wird.");
}

// This question is asked by standardwerteGeklickt with No as the default answer. Only a Yes resets
// the controls and the stored link standards.
QString standardwerteFrageTitel() {
    return QStringLiteral("Auf Standardwerte zurücksetzen?");
}

QString standardwerteFrageText() {
    return QStringLiteral("Hiermit werden sämtliche Einstellungen auf die Standardwerte "
                          "zurückgesetzt. Wollen Sie das wirklich tun?");
}

QString registryFrageTitel() {
    return QStringLiteral("Registry reinigen?");
}

// This question is asked with No as the default. A Yes deletes both stored sections, the
// predecessor's and the program's own, which is why the text names the predecessor.
QString registryFrageText() {
    return QStringLiteral("Hiermit werden sämtliche in der Registry gespeicherten Einträge des "
                          "Linkgenerators (und dessen Vorgänger) entfernt. Wollen Sie das "
                          "wirklich tun?");
}

QString beendenFrageTitel() {
    return QStringLiteral("Programm beenden?");
}

// This second question follows the deletion and has Yes as the default. A Yes releases the hotkey
// and ends the program without the exit save. A No keeps the dialog open with the store already
// emptied.
QString beendenFrageText() {
    return QStringLiteral("Damit keine neuen Einstellungen in die Registry geschrieben werden, "
                          "sollte das Programm nun beendet werden. Programm jetzt beenden?");
}

QString zuvieleEintraegeTitel() {
    return QStringLiteral("Zuviele Standardeinträge");
}

// The number passed in is hoechstzahlAltTexte. With 5 it reads "Es sind maximal 5 Standardeinträge
// erlaubt.", then a line break, then the request to delete an entry first. The check compares the
// row count with this number, because row 0 is the add command and not an entry.
QString zuvieleEintraegeText(int hoechstzahl) {
    return QStringLiteral("Es sind maximal ") + QString::number(hoechstzahl) +
           QStringLiteral(" Standardeinträge erlaubt. ") + QStringLiteral("\r\n") +
           QStringLiteral("Bitte löschen Sie zuerst einen der vorhandenen Einträge!");
}

// This is the prompt for a new alt-text entry. An answer that is empty or made only of spaces adds
// nothing.
QString eintragHinzufuegenAufforderung() {
    return QStringLiteral("Folgenden Text als Standardeintrag hinzufügen:");
}

QString eintragHinzufuegenTitel() {
    return QStringLiteral("Standardeintrag hinzufügen");
}

// This title goes with a yes/no question whose default is No. Only a Yes removes the clicked row.
QString eintragLoeschenTitel() {
    return QStringLiteral("Standardwert löschen?");
}

QString eintragLoeschenText(const QString& eintrag) {
    return QStringLiteral("Soll der Eintrag ") + inAnfuehrung(eintrag) +
           QStringLiteral(" gelöscht werden?");
}

// This is shown when the first released key during a capture does not form a valid combination.
// The capture ends either way, and the old hotkey stays in force.
QString ungueltigeTastenkombinationTitel() {
    return QStringLiteral("Keine gültige Tastenkombination");
}

QString ungueltigeTastenkombinationText() {
    return QStringLiteral("Gültige Tastenkombinationen sind nur die Tasten F5-F12, oder jede "
                          "beliebige Taste in Verbindung mit ALT und/oder STRG (außer F1-F4).");
}

// This is the target of the e-mail link label. It is the contact address from Adressen with a
// fixed subject added as a mailto query.
QString zielEmail() {
    return QStringLiteral("mailto:") + Adressen::kontakt + QStringLiteral("?Subject=Linkgenerator");
}

// This target, like the homepage one below, is Adressen::webserver followed by a fixed path. Only
// that shared base needs to change if the server moves.
QString zielFaq() {
    return Adressen::webserver + QStringLiteral("/makeframe.php3?from=/forum/viewforum.php?f=2");
}

QString zielHomepage() {
    return Adressen::webserver + QStringLiteral("/computer/programme/");
}
