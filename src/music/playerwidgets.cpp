/*
 * Paints and handles input for the music player's small widgets. PictureBox draws its pixmap
 * inside its frame and turns a left-button release inside itself into clicked(), optionally
 * showing a border while pressed. BorderedLabel and CrLabel repaint labels with an outline or with
 * CR line breaks. PlayerBackground keeps one background pixmap per size and pixel ratio and copies
 * only the exposed part.
 */
#include "playerwidgets.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "art.h"

namespace worvel {

PictureBox::PictureBox(const QString& name, const QPixmap& picture, QWidget* parent)
    : QFrame(parent), picture_(picture) {
    setObjectName(name);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setBorder(false);
}

void PictureBox::setBorder(bool on) {
    setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
    update();
}

void PictureBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (!picture_.isNull()) {
        p.drawPixmap(contentsRect().topLeft(), picture_);
    }
    // The painter must end here because QFrame::paintEvent opens its own painter on the same
    // widget to draw the frame over the picture.
    p.end();
    QFrame::paintEvent(e);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    if (pressBorder_) {
        setBorder(true);
    }
    // Accepting the press keeps it from reaching the parent.
    e->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    if (pressBorder_) {
        setBorder(false);
    }
    // A release dragged outside the box cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        emit clicked();
    }
}

void BorderedLabel::paintEvent(QPaintEvent* e) {
    ClickLabel::paintEvent(e);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // The one-pixel outline is shrunk by one so its right and bottom edges fall inside the widget:
    // at width 100 the rectangle spans x 0 to 99.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CrLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    // text() is copied before replace, and each CR becomes LF so drawText breaks lines there.
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, QString(text()).replace(u'\r', u'\n'));
}

void PlayerBackground::paintEvent(QPaintEvent* e) {
    const qreal ratio = devicePixelRatioF();
    // The cache is kept in device pixels: a 400x300 widget at ratio 2 needs 800x600, so a change
    // of size or screen ratio rebuilds it.
    if (cache_.size() != size() * ratio) {
        cache_ = QPixmap(size() * ratio);
        cache_.setDevicePixelRatio(ratio);
        QPainter c(&cache_);
        art::paintBackground(c, size(), rect());
    }
    QPainter p(this);
    // The source rectangle is scaled by the ratio because the cache is in device pixels while the
    // event's rectangle is in widget pixels.
    p.drawPixmap(e->rect(), cache_,
                 QRectF(QPointF(e->rect().topLeft()) * ratio, QSizeF(e->rect().size()) * ratio));
}

}  // namespace worvel
