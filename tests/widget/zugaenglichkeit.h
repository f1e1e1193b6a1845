// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

// The controls below fenster that a screen reader would announce without a
// name a listener understands (a word of letters; "?" or "X" say nothing):
// buttons, text boxes, combo and list boxes, a combo box's editor and list,
// which take the focus in its place, and whatever else Tab reaches.
inline QStringList unbenannteSteuerelemente(QWidget* fenster) {
    static const QRegularExpression wort(QStringLiteral("[^\\W\\d_]{2,}"));
    QStringList ohneNamen;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        const bool steuerelement = qobject_cast<QAbstractButton*>(w) ||
                                   qobject_cast<QComboBox*>(w) ||
                                   qobject_cast<QAbstractItemView*>(w) ||
                                   qobject_cast<QLineEdit*>(w) || (w->focusPolicy() & Qt::TabFocus);
        if (!steuerelement)
            continue;
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
        if (!schnittstelle || !schnittstelle->text(QAccessible::Name).contains(wort))
            ohneNamen.append(w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName());
    }
    return ohneNamen;
}
