#pragma once
// Telling the user about word-list files that could not be read whole.

#include <QList>
#include <QString>

#include "wordlists.h"

class QWidget;

namespace worvel {

class Dialogs;

// One line per file that had a problem; empty when every read went well.
QString readProblemText(const QList<ReadReport>& reports);

// One hint box for everything a handler met, naming each file.
void tellReadProblems(Dialogs& dialogs, QWidget* parent, const QList<ReadReport>& reports);

}  // namespace worvel
