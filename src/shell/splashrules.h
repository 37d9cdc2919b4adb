#pragma once
// The splash animation's rules, free of widgets so tests can tick them.

#include <QColor>
#include <QPainter>
#include <QString>

#include "twips.h"

namespace worvel {

class RandomSource;

class SplashTicks {
public:
    static constexpr int kTicksToHub = 12;

    // One arrow tick. True when this tick must start the hub.
    bool arrowTick() {
        ++count_;
        return count_ == kTicksToHub;
    }
    int count() const { return count_; }
    QString arrows() const { return QString(count_, u'>'); }
    // The shape's drawing mode follows the tick count.
    int drawMode() const { return count_; }

private:
    int count_ = 0;
};

// Three draws, red then green then blue, each channel the whole part of
// r × 255 (0..254).
QColor nextTitleColor(RandomSource& random);

// The hub's outer frame at zoom step n (0..20).
OuterTwips zoomStep(int n);
constexpr int kZoomSteps = 21;

// The 16 binary raster operations of the design (1 black ... 16 white),
// as painter composition modes. Mode 11 leaves the destination alone.
QPainter::CompositionMode compositionForDrawMode(int mode);

}  // namespace worvel
