#include "fonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace worvel {

void installFontSubstitutions() {
    // Noto CJK carries both a sans (for 黑体) and a serif (for 宋体 and
    // 仿宋) face; the second entries serve systems that name them otherwise.
    const QStringList sans = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("SimHei"),
                              QStringLiteral("Microsoft YaHei")};
    const QStringList serif = {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("SimSun"),
                               QStringLiteral("Noto Sans CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("黑体"), sans);
    QFont::insertSubstitutions(QStringLiteral("宋体"), serif);
    QFont::insertSubstitutions(QStringLiteral("仿宋_GB2312"),
                               {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("FangSong")});
}

QFont designFont(const QString& family, double pointSize, bool bold, bool underline) {
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont fitFontToWidth(QFont font, const QString& text, int widthPx) {
    while (font.pointSizeF() > 1 && QFontMetrics(font).horizontalAdvance(text) > widthPx) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    return font;
}

}  // namespace worvel
