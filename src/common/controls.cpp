#include "controls.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "twips.h"

namespace worvel {

int Label::trimTop() const {
    const QFontMetrics fm(font());
    const int px = QFontInfo(font()).pixelSize();
    return qMax(0, fm.ascent() - qCeil(px * 0.92));
}

int Label::trimBottom() const {
    const QFontMetrics fm(font());
    const int px = QFontInfo(font()).pixelSize();
    return qMax(0, fm.descent() - qCeil(px * 0.18));
}

QSize Label::sizeHint() const {
    const QFontMetrics fm(font());
    const QRect r =
        fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text());
    const int lines = qMax(1, int(text().count(u'\n')) + 1);
    const int h = qMax(fm.height() * lines, r.height()) - trimTop() - trimBottom();
    return QSize(qMax(1, r.width() + 1), qMax(1, h));
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area = rect().adjusted(0, -trimTop(), 0, trimBottom());
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop, text());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    Label::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        emit clicked();
    }
}

LineControl::LineControl(const QString& name, double x1, double y1, double x2, double y2, int width,
                         QColor color, QWidget* parent)
    : QWidget(parent), width_(width), color_(color) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint p1(twipsToPx(x1), twipsToPx(y1));
    const QPoint p2(twipsToPx(x2), twipsToPx(y2));
    const int pad = (width + 1) / 2;
    const QRect box = QRect(p1, p2).normalized().adjusted(-pad, -pad, pad + 1, pad + 1);
    setGeometry(box);
    a_ = p1 - box.topLeft();
    b_ = p2 - box.topLeft();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a_, b_);
}

}  // namespace worvel
