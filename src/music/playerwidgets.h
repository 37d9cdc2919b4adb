#pragma once
// The music player's own small controls: the picture buttons of the
// transport, the bordered volume label and the window's background.

#include <QFrame>
#include <QPixmap>

#include "controls.h"

namespace worvel {

// A picture button: the picture at its top-left corner, an optional
// single-line border, clicked on a left-button release over it. With
// pressBorder set, a press of any button shows the border until release.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    PictureBox(const QString& name, const QPixmap& picture, QWidget* parent);
    void setBorder(bool on);
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }
    void setPressBorder(bool on) { pressBorder_ = on; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap picture_;
    bool pressBorder_ = false;
};

// A clickable label with a single-line border round its fixed box.
class BorderedLabel : public ClickLabel {
    Q_OBJECT
public:
    using ClickLabel::ClickLabel;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A label of fixed size whose lines are separated by CR alone, as the
// no-effect text is.
class CrLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The window's client area: the shared background, drawn once per size
// and then copied, so the moving bars and the scrolling line cost little.
class PlayerBackground : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap cache_;
};

}  // namespace worvel
