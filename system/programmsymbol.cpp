// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/programmsymbol.h"

#include <QPainter>
#include <QPainterPath>

namespace {

class SymbolEngine : public GezeichnetesSymbol {
public:
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const qreal s = std::min(rect.width(), rect.height());
        const QRectF r(rect.x() + (rect.width() - s) / 2, rect.y() + (rect.height() - s) / 2, s, s);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(24, 92, 168));
        p->drawRoundedRect(r, s * 0.18, s * 0.18);

        // Two links, one a little above and left of the other, crossing.
        QPen kette(Qt::white, std::max<qreal>(1.5, s * 0.11), Qt::SolidLine, Qt::RoundCap);
        p->setPen(kette);
        p->setBrush(Qt::NoBrush);
        const qreal w = s * 0.46, h = s * 0.26, rund = h / 2;
        p->save();
        p->translate(r.center());
        p->rotate(-45);
        p->drawRoundedRect(QRectF(-w + s * 0.08, -h / 2, w, h), rund, rund);
        p->drawRoundedRect(QRectF(-s * 0.08, -h / 2, w, h), rund, rund);
        p->restore();
        p->restore();
    }

    QIconEngine* clone() const override { return new SymbolEngine; }

    // The sizes desktops show a window's icon at. Without them Qt hands the
    // window manager six sizes up to 128 pixels, 100 kB of icon to paint and
    // send at every start.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }
};

} // namespace

QPixmap GezeichnetesSymbol::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap bild(size);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    paint(&p, QRect(QPoint(0, 0), size), mode, state);
    return bild;
}

QIcon programmSymbol() {
    return QIcon(new SymbolEngine);
}
