// The leading number of a text and the pixel count of a size box.
//
// Properties: leadingNumber gives what a plain scan of its rule, handed to
// the C library's strtod, gives (0 for no number and for one too large for
// a double); pixelsFromText is that number rounded half to even when it
// fits a 32-bit whole number, else 0. The input is read as UTF-16 (any
// code unit, lone surrogates too) and as UTF-8, so digits next to Chinese
// text, full-width digits and long runs of digits all come up.
#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "fuzzsupport.h"
#include "systoolsrules.h"
#include "textutil.h"

using namespace worvel;

namespace {

bool digit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The number's text by the rule: blanks skipped, a sign, digits with at
// most one point (at least one digit), an exponent only with a digit.
std::string numberText(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) {
        ++i;
    }
    std::string out;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        out += char(s[i++].unicode());
    }
    bool any = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (digit(s[i])) {
            any = true;
        } else if (s[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        out += char(s[i].unicode());
    }
    if (!any) {
        return {};
    }
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            exponent += char(s[j++].unicode());
        }
        if (j < s.size() && digit(s[j])) {
            while (j < s.size() && digit(s[j])) {
                exponent += char(s[j++].unicode());
            }
            out += exponent;
        }
    }
    return out;
}

void check(const QString& text) {
    const std::string number = numberText(text);
    double expected = 0;
    if (!number.empty()) {
        errno = 0;
        char* end = nullptr;
        expected = std::strtod(number.c_str(), &end);
        FUZZ_CHECK(end == number.c_str() + number.size());
        if (std::isinf(expected)) {
            expected = 0;  // too large for a double: no number
        }
    }
    const double got = leadingNumber(text);
    // A result strtod can only give as a subnormal or zero after
    // underflow may come back as 0; everything else is exact.
    const bool underflow = std::fabs(expected) < std::numeric_limits<double>::min();
    FUZZ_CHECK(got == expected || (underflow && got == 0) ||
               (std::isnan(got) && std::isnan(expected)));
    FUZZ_CHECK(std::isfinite(got));

    const int pixels = pixelsFromText(text);
    const double rounded = std::nearbyint(got);
    if (rounded >= -2147483648.0 && rounded <= 2147483647.0) {
        FUZZ_CHECK(pixels == int(rounded));
        FUZZ_CHECK(std::fabs(got - pixels) <= 0.5);
        if (std::fabs(got - pixels) == 0.5) {
            FUZZ_CHECK(pixels % 2 == 0);
        }
    } else {
        FUZZ_CHECK(pixels == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    check(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size_t(units.size()) * 2);  // data may be unaligned
    check(units);
    return 0;
}
