// Word information: the reader of wordinfo.txt on good and damaged files,
// the shipped file's transcriptions against a learners' dictionary, the
// marks as a learner reads them, and the phonetic line for each voice.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "appcontext.h"
#include "pronouncer.h"
#include "wordinfo.h"
#include "wordphonetic.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace worvel;

namespace {

// The reader accepts only this exact first line: the test rows expect nothing to be found when the
// version reads 2, when the line is missing, or when the file stops partway through it.
const QByteArray kHeader = "#worvel-wordinfo 1\n";

// A small well-formed file: keys in UTF-8 byte order, capitals first.
QByteArray sample() {
    // Each line has six TAB-separated fields: key, British, American, exam tags, Collins stars and
    // the Oxford 3000 flag. In byte order "go on" comes before "good" because a space (0x20) sorts
    // below 'o', and "caf\xc3\xa9" falls between "Go" and "go".
    return kHeader +
           "Go\tɡəʊ\t\t\t\t\n"
           "caf\xc3\xa9\tˈkæfeɪ\t\tcet4\t2\t\n"
           "go\tɡəʊ\t\tzk gk ielts\t5\t1\n"
           "go on\tɡəʊ ɒn\t\t\t\t\n"
           "good\tɡʊd\t\tzk gk\t4\t1\n"
           "orphans\t\tˈɔrfən\t\t\t\n"
           "zoo\tzuː\t\tzk\t3\t1\n";
}

QString dictionaryFile() {
    // The folder comes from a build-time macro, so these tests read the dictionary the build
    // ships, not a copy.
    return QStringLiteral(WORVEL_DATA_DIR "/") + kWordInfoFile;
}

// The fake lets tests see both whether speech was consulted and in which voice, because each
// answer carries the voice name next to the text.
class FakePronouncer final : public Pronouncer {
public:
    // This counts calls to ipa, so a test can prove the dictionary answered without speech.
    int asked = 0;
    QString current = kAmerican;
    // Speaking always reports success because only transcriptions are under test here.
    bool speak(const QString&, QString*) override { return true; }
    QString ipa(const QString& text) override {
        ++asked;
        return QStringLiteral("/%1-%2/").arg(current, text);
    }
    QString voice() const override { return current; }
    void setVoice(const QString& v) override { current = v; }
};

}  // namespace

class WordInfoTest : public QObject {
    Q_OBJECT

private slots:
    // The british column is left empty for rows where nothing should be found.
    void reader_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("british");
        const QByteArray s = sample();
        QTest::addRow("a key among others") << s << "go" << true << "ɡəʊ";
        QTest::addRow("the first key") << s << "Go" << true << "ɡəʊ";
        QTest::addRow("the last key") << s << "zoo" << true << "zuː";
        QTest::addRow("a key that begins the next one") << s << "go on" << true << "ɡəʊ ɒn";
        QTest::addRow("a UTF-8 key") << s << "café" << true << "ˈkæfeɪ";
        // Both "Go" and "go" exist, but "GO" matches neither, so the comparison is byte for byte
        // with no case folding.
        QTest::addRow("case counts") << s << "GO" << false << "";
        QTest::addRow("a key between two") << s << "gone" << false << "";
        QTest::addRow("a key before all") << s << "A" << false << "";
        QTest::addRow("a key after all") << s << "zzz" << false << "";
        // "goo" sits between "go on" and "good" and is a prefix of "good", so a match must cover
        // the whole key up to its TAB.
        QTest::addRow("a prefix of a key") << s << "goo" << false << "";
        QTest::addRow("the empty key") << s << "" << false << "";
        // Matched as raw bytes, this key would equal the start of the "go" line; the reader must
        // still reject it.
        QTest::addRow("a key with a TAB") << s << "go\tɡəʊ" << false << "";
        QTest::addRow("last line without its line feed") << s.chopped(1) << "zoo" << true << "zuː";
        // Every LF becomes CR LF, and then the header's own ending is put back, so only the data
        // lines end in CR LF.
        QTest::addRow("CR LF line ends") << QByteArray(s).replace("\n", "\r\n").replace(
                                                "#worvel-wordinfo 1\r\n", kHeader)
                                         << "good" << true << "ɡʊd";
        QTest::addRow("an empty file") << QByteArray() << "go" << false << "";
        QTest::addRow("the header alone") << kHeader << "go" << false << "";
        QTest::addRow("another version") << QByteArray(s).replace("wordinfo 1", "wordinfo 2")
                                         << "go" << false << "";
        QTest::addRow("no header") << s.mid(kHeader.size()) << "go" << false << "";
        QTest::addRow("cut inside the header") << kHeader.left(7) << "go" << false << "";
        // The damaged line has four fields instead of six, and the test expects it to be rejected
        // rather than read with its columns shifted.
        QTest::addRow("a line with a field missing")
            << QByteArray(s).replace("good\tɡʊd\t\tzk gk\t4\t1", "good\tɡʊd\tzk gk\t4") << "good"
            << false << "";
        QTest::addRow("the lines around a broken one still found")
            << QByteArray(s).replace("good\tɡʊd\t\tzk gk\t4\t1", "good\tɡʊd\tzk gk\t4") << "zoo"
            << true << "zuː";
        // One field of 9000 bytes makes this line unreadable, but the next row shows the search
        // recovers past it.
        QTest::addRow("a line longer than any real one")
            << QByteArray(s).replace("go on\tɡəʊ ɒn", "go on\t" + QByteArray(9000, 'x')) << "go on"
            << false << "";
        QTest::addRow("the line after a long one")
            << QByteArray(s).replace("go on\tɡəʊ ɒn", "go on\t" + QByteArray(9000, 'x')) << "good"
            << true << "ɡʊd";
        // The cut falls after "good\t" plus the first byte of the two-byte ɡ, leaving a short line
        // with no line feed. The row with no final line feed still finds "zoo", so a missing line
        // feed alone is not what rejects this one.
        QTest::addRow("a file cut inside a line") << s.left(s.indexOf("good") + 6) << "good"
                                                  << false << "";
        // Each invalid byte becomes one U+FFFD, and the line is still returned rather than
        // dropped.
        QTest::addRow("bytes that are not UTF-8")
            << QByteArray(s).replace("zuː", "z\xff\xfe") << "zoo" << true << "z\uFFFD\uFFFD";
    }

    // Each row runs through both entry points: the in-memory reader with a UTF-8 key, and the
    // path-based lookup with a QString key. The two must agree.
    void reader() {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(bool, found);
        QFETCH(QString, british);
        const std::optional<WordInfo> info = findWordInfo(file, key.toUtf8());
        QCOMPARE(info.has_value(), found);
        if (info) {
            QCOMPARE(info->british, british);
        }
        // The file on disk answers the same.
        QTemporaryDir dir;
        QFile f(dir.filePath(kWordInfoFile));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        // Closing flushes the bytes before the lookup opens the file by its path.
        f.close();
        const std::optional<WordInfo> onDisk = lookUpWordInfo(f.fileName(), key);
        QCOMPARE(onDisk.has_value(), found);
        if (onDisk) {
            QCOMPARE(onDisk->british, british);
        }
    }

    void fields() {
        const QByteArray s = sample();
        const WordInfo go = *findWordInfo(s, "go");
        QCOMPARE(go.exams, (QStringList{"中考", "高考", "雅思"}));
        QCOMPARE(go.collins, 5);
        QVERIFY(go.oxford3000);
        QCOMPARE(go.american, QString());
        const WordInfo orphans = *findWordInfo(s, "orphans");
        QCOMPARE(orphans.british, QString());
        QCOMPARE(orphans.american, QStringLiteral("ˈɔrfən"));
        QCOMPARE(orphans.collins, 0);
        QVERIFY(!orphans.oxford3000);
        // Unknown and repeated tags, and stars out of range, count for nothing.
        const QByteArray odd = kHeader + "x\tks\t\tgre zz gre toefl\t7\tyes\n";
        const WordInfo x = *findWordInfo(odd, "x");
        // The file lists gre before toefl, but TOEFL comes first here, so the order of exams is
        // set by the reader and not by the file.
        QCOMPARE(x.exams, (QStringList{"托福", "GRE"}));
        QCOMPARE(x.collins, 0);
        QVERIFY(!x.oxford3000);
    }

    void notAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addRow("missing") << "missing";
        QTest::addRow("a folder") << "folder";
        QTest::addRow("a FIFO") << "fifo";
    }
    void notAFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(kWordInfoFile);
        if (kind == "folder") {
            // A folder is created under the file's name, so the path exists but cannot be read as
            // a file.
            QVERIFY(QDir(dir.path()).mkdir(kWordInfoFile));
        } else if (kind == "fifo") {
#ifdef Q_OS_UNIX
            // Mode 0600 gives the owner read and write access, so the test process can open the
            // FIFO.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
            QSKIP("no FIFOs here");
#endif
        }
        // Answers at once: a FIFO opened for reading would wait for a writer.
        QVERIFY(!lookUpWordInfo(path, QStringLiteral("go")).has_value());
    }

    // Every key of a large sorted file is found, and nothing else, with a
    // number of reads that grows with the logarithm of the file's size.
    void manyKeys() {
        QByteArray file = kHeader;
        QStringList keys;
        // The keys run w000000, w000007 and so on in steps of 7, zero-padded to six digits so that
        // byte order and numeric order agree.
        for (int i = 0; i < 5000; ++i) {
            keys << QStringLiteral("w%1").arg(i * 7, 6, 10, QLatin1Char('0'));
        }
        // "w000007 x" shares a prefix with w000007 up to a space, and the two non-ASCII keys are
        // multi-byte and sort after every 'w' key.
        keys << QStringLiteral("w000007 x") << QStringLiteral("ä") << QStringLiteral("中");
        // The sort compares UTF-8 bytes so that the generated file follows the same order the
        // reader relies on.
        std::sort(keys.begin(), keys.end(),
                  [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
        for (const QString& k : keys) {
            // Each line stores the key itself as its British field, with Collins set to 1, so a
            // hit can be checked against the key it was asked for.
            file += k.toUtf8() + "\t" + k.toUtf8() + "\t\t\t1\t\n";
        }
        int reads = 0;
        // Every call is one read of the file, and the count is what the bound below limits.
        const ReadAt read = [&](qint64 at, qint64 n) {
            ++reads;
            return file.mid(at, n);
        };
        int most = 0;
        for (const QString& k : keys) {
            reads = 0;
            const std::optional<WordInfo> info = findWordInfo(read, file.size(), k.toUtf8());
            QVERIFY2(info && info->british == k, qPrintable(k));
            QCOMPARE(info->collins, 1);
            most = qMax(most, reads);
            reads = 0;
            // Appending '!' probes a key that is missing but close to a real one. For example,
            // "w000007!" sorts after "w000007 x" because '!' (0x21) is above space (0x20).
            QVERIFY(!findWordInfo(read, file.size(), (k + u'!').toUtf8()));
            most = qMax(most, reads);
        }
        // The file is about 105,000 bytes (21 per line), so log2 is about 16.7, truncated to 16,
        // which allows at most 64 reads per lookup.
        QVERIFY2(most <= 4 * int(std::log2(double(file.size()))), qPrintable(QString::number(most)));
    }

    // The shipped file against the British transcriptions of a learners'
    // dictionary (Oxford's conventions: syllabic n in -tion, linking (r),
    // the i of happy), for words in each of ECDICT's notations.
    void shippedTranscriptions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("ipa");
        // A field may hold more than one transcription as a single string, as "minute" shows with
        // its comma-separated forms.
        const QList<std::pair<const char*, const char*>> words = {
            {"hello", "həˈləʊ"},         {"information", "ˌɪnfəˈmeɪʃn"},
            {"water", "ˈwɔːtə(r)"},      {"father", "ˈfɑːðə(r)"},
            {"happy", "ˈhæpi"},          {"receive", "rɪˈsiːv"},
            {"tomato", "təˈmɑːtəʊ"},     {"cat", "kæt"},
            {"dog", "dɒɡ"},              {"bird", "bɜːd"},
            {"nurse", "nɜːs"},           {"car", "kɑː(r)"},
            {"hot", "hɒt"},              {"the", "ðə"},
            {"year", "jɪə(r)"},          {"idea", "aɪˈdɪə"},
            {"period", "ˈpɪəriəd"},      {"actual", "ˈæktʃuəl"},
            {"tour", "tʊə(r)"},          {"there", "ðeə(r)"},
            {"where", "weə(r)"},         {"which", "wɪtʃ"},
            {"boy", "bɔɪ"},              {"house", "haʊs"},
            {"go", "ɡəʊ"},               {"thank", "θæŋk"},
            {"city", "ˈsɪti"},           {"minute", "ˈmɪnɪt, maɪˈnjuːt"},
            {"teacher", "ˈtiːtʃə(r)"},   {"English", "ˈɪŋɡlɪʃ"},
            {"China", "ˈtʃaɪnə"},        {"music", "ˈmjuːzɪk"},
            {"language", "ˈlæŋɡwɪdʒ"},   {"question", "ˈkwestʃən"},
            {"nation", "ˈneɪʃn"},        {"enough", "ɪˈnʌf"},
            {"good", "ɡʊd"},             {"book", "bʊk"},
            {"food", "fuːd"},            {"computer", "kəmˈpjuːtə(r)"},
            {"about", "əˈbaʊt"},         {"people", "ˈpiːpl"},
            {"sure", "ʃʊə(r)"},          {"usual", "ˈjuːʒuəl"},
            {"family", "ˈfæməli"},       {"banana", "bəˈnɑːnə"},
            {"present", "ˈpreznt"},      {"student", "ˈstjuːdnt"},
            {"measure", "ˈmeʒə(r)"},     {"chair", "tʃeə(r)"},
            {"journey", "ˈdʒɜːni"},      {"word", "wɜːd"},
            {"monday", "ˈmʌndi"},  // the lower-case key of Monday
        };
        for (const auto& [key, ipa] : words) {
            QTest::addRow("%s", key) << QString::fromUtf8(key) << QString::fromUtf8(ipa);
        }
    }
    void shippedTranscriptions() {
        QFETCH(QString, key);
        QFETCH(QString, ipa);
        // This reads the shipped dictionary by path, so the row fails if that file lacks the key.
        const std::optional<WordInfo> info = lookUpWordInfo(dictionaryFile(), key);
        QVERIFY2(info, qPrintable(key));
        QCOMPARE(info->british, ipa);
    }

    void shippedMarks() {
        const std::optional<WordInfo> hello = lookUpWordInfo(dictionaryFile(), "hello");
        QVERIFY(hello);
        // The expected layout is exams joined by one space, then two spaces, five stars with the
        // filled ones first, two more spaces, and the Oxford mark.
        QCOMPARE(wordMarks(*hello), QStringLiteral("中考 高考  柯林斯★★★☆☆  牛津3000"));
        QVERIFY(wordMarksExplained(*hello).contains(QStringLiteral("3 星")));
        const std::optional<WordInfo> pron = lookUpWordInfo(dictionaryFile(), "pronunciation");
        QVERIFY(pron);
        QCOMPARE(pron->exams, (QStringList{"中考", "高考", "四级", "六级", "考研"}));
        // A default WordInfo has no exams, no stars and no Oxford flag, so it produces no marks at
        // all.
        QCOMPARE(wordMarks(WordInfo{}), QString());
        // A key the dictionary has only in another case has no line.
        QVERIFY(!lookUpWordInfo(dictionaryFile(), "HELLO"));
    }

    void phoneticLine_data() {
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("british");
        QTest::addColumn<QString>("american");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("asked");
        // The rows check which source wins for each voice, and whether the engine callback was run
        // at all.
        const QString gb = Pronouncer::kBritish, us = Pronouncer::kAmerican;
        QTest::addRow("British voice: the dictionary's, no engine")
            << true << "həˈləʊ" << "" << gb << "/x/" << "英 /həˈləʊ/" << false;
        QTest::addRow("British voice, nothing in the dictionary: the engine's")
            << false << "" << "" << gb << "/ɡʊd/" << "英 /ɡʊd/" << true;
        QTest::addRow("British voice, marks but no transcription: the engine's")
            << true << "" << "" << gb << "ə bɪt" << "英 /ə bɪt/" << true;
        QTest::addRow("American voice: the engine's, then the dictionary's")
            << true << "həˈləʊ" << "" << us << "/həˈloʊ/" << "美 /həˈloʊ/  英 /həˈləʊ/" << true;
        QTest::addRow("American voice without an engine: the dictionary's, said so")
            << true << "həˈləʊ" << "" << us << "" << "英 /həˈləʊ/" << true;
        QTest::addRow("American voice: the dictionary's American one, no engine")
            << true << "" << "ˈɔrfən" << us << "/x/" << "美 /ˈɔrfən/" << false;
        QTest::addRow("British voice, only an American one and no engine")
            << true << "" << "ˈɔrfən" << gb << "" << "美 /ˈɔrfən/" << true;
        QTest::addRow("nothing known") << false << "" << "" << us << "" << "" << true;
    }
    void phoneticLine() {
        QFETCH(bool, known);
        QFETCH(QString, british);
        QFETCH(QString, american);
        QFETCH(QString, voice);
        QFETCH(QString, engine);
        QFETCH(QString, line);
        QFETCH(bool, asked);
        std::optional<WordInfo> info;
        if (known) {
            // The aggregate order is British, American, exams, Collins, Oxford flag; this row data
            // never sets the exams or the stars.
            info = WordInfo{british, american, {}, 0, false};
        }
        // The engine is passed as a callback, so this flag shows whether phoneticLine needed it or
        // answered from the dictionary alone.
        bool engineAsked = false;
        QCOMPARE(worvel::phoneticLine(info, voice,
                                      [&] {
                                          engineAsked = true;
                                          return engine;
                                      }),
                 line);
        QCOMPARE(engineAsked, asked);
    }

    // The seam's function: the dictionary's line without speech where it
    // can, the engine in the voice asked for where it must, and nothing
    // spoken for a key without English.
    void phoneticForTheLookupSeam() {
        QTemporaryDir dir;
        QFile f(dir.filePath(kWordInfoFile));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(sample());
        f.close();
        FakePronouncer speech;
        // The folder and the speech alone: the phonetic line reaches nothing else.
        AppContext ctx;
        ctx.dataFolder = dir.path();
        ctx.pronouncer = &speech;
        // British is answered from the sample file, and the count check below confirms speech was
        // not touched.
        QCOMPARE(phoneticFor(ctx, "good", Pronouncer::kBritish), QStringLiteral("英 /ɡʊd/"));
        QCOMPARE(speech.asked, 0);
        QCOMPARE(phoneticFor(ctx, "good", Pronouncer::kAmerican),
                 QStringLiteral("美 /en-us-good/  英 /ɡʊd/"));
        QCOMPARE(speech.asked, 1);
        // Neither the Chinese key nor the empty key calls the engine, because the count stays at 1
        // across both.
        QCOMPARE(phoneticFor(ctx, "你好", Pronouncer::kAmerican), QString());
        QCOMPARE(phoneticFor(ctx, "", Pronouncer::kAmerican), QString());
        QCOMPARE(speech.asked, 1);
        // A pronouncer that knows only its current voice gives nothing for another.
        speech.current = Pronouncer::kBritish;
        QCOMPARE(phoneticFor(ctx, "zebra", Pronouncer::kAmerican), QString());
        QCOMPARE(phoneticFor(ctx, "zebra", Pronouncer::kBritish), QStringLiteral("英 /en-gb-zebra/"));

        // At this point the fake is set to the British voice, and the phonetic line is the
        // dictionary's British one.
        const WordDescription d = describeWord(ctx, "go");
        QCOMPARE(d.phonetic, QStringLiteral("英 /ɡəʊ/"));
        QCOMPARE(d.marks, QStringLiteral("中考 高考 雅思  柯林斯★★★★★  牛津3000"));
        QVERIFY(!d.marksTip.isEmpty());
        QCOMPARE(describeWord(ctx, QString()).phonetic, QString());
    }
};

// This generates main(), which runs every private slot, including each data row.
QTEST_MAIN(WordInfoTest)
#include "test_wordinfo.moc"
