#pragma once
// Small controls shared by several windows.

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace worvel {

// A label that reports a left click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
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

}  // namespace worvel
