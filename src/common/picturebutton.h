#pragma once
// The graphical command button: a picture above its caption, drawn by the
// program itself so it looks the same on every platform and style.

#include <QAbstractButton>
#include <QColor>
#include <QIcon>

namespace worvel {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(const QString& caption, QWidget* parent = nullptr);

    void setPicture(const QIcon& picture) { setIcon(picture); }
    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QColor back_;
    bool hover_ = false;
};

}  // namespace worvel
