// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/hilfetexte.h"

#include "core/textlist.h"
#include "settings/adressen.h"
#include "settings/version.h"

#include <QStringList>

// The help box's window title. infoTitel builds the About box's title the same way, with the
// version text added.
QString hilfeTitel() {
    return QStringLiteral("Hilfe zu Tarvo Linkgenerator");
}

QString hilfeText() {
    const QString beispiel = Adressen::webserver + QStringLiteral("/computer");
    const QString kurz = QString(beispiel).remove(QStringLiteral("http://"));
    // Each list entry becomes one line of the text. The sample markup uses the same example
    // address both as its href and as its link text.
    return zeilenText({
        QStringLiteral("Mit diesem Programm lassen sich ganz einfach HTML-konforme Links erzeugen, "
                       "die sich"),
        QStringLiteral("z.B. in Webforen (etwa im Forum auf forum.example.org) einfügen lassen."),
        QStringLiteral("Dazu muss der URL des gewünschten Linkes einfach in die oberste Textbox "
                       "eingetragen"),
        QStringLiteral("werden - entweder als vollständiger Link (also z.B. ") + beispiel +
            QStringLiteral(")"),
        QStringLiteral("oder als Kurzversion (z.B. ") + kurz +
            QStringLiteral("). Daraus wird folgender Code erzeugt:"),
        QStringLiteral("<a href=\"") + beispiel + QStringLiteral("\" target=\"_blank\">") +
            beispiel + QStringLiteral("</a>"),
        QStringLiteral("Dieser Code wird dann direkt in die Zwischenablage gelegt - dazu muß kein "
                       "Button mehr gedrückt"),
        QStringLiteral("werden. In der unteren Textbox kann noch ein Text angegeben werden, der "
                       "als Text den Link"),
        QStringLiteral("repräsentiert. Ist dieses Feld leer wird der verlinkte URL als Text "
                       "benutzt."),
        QStringLiteral("Über die \"Dreiecksbuttons\" läßt sich das Programm verkleinern bzw. "
                       "vergrößern."),
        QStringLiteral("Der Button \"Aus Zwischenablage\" erzeugt direkt aus einer URL die sich in "
                       "der Zwischenablage"),
        QStringLiteral("befindet (z.B. im Browser kopiert) den HTML-Link."),
        QStringLiteral("Bei einem Bild wird ein Imagetag erzeugt."),
    });
}

QString infoTitel() {
    return QStringLiteral("Info über Tarvo Linkgenerator ") + versionsText();
}

// The empty entries count as lines of their own. There is one each after the product title and the
// download address, and five in a row before the credits.
QString infoText() {
    return zeilenText({
        produktTitel(),
        QString(),
        QStringLiteral("aktuelle Versionen gibts bei"),
        Adressen::webserver + QStringLiteral("/computer/programme/"),
        QString(),
        QStringLiteral("© 2026 Tarvo Linkgenerator-Projekt"),
        QStringLiteral("eMail: ") + Adressen::kontakt,
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Vielen Dank an Jan Beispielmann für"),
        QStringLiteral("seine Ideen und Vorschläge,"),
        QStringLiteral("und an Eva Musterfrau für das neue Icon."),
    });
}
