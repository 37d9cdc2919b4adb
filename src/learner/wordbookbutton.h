#pragma once
// 加入生词本, written once for every page that shows a word: a button that
// sits beside 发音 and a Ctrl+D on the page. The page hands over a getter
// for what to collect at the time of the press; the explanation and the
// phonetic line come from the dictionary when the page has none.

#include <functional>

#include "learnerstore.h"
#include "picturebutton.h"

namespace worvel {

struct AppContext;

inline const QString kAddToWordBook = QStringLiteral("加入生词本");

class WordBookButton : public PictureButton {
    Q_OBJECT
public:
    // entry gives the word at the time of the press; a record with an
    // empty key means there is nothing to collect yet.
    WordBookButton(AppContext& ctx, std::function<WordRecord()> entry, QWidget* parent);

    // What the last press told the user (for the tests and screen readers).
    QString lastMessage() const { return message_; }

public slots:
    void addWord();

signals:
    void wordAdded(const QString& key);

private:
    void tell(const QString& text);

    AppContext& ctx_;
    std::function<WordRecord()> entry_;
    QString message_;
};

// The word as the English–Chinese dictionary has it (explanation and
// phonetic line), for pages that know only the key; source says where it
// was collected.
WordRecord wordFromDictionary(AppContext& ctx, const QString& key, const QString& source);

// The sentence of text that holds [from, to): from the end of the sentence
// before to the end of this one (. ! ? and their full-width forms, or a
// line break), spaces simplified; at most kLongestExample characters,
// cut around the word.
inline constexpr int kLongestExample = 300;
QString sentenceAround(const QString& text, int from, int to);

}  // namespace worvel
