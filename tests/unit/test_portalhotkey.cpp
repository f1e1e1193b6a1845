// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/portalhotkey.h"

#include <QtTest>

// The trigger the desktop's shortcut portal is offered for a combination.
class TestPortalhotkey : public QObject {
    Q_OBJECT

private slots:
    void portalAusloeser_data() {
        QTest::addColumn<int>("modifikator");
        QTest::addColumn<int>("keycode");
        QTest::addColumn<QString>("ausloeser");
        // In the modifier column, 1 is Alt, 2 Ctrl and 4 Shift, and they are added up, so 3 gives
        // "CTRL+ALT" and 7 all three, always written as CTRL, ALT, SHIFT.
        QTest::newRow("alt f8") << 1 << 119 << "ALT+F8";
        QTest::newRow("strg alt k") << 3 << 75 << "CTRL+ALT+k";
        QTest::newRow("alle drei, pos1") << 7 << 36 << "CTRL+ALT+SHIFT+Home";
        QTest::newRow("ziffer") << 2 << 49 << "CTRL+1";
        QTest::newRow("leertaste") << 4 << 32 << "SHIFT+space";
        QTest::newRow("ohne modifikator") << 0 << 123 << "F12";
        // Keycode 107 maps to the keypad name KP_Add, and 75 to lowercase "k".
        QTest::newRow("ziffernblock") << 2 << 107 << "CTRL+KP_Add";
        // An unknown keycode or keycode 0 gives an empty trigger even with a modifier set.
        QTest::newRow("unbekannte taste") << 1 << 7 << "";
        QTest::newRow("kein hotkey") << 1 << 0 << "";
    }
    void portalAusloeser() {
        QFETCH(int, modifikator);
        QFETCH(int, keycode);
        // portalAusloeser takes the keycode first and the modifier second, the reverse of the
        // column order.
        QTEST(::portalAusloeser(keycode, modifikator), "ausloeser");
    }
};

QTEST_GUILESS_MAIN(TestPortalhotkey)
#include "test_portalhotkey.moc"
