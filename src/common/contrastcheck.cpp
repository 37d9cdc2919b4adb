#include "contrastcheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <optional>

#include "colors.h"
#include "controls.h"

namespace worvel {

namespace {

// The text a control shows, or nothing when it shows none.
std::optional<QString> shownText(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) {
            return std::nullopt;
        }
        return l->text();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        return b->text().isEmpty() ? std::nullopt : std::optional(b->text());
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        return e->text().isEmpty() ? std::nullopt : std::optional(e->text());
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An editable list shows its text in its line edit, measured as such.
        if (c->isEditable() || c->currentText().isEmpty()) {
            return std::nullopt;
        }
        return c->currentText();
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        const auto* model = v->model();
        if (!model || model->rowCount(v->rootIndex()) == 0) {
            return std::nullopt;
        }
        return model->index(0, 0, v->rootIndex()).data().toString();
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        const QString text = t->toPlainText();
        return text.isEmpty() ? std::nullopt : std::optional(text.left(40));
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        const QString text = t->toPlainText();
        return text.isEmpty() ? std::nullopt : std::optional(text.left(40));
    }
    if (auto* m = qobject_cast<QMenuBar*>(w)) {
        QStringList titles;
        for (const QAction* a : m->actions()) {
            titles << a->text();
        }
        return titles.isEmpty() ? std::nullopt : std::optional(titles.join(u' '));
    }
    return std::nullopt;
}

QImage drawn(QWidget* window, const QRect& area) {
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

bool differs(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 24;
}

// The contrast of the letters of w against what lies under them, or
// nothing when the letters cannot be seen because another control covers
// them.
std::optional<double> measure(QWidget* window, QWidget* w) {
    if (auto* label = qobject_cast<Label*>(w); label && label->isOutlined()) {
        // The rim is what the letters stand on, whatever lies behind it.
        const QColor ink = label->palette().color(label->foregroundRole());
        return contrastRatio(ink, Label::outlineFor(ink));
    }
    const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
    const QRect seen = area & window->rect();
    if (seen.isEmpty()) {
        return std::nullopt;
    }
    const QImage with = drawn(window, seen);

    const bool ownPalette = w->testAttribute(Qt::WA_SetPalette);
    const QPalette before = w->palette();
    QPalette clear = before;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                      QPalette::HighlightedText, QPalette::BrightText,
                                      QPalette::PlaceholderText}) {
            clear.setColor(g, r, Qt::transparent);
        }
    }
    w->setPalette(clear);
    const QImage without = drawn(window, seen);
    w->setPalette(ownPalette ? before : QPalette());

    QList<double> ratios;
    QColor ink, under;
    int inkDistance = -1;
    for (int y = 0; y < with.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            if (!differs(a[x], b[x])) {
                continue;
            }
            // The letters' own colour: their most solid pixel, the one that
            // stands out most from what lies under it.
            const int distance = qAbs(qGray(a[x]) - qGray(b[x]));
            if (distance > inkDistance) {
                inkDistance = distance;
                ink = QColor(a[x]);
                under = QColor(b[x]);
            }
        }
    }
    // Thin strokes of a small face never reach their full colour: when the
    // control's own text colour lies beyond the most solid pixel, on the
    // same side of the fill, the letters are drawn in it.
    const QColor declared = before.color(QPalette::Active, w->foregroundRole());
    if (inkDistance >= 0 && declared.alpha() == 255) {
        const double fill = relativeLuminance(under);
        const double drawnStep = relativeLuminance(ink) - fill;
        const double declaredStep = relativeLuminance(declared) - fill;
        if (drawnStep * declaredStep > 0 && qAbs(declaredStep) > qAbs(drawnStep)) {
            ink = declared;
        }
    }
    if (inkDistance < 0) {
        // Nothing changed: either the letters have the fill's own colour, or
        // another control lies over them.
        QWidget* top = window->childAt(seen.center());
        if (top != w && !w->isAncestorOf(top)) {
            return std::nullopt;
        }
        const QColor declared = before.color(w->foregroundRole());
        return contrastRatio(declared, QColor(without.pixel(without.rect().center())));
    }
    for (int y = 0; y < with.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            if (differs(a[x], b[x])) {
                ratios << contrastRatio(ink, QColor(b[x]));
            }
        }
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios.at(ratios.size() / 10);
}

}  // namespace

QList<TextContrast> textContrasts(QWidget* window) {
    QList<TextContrast> out;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) {
            continue;
        }
        // Rows and editors inside a list belong to the list's own measure.
        if (qobject_cast<QAbstractItemView*>(w->parentWidget()) ||
            (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget()->parentWidget()))) {
            continue;
        }
        const std::optional<QString> text = shownText(w);
        if (!text) {
            continue;
        }
        if (const std::optional<double> ratio = measure(window, w)) {
            const QString name =
                w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName();
            out.append({name, *text, *ratio});
        }
    }
    return out;
}

}  // namespace worvel
