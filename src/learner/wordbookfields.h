#pragma once
// What the text export and the .apkg package write alike: the same field
// names, the same HTML for each field, the same words when a file cannot
// be written. Private to the learner library.

#include <QString>
#include <QStringList>

namespace worvel::wordbookfields {

// word, phonetics, explanation, example, source: the order of every export.
const QStringList& names();

// Field text as HTML: entities for the characters HTML and the text
// format's quoting give meaning to, <br> for line breaks. No tab, line
// break or double quote is left, so a row never needs quoting.
QString toHtml(const QString& text);

// For the user: the file at path could not be written, and why.
QString cannotWrite(const QString& path, const QString& why);

}  // namespace worvel::wordbookfields
