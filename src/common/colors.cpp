#include "colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace worvel {

namespace {

QColor systemColor(unsigned index) {
    const QPalette p = QApplication::palette();
    using R = QPalette::ColorRole;
    switch (index) {
        case 0:
            return p.color(R::Button);  // scroll bar
        case 1:
            return p.color(R::Dark);  // desktop
        case 2:
            return p.color(R::Highlight);  // active caption
        case 3:
            return p.color(R::Mid);  // inactive caption
        case 4:
            return p.color(R::Window);  // menu
        case 5:
            return p.color(R::Base);  // window
        case 6:
            // The window frame is drawn dark (black in the classic scheme):
            // the style's shadow grey would make text in it look disabled.
            return p.color(R::WindowText);  // window frame
        case 7:
            return p.color(R::WindowText);  // menu text
        case 8:
            return p.color(R::Text);  // window text
        case 9:
            return p.color(R::HighlightedText);  // caption text
        case 10:
            return p.color(R::Window);  // active border
        case 11:
            return p.color(R::Window);  // inactive border
        case 12:
            return p.color(R::Mid);  // application workspace
        case 13: {
            // The designs fill lists with the selection colour and write on
            // it in the selected-text colour, and also write captions in it
            // on the window: a light style's highlight is darkened until it
            // reads both ways.
            QColor h = p.color(R::Highlight);
            const QColor text = p.color(R::HighlightedText);
            const QColor window = p.color(R::Window);
            for (int i = 0; i < 30 && (contrastRatio(h, text) < kLeastTextContrast ||
                                       contrastRatio(h, window) < kLeastTextContrast);
                 ++i) {
                h = h.darker(106);
            }
            return h;
        }
        case 14:
            return p.color(R::HighlightedText);
        case 15:
            return p.color(R::Button);  // button face
        case 16:
            return p.color(R::Dark);  // button shadow
        case 17:
            return p.color(QPalette::Disabled, R::Text);  // grey text
        case 18:
            return p.color(R::ButtonText);
        case 19:
            return p.color(QPalette::Disabled, R::WindowText);  // inactive caption text
        case 20:
            return p.color(R::Light);  // button highlight
        case 21:
            return p.color(R::Shadow);  // 3D dark shadow
        case 22:
            return p.color(R::Midlight);  // 3D light
        case 23:
            return p.color(R::ToolTipText);
        case 24:
            return p.color(R::ToolTipBase);
        default:
            return p.color(R::Window);
    }
}

}  // namespace

QColor designColor(std::uint32_t value) {
    if (value & 0x80000000u) {
        return systemColor(value & 0xFFu);
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void setTextColor(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void setBackColor(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

double relativeLuminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double x = relativeLuminance(a), y = relativeLuminance(b);
    return (qMax(x, y) + 0.05) / (qMin(x, y) + 0.05);
}

QColor legibleOn(const QColor& ink, const QColor& fill, double least) {
    if (contrastRatio(ink, fill) >= least) {
        return ink;
    }
    const QColor toward = contrastRatio(Qt::black, fill) >= contrastRatio(Qt::white, fill)
                              ? QColor(Qt::black)
                              : QColor(Qt::white);
    for (int step = 1; step <= 50; ++step) {
        const double t = step / 50.0;
        const QColor c = QColor::fromRgbF(ink.redF() + (toward.redF() - ink.redF()) * t,
                                          ink.greenF() + (toward.greenF() - ink.greenF()) * t,
                                          ink.blueF() + (toward.blueF() - ink.blueF()) * t);
        if (contrastRatio(c, fill) >= least) {
            return c;
        }
    }
    return toward;
}

}  // namespace worvel
