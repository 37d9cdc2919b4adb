#include "fsrs.h"

namespace worvel::fsrs {

Card review(const Card& card, Rating, const QDateTime&, const Parameters&) { return card; }
double retrievability(const Card&, const QDateTime&, const Parameters&) { return 0; }

}  // namespace worvel::fsrs
