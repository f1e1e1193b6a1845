// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/codeerzeugen.h"
#include "ersterstart.h"
#include "settings/vorlagen.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

const QString seite = "www.example.org/seite";
const QString bild = "www.example.org/bild.png";

// Looks the template up by its exact name. On no match it returns a default LinkStandard, whose
// name then fails the first comparison in markup() instead of producing a puzzling markup
// mismatch.
LinkStandard vorlage(const QString& name) {
    for (const LinkStandard& v : vorlagen())
        if (v.name == name)
            return v;
    return {};
}

} // namespace

// Each template filled through the real markup generation gives the markup
// that its language's own documentation shows for a link and an image, with a
// link text and without one.
class TestVorlagen : public QObject {
    Q_OBJECT

private slots:
    void markup_data() {
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("erwartet");
        const QString u = "http://www.example.org/seite";
        const QString b = "http://www.example.org/bild.png";
        // Rows are named "template, case", for example "Markdown, Link mit Text". eingabe is what
        // the user typed, alt is the link text, and erwartet is the whole generated markup.
        auto zeile = [](const char* vorlage, const char* fall, const QString& eingabe,
                        const QString& alt, const QString& erwartet) {
            QTest::addRow("%s, %s", vorlage, fall)
                << QString(vorlage) << eingabe << alt << erwartet;
        };

        zeile("Markdown", "Link mit Text", seite, "Beispiel", "[Beispiel](" + u + ")");
        // Without a text, the Markdown link shows its own address as its text, while the image row
        // below keeps its brackets empty.
        zeile("Markdown", "Link ohne Text", seite, "", "[" + u + "](" + u + ")");
        zeile("Markdown", "Bild mit Text", bild, "Sonne", "![Sonne](" + b + ")");
        zeile("Markdown", "Bild ohne Text", bild, "", "![](" + b + ")");

        zeile("reStructuredText", "Link mit Text", seite, "Beispiel", "`Beispiel <" + u + ">`__");
        zeile("reStructuredText", "Link ohne Text", seite, "", "`" + u + " <" + u + ">`__");
        // reStructuredText has no place for the text in an image, so both image rows expect the
        // same line.
        zeile("reStructuredText", "Bild mit Text", bild, "Sonne", ".. image:: " + b);
        zeile("reStructuredText", "Bild ohne Text", bild, "", ".. image:: " + b);

        zeile("AsciiDoc", "Link mit Text", seite, "Beispiel", u + "[Beispiel]");
        zeile("AsciiDoc", "Link ohne Text", seite, "", u + "[]");
        zeile("AsciiDoc", "Bild mit Text", bild, "Sonne", "image:" + b + "[Sonne]");
        zeile("AsciiDoc", "Bild ohne Text", bild, "", "image:" + b + "[]");

        zeile("MediaWiki", "Link mit Text", seite, "Beispiel", "[" + u + " Beispiel]");
        zeile("MediaWiki", "Link ohne Text", seite, "", "[" + u + " " + u + "]");
        // The MediaWiki image is the bare address, and the text Sonne does not appear in it.
        zeile("MediaWiki", "Bild", bild, "Sonne", b);

        zeile("Org", "Link mit Text", seite, "Beispiel", "[[" + u + "][Beispiel]]");
        zeile("Org", "Link ohne Text", seite, "", "[[" + u + "][" + u + "]]");
        zeile("Org", "Bild", bild, "Sonne", "[[" + b + "]]");

        zeile("LaTeX", "Link mit Text", seite, "Beispiel", "\\href{" + u + "}{Beispiel}");
        zeile("LaTeX", "Link ohne Text", seite, "", "\\href{" + u + "}{" + u + "}");
        // LaTeX gets no image command: the image address becomes a link carrying the text.
        zeile("LaTeX", "Bild mit Text", bild, "Sonne", "\\href{" + b + "}{Sonne}");

        zeile("Textile", "Link mit Text", seite, "Beispiel", "\"Beispiel\":" + u);
        zeile("Textile", "Link ohne Text", seite, "", "\"" + u + "\":" + u);
        zeile("Textile", "Bild mit Text", bild, "Sonne", "!" + b + "(Sonne)!");
        // Textile, like Creole below, puts the address where the missing text would stand.
        zeile("Textile", "Bild ohne Text", bild, "", "!" + b + "(" + b + ")!");

        zeile("Creole", "Link mit Text", seite, "Beispiel", "[[" + u + "|Beispiel]]");
        zeile("Creole", "Link ohne Text", seite, "", "[[" + u + "|" + u + "]]");
        zeile("Creole", "Bild mit Text", bild, "Sonne", "{{" + b + "|Sonne}}");
        zeile("Creole", "Bild ohne Text", bild, "", "{{" + b + "|" + b + "}}");

        zeile("Standard HTML", "Link mit Text", seite, "Beispiel",
              "<a href=\"" + u + "\" target=\"_blank\">Beispiel</a>");
        // With no text, the alt attribute is still written and left empty.
        zeile("Standard HTML", "Bild ohne Text", bild, "",
              "<img border=\"0\" src=\"" + b + "\" alt=\"\">");
        // The phpBB link ignores the text Beispiel.
        zeile("phpBB", "Link mit Text", seite, "Beispiel", "[URL]" + u + "[/URL]");
        zeile("phpBB", "Bild", bild, "", "[IMG]" + b + "[/IMG]");
    }
    void markup() {
        QFETCH(QString, vorlage);
        QFETCH(QString, eingabe);
        QFETCH(QString, alt);
        QFETCH(QString, erwartet);
        // The leading :: reaches the helper in the anonymous namespace, because the plain name
        // would be the QString fetched above.
        const LinkStandard v = ::vorlage(vorlage);
        QCOMPARE(v.name, vorlage);
        // Starts from the rules of a freshly built ErsterStart and replaces only the two syntaxes,
        // so every other rule stays as that object sets it.
        Erzeugungsregeln r = ErsterStart().v.erzeugungsregeln();
        r.aktiveLinkSyntax = v.linkSyntax;
        r.aktiveBildSyntax = v.bildSyntax;
        QCOMPARE(codeErzeugen(eingabe, alt, r), erwartet);
    }

    // Each template has a name of its own, both syntaxes and no placeholder
    // that the markup generation would leave standing; the list is the one
    // the table above tries.
    void alleGeprueft() {
        QStringList namen;
        // These are the placeholders the generation is expected to replace; any other %-token in a
        // syntax fails the check below.
        const QStringList bekannt = {"%URL", "%ALT", "%ORIGURL", "%ALTURL", "%ALTORIGURL"};
        // Matches % followed by a run of capitals, so a longer token such as %URLX is captured
        // whole and is not mistaken for %URL.
        const QRegularExpression platzhalter("%[A-Z]+");
        for (const LinkStandard& v : vorlagen()) {
            QVERIFY(!v.name.isEmpty());
            // A repeated name fails here, with that name as the failure message.
            QVERIFY2(!namen.contains(v.name), qPrintable(v.name));
            namen.append(v.name);
            for (const QString& syntax : {v.linkSyntax, v.bildSyntax}) {
                QVERIFY2(!syntax.isEmpty(), qPrintable(v.name));
                for (const auto& treffer : platzhalter.globalMatch(syntax))
                    QVERIFY2(bekannt.contains(treffer.captured()), qPrintable(v.name));
            }
        }
        // Order counts: the names must come in exactly this sequence, the same ten that the data
        // table fills.
        QCOMPARE(namen, QStringList({"Markdown", "reStructuredText", "AsciiDoc", "MediaWiki", "Org",
                                     "LaTeX", "Textile", "Creole", "Standard HTML", "phpBB"}));
        // The last two entries must equal the built-in standards returned by standardHtml() and
        // standardPhpBB().
        QCOMPARE(vorlagen().at(8), standardHtml());
        QCOMPARE(vorlagen().at(9), standardPhpBB());
    }
};

// Runs under a GUI-less application; nothing in these tests needs widgets.
QTEST_GUILESS_MAIN(TestVorlagen)
#include "test_vorlagen.moc"
