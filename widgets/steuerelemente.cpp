// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/steuerelemente.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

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

Klicklabel::Klicklabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QPalette blau = palette();
    blau.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(blau);
    setCursor(Qt::PointingHandCursor);
}

void Klicklabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit geklickt();
}

Verweislabel::Verweislabel(const QString& text, QWidget* parent) : Klicklabel(text, parent) {
    QFont schrift = font();
    // The classic dialog font where it exists; else the dialog's own.
    schrift.setFamilies(QStringList{QStringLiteral("MS Sans Serif")} + schrift.families());
    schrift.setPointSizeF(8.25);
    schrift.setUnderline(true);
    setFont(schrift);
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

void Auswahlliste::keyPressEvent(QKeyEvent* event) {
    const bool waehlen =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!waehlen)
            break;
        // Taken here: Return must not reach the dialog's default button too.
        event->accept();
        if (currentRow() >= 0) {
            // Shown as chosen, as a click shows it.
            setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
            emit zeileGeklickt(currentRow());
        }
        return;
    default:
        break;
    }
    QListWidget::keyPressEvent(event);
}

Klappliste::Klappliste(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void Klappliste::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

QVariant Tastenfeld::inputMethodQuery(Qt::InputMethodQuery abfrage) const {
    if (abfrage == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(abfrage);
}
