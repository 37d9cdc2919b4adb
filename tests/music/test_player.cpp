// The player window on the fake back end: loading, the transport, the seek
// box, the edit actions, the spectrum and the window's commands.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "colors.h"
#include "dialogs.h"
#include "fakemediaplayer.h"
#include "filelists.h"
#include "musicpanel.h"
#include "picturebutton.h"
#include "playerwidgets.h"
#include "playlist.h"
#include "playlistfile.h"
#include "programfolder.h"
#include "testcontext.h"
#include "testsupport.h"
#include "twips.h"

using namespace worvel;

namespace {

// Keeps only the text of each entry, in file order, so that saved lists can be compared as plain
// strings.
QStringList texts(const QList<PlaylistEntry>& entries) {
    QStringList out;
    for (const PlaylistEntry& e : entries) {
        out << e.text;
    }
    return out;
}

// One player window on a temporary program folder, or on another one.
struct Rig : TestContext {
    // Used as the program folder unless a shared folder is passed in; the temporary folder is
    // still created in that case.
    QTemporaryDir dir;
    QString folder;
    // Draws the cases choose, in place of the fixed-seed sequence.
    mt::ListRandom listRandom;
    RecordingHost host;
    // The Rig only points at the fake and never deletes it. The tests drive it directly (set pos,
    // call finish) and read its calls log.
    mt::FakeMediaPlayer* player = nullptr;
    // Resetting this pointer deletes the panel without closing it, as
    // deletedWithoutClosingStillSaves does.
    std::unique_ptr<MusicPanel> panel;

    // The playlist file is written before the panel is built, because the panel loads it while
    // being constructed: load() checks what plays right after constructing the Rig. Without a
    // playlist, no file is written. checkFiles makes paths that name no file unplayable, the way
    // the real back end treats them.
    explicit Rig(std::optional<QStringList> playlist = std::nullopt, QList<double> r = {0.5},
                 const QString& sharedFolder = QString(), bool checkFiles = false) {
        folder = sharedFolder.isEmpty() ? dir.path() : sharedFolder;
        ctx.random = &listRandom;
        ctx.host = &host;
        ctx.dataFolder = folder;
        listRandom.values = r;
        if (playlist) {
            mt::writeFile(file(), mt::playlistBytes(*playlist));
        }
        player = new mt::FakeMediaPlayer;
        player->checkFiles = checkFiles;
        panel = std::make_unique<MusicPanel>(ctx, player);
        // Without this, close() would delete a panel that the unique_ptr deletes again later.
        panel->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    QString file() const { return QDir(folder).filePath("jilu.bat"); }
    QString path(const QString& name) const { return QDir(folder).filePath(name); }
    template <typename T = QWidget>
    T* find(const char* name) const {
        return panel->findChild<T*>(QString::fromLatin1(name));
    }
    QString line() const { return find<QLabel>("Label11")->text(); }
    Playlist& list() const { return panel->playlist(); }
    // Reads the playlist back from disk, so it shows what was saved, not what the panel holds.
    QStringList saved() const { return texts(readPlaylist(file()).entries); }
    // A click on row k of the list box, as the user makes it.
    void click(int k) const {
        auto* view = find<QListView>("List1");
        view->setCurrentIndex(view->model()->index(k, 0));
    }
};

}  // namespace

class TestPlayer : public QObject {
    Q_OBJECT
private slots:
    // r is the single draw at load. With three entries and 0.6, b plays and c is selected. With
    // one entry, 0.5 plays it and 0.4 plays nothing.
    void load_data() {
        QTest::addColumn<QVariant>("file");  // a QStringList, or nothing: no file
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("plays");
        QTest::addColumn<int>("selected");
        QTest::addRow("no file") << QVariant() << 0.9 << "" << -1;
        QTest::addRow("empty file") << QVariant(QStringList{}) << 0.9 << "" << -1;
        QTest::addRow("one entry, r >= 0.5")
            << QVariant(QStringList{"/m/a.mp3"}) << 0.5 << "/m/a.mp3" << 0;
        QTest::addRow("one entry, r < 0.5") << QVariant(QStringList{"/m/a.mp3"}) << 0.4 << "" << -1;
        QTest::addRow("three entries: b plays, c selected")
            << QVariant(QStringList{"a", "b", "c"}) << 0.6 << "b" << 2;
    }
    void load() {
        QFETCH(QVariant, file);
        QFETCH(double, r);
        QFETCH(QString, plays);
        QFETCH(int, selected);
        // An invalid QVariant means that no playlist file is written at all.
        Rig rig(file.isValid() ? std::optional(file.toStringList()) : std::nullopt, {r});
        QCOMPARE(rig.player->url(), plays);
        QCOMPARE(rig.list().selected(), selected);
        auto* combo1 = rig.find<QComboBox>("Combo1");
        // The edit box offers three actions, with 删除 shown first; index 2 is 物理删除, as used in
        // failedDeletionSaysSo.
        QCOMPARE(combo1->count(), 3);
        QCOMPARE(combo1->currentText(), QStringLiteral("删除"));
        // The pause picture shows at load even when nothing plays.
        QVERIFY(rig.find("Picture5")->isVisibleTo(rig.panel.get()));
        QCOMPARE(rig.line(),
                 plays.isEmpty() ? QString() : QStringLiteral("正在播放：") + namePart(plays));
        // Nothing plays: the bars stand still.
        QCOMPARE(rig.find<QTimer>("Timer1")->isActive(), !plays.isEmpty());
        QVERIFY(rig.dialogs.shown().isEmpty());
    }

    // Closing saves the list as held, keeping the empty middle entry and the entry appended after
    // load.
    void unloadSavesAndFailureIsToldOnce() {
        Rig rig({{"a", "", "b"}}, {0.0});
        rig.list().append(QStringLiteral("/歌/新.mp3"));
        rig.panel->close();
        QCOMPARE(rig.saved(), (QStringList{"a", "", "b", "/歌/新.mp3"}));

        Rig broken({{"a"}}, {0.9});
        broken.list().append(QStringLiteral("b"));
        // Putting a folder where the playlist file was makes every save fail.
        QVERIFY(QFile::remove(broken.file()));
        QVERIFY(QDir(broken.folder).mkdir("jilu.bat"));
        auto* close = broken.find<QAbstractButton>("Command6");
        close->click();  // saves, then unloads, which saves once more
        // Two saves fail, but the failure is told in a single box.
        QCOMPARE(broken.dialogs.shown().size(), 1);
        const QString text = broken.dialogs.texts().first();
        QVERIFY2(text.contains(QStringLiteral("无法保存")) &&
                     text.contains(QStringLiteral("是一个文件夹")),
                 qPrintable(text));
        // The failed save leaves the folder in place.
        QVERIFY(QFileInfo(broken.file()).isDir());
    }

    // The close path runs however the program ends (the hub, the session,
    // a signal); run again it writes nothing and says nothing.
    void closingTwiceSavesOnce() {
        // closeClicked saves the list first. The hand-written marker then shows whether a later
        // close or closeClicked writes the file again.
        Rig rig({{"a"}}, {0.0});
        rig.panel->show();
        rig.list().append(QStringLiteral("b"));
        rig.panel->closeClicked();
        QCOMPARE(rig.saved(), (QStringList{"a", "b"}));
        QVERIFY(mt::writeFile(rig.file(), "by hand\r\n"));
        rig.panel->close();
        rig.panel->closeClicked();
        QCOMPARE(mt::readFile(rig.file()), QByteArray("by hand\r\n"));
        QVERIFY(rig.dialogs.shown().isEmpty());
    }

    // The panel is destroyed without close(), and its list is still written out.
    void deletedWithoutClosingStillSaves() {
        Rig rig({{"a"}}, {0.0});
        rig.list().append(QStringLiteral("b"));
        rig.panel.reset();
        QCOMPARE(rig.saved(), (QStringList{"a", "b"}));
    }

    // A list read only in part is shown with a box naming the cause, and
    // closing without a change leaves the file as it was.
    void partlyReadListIsToldAndKept() {
        // A folder named jilu.bat cannot be read as a file. The panel shows why, and closing
        // afterwards must not replace the folder.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("jilu.bat"));
        Rig rig(std::nullopt, {0.9}, dir.path());
        // The box may appear only after construction, once the event loop runs, so the count is
        // retried.
        QTRY_COMPARE(rig.dialogs.shown().size(), 1);
        QVERIFY2(rig.dialogs.texts().first().contains(QStringLiteral("不是普通文件")),
                 qPrintable(rig.dialogs.texts().first()));
        rig.panel->closeClicked();
        QVERIFY(QFileInfo(rig.file()).isDir());
        QCOMPARE(rig.dialogs.shown().size(), 1);

        // Twenty copies of a one-entry list, followed by kPlaylistByteBound bytes of filler. Only
        // the entries in the head are read, 20 of them, and closing unchanged keeps the file's
        // full size.
        const QByteArray head = mt::playlistBytes({"/m/a.mp3"}).repeated(20);
        QVERIFY(QDir(dir.path()).rmdir("jilu.bat"));
        QVERIFY(mt::writeFile(rig.file(), head + QByteArray(kPlaylistByteBound, 'x')));
        Rig large(std::nullopt, {0.0}, dir.path());
        QTRY_COMPARE(large.dialogs.shown().size(), 1);
        QVERIFY(large.dialogs.texts().first().contains(QStringLiteral("文件过大")));
        QCOMPARE(large.list().count(), 20);
        large.panel->closeClicked();
        QCOMPARE(QFileInfo(large.file()).size(), head.size() + kPlaylistByteBound);
    }

    // Two running copies on one program folder: whatever either added is
    // in the file once both have closed.
    void twoCopiesKeepEachOthersEntries_data() {
        // X stands for A's added entry. It is swapped for its real path before comparing.
        QTest::addColumn<bool>("bChanges");
        QTest::addColumn<QStringList>("saved");  // "X" stands for A's folder entry
        QTest::addRow("B closes unchanged") << false << QStringList{"/m/1", "/m/2", "/m/3", "X"};
        QTest::addRow("B removed one and added one")
            << true << QStringList{"/m/2", "/m/3", "X", "/m/b.mp3"};
    }
    void twoCopiesKeepEachOthersEntries() {
        QFETCH(bool, bChanges);
        QFETCH(QStringList, saved);
        // B loads three entries first. A opens the same folder, adds one file through the folder
        // chooser and closes before B does. B's save must keep A's entry while applying B's own
        // removal and addition: in the changed row, /m/1 is gone and /m/b.mp3 comes after X.
        Rig b({{"/m/1", "/m/2", "/m/3"}}, {0.0});
        Rig a(std::nullopt, {0.0}, b.folder);
        const QString songs = a.path(QStringLiteral("歌"));
        QVERIFY(QDir(a.folder).mkdir(QStringLiteral("歌")));
        QVERIFY(mt::writeFile(songs + QStringLiteral("/x.mp3"), "x"));
        a.panel->showFolderChooser();
        QVERIFY(a.find<FolderList>("Dir1")->setPath(songs));
        a.panel->folderOk();  // saved at once
        a.panel->closeClicked();
        if (bChanges) {
            b.list().removeAt(0);
            b.list().append(QStringLiteral("/m/b.mp3"));
        }
        b.panel->closeClicked();
        saved.replaceInStrings(QStringLiteral("X"), songs + QStringLiteral("/x.mp3"));
        QCOMPARE(b.saved(), saved);
        QVERIFY(a.dialogs.shown().isEmpty() && b.dialogs.shown().isEmpty());
    }

    // With one entry and a draw of 0.9, a.mp3 plays at load. Pausing at 12.5 s hides the pause
    // picture, moves Label11 to 200 twips and keeps the position. Timer2 stops, while Timer1,
    // which drives the bars, keeps running.
    void pauseResumeAndStopRestart() {
        Rig rig({{"/m/a.mp3"}}, {0.9});
        auto* pause = rig.find("Picture5");
        rig.player->pos = 12.5;
        rig.panel->pause();
        QVERIFY(!pause->isVisibleTo(rig.panel.get()));
        QCOMPARE(rig.line(), QStringLiteral("已暂停"));
        QCOMPARE(twipsLeft(rig.find("Label11")), 200.0);
        QVERIFY(!rig.find<QTimer>("Timer2")->isActive());
        QVERIFY(rig.find<QTimer>("Timer1")->isActive());  // the bars keep moving
        QCOMPARE(rig.panel->savedPosition().value_or(-1), 12.5);

        // Resuming keeps the position at 12.5: play after pause does not seek.
        rig.panel->play();
        QCOMPARE(rig.player->state, MediaPlayer::kPlaying);
        QCOMPARE(rig.player->pos, 12.5);
        QVERIFY(pause->isVisibleTo(rig.panel.get()));
        QVERIFY(rig.find<QTimer>("Timer2")->isActive());

        rig.player->pos = 30;
        // The fake's stop() resets pos to 0 and the panel stops Timer1. A play after the stop
        // starts the same file from 0.
        rig.panel->stop();
        QCOMPARE(rig.line(), QStringLiteral("已停止"));
        QVERIFY(!rig.find<QTimer>("Timer1")->isActive());
        rig.panel->play();
        QCOMPARE(rig.player->pos, 0.0);
        QCOMPARE(rig.player->url(), QStringLiteral("/m/a.mp3"));
    }

    // The automatic advance: exactly one step for each end of a file the
    // back end reports while the stop count is even; a player that merely
    // sits stopped starts nothing. Entries named "missing…" have no file.
    void autoAdvance_data() {
        // The verbs are dbl k (select row k, then double-click), click k, end (the fake's finish),
        // tick (one auto-advance check), stop, play and seek n (typed into the seek box). starts
        // counts url calls made after loading. For example, "a missing file counts as ended" sets
        // missing-b, which the fake reports as stopped and ended at once; one tick then sets c, so
        // there are two starts.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("url");  // the entry last set
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("starts");  // files set by the actions
        const QStringList abc = {"a", "b", "c"};
        QTest::addRow("a file ends: the next entry plays, once")
            << abc << QStringList{"dbl 0", "end", "tick", "tick", "tick"} << "b" << true << 1 << 2;
        QTest::addRow("end of the list, then a click on k: nothing plays, k stays selected")
            << abc << QStringList{"dbl 2", "end", "tick", "click 0", "tick", "tick"} << "c" << false
            << 0 << 1;
        QTest::addRow("a missing file counts as ended")
            << QStringList{"a", "missing-b", "c"} << QStringList{"dbl 1", "tick", "tick"} << "c"
            << true << 2 << 2;
        QTest::addRow("a seek past the end advances once")
            << abc << QStringList{"dbl 0", "seek 1000", "tick", "tick"} << "b" << true << 1 << 2;
        QTest::addRow("stop right after an end: no advance")
            << abc << QStringList{"dbl 0", "end", "stop", "tick"} << "a" << false << 0 << 1;
        QTest::addRow("stop twice is no end of a file")
            << abc << QStringList{"dbl 0", "stop", "stop", "tick", "tick"} << "a" << false << 0
            << 1;
        QTest::addRow("stopped once: a file that ends is not followed")
            << abc << QStringList{"dbl 0", "stop", "play", "end", "tick"} << "a" << false << 0 << 2;
        QTest::addRow("a double-click before the tick wins")
            << abc << QStringList{"dbl 0", "end", "dbl 2", "tick"} << "c" << true << 2 << 2;
    }
    void autoAdvance() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, actions);
        QFETCH(QString, url);
        QFETCH(bool, playing);
        QFETCH(int, selected);
        QFETCH(int, starts);
        QTemporaryDir dir;
        QStringList paths;
        for (const QString& e : entries) {
            paths << dir.filePath(e);
            if (!e.startsWith(QStringLiteral("missing"))) {
                QVERIFY(mt::writeFile(paths.last(), "x"));
            }
        }
        QVERIFY(mt::writeFile(dir.filePath("jilu.bat"), mt::playlistBytes(paths)));
        // checkFiles makes the "missing…" entries unplayable.
        Rig rig(std::nullopt, {0.0}, dir.path(), true);  // nothing plays at load
        rig.panel->show();
        // Anything set while loading is cleared, so starts counts only files set by the actions.
        rig.player->calls.clear();
        for (const QString& action : actions) {
            // "seek 1000" gives the verb seek with argument 1000. A bare "end" gives an empty
            // argument.
            const QString verb = action.section(u' ', 0, 0);
            const QString arg = action.section(u' ', 1);
            if (verb == QLatin1String("dbl")) {
                // Selects through the model and then calls the double-click handler directly, so
                // nothing goes through the view.
                rig.list().select(arg.toInt());
                rig.panel->listDoubleClicked();
            } else if (verb == QLatin1String("click")) {
                rig.click(arg.toInt());
            } else if (verb == QLatin1String("end")) {
                rig.player->finish();
            } else if (verb == QLatin1String("tick")) {
                rig.panel->autoAdvanceTick();
            } else if (verb == QLatin1String("stop")) {
                rig.panel->stop();
            } else if (verb == QLatin1String("play")) {
                rig.panel->play();
            } else if (verb == QLatin1String("seek")) {
                auto* box = rig.find<QLineEdit>("Text1");
                box->setText(arg);
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                QFAIL(qPrintable(action));
            }
        }
        QCOMPARE(rig.player->url(), dir.filePath(url));
        QCOMPARE(rig.player->state == MediaPlayer::kPlaying, playing);
        QCOMPARE(rig.list().selected(), selected);
        // Each setUrl leaves one "url …" line in the fake's calls, so this counts the files
        // started.
        QCOMPARE(rig.player->calls.filter(QRegularExpression("^url ")).size(), starts);
    }

    // With four entries, a draw of 0.5 plays b and selects d. previous and next stop at the first
    // and last entries rather than wrapping.
    void skipButtonsPlayNeighbours() {
        Rig rig({{"a", "b", "c", "d"}}, {0.5});  // b plays, d selected
        QCOMPARE(rig.player->url(), QStringLiteral("b"));
        QCOMPARE(rig.list().selected(), 3);
        rig.panel->previous();  // steps from the playing b, not from d
        QCOMPARE(rig.player->url(), QStringLiteral("a"));
        rig.panel->previous();
        QCOMPARE(rig.player->url(), QStringLiteral("a"));
        rig.panel->next();
        rig.panel->next();
        rig.panel->next();
        QCOMPARE(rig.player->url(), QStringLiteral("d"));
        rig.panel->next();
        QCOMPARE(rig.player->url(), QStringLiteral("d"));
        QCOMPARE(rig.line(), QStringLiteral("正在播放：d"));
    }

    // The fake starts at 3 s. Text that is empty, negative or not a number leaves it there. 1000
    // is past the fake's 100 s length, so the file finishes: pos goes back to 0 and the state is
    // stopped.
    void seekBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("state");
        QTest::addRow("75") << "75" << 75.0 << int(MediaPlayer::kPlaying);
        QTest::addRow("decimal") << "7.5" << 7.5 << int(MediaPlayer::kPlaying);
        QTest::addRow("not a number") << "abc" << 3.0 << int(MediaPlayer::kPlaying);
        QTest::addRow("empty") << "" << 3.0 << int(MediaPlayer::kPlaying);
        QTest::addRow("negative") << "-4" << 3.0 << int(MediaPlayer::kPlaying);
        QTest::addRow("past the end") << "1000" << 0.0 << int(MediaPlayer::kStopped);
    }
    void seekBox() {
        QFETCH(QString, typed);
        QFETCH(double, position);
        QFETCH(int, state);
        Rig rig({{"a"}}, {0.9});
        rig.player->pos = 3;
        auto* box = rig.find<QLineEdit>("Text1");
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Return);
        // The box is emptied after Return in every row, whether or not the text was used.
        QCOMPARE(box->text(), QString());
        QCOMPARE(rig.player->pos, position);
        QCOMPARE(rig.player->state, state);
    }

    // One queued answer is used per box shown. 物理删除 asks twice, and with two OKs it deletes a.mp3
    // from disk while the list still holds both entries. Text matching no action, such as 删, does
    // nothing and shows no box.
    void editActions_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("answers");  // BoxAnswer values, in order
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("fileGone");
        const QList<int> ok = {int(BoxAnswer::Ok)}, cancel = {int(BoxAnswer::Cancel)};
        const QList<int> okOk = {int(BoxAnswer::Ok), int(BoxAnswer::Ok)};
        const QList<int> okCancel = {int(BoxAnswer::Ok), int(BoxAnswer::Cancel)};
        QTest::addRow("删除 OK") << "删除" << 0 << ok << QStringList{"b"} << false;
        QTest::addRow("删除 Cancel") << "删除" << 0 << cancel << QStringList{"a", "b"} << false;
        QTest::addRow("删除, nothing selected")
            << "删除" << -1 << QList<int>{} << QStringList{"a", "b"} << false;
        QTest::addRow("全部移除 OK") << "全部移除" << 0 << ok << QStringList{} << false;
        QTest::addRow("全部移除 Cancel")
            << "全部移除" << 0 << cancel << QStringList{"a", "b"} << false;
        QTest::addRow("物理删除 OK OK") << "物理删除" << 0 << okOk << QStringList{"a", "b"} << true;
        QTest::addRow("物理删除 OK Cancel")
            << "物理删除" << 0 << okCancel << QStringList{"a", "b"} << false;
        QTest::addRow("物理删除, nothing selected")
            << "物理删除" << -1 << QList<int>{} << QStringList{"a", "b"} << false;
        QTest::addRow("typed-over text")
            << "删" << 0 << QList<int>{} << QStringList{"a", "b"} << false;
    }
    void editActions() {
        QFETCH(QString, action);
        QFETCH(int, selected);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, after);
        QFETCH(bool, fileGone);
        Rig rig;
        // Only a.mp3 is written, so that fileGone can be read from its existence alone.
        const QString a = rig.dir.filePath("a.mp3"), b = rig.dir.filePath("b.mp3");
        QVERIFY(mt::writeFile(a, "x"));
        rig.list().append({a, b});
        rig.list().select(selected);
        for (int answer : answers) {
            rig.dialogs.queueAnswer(BoxAnswer(answer));
        }
        auto* combo1 = rig.find<QComboBox>("Combo1");
        // The action is read from the combo's edit text, so typed text counts too, as the 删 row
        // shows.
        combo1->setEditText(action);
        rig.panel->showEditActions();
        QVERIFY(combo1->isVisibleTo(rig.panel.get()));
        rig.find<QPushButton>("Command2")->click();
        // The box count equals the queued answers, so no row shows a box it did not answer.
        QCOMPARE(rig.dialogs.shown().size(), answers.size());
        if (action == QStringLiteral("物理删除") && !answers.isEmpty()) {
            QCOMPARE(rig.dialogs.texts().first(),
                     QStringLiteral("是否删除") + a + QStringLiteral("文件"));
        }
        QStringList expected;
        for (const QString& e : after) {
            expected << rig.dir.filePath(e + QStringLiteral(".mp3"));
        }
        QCOMPARE(rig.list().entries(), expected);
        QCOMPARE(!QFile::exists(a), fileGone);
        // The edit actions hide again after Command2 in every row.
        QVERIFY(!combo1->isVisibleTo(rig.panel.get()));
    }

    // 删除 leaves nothing selected, in the list box too: a second 删除
    // must not take the entry that moved up.
    void deleteLeavesNothingSelected() {
        // The row is selected through the list box, so that the view's own selection is what must
        // be cleared.
        Rig rig({{"a", "b", "c"}}, {0.0});
        rig.panel->show();
        rig.click(1);
        QCOMPARE(rig.list().selected(), 1);
        rig.dialogs.queueAnswer(BoxAnswer::Ok);
        rig.panel->showEditActions();
        rig.find<QPushButton>("Command2")->click();
        QCOMPARE(rig.list().entries(), (QStringList{"a", "c"}));
        QCOMPARE(rig.list().selected(), -1);
        // Lets queued view updates run, so that a selection put back by the view would be caught.
        QTest::qWait(0);
        QCOMPARE(rig.list().selected(), -1);
        QVERIFY(!rig.find<QListView>("List1")->selectionModel()->hasSelection());
        rig.panel->showEditActions();
        rig.find<QPushButton>("Command2")->click();  // nothing selected: no box
        QCOMPARE(rig.list().entries(), (QStringList{"a", "c"}));
        QCOMPARE(rig.dialogs.shown().size(), 1);
    }

    // Index 2 selects 物理删除. The file does not exist, so after the two confirmations a third box
    // says the deletion failed, and the entry stays in the list.
    void failedDeletionSaysSo() {
        Rig rig;
        rig.list().append(rig.dir.filePath("missing.mp3"));
        rig.list().select(0);
        rig.dialogs.queueAnswer(BoxAnswer::Ok);
        rig.dialogs.queueAnswer(BoxAnswer::Ok);
        rig.find<QComboBox>("Combo1")->setCurrentIndex(2);
        rig.panel->editOk();
        QCOMPARE(rig.dialogs.shown().size(), 3);
        QVERIFY(rig.dialogs.texts().last().contains(QStringLiteral("未能删除")));
        QCOMPARE(rig.list().count(), 1);
    }

    // The ending check tells case apart: x.MP3 gets the wrong-type box while x.mp3 is added. A
    // cancelled dialog adds nothing.
    void addFileChecksEnding() {
        Rig rig;
        rig.dialogs.queueFile(QStringLiteral("/m/x.MP3"));
        rig.dialogs.queueFile(QStringLiteral("/m/x.mp3"));
        rig.dialogs.queueFile(std::nullopt);
        rig.panel->addFile();
        QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("文件类型错误"));
        rig.panel->addFile();
        rig.panel->addFile();  // cancelled: nothing happens
        QCOMPARE(rig.list().entries(), QStringList{"/m/x.mp3"});
        QCOMPARE(rig.dialogs.texts().size(), 4);  // three dialogs and one box
        QVERIFY(!QFile::exists(rig.file()));      // adding does not save
    }

    // The open dialog starts in the user's music folder (home when there
    // is none) and lists the playable files first.
    void addFileDialogStartsInMusicFolder_data() {
        QTest::addColumn<bool>("musicFolderExists");
        QTest::addRow("music folder") << true;
        QTest::addRow("no music folder: home") << false;
    }
    // The music folder is read from the user-dirs.dirs file under XDG_CONFIG_HOME. Pointing that
    // variable at a temporary folder chooses whether 我的音乐 exists, and the old value is put back
    // once the dialog has been asked for.
    void addFileDialogStartsInMusicFolder() {
        QFETCH(bool, musicFolderExists);
        QTemporaryDir config;
        const QString music = config.filePath(QStringLiteral("我的音乐"));
        if (musicFolderExists) {
            QVERIFY(QDir(config.path()).mkdir(QStringLiteral("我的音乐")));
        }
        QVERIFY(mt::writeFile(config.filePath("user-dirs.dirs"),
                              "XDG_MUSIC_DIR=\"" + music.toUtf8() + "\"\n"));
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        Rig rig;
        rig.dialogs.queueFile(std::nullopt);
        rig.panel->addFile();
        qputenv("XDG_CONFIG_HOME", before);
        const QString shown = rig.dialogs.shown().first().box.text;  // folder, space, filter
        const QString folder = musicFolderExists ? music : QDir::homePath();
        QVERIFY2(shown.startsWith(folder + QStringLiteral(" 音乐文件 (*mp3 *wma *rm *Wma *Mp3);;")),
                 qPrintable(shown));
        QVERIFY(shown.endsWith(QStringLiteral("所有文件 (*)")));
    }

    // Only the .mp3 and .rm files are added, in name order, and y.txt is skipped. folderOk saves
    // the list at once.
    void folderChooserAddsAndSaves() {
        Rig rig;
        QDir(rig.dir.path()).mkdir(QStringLiteral("歌"));
        const QString folder = rig.dir.filePath(QStringLiteral("歌"));
        for (const char* name : {"x.mp3", "y.txt", "z.rm"}) {
            QVERIFY(mt::writeFile(folder + u'/' + QString::fromLatin1(name), "x"));
        }
        rig.panel->showFolderChooser();
        auto* dir1 = rig.find<FolderList>("Dir1");
        QVERIFY(dir1->isVisibleTo(rig.panel.get()));
        QVERIFY(dir1->setPath(folder));
        rig.panel->folderOk();
        QCOMPARE(rig.list().entries(), (QStringList{folder + "/x.mp3", folder + "/z.rm"}));
        QVERIFY(!dir1->isVisibleTo(rig.panel.get()));
        QCOMPARE(rig.saved(), rig.list().entries());
        QCOMPARE(rig.list().selected(), 1);  // the save leaves the last selected
    }

    // After the rest ticks, the line moves 25 twips left per tick: from 200 to 175. Once it is
    // nearly off the left edge (width minus 10 twips out), one tick puts it back at 200, where it
    // rests again.
    void nowPlayingLine() {
        Rig rig({{"/m/歌.mp3"}}, {0.9});
        QCOMPARE(rig.line(), QStringLiteral("正在播放：歌.mp3"));
        QLabel* label = rig.find<QLabel>("Label11");
        // The line rests where it starts, to be read whole, then moves.
        const double start = twipsLeft(label);
        for (int i = 0; i < MusicPanel::kLineRestTicks; ++i) {
            rig.panel->scrollTick();
        }
        QCOMPARE(twipsLeft(label), start);
        moveTwips(label, 200, 120);
        rig.panel->scrollTick();
        QCOMPARE(twipsLeft(label), 175.0);
        moveTwips(label, -twipsWidth(label) + 10, 120);
        rig.panel->scrollTick();
        QCOMPARE(twipsLeft(label), 200.0);
        rig.panel->scrollTick();
        QCOMPARE(twipsLeft(label), 200.0);
        rig.player->pos = 83;
        // 83 seconds read as 01:23 on Label13.
        rig.panel->positionTick();
        QCOMPARE(rig.find<QLabel>("Label13")->text(), QStringLiteral("01:23"));
    }

    // Each bar stands 120 twips right of the one before, starting at 120, and is 1500 high and 100
    // wide. Draws at both ends of [0, 1) and in the middle must keep every height within [base,
    // base + 1000) of that bar's entry in bases.
    void spectrum() {
        Rig rig({{"a"}}, {0.9});
        const double bases[] = {600, 670, 650, 630, 610, 680, 680, 680, 680};
        for (int i = 0; i < MusicPanel::kBars; ++i) {
            QWidget* bar = rig.find(qPrintable(QStringLiteral("Label%1").arg(i + 1)));
            QCOMPARE(twipsLeft(bar), 120.0 + 120 * i);
            QCOMPARE(twipsHeight(bar), 1500.0);
            QCOMPARE(twipsWidth(bar), 100.0);
        }
        rig.listRandom.values = {0.0, 0.999999, 0.5};
        for (int tick = 0; tick < 20; ++tick) {
            rig.panel->spectrumTick();
            for (int i = 0; i < MusicPanel::kBars; ++i) {
                const double h =
                    twipsHeight(rig.find(qPrintable(QStringLiteral("Label%1").arg(i + 1))));
                QVERIFY2(h >= bases[i] && h < bases[i] + 1000, qPrintable(QString::number(h)));
            }
        }
    }

    // A right press on Label3 opens the effect menu. Label5 opens it only on a move with the right
    // button alone held, not on a press.
    void effectPopUps() {
        Rig rig;
        rig.panel->show();
        QMenu* menu = rig.panel->effectMenu();
        // The menu is hidden before and after each try, so every check starts with it closed and
        // leaves it closed.
        auto popsUp = [&](const char* name, auto send) {
            menu->hide();
            send(rig.find(name));
            const bool shown = menu->isVisible();
            menu->hide();
            return shown;
        };
        auto press = [](Qt::MouseButton b) {
            return [b](QWidget* w) {
                QTest::mousePress(w, b, {}, QPoint(2, 2));
                QTest::mouseRelease(w, b, {}, QPoint(2, 2));
            };
        };
        auto moveHolding = [](Qt::MouseButtons held) {
            return [held](QWidget* w) {
                QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                              Qt::NoButton, held, {});
                QApplication::sendEvent(w, &e);
            };
        };
        QVERIFY(popsUp("Label3", press(Qt::RightButton)));
        QVERIFY(!popsUp("Label3", press(Qt::LeftButton)));
        QVERIFY(!popsUp("Label5", press(Qt::RightButton)));
        QVERIFY(popsUp("Label5", moveHolding(Qt::RightButton)));
        QVERIFY(!popsUp("Label5", moveHolding(Qt::RightButton | Qt::LeftButton)));

        // With no effect chosen, Label10 shows a padded caption in place of the bars, and it opens
        // the menu like Label5. Choosing the spectrum again brings the bars back.
        rig.panel->noEffect();
        auto* label10 = rig.find<QLabel>("Label10");
        QVERIFY(label10->isVisible());
        QVERIFY(!rig.find("Label1")->isVisible());
        QCOMPARE(label10->text(),
                 QStringLiteral(
                     "          \r          \r          \r    无效果  \r                  \r"));
        QVERIFY(popsUp("Label10", moveHolding(Qt::RightButton)));
        rig.panel->spectrumEffect();
        QVERIFY(!label10->isVisible());
        QVERIFY(rig.find("Label9")->isVisible());
    }

    // An item of the effect menu is taken only with the left button. Right-button releases and
    // clicks over 无效果 leave Label10 hidden.
    void effectMenuChosenWithLeftButtonOnly() {
        Rig rig;
        rig.panel->show();
        QMenu* menu = rig.panel->effectMenu();
        QTest::mousePress(rig.find("Label3"), Qt::RightButton, {}, QPoint(2, 2));
        QTRY_VERIFY(menu->isVisible());
        QAction* none = menu->actions().at(1);
        QCOMPARE(none->text(), QStringLiteral("无效果"));
        const QPoint at = menu->actionGeometry(none).center();
        QTest::mouseRelease(menu, Qt::RightButton, {}, at);
        QTest::mouseClick(menu, Qt::RightButton, {}, at);
        QVERIFY(!rig.find("Label10")->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        QTRY_VERIFY(rig.find("Label10")->isVisible());
    }

    // Captions on the grey buttons read as the hub's do (at least 4.5:1).
    void captionsReadOnTheButtons() {
        // Each grey button's caption colour is checked against its back colour.
        Rig rig;
        for (const char* name :
             {"Command7", "Command5", "Command8", "Command9", "Command10", "Command6"}) {
            auto* b = rig.find<PictureButton>(name);
            const double ratio =
                contrastRatio(b->palette().color(QPalette::ButtonText), b->backColor());
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(name).arg(ratio)));
        }
    }

    // A right press on the list opens the edit actions without selecting the row under the
    // pointer.
    void rightPressOnListShowsEditActions() {
        Rig rig({{"a", "b"}}, {0.0});
        rig.panel->show();
        auto* list = rig.find<QListView>("List1");
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(rig.find("Combo1")->isVisible());
        QVERIFY(rig.find("Command2")->isVisible());
        QCOMPARE(rig.list().selected(), -1);  // the right press selects nothing
    }

    // Hiding shrinks the window below a fifth of its height, and restoring gives back the exact
    // height.
    void windowCommands() {
        Rig rig;
        rig.panel->show();
        const int full = rig.panel->height();
        rig.panel->hideWindow();
        QVERIFY(rig.panel->height() < full / 5);
        rig.panel->restoreWindow();
        QCOMPARE(rig.panel->height(), full);

        // The desktop's mixer where there is one; otherwise the player's own
        // slider, which sets the back end's volume.
        int launched = 0;
        // The launcher reports success only on its first call. The first click therefore opens the
        // mixer and no slider; later clicks toggle the player's own slider.
        rig.panel->setVolumeLauncher([&] { return ++launched == 1; });
        auto* slider = rig.find<QSlider>("volumeSlider");
        rig.panel->volumeClicked();
        QVERIFY(!slider->isVisible());
        rig.panel->volumeClicked();
        QVERIFY(slider->isVisible());
        // The slider starts at the back end's volume, and moving it sets that volume.
        QCOMPARE(slider->value(), 50);
        slider->setValue(30);
        QCOMPARE(rig.player->volume(), 30);
        rig.panel->volumeClicked();
        QVERIFY(!slider->isVisible());
        QVERIFY(rig.dialogs.shown().isEmpty());

        for (const char* name : {"Command7", "Command5", "Command8", "Command9", "Command10"}) {
            rig.find<QAbstractButton>(name)->click();
        }
        // The five buttons pass their commands to the host in click order.
        QCOMPARE(rig.host.pressed,
                 (QStringList{"英汉查询", "汉英查询", "网络资源", "电子书库", "运行/系统"}));
    }
};

// Called from tests/music/main.cpp, which runs the test and then deletes it.
QObject* makePlayerTest() {
    return new TestPlayer;
}

#include "test_player.moc"
