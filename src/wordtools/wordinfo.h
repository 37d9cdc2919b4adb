#pragma once
// Word information beside the dictionary: the dictionary's phonetic
// transcription, exam tags, Collins stars and the Oxford 3000 mark, from
// wordinfo.txt in the program folder (made from ECDICT by
// tools/ecdict/make_wordinfo.py).
//
// The file is UTF-8: a header line "#worvel-wordinfo 1", then one line per
// key, sorted by the key's UTF-8 bytes, each with six TAB-separated fields:
// key, British IPA, American IPA, exam tags (zk gk cet4 cet6 ky toefl ielts
// gre), Collins stars (1-5 or empty), Oxford 3000 ("1" or empty).
//
// A key is found by binary search with a dozen reads of 4 KiB blocks: the
// file is opened for that one lookup and closed, nothing of it is kept in
// memory (no mapping, so a file replaced or cut short meanwhile is simply
// read as it is now, never a fault), and nothing is read at start. A
// missing, foreign or damaged file gives no information, never an error.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace worvel {

struct WordInfo {
    QString british;    // IPA without slashes; variants joined by ", "
    QString american;
    QStringList exams;  // as a learner reads them: 中考 高考 四级 …
    int collins = 0;    // Collins stars, 0 (none) … 5
    bool oxford3000 = false;
};

// The file's name in the program folder.
inline const QString kWordInfoFile = QStringLiteral("wordinfo.txt");

// The entry for key in the word-information file at path; nullopt when
// there is none, or no such file.
std::optional<WordInfo> lookUpWordInfo(const QString& path, const QString& key);

// The same search over a file's bytes given by a reader: read(at, n) gives
// up to n bytes from offset at (fewer at the end). The file may hold
// anything: the search ends after a number of reads that grows with the
// file's size at most as n log n.
using ReadAt = std::function<QByteArray(qint64 at, qint64 n)>;
std::optional<WordInfo> findWordInfo(const ReadAt& read, qint64 size, QByteArrayView key);
std::optional<WordInfo> findWordInfo(QByteArrayView file, QByteArrayView key);

// The exam tags, stars and Oxford mark as one line ("中考 高考  柯林斯★★★☆☆
// 牛津3000"); empty when there are none.
QString wordMarks(const WordInfo& info);
// What the marks mean, for a tooltip.
QString wordMarksExplained(const WordInfo& info);

}  // namespace worvel
