// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/bilder.h"

#include "system/programmsymbol.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace {

// Icon engine that draws the triangle anew at each paint instead of holding a pixmap, so it is
// sharp at any size and device pixel ratio; its direction is its only state.
class DreieckEngine : public GezeichnetesSymbol {
public:
    explicit DreieckEngine(Richtung richtung) : richtung_(richtung) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The designed size in units: wide and flat for up and down, narrow and tall for right.
        const QSizeF basis = richtung_ == Richtung::Rechts ? QSizeF(8, 14) : QSizeF(14, 8);
        // Keep the designed proportions, centred in whatever rect is asked for.
        const qreal massstab =
            std::min(rect.width() / basis.width(), rect.height() / basis.height());
        // Example: a 20 x 20 rect pointing up gives massstab min(20/14, 20/8) ≈ 1.43, so 20 x
        // 11.4, and the top gap is (20 − 11.4) / 2 ≈ 4.3.
        const QSizeF groesse = basis * massstab;
        const QRectF r(QPointF(rect.x() + (rect.width() - groesse.width()) / 2,
                               rect.y() + (rect.height() - groesse.height()) / 2),
                       groesse);
        QPainterPath pfad;
        switch (richtung_) {
        case Richtung::Oben:
            pfad.moveTo(r.left(), r.bottom());
            pfad.lineTo(r.right(), r.bottom());
            pfad.lineTo(r.center().x(), r.top());
            break;
        case Richtung::Unten:
            pfad.moveTo(r.left(), r.top());
            pfad.lineTo(r.right(), r.top());
            pfad.lineTo(r.center().x(), r.bottom());
            break;
        case Richtung::Rechts:
            pfad.moveTo(r.left(), r.top());
            pfad.lineTo(r.right(), r.center().y());
            pfad.lineTo(r.left(), r.bottom());
            break;
        }
        // Three points closed into a triangle that is filled only, as the pen is off below.
        pfad.closeSubpath();
        // save and restore keep the hint, pen and brush from staying on the caller's painter.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        // In the buttons' text colour, so that it reads on a dark palette as
        // on a light one; drawn anew at every paint, it follows a change.
        painter->setBrush(QGuiApplication::palette().color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText));
        painter->drawPath(pfad);
        painter->restore();
    }

    // Qt copies engines when an icon is detached; the direction is all a copy needs.
    QIconEngine* clone() const override { return new DreieckEngine(richtung_); }

private:
    Richtung richtung_;
};

} // namespace

QIcon dreieckBild(Richtung richtung) {
    // The QIcon takes ownership of the engine.
    return QIcon(new DreieckEngine(richtung));
}
