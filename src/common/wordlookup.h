#pragma once
// Looking a word up from outside the English–Chinese page (the e-book's
// pop-up, say). The page's own rules answer: panels never include each
// other, so they meet here. Set in AppContext by the program; null where
// no dictionary is wired (a panel then says it cannot look words up).

#include <QString>
#include <QStringList>

namespace worvel {

struct LookupAnswer {
    bool found = false;
    // The dictionary key that answered, as the dictionary spells it.
    QString key;
    QString explanation;
    // What was done to the query to find it ("已按 hello 查询"); empty when
    // the query was the key itself.
    QString how;
    // The word's phonetic transcription for the chosen voice; empty when
    // none is known.
    QString phonetic;
    // Close keys the dictionary holds, best first, when nothing was found.
    QStringList suggestions;
};

class WordLookup {
public:
    virtual ~WordLookup() = default;
    virtual LookupAnswer lookUp(const QString& query) = 0;
};

}  // namespace worvel
