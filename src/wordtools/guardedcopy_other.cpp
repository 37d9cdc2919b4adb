#include <cstring>

#include "guardedcopy.h"

namespace worvel {

// A mapped file cannot be cut short here: the system refuses the change.
bool guardedCopy(char* dst, const uchar* base, const QList<CopyRange>& ranges) {
    for (const CopyRange& r : ranges) {
        std::memcpy(dst, base + r.from, size_t(r.size));
        dst += r.size;
    }
    return true;
}

bool guardedRun(const std::function<void()>& work) {
    work();
    return true;
}

}  // namespace worvel
