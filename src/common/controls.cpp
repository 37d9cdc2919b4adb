#include "controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <QtMath>

#include "twips.h"

namespace worvel {

namespace {

// Width of the outline of an outlined label, in pixels.
constexpr int kOutline = 2;

// Latin descenders and @ reach lower than the ideographs of a CJK face.
const QString kDeepGlyphs = QStringLiteral("gjpqy@");

}  // namespace

int Label::trimTop() const {
    const QFontMetrics fm(font());
    const int px = QFontInfo(font()).pixelSize();
    return qMax(0, fm.ascent() - qCeil(px * 0.92));
}

int Label::trimBottom() const {
    const QFontMetrics fm(font());
    const int px = QFontInfo(font()).pixelSize();
    // Rows below the baseline that hold ink: the face's deepest descender
    // plus one row of antialiasing, and the underline when there is one.
    int keep = qMax(qCeil(px * 0.18), fm.tightBoundingRect(kDeepGlyphs).bottom() + 2);
    if (font().underline()) {
        keep = qMax(keep, fm.underlinePos() + fm.lineWidth() + 1);
    }
    if (outlined_) {
        keep += kOutline + 1;
    }
    // Negative when the ink reaches below the face's own descent.
    return fm.descent() - keep;
}

void Label::setOutlined(bool outlined) {
    outlined_ = outlined;
    updateGeometry();
    update();
}

QColor Label::outlineFor(const QColor& text) {
    // Light text gets a black rim, dark text a white one: whichever stands
    // out more reads at 4.5:1 or better, whatever the picture behind.
    return contrastRatio(text, Qt::white) >= contrastRatio(text, Qt::black) ? QColor(Qt::white)
                                                                          : QColor(Qt::black);
}

QSize Label::sizeHint() const {
    const QFontMetrics fm(font());
    const QRect r =
        fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text());
    const int lines = qMax(1, int(text().count(u'\n')) + 1);
    const int h = qMax(fm.height() * lines, r.height()) - trimTop() - trimBottom();
    const int w = r.width() + 1 + (outlined_ ? 1 + kOutline : 0);
    return QSize(qMax(1, w), qMax(1, h));
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    if (outlined_) {
        const QFontMetrics fm(font());
        QPainterPath path;
        const QStringList lines = text().split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // One pixel in: the glyphs stay (almost) where a plain label
            // puts them, and most of the rim's left side still shows.
            path.addText(1, fm.ascent() - trimTop() + i * fm.lineSpacing(), font(), lines[i]);
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.strokePath(path, QPen(outlineFor(ink), 2 * kOutline - 1, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
        p.fillPath(path, ink);
        return;
    }
    p.setFont(font());
    p.setPen(ink);
    const QRect area = rect().adjusted(0, -trimTop(), 0, trimBottom());
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop, text());
}

void placeBefore(QWidget* label, double left, double top, const QWidget* next) {
    // One pixel of air between the two.
    const int overflow = qMax(0, twipsToPx(left) + label->width() + 1 - next->x());
    moveTwips(label, left - pxToTwips(overflow), top);
}

QColor highlightOn(const QColor& back, const QColor& current) {
    constexpr double kStandsOut = 2.5;
    if (contrastRatio(current, back) >= kStandsOut) {
        return current;
    }
    // A darker band of the list's own hue, or a lighter one on a dark list.
    const bool darken = relativeLuminance(back) > 0.1;
    QColor band = back;
    for (int step = 0; step < 20 && contrastRatio(band, back) < kStandsOut; ++step) {
        band = darken ? band.darker(115) : band.lighter(125);
        if (!darken && band == back) {
            band = QColor(255, 255, 255);
        }
    }
    return band;
}

namespace {

// Lets the wheel through to a list only while the list has the focus.
class WheelNeedsFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::Wheel) {
            auto* w = static_cast<QWidget*>(obj);
            if (!w->hasFocus()) {
                e->ignore();
                return true;
            }
        }
        return false;
    }
};

// Drops the release of any button but the left one over a menu.
class LeftButtonOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            return static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton;
        }
        return false;
    }
};

}  // namespace

void applyDropDownRules(QComboBox* list) {
    // Focus comes from a click or Tab, never from the wheel.
    list->setFocusPolicy(Qt::StrongFocus);
    list->installEventFilter(new WheelNeedsFocus(list));

    QPalette pal = list->palette();
    const QColor back = pal.color(QPalette::Base);
    const QColor band = highlightOn(back, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::Highlight, band);
    pal.setColor(QPalette::HighlightedText,
                 contrastRatio(Qt::white, band) >= contrastRatio(Qt::black, band)
                     ? QColor(Qt::white)
                     : QColor(Qt::black));
    list->setPalette(pal);
    // The drop-down window is a window of its own: give it the same colours.
    list->view()->setPalette(pal);
}

void chooseWithLeftButtonOnly(QMenu* menu) {
    menu->installEventFilter(new LeftButtonOnly(menu));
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
