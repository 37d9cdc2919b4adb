#include "controls.h"

#include <QMouseEvent>
#include <QPainter>

#include "twips.h"

namespace worvel {

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        emit clicked();
    }
}

LineControl::LineControl(const QString& name, double x1, double y1, double x2, double y2,
                         int width, QColor color, QWidget* parent)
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
