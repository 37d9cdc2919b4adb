#pragma once
// Small controls shared by several windows.

#include <QColor>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "colors.h"
#include "twips.h"

class QComboBox;
class QMenu;

namespace worvel {

// A text label measured by its glyphs. CJK faces carry far more ascent and
// descent than their glyphs use, while the window designs place labels by
// the glyphs: a plain QLabel would sit a few pixels low and overlap what
// lies under it. Transparent, left-aligned text as the designs use.
//
// Only spare space is trimmed: the deepest descenders of the face (g, p, q,
// y, @) and an underline stay inside the label, so neither is cut off.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr) : QLabel(parent) {}
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Draws the text with a thin outline of a colour that contrasts with the
    // text's own, so that any text colour stays readable on a picture.
    void setOutlined(bool outlined);
    bool isOutlined() const { return outlined_; }
    // The outline's colour for a text colour.
    static QColor outlineFor(const QColor& text);

protected:
    void paintEvent(QPaintEvent*) override;
    // Pixels of the font's ascent and descent left out above and below
    // (a negative trim at the bottom adds room).
    int trimTop() const;
    int trimBottom() const;

private:
    bool outlined_ = false;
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

// Places a self-sizing label at left, top, moved left just enough that it
// ends clear of `next` (a count before its unit caption).
void placeBefore(QWidget* label, double left, double top, const QWidget* next);

// The drop-down lists of the panels: the wheel turns a list only while it
// has the focus (passing over one must not run its click behaviour), and
// the selected row gets a highlight that reads on the list's background.
void applyDropDownRules(QComboBox* list);
// A highlight band that stands out from back, and a text colour for it.
QColor highlightOn(const QColor& back, const QColor& current);

// A menu's items are chosen with the left button only; the release of
// another button over an item does nothing.
void chooseWithLeftButtonOnly(QMenu* menu);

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
