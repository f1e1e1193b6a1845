// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/befehlszeile.h"

#include "settings/version.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

// The first name in namen is the one passed to isSet, and instanzArgumente uses it to know which
// option to drop. A one-letter name is written with a single dash.
struct Option {
    QStringList namen;
    const char* beschreibung; // lines of the help, joined by line breaks
};

// The three commands act on the running program. aufrufLesen lets at most one of them through.
const Option umwandeln{{QStringLiteral("convert-clipboard")},
                       "Erzeugt den Link aus der Adresse in der Zwischenablage, genau wie\n"
                       "der Hotkey. Läuft das Programm noch nicht, startet es zuerst."};
const Option zeigen{{QStringLiteral("show")},
                    "Holt das Programmfenster nach vorn, wie ein Klick auf das Symbol\n"
                    "im Infobereich. Läuft das Programm noch nicht, startet es."};
const Option beenden{{QStringLiteral("quit")},
                     "Beendet das laufende Programm; es speichert seine Einstellungen\n"
                     "wie beim Beenden über das Menü. Läuft es nicht, geschieht nichts."};
const Option version{{QStringLiteral("v"), QStringLiteral("version")}, "Zeigt die Version."};
const Option hilfe{{QStringLiteral("h"), QStringLiteral("help")}, "Zeigt diese Hilfe."};
// Not for users: how a start with a command hands the instance lock to the
// program it starts.
const QString sperrOption = QStringLiteral("lock-fd");

// The descriptions contain umlauts, so they are decoded as UTF-8.
QCommandLineOption alsOption(const Option& o) {
    return QCommandLineOption(o.namen, QString::fromUtf8(o.beschreibung));
}

// The options QApplication and its platform take themselves.
bool qtOption(const QString& name) {
    // aufrufLesen uses this only to set qtOptionen, and only when every unknown option is in this
    // list.
    static const QStringList namen{
        QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
        QStringLiteral("reverse"),       QStringLiteral("session"),
        QStringLiteral("display"),       QStringLiteral("name"),
        QStringLiteral("title"),         QStringLiteral("visual"),
        QStringLiteral("geometry"),      QStringLiteral("style"),
        QStringLiteral("stylesheet"),    QStringLiteral("widgetcount"),
        QStringLiteral("nograb"),        QStringLiteral("dograb"),
        QStringLiteral("sync")};
    return namen.contains(name);
}

// "v" becomes "-v" and "version" becomes "--version".
QString optionsname(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// An unknown option as it was written, dashes and all.
QString wieGeschrieben(const QStringList& argumente, const QString& name) {
    // The program's name is skipped. The loop strips any run of leading dashes and any "=value".
    // Example: for name "platfrom", the argument "---platfrom=x" returns "---platfrom". When no
    // argument matches, the option is rebuilt with optionsname.
    for (const QString& a : argumente.mid(1)) {
        qsizetype anfang = 0;
        while (anfang < a.size() && a[anfang] == u'-')
            ++anfang;
        if (anfang > 0 && a.mid(anfang).section(u'=', 0, 0) == name)
            return a.section(u'=', 0, 0);
    }
    return optionsname(name);
}

} // namespace

// The checks run in a fixed order: parse errors, positional arguments, help, version, the lock,
// then the commands. So --help wins over --version and over any command.
Aufruf aufrufLesen(const QStringList& argumente) {
    QCommandLineParser parser;
    // "-platform" is one option, as Qt reads it, not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QList<std::pair<const Option*, Fernbefehl>> befehle{
        {&umwandeln, Fernbefehl::ZwischenablageUmwandeln},
        {&zeigen, Fernbefehl::Zeigen},
        {&beenden, Fernbefehl::Beenden}};
    for (const auto& [option, befehl] : befehle)
        parser.addOption(alsOption(*option));
    parser.addOption(alsOption(version));
    parser.addOption(alsOption(hilfe));
    QCommandLineOption sperre(sperrOption, QString(), QStringLiteral("fd"));
    sperre.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(sperre);

    Aufruf aufruf;
    // Every error resets befehl to Keiner, so a failed call never carries a command. qtOptionen,
    // set before the error is built, is kept.
    auto fehler = [&aufruf](const QString& text) {
        aufruf.art = Aufruf::Art::Fehler;
        aufruf.befehl = Fernbefehl::Keiner;
        aufruf.fehler = text + QStringLiteral("\nMehr dazu: tarvo-linkgenerator --help");
        return aufruf;
    };
    // Parsing fails on an unknown option or a missing value. Example: "-platform xcb" reports
    // "platform" as unknown, sets qtOptionen to true, and still returns an error.
    if (!parser.parse(argumente)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        aufruf.qtOptionen =
            !unbekannt.isEmpty() && std::all_of(unbekannt.begin(), unbekannt.end(), qtOption);
        if (!unbekannt.isEmpty())
            return fehler(QStringLiteral("Unbekannte Option „%1“.")
                              .arg(wieGeschrieben(argumente, unbekannt.constFirst())));
        return fehler(QStringLiteral("Ungültiger Aufruf."));
    }
    if (!parser.positionalArguments().isEmpty())
        return fehler(QStringLiteral("Unerwartetes Argument „%1“.")
                          .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(hilfe.namen.constFirst())) {
        aufruf.art = Aufruf::Art::Hilfe;
        return aufruf;
    }
    if (parser.isSet(version.namen.constFirst())) {
        aufruf.art = Aufruf::Art::Version;
        return aufruf;
    }
    // The value must read as an integer of 0 or more. "--lock-fd=abc" and "--lock-fd=-1" are both
    // rejected.
    if (parser.isSet(sperre)) {
        bool zahl = false;
        const int deskriptor = parser.value(sperre).toInt(&zahl);
        if (!zahl || deskriptor < 0)
            return fehler(QStringLiteral("Ungültiger Aufruf."));
        aufruf.sperre = deskriptor;
    }
    // The table is walked in order. A second command that is set, as in "--show --quit", ends the
    // call with an error.
    for (const auto& [option, befehl] : befehle) {
        if (!parser.isSet(option->namen.constFirst()))
            continue;
        if (aufruf.befehl != Fernbefehl::Keiner)
            return fehler(QStringLiteral(
                "Nur eine der Optionen --convert-clipboard, --show und --quit auf einmal."));
        aufruf.befehl = befehl;
    }
    return aufruf;
}

// The first argument always stays, because the dash count is held at 0 for index 0. Only up to two
// dashes are stripped before a name is compared. Example: "prog -platform xcb --show --lock-fd 5"
// with sperre 7 gives "prog -platform xcb --lock-fd=7".
QStringList instanzArgumente(const QStringList& argumente, int sperre) {
    // What is left of a valid call besides the command and a lock handed
    // over are Qt's own options, which the new program is to get as well.
    const QStringList weglassen{umwandeln.namen.constFirst(), zeigen.namen.constFirst(),
                                beenden.namen.constFirst(), sperrOption};
    QStringList neu;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        qsizetype anfang = 0;
        while (i > 0 && anfang < 2 && anfang < a.size() && a[anfang] == u'-')
            ++anfang;
        const QString name = a.mid(anfang).section(u'=', 0, 0);
        if (anfang == 0 || !weglassen.contains(name)) {
            neu.append(a);
            continue;
        }
        // "--lock-fd 5": its value too.
        if (name == sperrOption && !a.contains(u'='))
            ++i;
    }
    // A negative sperre means no lock is handed over, and no option is added.
    if (sperre >= 0)
        neu.append(QStringLiteral("--") + sperrOption + u'=' + QString::number(sperre));
    return neu;
}

// Only these five options are listed, so the hidden lock option never appears in the help.
QString befehlszeilenHilfe() {
    QString text = QStringLiteral(
        "Aufruf: tarvo-linkgenerator [Option]\n"
        "\n"
        "Tarvo Linkgenerator macht aus einer Webadresse fertigen Link-Code für Foren\n"
        "und Webseiten. Ohne Option startet das Programm. Die Optionen\n"
        "--convert-clipboard, --show und --quit wirken auf das laufende Programm;\n"
        "so lassen sie sich auch in den Tastenkürzel-Einstellungen des Desktops\n"
        "belegen, unter Wayland wie unter X11.\n"
        "\n"
        "Optionen:\n");
    for (const Option* o : {&umwandeln, &zeigen, &beenden, &version, &hilfe}) {
        QStringList namen;
        for (const QString& name : o->namen)
            namen.append(optionsname(name));
        // Each description line gets a left column padded to 21 characters. Only the first line
        // holds the names, so following lines line up under it. Example: "-v, --version" has 13
        // characters and gets 8 spaces.
        const QStringList zeilen = QString::fromUtf8(o->beschreibung).split(u'\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const QString links = i == 0 ? namen.join(QStringLiteral(", ")) : QString();
            text += QStringLiteral("  ") + links.leftJustified(21) + zeilen[i] + u'\n';
        }
    }
    text +=
        QStringLiteral("\n"
                       "Rückgabewerte: 0 erledigt, 1 falscher Aufruf, 2 das Programm hat nicht\n"
                       "(rechtzeitig) geantwortet oder ließ sich nicht erreichen oder starten,\n"
                       "3 ein Dialog oder eine Meldung des Programms ist geöffnet und der Befehl\n"
                       "wurde nicht ausgeführt.\n");
    return text;
}

// The program's title line, ended by a line break like the help text.
QString befehlszeilenVersion() {
    return produktTitel() + u'\n';
}
