#include "art.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace worvel::art {

namespace {

QString path(const QString& name) { return QStringLiteral(":/art/") + name; }

}  // namespace

QIcon windowIcon() {
    static const QIcon icon(path(QStringLiteral("icon.svg")));
    return icon;
}

QPixmap background(const QSize& size) {
    static QHash<quint64, QPixmap> cache;
    const quint64 key = (quint64(size.width()) << 32) | quint32(size.height());
    if (auto it = cache.constFind(key); it != cache.constEnd()) {
        return *it;
    }
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    pm.fill(QColor(0xF4, 0xF1, 0xE8));
    QSvgRenderer svg(path(QStringLiteral("background.svg")));
    if (svg.isValid()) {
        // Fill the whole area, cropping the longer side, so no window shows
        // a stretched or letter-boxed picture.
        const QSizeF design = svg.defaultSize();
        const qreal scale = qMax(size.width() / design.width(), size.height() / design.height());
        const QSizeF drawn = design * scale;
        const QRectF target((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2,
                            drawn.width(), drawn.height());
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, target);
    }
    cache.insert(key, pm);
    return pm;
}

QIcon buttonPicture(const QString& name) {
    return QIcon(path(QStringLiteral("btn-%1.svg").arg(name)));
}

QCursor pointer() {
    const QPixmap pm(path(QStringLiteral("pointer.png")));
    return pm.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(pm, 1, 1);
}

QCursor linkPointer() {
    const QPixmap pm(path(QStringLiteral("link.png")));
    return pm.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(pm, 11, 1);
}

}  // namespace worvel::art
