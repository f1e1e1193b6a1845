// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// The controls below fenster that a screen reader would announce without a
// name: buttons, text boxes, combo and list boxes. A combo box's editor and
// pop-up list are announced with the box and do not count on their own.
inline QStringList unbenannteSteuerelemente(QWidget* fenster) {
    auto inKombinationsfeld = [](QWidget* w) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<QComboBox*>(p))
                return true;
        return false;
    };
    QStringList ohneNamen;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        const bool steuerelement =
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractItemView*>(w) || qobject_cast<QLineEdit*>(w);
        if (!steuerelement || inKombinationsfeld(w))
            continue;
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
        if (!schnittstelle || schnittstelle->text(QAccessible::Name).trimmed().isEmpty())
            ohneNamen.append(w->objectName());
    }
    return ohneNamen;
}
