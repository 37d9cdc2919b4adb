/*
 * Serves the artwork from the :/art/ resource folder: the window icon, the painted background,
 * button icons and the two cursors. Each cursor falls back to a standard Qt cursor when its
 * picture fails to load. The icon and the background renderer are built once and then reused.
 */
#include "art.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace worvel::art {

namespace {

QString path(const QString& name) {
    return QStringLiteral(":/art/") + name;
}

}  // namespace

QIcon windowIcon() {
    static const QIcon icon(path(QStringLiteral("icon.svg")));
    return icon;
}

void paintBackground(QPainter& p, const QSize& size, const QRect& area) {
    // Static, so the SVG is parsed once; if it is invalid, only the flat fill is painted.
    static QSvgRenderer svg(path(QStringLiteral("background.svg")));
    p.save();
    // The clip keeps the cropped overflow inside area, and save/restore undoes the clip and the
    // render hint for the caller.
    p.setClipRect(area);
    p.fillRect(area, QColor(0xF4, 0xF1, 0xE8));
    if (svg.isValid()) {
        // Fill the whole area, cropping the longer side, so no window shows
        // a stretched or letter-boxed picture.
        const QSizeF design = svg.defaultSize();
        // The larger scale covers the whole area: for a 800×600 design in 400×400, the scales are
        // 0.5 and 0.667, so it is drawn at 533×400 and starts at x −66.7, cropping both sides
        // equally.
        const qreal scale = qMax(size.width() / design.width(), size.height() / design.height());
        const QSizeF drawn = design * scale;
        const QRectF target((size.width() - drawn.width()) / 2,
                            (size.height() - drawn.height()) / 2, drawn.width(), drawn.height());
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, target);
    }
    p.restore();
}

QColor backgroundTone() {
    return QColor(0xDE, 0xDA, 0xD0);
}

QIcon buttonPicture(const QString& name) {
    return QIcon(path(QStringLiteral("btn-%1.svg").arg(name)));
}

QCursor pointer() {
    const QPixmap pm(path(QStringLiteral("pointer.png")));
    // The hot spot is at (1, 1), near the arrow's tip.
    return pm.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(pm, 1, 1);
}

QCursor linkPointer() {
    const QPixmap pm(path(QStringLiteral("link.png")));
    // The link cursor's hot spot is at (11, 1).
    return pm.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(pm, 11, 1);
}

}  // namespace worvel::art
