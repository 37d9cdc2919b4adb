/*
 * Shows a pop-up frame explaining one word. wordToLookUp cuts a selection down to the query. The
 * constructor asks ctx.wordLookup once, then lays out the headword, phonetic, usage line,
 * explanation and a row of two buttons. showBeside sizes the finished frame and places it next to
 * the word's rectangle. The frame is deleted when it closes.
 */
#include "wordpopup.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "appcontext.h"
#include "colors.h"
#include "fonts.h"
#include "pronouncebutton.h"
#include "wordbookbutton.h"
#include "wordlookup.h"

namespace worvel {

namespace {

const QString kNoDictionary = QStringLiteral("词典不可用，无法查询单词");
const QString kNotFound = QStringLiteral("未查询到，由于本程序收集单词不够或您输入有误");
const QString kSuggestions = QStringLiteral("相近的词：%1");

constexpr int kTextWidth = 340;      // pixels of explanation per line
constexpr int kTallestText = 220;    // beyond this the explanation scrolls
constexpr int kMostSuggestions = 8;

// Labels are plain text, so markup in dictionary text is shown as typed; an invalid colour keeps
// the palette's text colour.
QLabel* addLabel(QVBoxLayout* layout, const QString& name, const QString& text, const QFont& font,
                 const QColor& color = QColor()) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (color.isValid()) {
        setTextColor(l, color);
    }
    layout->addWidget(l);
    return l;
}

}  // namespace

// For example, "“don’t,”" becomes "don't": the curly apostrophe turns ASCII and the quotes and
// comma at the ends are stripped. Text with no letter or digit yields an empty string.
QString wordToLookUp(const QString& selection) {
    QString s = selection;
    // A selection across lines holds U+2029 for each line break.
    s.replace(QChar::ParagraphSeparator, u' ');
    s.replace(QChar::LineSeparator, u' ');
    s.replace(QChar(0x2019), u'\'');
    s = s.simplified();
    qsizetype from = 0, to = s.size();
    // Only the ends are stripped: inner marks stay, so "well-known" is kept whole.
    while (from < to && !s[from].isLetterOrNumber()) {
        ++from;
    }
    while (to > from && !s[to - 1].isLetterOrNumber()) {
        --to;
    }
    s = s.mid(from, to - from);
    // A query that is too long gives an empty result rather than a cut one.
    if (s.size() > WordPopup::kLongestQuery) {
        return QString();
    }
    return s;
}

WordPopup::WordPopup(AppContext& ctx, const QString& word, QWidget* parent)
    : QFrame(parent, Qt::Popup), word_(word) {
    setObjectName(QStringLiteral("wordPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    const QColor paper(0xFF, 0xFB, 0xEC), ink(0x1F, 0x2A, 0x38), navy(0x2C, 0x4A, 0x6E);
    setBackColor(this, paper);
    setTextColor(this, ink);
    setAutoFillBackground(true);

    LookupAnswer answer;
    // With no dictionary, answer keeps its default values and the text says the dictionary is
    // unavailable.
    const bool haveDictionary = ctx.wordLookup != nullptr;
    if (haveDictionary) {
        answer = ctx.wordLookup->lookUp(word);
    }
    // The headword shown and pronounced is the dictionary's key when it gave one, else the query
    // as passed in.
    const QString key = answer.found && !answer.key.isEmpty() ? answer.key : word;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(4);
    addLabel(layout, QStringLiteral("wordLabel"), key, designFont(QStringLiteral("黑体"), 14, true),
             navy);
    if (!answer.phonetic.isEmpty()) {
        QFont f = font();
        f.setPointSizeF(11);
        addLabel(layout, QStringLiteral("phoneticLabel"), answer.phonetic, f, navy);
    }
    if (answer.found && !answer.how.isEmpty()) {
        QFont f = font();
        f.setPointSizeF(9);
        addLabel(layout, QStringLiteral("howLabel"), answer.how, f, QColor(0x6B, 0x6B, 0x6B));
    }

    QString text;
    if (!haveDictionary) {
        text = kNoDictionary;
    } else if (answer.found) {
        text = answer.explanation;
    } else {
        text = kNotFound;
        if (!answer.suggestions.isEmpty()) {
            text += u'\n' +
                    kSuggestions.arg(answer.suggestions.mid(0, kMostSuggestions).join(u'、'));
        }
    }
    const QFont textFont = designFont(QStringLiteral("宋体"), 11);
    auto* explanation = new QLabel(text);
    explanation->setObjectName(QStringLiteral("explanationLabel"));
    explanation->setFont(textFont);
    explanation->setTextFormat(Qt::PlainText);
    explanation->setWordWrap(true);
    explanation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Measured at the full 340 px width on a very tall rectangle, so the height is not clipped. A
    // short explanation 120 px wide gets a 122 px label.
    const QRect need = QFontMetrics(textFont).boundingRect(QRect(0, 0, kTextWidth, 100000),
                                                           Qt::TextWordWrap, text);
    explanation->setFixedWidth(qMin(kTextWidth, need.width() + 2));
    if (need.height() > kTallestText) {
        // A long explanation scrolls inside the pop-up instead of growing
        // it past the screen.
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("explanationScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(explanation);
        scroll->setWidgetResizable(true);
        // The width adds the scroll bar's width and 4 px, so 340 px of text is not covered by the
        // bar.
        scroll->setFixedSize(kTextWidth + scroll->verticalScrollBar()->sizeHint().width() + 4,
                             kTallestText);
        // Neither the viewport nor the label fills its background, so the pop-up's paper colour
        // shows through.
        scroll->viewport()->setAutoFillBackground(false);
        explanation->setAutoFillBackground(false);
        layout->addWidget(scroll);
    } else {
        layout->addWidget(explanation);
    }

    // The buttons' row: 发音 and 加入生词本 (only a word the dictionary
    // knows is collected).
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    auto* speak = new PronounceButton(ctx, [key] { return key; }, this);
    speak->setObjectName(QStringLiteral("pronounceButton"));
    speak->setBackColor(QColor(0xE8, 0xE2, 0xCF));
    QFont small = speak->font();
    small.setPointSizeF(9);
    speak->setFont(small);
    speak->setIconSize(QSize(14, 14));
    speak->setFixedSize(56, 40);
    buttons->addWidget(speak);
    auto* book = new WordBookButton(
        ctx,
        [this, &ctx, key, found = answer.found] {
            WordRecord w = found ? wordFromDictionary(ctx, key, source_) : WordRecord{};
            w.example = example_;
            w.source = source_;
            return w;
        },
        this);
    book->setBackColor(speak->backColor());
    book->setFont(small);
    book->setIconSize(QSize(14, 14));
    book->setFixedSize(76, 40);
    buttons->addWidget(book);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

void WordPopup::showBeside(const QRect& word) {
    // Sized first, so the placement below uses the finished height.
    adjustSize();
    const QSize s = size();
    QScreen* screen = QGuiApplication::screenAt(word.center());
    if (!screen) {
        screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    }
    const QRect area = screen->availableGeometry();
    int x = word.left();
    int y = word.bottom() + 4;
    // Below the word by default. The pop-up flips above only when it would pass the screen's
    // bottom and fits above. For example, with bottom 1079, word top 980 and bottom 1000, and
    // height 300, 1004 + 300 overflows, so y = 980 - 4 - 300 = 676.
    if (y + s.height() > area.bottom() && word.top() - 4 - s.height() >= area.top()) {
        y = word.top() - 4 - s.height();
    }
    // qMax keeps the upper bound at least the lower one, so a pop-up wider than the screen sticks
    // to its left edge.
    x = qBound(area.left(), x, qMax(area.left(), area.right() - s.width()));
    y = qBound(area.top(), y, qMax(area.top(), area.bottom() - s.height()));
    move(x, y);
    show();
}

}  // namespace worvel
