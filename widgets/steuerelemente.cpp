// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/steuerelemente.h"

#include "widgets/farben.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

namespace {

// The blue of the "?" and link labels as designed, on a light ground.
const QColor klickblau(0, 0, 255);

// A Klicklabel as a screen reader sees it: a button or a link, named by its
// own name or else by its text (not by its frame's title, which Qt would
// take), which its "press" action clicks.
class Klickzugang : public QAccessibleWidget {
public:
    explicit Klickzugang(Klicklabel* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override {
        return label()->art() == Klicklabel::Art::Verweis ? QAccessible::Link : QAccessible::Button;
    }
    QString text(QAccessible::Text art) const override {
        if (art != QAccessible::Name)
            return QAccessibleWidget::text(art);
        return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& aktion) override {
        // Later, not inside the screen reader's call: a help box is modal,
        // and the caller would wait for its answer until the box is closed.
        if (aktion == pressAction())
            QMetaObject::invokeMethod(label(), &Klicklabel::klicken, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(aktion);
    }

private:
    Klicklabel* label() const { return static_cast<Klicklabel*>(widget()); }
};

// Space, Return or Enter alone (the keypad's Enter too): the keys that press
// what has the focus.
bool betaetigt(const QKeyEvent* event) {
    const bool ohneZusatz =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    const int taste = event->key();
    return ohneZusatz &&
           (taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter);
}

QAccessibleInterface* klickzugangFabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("Klicklabel"))
        return new Klickzugang(static_cast<Klicklabel*>(objekt));
    return nullptr;
}

} // namespace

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
    static const bool fabrikDa = (QAccessible::installFactory(klickzugangFabrik), true);
    Q_UNUSED(fabrikDa);
    farbeAnpassen();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void Klicklabel::farbeAnpassen() {
    // A single small "?" is drawn thin, its edges smoothed into the ground:
    // where the blue must change, it changes enough to read so too.
    const QColor farbe =
        lesbareFarbe(klickblau, palette().color(QPalette::Window), erhoehterKontrast);
    // Only a real change: setting the palette raises this event again.
    if (palette().isBrushSet(QPalette::Active, QPalette::WindowText) &&
        palette().color(QPalette::WindowText) == farbe)
        return;
    QPalette blau = palette();
    blau.setColor(QPalette::WindowText, farbe);
    setPalette(blau);
}

void Klicklabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        farbeAnpassen();
}

void Klicklabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        klicken();
}

void Klicklabel::keyPressEvent(QKeyEvent* event) {
    if (!betaetigt(event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    // Taken here: Return must not reach the dialog's default button too.
    event->accept();
    klicken();
}

void Klicklabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Where the keyboard is, as on a button.
    QPainter maler(this);
    QStyleOptionFocusRect rahmen;
    rahmen.initFrom(this);
    rahmen.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &rahmen, &maler, this);
}

Verweislabel::Verweislabel(const QString& text, QWidget* parent) : Klicklabel(text, parent) {
    setArt(Art::Verweis);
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
    if (!betaetigt(event)) {
        QListWidget::keyPressEvent(event);
        return;
    }
    // Taken here: Return must not reach the dialog's default button too.
    event->accept();
    if (currentRow() >= 0) {
        // Shown as chosen, as a click shows it.
        setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
        emit zeileGeklickt(currentRow());
    }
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
