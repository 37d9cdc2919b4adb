#pragma once
// The small window that explains a word of the reading pane where it
// stands: the dictionary's key and explanation (what was done to find it,
// for an inflected word), the phonetic spelling and a 发音 button. It
// closes with Esc or a click anywhere else, as a pop-up does.
//
// The lookup is the English–Chinese page's, reached through the
// WordLookup of the AppContext; without one the pop-up says the
// dictionary is not available. Nothing heavy loads to show it: speech
// starts only when 发音 is pressed.

#include <QFrame>

namespace worvel {

struct AppContext;

// The text of a selection to look up: line breaks and runs of spaces made
// one space, punctuation and quotes around it left out, a typographic
// apostrophe made plain. Empty when nothing is left or the selection is
// too long to be a word or phrase.
QString wordToLookUp(const QString& selection);

class WordPopup : public QFrame {
    Q_OBJECT
public:
    static constexpr int kLongestQuery = 64;

    WordPopup(AppContext& ctx, const QString& word, QWidget* parent);

    // Shows the pop-up below the word (global rectangle), or above it when
    // the screen ends below, never past the screen's edges.
    void showBeside(const QRect& word);

    const QString& word() const { return word_; }
    // What 加入生词本 keeps with the word: the sentence it stood in and
    // where (the book and page).
    void setCollecting(const QString& example, const QString& source) {
        example_ = example;
        source_ = source;
    }

private:
    QString word_;
    QString example_;
    QString source_;
};

}  // namespace worvel
