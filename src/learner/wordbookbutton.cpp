/*
 * Collects the word a page is showing into the word book, from a click on the button or from
 * Ctrl+D on the parent page. Both run addWord. It asks the page's getter for a record, trims the
 * key and hands the record to the learner. tell keeps each outcome in lastMessage and in the
 * accessible description, and shows it as a tooltip while the button is visible.
 * wordFromDictionary fills a record from the word lookup for pages that know only the key.
 * sentenceAround cuts out the sentence around a selection to use as the example.
 */
#include "wordbookbutton.h"

#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QToolTip>

#include "appcontext.h"
#include "clock.h"
#include "dialogs.h"
#include "learner.h"
#include "wordlookup.h"

namespace worvel {

namespace {

const QString kNothingToAdd = QStringLiteral("请先查询一个单词，再加入生词本");
const QString kAdded = QStringLiteral("“%1”已加入生词本");
const QString kAlreadyThere = QStringLiteral("“%1”已在生词本中");
const QString kBookOff = QStringLiteral("生词本在本次运行中不可用");

// A book with a bookmark, in the artwork's navy and teal.
QIcon bookPicture() {
    // Drawn at 32×32 so the picture stays sharp when scaled down to the 18×18 icon size the
    // constructor sets.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor navy(0x2C, 0x4A, 0x6E), teal(0x2E, 0x94, 0x88);
    p.setPen(QPen(navy, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xF8, 0xE9));
    p.drawRoundedRect(QRectF(7, 4, 18, 24), 2, 2);
    p.drawLine(QPointF(11, 4), QPointF(11, 28));
    QPainterPath mark;
    mark.moveTo(17, 4);
    mark.lineTo(17, 14);
    mark.lineTo(19.5, 11.5);
    mark.lineTo(22, 14);
    mark.lineTo(22, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(teal);
    p.drawPath(mark);
    return QIcon(pm);
}

}  // namespace

WordBookButton::WordBookButton(AppContext& ctx, std::function<WordRecord()> entry, QWidget* parent)
    : PictureButton(kAddToWordBook, parent), ctx_(ctx), entry_(std::move(entry)) {
    setObjectName(QStringLiteral("CommandWordBook"));
    setPicture(bookPicture());
    setIconSize(QSize(18, 18));
    // Like 发音: the focus stays in the query box.
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QStringLiteral("加入生词本（Ctrl+D）"));
    connect(this, &QAbstractButton::clicked, this, &WordBookButton::addWord);
    // Without a parent there is no page to hold the shortcut, so only clicks reach addWord.
    if (parent) {
        auto* key = new QShortcut(QKeySequence(QStringLiteral("Ctrl+D")), parent);
        connect(key, &QShortcut::activated, this, &WordBookButton::addWord);
    }
}

void WordBookButton::tell(const QString& text) {
    message_ = text;
    setAccessibleDescription(text);
    if (isVisible()) {
        // The tooltip is anchored at the button's lower-left corner, mapped to screen coordinates,
        // so it appears just under the button.
        QToolTip::showText(mapToGlobal(QPoint(0, height())), text, this);
    }
}

void WordBookButton::addWord() {
    // With no getter the record is empty and takes the nothing-to-add path; trimming first means a
    // key of only spaces counts as empty too.
    WordRecord w = entry_ ? entry_() : WordRecord{};
    w.key = w.key.trimmed();
    Learner* learner = ctx_.learner;
    if (w.key.isEmpty()) {
        tell(kNothingToAdd);
        if (ctx_.dialogs) {
            ctx_.dialogs->hint(window(), kNothingToAdd, BoxIcon::Information);
        }
        return;
    }
    if (!learner || !learner->available()) {
        // The store's own box has said why, once; later presses only say
        // that the book is off.
        tell(kBookOff);
        if (ctx_.dialogs) {
            ctx_.dialogs->hint(window(), kBookOff, BoxIcon::Information);
        }
        return;
    }
    // A time the page already set is kept; only a missing one is taken from the learner's clock.
    if (!w.addedAt.isValid()) {
        w.addedAt = learner->clock().now();
    }
    switch (learner->addWord(window(), w)) {
        case WordAddOutcome::Added:
            tell(kAdded.arg(w.key));
            emit wordAdded(w.key);
            break;
        case WordAddOutcome::AlreadyThere:
            tell(kAlreadyThere.arg(w.key));
            if (ctx_.dialogs) {
                ctx_.dialogs->hint(window(), kAlreadyThere.arg(w.key), BoxIcon::Information);
            }
            break;
        case WordAddOutcome::Failed:
            // No tooltip or hint is shown here, but lastMessage still reports the book as off.
            message_ = kBookOff;  // the store's box has spoken
            break;
    }
}

WordRecord wordFromDictionary(AppContext& ctx, const QString& key, const QString& source) {
    WordRecord w;
    w.key = key.trimmed();
    w.source = source;
    // With an empty key or no lookup, the record carries only the key and source; a found answer
    // may also replace the key with the dictionary's own form.
    if (w.key.isEmpty() || !ctx.wordLookup) {
        return w;
    }
    const LookupAnswer a = ctx.wordLookup->lookUp(w.key);
    if (a.found) {
        if (!a.key.isEmpty()) {
            w.key = a.key;
        }
        w.explanation = a.explanation;
        w.phonetic = a.phonetic;
    }
    return w;
}

namespace {

bool endsSentence(QChar c) {
    return c == u'.' || c == u'!' || c == u'?' || c == u'\n' || c == u'\r' || c == u'\u3002' ||
           c == u'\uFF01' || c == u'\uFF1F' || c == u'\u2029';
}

}  // namespace

QString sentenceAround(const QString& text, int from, int to) {
    // Both ends are clamped, and to never below from: from = -5, to = 3 on a 10-character text
    // gives [0, 3).
    from = qBound(0, from, int(text.size()));
    to = qBound(from, to, int(text.size()));
    int start = from;
    while (start > 0 && !endsSentence(text[start - 1])) {
        --start;
    }
    int end = to;
    while (end < text.size() && !endsSentence(text[end])) {
        ++end;
    }
    // The mark that ends it belongs to it; a line break does not.
    if (end < text.size() && text[end] != u'\n' && text[end] != u'\r' && text[end] != u'\u2029') {
        ++end;
    }
    if (end - start > kLongestExample) {
        // Cut around the word rather than drop it.
        const int half = (kLongestExample - (to - from)) / 2;
        start = qMax(start, from - qMax(0, half));
        end = qMin(end, start + kLongestExample);
    }
    return text.mid(start, end - start).simplified();
}

}  // namespace worvel
