// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QIconEngine>

// An icon drawn with QPainter at whatever size it is asked for, so that it is
// sharp on any screen. Subclasses draw in paint().
class GezeichnetesSymbol : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
};

// The program's icon, drawn for every size it is asked for: two chain links on
// a blue square.
QIcon programmSymbol();
