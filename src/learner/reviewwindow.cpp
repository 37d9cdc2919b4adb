/*
 * Builds the review window and drives a ReviewSession through it. start makes a new session and
 * calls showCard. showCard either shows the next due word with grading disabled, or shows an end
 * message; when a word is due later today, it also arms a single-shot timer that calls showCard
 * again. showAnswer reveals the explanation and example and enables grading. grade stores the
 * answer, emits answered and moves on. Space, Return and Enter show the answer, 1–4 grade and
 * Escape closes the window.
 */
#include "reviewwindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "appcontext.h"
#include "clock.h"
#include "learner.h"
#include "pronouncebutton.h"
#include "reviewsession.h"

namespace worvel {

namespace {

const QString kTitle = QStringLiteral("复习生词");
const QString kShowAnswer = QStringLiteral("显示答案（空格）");
const QString kProgress = QStringLiteral("本次已复习 %1 个，今天还有 %2 个");
const QString kBookOff = QStringLiteral("生词本在本次运行中不可用");
const QString kComeBack = QStringLiteral("其余的单词 %1 再复习");

// Pairs a grade button's object name with its label.
struct GradeButton {
    const char* name;
    QString text;
};

}  // namespace

ReviewWindow::ReviewWindow(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QStringLiteral("ReviewWindow"));
    setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);

    auto* head = new QHBoxLayout;
    word_ = new QLabel(this);
    word_->setObjectName(QStringLiteral("wordLabel"));
    QFont big = word_->font();
    big.setPointSizeF(22);
    big.setBold(true);
    word_->setFont(big);
    word_->setTextFormat(Qt::PlainText);
    word_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    head->addWidget(word_, 1);
    speak_ = new PronounceButton(
        ctx_, [this] { return session_ && session_->hasCard() ? session_->current().key : QString(); },
        this);
    speak_->setObjectName(QStringLiteral("pronounceButton"));
    speak_->setFixedSize(64, 44);
    head->addWidget(speak_);
    layout->addLayout(head);

    phonetic_ = new QLabel(this);
    phonetic_->setObjectName(QStringLiteral("phoneticLabel"));
    phonetic_->setTextFormat(Qt::PlainText);
    layout->addWidget(phonetic_);

    answer_ = new QLabel(this);
    answer_->setObjectName(QStringLiteral("answerLabel"));
    answer_->setTextFormat(Qt::PlainText);
    answer_->setWordWrap(true);
    answer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    answer_->setMinimumHeight(120);
    answer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont answerFont = answer_->font();
    answerFont.setPointSizeF(answerFont.pointSizeF() + 2);
    answer_->setFont(answerFont);
    layout->addWidget(answer_, 1);

    show_ = new QPushButton(kShowAnswer, this);
    show_->setObjectName(QStringLiteral("showAnswerButton"));
    // autoDefault is turned off so the button is not made the default button when it has focus.
    show_->setAutoDefault(false);
    connect(show_, &QPushButton::clicked, this, &ReviewWindow::showAnswer);
    layout->addWidget(show_);

    auto* row = new QHBoxLayout;
    const GradeButton buttons[] = {{"grade1", QStringLiteral("忘记（1）")},
                                   {"grade2", QStringLiteral("困难（2）")},
                                   {"grade3", QStringLiteral("良好（3）")},
                                   {"grade4", QStringLiteral("简单（4）")}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(buttons[i].text, this);
        b->setObjectName(QString::fromLatin1(buttons[i].name));
        b->setAutoDefault(false);
        // Grade buttons never take focus, so clicking one leaves focus where it was and digit keys
        // keep reaching keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        // Button i grades i + 1, so the first button sends 1.
        connect(b, &QPushButton::clicked, this, [this, i] { grade(i + 1); });
        row->addWidget(b);
        grades_ << b;
    }
    layout->addLayout(row);

    waiting_ = new QTimer(this);
    waiting_->setSingleShot(true);
    connect(waiting_, &QTimer::timeout, this, [this] {
        // A timeout after the window is closed, or before any session exists, does nothing.
        if (isVisible() && session_) {
            showCard();
        }
    });

    // Esc leaves the review wherever the focus is; it goes on from here
    // next time.
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(leave, &QShortcut::activated, this, &QWidget::close);

    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("progressLabel"));
    layout->addWidget(progress_);
    resize(520, 380);
}

ReviewWindow::~ReviewWindow() = default;

void ReviewWindow::start() {
    // A restart cancels any pending wait so an old timer cannot advance the new session.
    waiting_->stop();
    // With no learner or no store, the window shows the unavailable message and creates no
    // session.
    LearnerStore* store = ctx_.learner ? ctx_.learner->store(this) : nullptr;
    if (!store) {
        showDone(kBookOff);
        return;
    }
    // Each start counts afresh and looks at today as it is now (a window
    // left open past midnight reviews the new day's words).
    session_ = std::make_unique<ReviewSession>(*store, ctx_.learner->clock(),
                                               ctx_.learner->endOfToday());
    showCard();
}

void ReviewWindow::showDone(const QString& text) {
    word_->setText(text);
    phonetic_->clear();
    answer_->clear();
    show_->hide();
    speak_->hide();
    for (QPushButton* b : grades_) {
        b->hide();
    }
    // Clearing answerShown_ makes grade ignore keys and clicks while no card is shown.
    answerShown_ = false;
}

void ReviewWindow::showCard() {
    if (!session_->next()) {
        // later is asked only when next did not fail, so nullopt here means a store failure from
        // either call.
        const std::optional<WordRecord> later =
            session_->failed() ? std::nullopt : session_->later();
        if (!later) {
            ctx_.learner->storeFailed(this);
            showDone(kBookOff);
        } else if (later->id != 0) {
            // A word in a learning step comes back within minutes: the
            // window waits for it rather than showing it early.
            const QDateTime now = ctx_.learner->clock().now();
            showDone(kComeBack.arg(later->card.due.toLocalTime().toString(QStringLiteral("HH:mm"))));
            // Waits until the word is due plus half a second, bounded to between 1 second and 1
            // hour. Due in 4 minutes gives 240500 ms. Already due gives 1000 ms. Due in 3 hours
            // gives 3600000 ms, after which showCard runs again and re-arms the timer.
            const qint64 wait = qBound(qint64(1000), now.msecsTo(later->card.due) + 500, qint64(3600000));
            waiting_->start(int(wait));
        } else {
            showDone(kReviewDone);
        }
        progress_->setText(
            kProgress.arg(session_->answered()).arg(session_->remaining().value_or(0)));
        return;
    }
    const WordRecord& w = session_->current();
    word_->setText(w.key);
    phonetic_->setText(w.phonetic);
    answer_->clear();
    answerShown_ = false;
    show_->show();
    show_->setEnabled(true);
    speak_->show();
    for (QPushButton* b : grades_) {
        b->show();
        // Grade buttons stay disabled until the answer is shown.
        b->setEnabled(false);
    }
    const std::optional<int> left = session_->remaining();
    progress_->setText(kProgress.arg(session_->answered()).arg(left.value_or(0)));
    // Focus returns to the window so Space and digit keys reach keyPressEvent.
    setFocus();
}

void ReviewWindow::showAnswer() {
    // A repeated Space after the answer is shown does nothing.
    if (!session_ || !session_->hasCard() || answerShown_) {
        return;
    }
    const WordRecord& w = session_->current();
    QString text = w.explanation;
    if (!w.example.isEmpty()) {
        text += QStringLiteral("\n\n例句：") + w.example;
    }
    answer_->setText(text);
    answerShown_ = true;
    show_->setEnabled(false);
    for (QPushButton* b : grades_) {
        b->setEnabled(true);
    }
}

void ReviewWindow::grade(int g) {
    if (!session_ || !answerShown_ || g < 1 || g > 4) {
        return;
    }
    if (!session_->answer(g)) {
        ctx_.learner->storeFailed(this);
        // On a store failure, the failure is reported and grading stops; the card keeps its stored
        // state.
        showDone(kBookOff);
        return;
    }
    // The signal goes out before showCard, whose next() replaces the current record. At this point
    // the current record holds the newly scheduled card.
    emit answered(session_->current());
    showCard();
}

void ReviewWindow::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        showAnswer();
        return;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_4) {
        // Qt's digit key codes are consecutive, so subtracting Key_0 maps keys 1–4 to grades 1–4.
        grade(key - Qt::Key_0);
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace worvel
