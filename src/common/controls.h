#pragma once
// Small controls shared by several windows.

#include <QColor>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "colors.h"
#include "twips.h"

namespace worvel {

// A text label measured by its glyphs. CJK faces carry far more ascent and
// descent than their glyphs use, while the window designs place labels by
// the glyphs: a plain QLabel would sit a few pixels low and overlap what
// lies under it. Transparent, left-aligned text as the designs use.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr) : QLabel(parent) {}
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int trimTop() const;
    int trimBottom() const;
};

// A label that reports a left click.
class ClickLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A straight line between two points given in twips of the parent's client
// area. The widget covers the line's bounding box and lets clicks through.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(const QString& name, double x1, double y1, double x2, double y2, int width,
                QColor color, QWidget* parent);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint a_, b_;
    int width_;
    QColor color_;
};

// A design label: named, placed in twips, with its font and (when valid)
// text colour.
template <typename L = Label>
L* makeLabel(QWidget* parent, const QString& name, double left, double top, const QFont& font,
             QColor color = QColor()) {
    auto* l = new L(parent);
    l->setObjectName(name);
    l->setFont(font);
    if (color.isValid()) {
        setTextColor(l, color);
    }
    moveTwips(l, left, top);
    return l;
}

// A named timer whose ticks call slot; not started.
template <typename Obj, typename Slot>
QTimer* makeTimer(Obj* owner, const QString& name, int intervalMs, Slot slot) {
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(intervalMs);
    QObject::connect(t, &QTimer::timeout, owner, slot);
    return t;
}

}  // namespace worvel
