#pragma once
// Building blocks shared by the two word panels: their controls as the
// designs describe them, the list rules, and the background picture.

#include <QComboBox>
#include <QIcon>

#include "controls.h"

class QLineEdit;

namespace worvel {

class PictureButton;

struct Place {
    double left, top, width, height;
};

// A design label showing a fixed caption, sized to it.
Label* makeCaption(QWidget* parent, const QString& name, double left, double top, const QFont& font,
                   QColor color, const QString& caption);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const Place& at, QColor back);
QComboBox* makeCombo(QWidget* parent, const QString& name, const Place& at, QColor back,
                     QColor text, const QFont& font);
// A graphical button; with no picture the caption is centred alone.
PictureButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                          const Place& at, const QFont& font, QColor back,
                          const QIcon& picture = {});

// text, or the nearest colour of its hue that can be read on back.
QColor readableOn(const QColor& text, const QColor& back);

// Clearing a list removes its items and empties its text field.
void clearList(QComboBox* list);
// Adds items at the end, selecting none; the text field keeps its text.
void appendItems(QComboBox* list, const QStringList& items);
// Selects an item from code (the caller then runs the list's click handler).
void selectItem(QComboBox* list, int index);

// A self-sizing label for texts that may outgrow the window: past maxWidth
// it stops growing and shows the text elided, the whole of it in a tip.
class ElidingLabel : public Label {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr) : Label(parent) {}
    void setMaxWidthTwips(double twips);
    QSize sizeHint() const override;
    void setCaptionText(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int maxWidth_ = QWIDGETSIZE_MAX;
};

}  // namespace worvel
