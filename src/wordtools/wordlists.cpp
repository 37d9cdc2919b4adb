#include "wordlists.h"

#include "textlinefile.h"
#include "textutil.h"

namespace worvel {

namespace {

const QString kEndMarker = QStringLiteral("900");

ReadReport missing(const QString& path) {
    return {path, ReadIssue::Missing};
}

ReadReport finished(const QString& path, const TextLineReader& reader) {
    return {path, reader.overran() ? ReadIssue::Overran : ReadIssue::None};
}

}  // namespace

ReadReport readPairs(const QString& path,
                     const std::function<void(const QString&, const QString&)>& step) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return missing(path);
    }
    while (!reader->atEnd()) {
        const QString key = reader->readLine();
        const QString explanation = reader->readLine();
        if (reader->overran()) {
            break;
        }
        step(key, explanation);
    }
    return finished(path, *reader);
}

ReadReport scanLines(const QString& path, const std::function<bool(const QString&)>& step) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return missing(path);
    }
    while (!reader->atEnd()) {
        if (!step(reader->readLine())) {
            break;
        }
    }
    return finished(path, *reader);
}

ReadLines readPhrases(const QString& path) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return {{}, missing(path)};
    }
    QStringList phrases;
    while (!reader->atEnd()) {
        QString line = reader->readLine();
        if (line.isEmpty()) {
            line = reader->readLine();
            if (reader->overran()) {
                break;
            }
        }
        phrases << line;
    }
    return {phrases, finished(path, *reader)};
}

ReadLines readCategoryTitles(const QString& path) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return {{}, missing(path)};
    }
    QStringList titles;
    while (!reader->atEnd()) {
        if (!reader->readLine().isEmpty()) {
            continue;
        }
        const QString title = reader->readLine();
        if (reader->overran()) {
            break;
        }
        titles << title;
        reader->readRawLine();  // the separator, never looked at
        if (reader->overran()) {
            break;
        }
    }
    return {titles, finished(path, *reader)};
}

ReadLines loadCategory(const QString& path, const QString& title) {
    auto reader = TextLineReader::open(path);
    if (!reader) {
        return {{}, missing(path)};
    }
    while (!reader->atEnd()) {
        if (reader->readLine() == title) {
            break;
        }
    }
    const QString separator = reader->readLine();
    QStringList sentences;
    if (!reader->overran() && !reader->atEnd() && separator.isEmpty()) {
        for (;;) {
            const QString sentence = reader->readLine();
            if (reader->overran() || sentence.isEmpty()) {
                break;
            }
            sentences << sentence;
            if (leftChars(sentence, 3) == kEndMarker) {
                break;
            }
        }
    }
    return {sentences, finished(path, *reader)};
}

ReadLines findLinesContaining(const QString& path, const QString& text) {
    ReadLines found;
    found.report = scanLines(path, [&](const QString& line) {
        if (containsText(line, text)) {
            found.lines << line;
        }
        return true;
    });
    return found;
}

bool appendWord(const QString& path, const QString& key, const QString& explanation) {
    QStringList lines{key, explanation};
    if (!endsWithLineBreak(path)) {
        // An empty first line writes just the missing CR LF.
        lines.prepend(QString());
    }
    return appendLines(path, lines);
}

}  // namespace worvel
