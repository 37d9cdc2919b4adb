/*
 * Paints a command button itself as a rounded face with a vertical shade in a chosen back colour,
 * with the icon centred above a one-line caption. Hover, press, check, focus and disabled states
 * change only the shade, the border and the caption colour. Hover is tracked by the enter and
 * leave events, and each state change repaints.
 */
#include "picturebutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "colors.h"

namespace worvel {

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    setIconSize(QSize(28, 28));
    // Until setBackColor is called, the face uses the palette's button colour.
    back_ = palette().color(QPalette::Button);
}

void PictureButton::setBackColor(const QColor& c) {
    back_ = c;
    update();
}

QSize PictureButton::sizeHint() const {
    return QSize(81, 57);
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    // Enter presses a command button, as Space does.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == 0) {
        // A disabled button swallows Enter without passing it on.
        if (isEnabled()) {
            click();
        }
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void PictureButton::enterEvent(QEnterEvent* e) {
    hover_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void PictureButton::leaveEvent(QEvent* e) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by a pixel so the antialiased border is not cut off at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // A checked button is drawn as if held down.
    const bool down = isDown() || isChecked();

    QColor face = back_;
    if (!isEnabled()) {
        face = face.lighter(115);
    } else if (down) {
        face = face.darker(115);
    } else if (hover_) {
        face = face.lighter(112);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, face.lighter(118));
    g.setColorAt(1, face.darker(108));
    QPainterPath path;
    path.addRoundedRect(r, 6, 6);
    p.fillPath(path, g);
    p.setPen(QPen(face.darker(down ? 160 : 135), 1));
    p.drawPath(path);
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255, 170), 1, Qt::DotLine));
        p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 4, 4);
    }

    // While down, the icon and caption move one pixel right and down.
    const int shift = down ? 1 : 0;
    const QFontMetrics fm(font());
    const int textH = fm.height();
    const QSize is = iconSize();
    const int gap = 2;
    const int total = is.height() + gap + textH;
    // Icon, gap and caption are centred as a block, at least 2 px from the top: at height 57, a 28
    // px icon, a 2 px gap and 16 px text make 46, so top is 5.
    const int top = qMax(2, (height() - total) / 2) + shift;
    if (!icon().isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QRect ir((width() - is.width()) / 2 + shift, top, is.width(), is.height());
        icon().paint(&p, ir, Qt::AlignCenter, mode);
    }
    const QRect tr(2 + shift, top + is.height() + gap, width() - 4, textH);
    p.setFont(font());
    QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText);
    // A caption that would not read on this face (white on a light grey)
    // takes the dark or light caption that does, on both ends of the shade.
    const auto reads = [&](const QColor& c) {
        // The caption is scored by its worse contrast against the two ends of the gradient.
        return qMin(contrastRatio(c, face.lighter(118)), contrastRatio(c, face.darker(108)));
    };
    // Only enabled, opaque ink is replaced, by whichever of dark navy and white reads better.
    if (isEnabled() && ink.alpha() == 255 && reads(ink) < kLeastTextContrast) {
        const QColor dark(16, 24, 48);
        ink = reads(dark) >= reads(QColor(Qt::white)) ? dark : QColor(Qt::white);
    }
    p.setPen(ink);
    p.drawText(tr, Qt::AlignCenter | Qt::TextSingleLine, text());
}

}  // namespace worvel
