#include "panelparts.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QtMath>
#include <cmath>

#include "colors.h"
#include "panel.h"
#include "picturebutton.h"
#include "twips.h"

namespace worvel {

namespace {

double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double x = luminance(a), y = luminance(b);
    return (qMax(x, y) + 0.05) / (qMin(x, y) + 0.05);
}

}  // namespace

QColor readableOn(const QColor& text, const QColor& back) {
    // The designs' colours were chosen against the dark selection colour of
    // their day; on a lighter one the same hue is lightened (or darkened)
    // just enough to be read.
    constexpr double kEnough = kLeastTextContrast;
    if (contrast(text, back) >= kEnough) {
        return text;
    }
    const QColor toward = luminance(back) < 0.35 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 10; ++step) {
        const double t = step / 10.0;
        const QColor c = QColor::fromRgbF(text.redF() + (toward.redF() - text.redF()) * t,
                                          text.greenF() + (toward.greenF() - text.greenF()) * t,
                                          text.blueF() + (toward.blueF() - text.blueF()) * t);
        if (contrast(c, back) >= kEnough) {
            return c;
        }
    }
    return toward;
}

Label* makeCaption(QWidget* parent, const QString& name, double left, double top, const QFont& font,
                   QColor color, const QString& caption) {
    Label* l = makeLabel(parent, name, left, top, font, color);
    setCaption(l, caption);
    return l;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const Place& at, QColor back) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    setTwipsGeometry(t, at.left, at.top, at.width, at.height);
    setBackColor(t, back);
    // On the selection colour, text takes the selected-text colour, as it
    // would on any highlighted item; dark text there cannot be read.
    if (back == designColor(0x8000000D)) {
        setTextColor(t, designColor(0x8000000E));
    }
    return t;
}

QComboBox* makeCombo(QWidget* parent, const QString& name, const Place& at, QColor back,
                     QColor text, const QFont& font) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    // Typing and Enter never add items: only the program fills the lists.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->setFont(font);
    setBackColor(c, back);
    setTextColor(c, readableOn(text, back));
    applyDropDownRules(c);
    setTwipsGeometry(c, at.left, at.top, at.width, at.height);
    return c;
}

PictureButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                          const Place& at, const QFont& font, QColor back, const QIcon& picture) {
    auto* b = new PictureButton(caption, parent);
    b->setObjectName(name);
    setTwipsGeometry(b, at.left, at.top, at.width, at.height);
    b->setFont(font);
    b->setBackColor(back);
    // Dark captions on light faces, light ones on dark faces.
    setTextColor(b, luminance(back) < 0.3 ? QColor(Qt::white) : QColor(Qt::black));
    if (picture.isNull()) {
        b->setIconSize(QSize(0, 0));
    } else {
        b->setPicture(picture);
    }
    return b;
}

void clearList(QComboBox* list) {
    list->clear();
    list->clearEditText();
}

void appendItems(QComboBox* list, const QStringList& items) {
    const QString text = list->currentText();
    list->addItems(items);
    // Qt selects the first item put into an empty list; these lists do not.
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void selectItem(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    // Show an item from its start: the key, not the end of the explanation.
    if (list->lineEdit()) {
        list->lineEdit()->setCursorPosition(0);
    }
}

void ElidingLabel::setMaxWidthTwips(double twips) {
    maxWidth_ = twipsToPx(twips);
    adjustSize();
}

QSize ElidingLabel::sizeHint() const {
    const QSize natural = Label::sizeHint();
    return QSize(qMin(natural.width(), maxWidth_), natural.height());
}

void ElidingLabel::setCaptionText(const QString& text) {
    setCaption(this, text);
    setToolTip(Label::sizeHint().width() > maxWidth_ ? text : QString());
}

void ElidingLabel::paintEvent(QPaintEvent* e) {
    if (Label::sizeHint().width() <= maxWidth_) {
        Label::paintEvent(e);
        return;
    }
    // Same glyph placement as Label: the top of the CJK face's spare ascent
    // is cut off.
    const QFontMetrics fm(font());
    const int px = QFontInfo(font()).pixelSize();
    const int trimTop = qMax(0, fm.ascent() - qCeil(px * 0.92));
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(QRect(0, -trimTop, width(), height() + trimTop + fm.descent()),
               Qt::AlignLeft | Qt::AlignTop, fm.elidedText(text(), Qt::ElideRight, maxWidth_));
}

}  // namespace worvel
