#include "splashrules.h"

#include "randomsource.h"

namespace worvel {

QColor nextTitleColor(RandomSource& random) {
    const double r = random.next();
    const double g = random.next();
    const double b = random.next();
    return QColor(static_cast<int>(r * 255), static_cast<int>(g * 255), static_cast<int>(b * 255));
}

OuterTwips zoomStep(int n) {
    return {350.0 * n - 7700, 250.0 * n - 5500, 700.0 * n, 500.0 * n};
}

QPainter::CompositionMode compositionForDrawMode(int mode) {
    using C = QPainter::CompositionMode;
    switch (mode) {
        case 1:
            return C::RasterOp_ClearDestination;  // black
        case 2:
            return C::RasterOp_NotSourceAndNotDestination;  // not merge pen
        case 3:
            return C::RasterOp_NotSourceAndDestination;  // mask not pen
        case 4:
            return C::RasterOp_NotSource;  // not copy pen
        case 5:
            return C::RasterOp_SourceAndNotDestination;  // mask pen not
        case 6:
            return C::RasterOp_NotDestination;  // invert
        case 7:
            return C::RasterOp_SourceXorDestination;  // xor pen
        case 8:
            return C::RasterOp_NotSourceOrNotDestination;  // not mask pen
        case 9:
            return C::RasterOp_SourceAndDestination;  // mask pen
        case 10:
            return C::RasterOp_NotSourceXorDestination;  // not xor pen
        case 11:
            return C::CompositionMode_Destination;  // no-op
        case 12:
            return C::RasterOp_NotSourceOrDestination;  // merge not pen
        case 13:
            return C::CompositionMode_Source;  // copy pen
        case 14:
            return C::RasterOp_SourceOrNotDestination;  // merge pen not
        case 15:
            return C::RasterOp_SourceOrDestination;  // merge pen
        case 16:
            return C::RasterOp_SetDestination;  // white
        default:
            return C::CompositionMode_Source;
    }
}

}  // namespace worvel
