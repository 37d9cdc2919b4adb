#pragma once
// The review window: one word at a time, its answer hidden until 显示答案
// (Space), then graded 忘记 / 困难 / 良好 / 简单 (keys 1–4). Each answer is
// stored the moment it is given, so the window can be closed, or the
// program killed, at any point and the review goes on from there later.

#include <QWidget>
#include <memory>

#include "learnerstore.h"

class QLabel;
class QPushButton;
class QTimer;

namespace worvel {

struct AppContext;
class ReviewSession;
class PronounceButton;

inline const QString kReviewDone = QStringLiteral("今天的复习完成了");

class ReviewWindow : public QWidget {
    Q_OBJECT
public:
    ReviewWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~ReviewWindow() override;

    // Starts (or continues) with the soonest due word.
    void start();
    bool answerShown() const { return answerShown_; }

public slots:
    void showAnswer();
    // 1 忘记, 2 困难, 3 良好, 4 简单; ignored before the answer is shown.
    void grade(int grade);

signals:
    // A word was answered; w holds its new card.
    void answered(const WordRecord& w);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showCard();
    void showDone(const QString& text);

    AppContext& ctx_;
    std::unique_ptr<ReviewSession> session_;
    QLabel* word_ = nullptr;
    QLabel* phonetic_ = nullptr;
    QLabel* answer_ = nullptr;
    QLabel* progress_ = nullptr;
    PronounceButton* speak_ = nullptr;
    QPushButton* show_ = nullptr;
    QList<QPushButton*> grades_;
    QTimer* waiting_ = nullptr;
    bool answerShown_ = false;
};

}  // namespace worvel
