// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/steuerelemente.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

Rahmen::Rahmen(const QString& titel, QWidget* parent) : QGroupBox(titel, parent) {}

void Rahmen::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QFontMetrics masse = fontMetrics();

    // The styles' own group-box frame leaves room for the title above the
    // line; this one runs through the middle of the title.
    const int mitte = masse.height() / 2;
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(palette().color(QPalette::Mid));
    maler.drawRoundedRect(QRectF(rect().adjusted(0, mitte, -1, -1)).translated(0.5, 0.5), 2, 2);
    maler.setRenderHint(QPainter::Antialiasing, false);

    // "&&" shows one "&"; a single "&" only underlines the next letter.
    QString sichtbar = title();
    sichtbar.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(u'\x01', u'&');
    const QRect titel(6, 0, masse.horizontalAdvance(sichtbar) + 4, masse.height());
    maler.fillRect(titel, palette().window());
    style()->drawItemText(&maler, titel, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

Verweislabel::Verweislabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QFont schrift = font();
    // The classic dialog font where it exists; else the dialog's own.
    schrift.setFamilies(QStringList{QStringLiteral("MS Sans Serif")} + schrift.families());
    schrift.setPointSizeF(8.25);
    schrift.setUnderline(true);
    setFont(schrift);
    QPalette blau = palette();
    blau.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(blau);
    setCursor(Qt::PointingHandCursor);
}

void Verweislabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit geklickt();
}

Auswahlliste::Auswahlliste(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void Auswahlliste::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex unterMaus = indexAt(event->position().toPoint());
    if (unterMaus.isValid() && unterMaus.row() == currentRow())
        emit zeileGeklickt(currentRow());
}

// Covers the arrow keys as well as jumping to a row by typing its text.
void Auswahlliste::keyPressEvent(QKeyEvent* event) {
    const int vorher = currentRow();
    QListWidget::keyPressEvent(event);
    meldenWennGewechselt(vorher);
}

void Auswahlliste::meldenWennGewechselt(int vorher) {
    if (currentRow() >= 0 && currentRow() != vorher)
        emit zeileGeklickt(currentRow());
}
