#include "placeholderpanel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "appcontext.h"
#include "fonts.h"
#include "panelhost.h"
#include "twips.h"

namespace worvel {

// Built once, on the first call, and handed out by reference; one entry per panel window, Form1 to
// Form7 without Form2.
const QList<PanelLook>& panelLooks() {
    static const QList<PanelLook> looks = {
        {"Form1", "英汉查询页", 13455, 7455, false, false},
        {"Form6", "汉英查询", 13425, 7425, true, true},
        {"Form3", "网络资源", 13425, 8055, true, true},
        {"Form4", "电子书库", 13425, 7425, false, false},
        {"Form5", "运行/系统", 13425, 7425, false, false},
        {"Form7", "music尽听", 7710, 7275, false, false},
    };
    return looks;
}

PlaceholderPanel::PlaceholderPanel(const PanelLook& look, AppContext& ctx)
    : Panel(look.name, look.caption) {
    applyPanelLook(this, look);
    // Needs the host; without one, or when it reports an empty size for Form1, the look's own size
    // stands.
    if (look.name == QStringLiteral("Form3") && ctx.host) {
        // The web panel takes the outer size of the English–Chinese panel.
        const QSizeF s = ctx.host->panelOuterTwips(QStringLiteral("Form1"));
        if (!s.isEmpty()) {
            resize(twipsToPx(s.width()), twipsToPx(s.height()));
        }
    }
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xF6, 0xF3, 0xEA));
    setPalette(p);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(look.caption, this);
    title->setObjectName(QStringLiteral("placeholderCaption"));
    title->setFont(designFont(QStringLiteral("黑体"), 18, true));
    title->setAlignment(Qt::AlignCenter);
    auto* note = new QLabel(QStringLiteral("此功能正在建设中"), this);
    note->setFont(designFont(QStringLiteral("黑体"), 11));
    note->setAlignment(Qt::AlignCenter);
    // Stretches above and below keep caption and note together in the vertical middle.
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addStretch();
}

}  // namespace worvel
