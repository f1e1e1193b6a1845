// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/textformen.h"

#include <QtTest>

using Text = std::optional<QString>;
// QTest data columns and QFETCH need a registered metatype, so this declaration is what lets
// std::optional<QString> serve as the expected-value column in both tables.
Q_DECLARE_METATYPE(Text)

namespace {
// Expected result for input that is not text at all; it differs from Text(QString()), which the
// leer rows use for text that is merely empty.
const Text nichts = std::nullopt;
} // namespace

class TestTextformen : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a format name with raw bytes and the decoded result; the rows expect the
    // bytes k\xf6ln to read as köln under STRING, text/plain and COMPOUND_TEXT, while text/plain
    // also accepts the UTF-8 spelling of the same word.
    void textAusForm_data() {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<Text>("erwartet");
        QTest::newRow("UTF8_STRING")
            << QByteArray("UTF8_STRING") << QByteArray("m\xc3\xbcller") << Text(u"müller"_qs);
        QTest::newRow("MIME, UTF-8") << QByteArray("text/plain;charset=utf-8")
                                     << QByteArray("m\xc3\xbcller") << Text(u"müller"_qs);
        // The charset parameter is matched regardless of case.
        QTest::newRow("MIME, UTF-8 gross")
            << QByteArray("text/plain;charset=UTF-8") << QByteArray("\xc3\xa4") << Text(u"ä"_qs);
        QTest::newRow("STRING ist Latin-1")
            << QByteArray("STRING") << QByteArray("k\xf6ln") << Text(u"köln"_qs);
        QTest::newRow("text/plain in UTF-8")
            << QByteArray("text/plain") << QByteArray("k\xc3\xb6ln") << Text(u"köln"_qs);
        QTest::newRow("text/plain sonst Latin-1")
            << QByteArray("text/plain") << QByteArray("k\xf6ln") << Text(u"köln"_qs);
        QTest::newRow("TEXT in UTF-8")
            << QByteArray("TEXT") << QByteArray("\xe2\x82\xac") << Text(u"€"_qs);
        QTest::newRow("COMPOUND_TEXT")
            << QByteArray("COMPOUND_TEXT") << QByteArray("k\xf6ln") << Text(u"köln"_qs);
        QTest::newRow("leer") << QByteArray("UTF8_STRING") << QByteArray() << Text(QString());
        // A MIME type other than text/plain yields nichts even when its bytes are printable.
        QTest::newRow("HTML ist kein Text")
            << QByteArray("text/html") << QByteArray("<b>a</b>") << nichts;
        QTest::newRow("Bild") << QByteArray("image/png") << QByteArray("\x89PNG") << nichts;
    }
    void textAusForm() {
        QFETCH(QByteArray, form);
        QFETCH(QByteArray, daten);
        QFETCH(Text, erwartet);
        // The leading :: reaches the free function, which this slot's own name would otherwise
        // hide.
        QCOMPARE(::textAusForm(form, daten), erwartet);
    }

    // Rows cover plain bytes, escape sequences that switch character sets, and UTF-8 sections;
    // each expected string is the whole input decoded, with the switching sequences themselves
    // left out.
    void compoundText_data() {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<Text>("erwartet");
        QTest::newRow("ASCII") << QByteArray("www.a.b\tc\n") << Text(u"www.a.b\tc\n"_qs);
        QTest::newRow("rechts Latin-1") << QByteArray("\xe4\xf6\xfc\xa0") << Text(u"äöü\u00a0"_qs);
        QTest::newRow("ISO 8859-2") << QByteArray("\x1b-B\xb3\xf3\x64\xbc") << Text(u"łódź"_qs);
        // A later switch replaces the earlier set, so the same byte \xb3 yields ł first and ³
        // after the switch back.
        QTest::newRow("zurueck zu Latin-1") << QByteArray("\x1b-B\xb3\x1b-A\xb3") << Text(u"ł³"_qs);
        QTest::newRow("Griechisch") << QByteArray("\x1b-F\xe1\xe2") << Text(u"αβ"_qs);
        QTest::newRow("Kyrillisch") << QByteArray("\x1b-L\xb0\xe0") << Text(u"Ар"_qs);
        QTest::newRow("ISO 8859-15") << QByteArray("\x1b-b\xa4") << Text(u"€"_qs);
        QTest::newRow("UTF-8-Abschnitt")
            << QByteArray("a\x1b%G\xe2\x82\xac\xc3\xa4\x1b%@\xe4") << Text(u"a€ää"_qs);
        QTest::newRow("UTF-8 bis zum Ende") << QByteArray("\x1b%G\xe2\x82\xac") << Text(u"€"_qs);
        // Direction sequences are accepted and dropped from the output rather than making the
        // input fail.
        QTest::newRow("Schreibrichtung") << QByteArray("a\x9b\x32]b\x9b]c") << Text(u"abc"_qs);
        QTest::newRow("GB 2312 rechts") << QByteArray("\x1b$)A\xd6\xd0") << Text(u"中"_qs);
        QTest::newRow("JIS X 0208 links, ASCII zurueck")
            << QByteArray("\x1b$(B\x46\x7c\x1b(Ba") << Text(u"日a"_qs);
        QTest::newRow("KS C 5601 rechts") << QByteArray("\x1b$)C\xc7\xd1") << Text(u"한"_qs);
        QTest::newRow("leer") << QByteArray() << Text(QString());
        // Anything else is no text.
        QTest::newRow("JIS Roman") << QByteArray("\x1b(Ja") << nichts;
        QTest::newRow("erweiterter Abschnitt")
            << QByteArray("\x1b%/1\x80\x87koi8-r\x02\xc1") << nichts;
        // A broken UTF-8 section makes the whole result nichts, not a partly decoded string.
        QTest::newRow("kaputtes UTF-8") << QByteArray("\x1b%G\xe2\x82\x1b%@") << nichts;
        QTest::newRow("C1-Steuerzeichen") << QByteArray("a\x85") << nichts;
        QTest::newRow("Luecke in ISO 8859-3") << QByteArray("\x1b-C\xa5") << nichts;
        QTest::newRow("ESC am Ende") << QByteArray("a\x1b") << nichts;
        QTest::newRow("halbes Doppelzeichen") << QByteArray("\x1b$)A\xd6") << nichts;
        QTest::newRow("andere Steuerfolge") << QByteArray("\x9b\x31m") << nichts;
    }
    void compoundText() {
        QFETCH(QByteArray, daten);
        QFETCH(Text, erwartet);
        // Compares the whole optional, so a row expecting nichts fails if any string comes back,
        // even an empty one.
        QCOMPARE(compoundTextLesen(daten), erwartet);
    }
};

// Builds a main that runs every slot under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestTextformen)
#include "test_textformen.moc"
