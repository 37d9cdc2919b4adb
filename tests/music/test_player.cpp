// The player window on the fake back end: loading, the transport, the seek
// box, the edit actions, the spectrum and the window's commands.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "appcontext.h"
#include "dialogs.h"
#include "fakemediaplayer.h"
#include "filelists.h"
#include "musicpanel.h"
#include "panelhost.h"
#include "playerwidgets.h"
#include "playlist.h"
#include "programfolder.h"
#include "testsupport.h"
#include "twips.h"

using namespace worvel;

namespace {

class RecordingHost final : public PanelHost {
public:
    QStringList pressed;
    void pressHubButton(const QString& caption) override { pressed << caption; }
    QSizeF panelOuterTwips(const QString&) override { return {}; }
};

// One player window on a temporary program folder.
struct Rig {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    mt::ListRandom random;
    RecordingHost host;
    AppContext ctx;
    mt::FakeMediaPlayer* player = nullptr;
    std::unique_ptr<MusicPanel> panel;

    explicit Rig(std::optional<QStringList> playlist = std::nullopt, QList<double> r = {0.5}) {
        ctx.dialogs = &dialogs;
        ctx.random = &random;
        ctx.host = &host;
        ctx.dataFolder = dir.path();
        random.values = r;
        if (playlist) {
            mt::writeFile(file(), mt::playlistBytes(*playlist));
        }
        player = new mt::FakeMediaPlayer;
        panel = std::make_unique<MusicPanel>(ctx, player);
        panel->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    QString file() const { return dir.filePath("jilu.bat"); }
    template <typename T = QWidget>
    T* find(const char* name) const {
        return panel->findChild<T*>(QString::fromLatin1(name));
    }
    QString line() const { return find<QLabel>("Label11")->text(); }
    Playlist& list() const { return panel->playlist(); }
};

}  // namespace

class TestPlayer : public QObject {
    Q_OBJECT
private slots:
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
        Rig rig(file.isValid() ? std::optional(file.toStringList()) : std::nullopt, {r});
        QCOMPARE(rig.player->url(), plays);
        QCOMPARE(rig.list().selected(), selected);
        auto* combo1 = rig.find<QComboBox>("Combo1");
        QCOMPARE(combo1->count(), 3);
        QCOMPARE(combo1->currentText(), QStringLiteral("删除"));
        QVERIFY(rig.find("Picture5")->isVisibleTo(rig.panel.get()));
        QCOMPARE(rig.line(),
                 plays.isEmpty() ? QString() : QStringLiteral("正在播放：") + namePart(plays));
    }

    void unloadSavesAndFailureIsToldOnce() {
        Rig rig({{"a", "", "b"}}, {0.0});
        rig.list().append(QStringLiteral("/歌/新.mp3"));
        rig.panel->close();
        QCOMPARE(readPlaylistFile(rig.file()), (QStringList{"a", "", "b", "/歌/新.mp3"}));

        Rig broken({{"a"}}, {0.9});
        broken.ctx.dataFolder = broken.dir.filePath("gone");
        auto* close = broken.find<QAbstractButton>("Command6");
        close->click();  // saves, then unloads, which saves once more
        QCOMPARE(broken.dialogs.shown().size(), 1);
        QVERIFY(broken.dialogs.texts().first().contains(QStringLiteral("无法保存")));
        QCOMPARE(readPlaylistFile(broken.file()), QStringList{"a"});
    }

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

        rig.panel->play();
        QCOMPARE(rig.player->state, MediaPlayer::kPlaying);
        QCOMPARE(rig.player->pos, 12.5);
        QVERIFY(pause->isVisibleTo(rig.panel.get()));
        QVERIFY(rig.find<QTimer>("Timer2")->isActive());

        rig.player->pos = 30;
        rig.panel->stop();
        QCOMPARE(rig.line(), QStringLiteral("已停止"));
        QVERIFY(!rig.find<QTimer>("Timer1")->isActive());
        rig.panel->play();
        QCOMPARE(rig.player->pos, 0.0);
        QCOMPARE(rig.player->url(), QStringLiteral("/m/a.mp3"));
    }

    void stopCountGatesTheAdvance() {
        Rig rig({{"a", "b", "c", "d"}}, {0.0});
        rig.list().select(0);
        rig.panel->listDoubleClicked();
        QCOMPARE(rig.player->url(), QStringLiteral("a"));
        rig.player->finish();
        rig.panel->autoAdvanceTick();
        QCOMPARE(rig.player->url(), QStringLiteral("b"));
        QCOMPARE(rig.line(), QStringLiteral("正在播放：b"));

        rig.panel->stop();  // count 1: no advance, not even after play
        rig.panel->autoAdvanceTick();
        QCOMPARE(rig.player->state, MediaPlayer::kStopped);
        rig.panel->play();
        rig.player->finish();
        rig.panel->autoAdvanceTick();
        QCOMPARE(rig.player->url(), QStringLiteral("b"));

        rig.panel->stop();  // count 2: the next tick plays the following entry
        QCOMPARE(rig.panel->stopCount(), 2);
        rig.panel->autoAdvanceTick();
        QCOMPARE(rig.player->url(), QStringLiteral("c"));

        rig.list().select(3);
        rig.player->finish();
        rig.panel->autoAdvanceTick();  // at the end nothing follows
        QCOMPARE(rig.player->state, MediaPlayer::kStopped);
        QCOMPARE(rig.list().selected(), 3);
    }

    void skipButtonsPlayNeighbours() {
        Rig rig({{"a", "b", "c"}}, {0.6});  // b plays, c selected
        rig.panel->previous();              // b not found from c: steps from c
        QCOMPARE(rig.player->url(), QStringLiteral("b"));
        rig.panel->next();
        QCOMPARE(rig.player->url(), QStringLiteral("c"));
        rig.panel->next();
        QCOMPARE(rig.player->url(), QStringLiteral("c"));
        QCOMPARE(rig.line(), QStringLiteral("正在播放：c"));
    }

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
        QCOMPARE(box->text(), QString());
        QCOMPARE(rig.player->pos, position);
        QCOMPARE(rig.player->state, state);
    }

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
        const QString a = rig.dir.filePath("a.mp3"), b = rig.dir.filePath("b.mp3");
        QVERIFY(mt::writeFile(a, "x"));
        rig.list().append({a, b});
        rig.list().select(selected);
        for (int answer : answers) {
            rig.dialogs.queueAnswer(BoxAnswer(answer));
        }
        auto* combo1 = rig.find<QComboBox>("Combo1");
        combo1->setEditText(action);
        rig.panel->showEditActions();
        QVERIFY(combo1->isVisibleTo(rig.panel.get()));
        rig.find<QPushButton>("Command2")->click();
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
        QVERIFY(!combo1->isVisibleTo(rig.panel.get()));
    }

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
        QCOMPARE(readPlaylistFile(rig.file()), rig.list().entries());
        QCOMPARE(rig.list().selected(), 1);  // the save leaves the last selected
    }

    void nowPlayingLine() {
        Rig rig({{"/m/歌.mp3"}}, {0.9});
        QCOMPARE(rig.line(), QStringLiteral("正在播放：歌.mp3"));
        QLabel* label = rig.find<QLabel>("Label11");
        moveTwips(label, 200, 120);
        rig.panel->scrollTick();
        QCOMPARE(twipsLeft(label), 175.0);
        moveTwips(label, -twipsWidth(label) + 10, 120);
        rig.panel->scrollTick();
        QCOMPARE(twipsLeft(label), 200.0);
        rig.player->pos = 83;
        rig.panel->positionTick();
        QCOMPARE(rig.find<QLabel>("Label13")->text(), QStringLiteral("01:23"));
    }

    void spectrum() {
        Rig rig({{"a"}}, {0.9});
        const double bases[] = {600, 670, 650, 630, 610, 680, 680, 680, 680};
        for (int i = 0; i < MusicPanel::kBars; ++i) {
            QWidget* bar = rig.find(qPrintable(QStringLiteral("Label%1").arg(i + 1)));
            QCOMPARE(twipsLeft(bar), 120.0 + 120 * i);
            QCOMPARE(twipsHeight(bar), 1500.0);
            QCOMPARE(twipsWidth(bar), 100.0);
        }
        rig.random.values = {0.0, 0.999999, 0.5};
        for (int tick = 0; tick < 20; ++tick) {
            rig.panel->spectrumTick();
            for (int i = 0; i < MusicPanel::kBars; ++i) {
                const double h =
                    twipsHeight(rig.find(qPrintable(QStringLiteral("Label%1").arg(i + 1))));
                QVERIFY2(h >= bases[i] && h < bases[i] + 1000, qPrintable(QString::number(h)));
            }
        }
    }

    void effectPopUps() {
        Rig rig;
        rig.panel->show();
        QMenu* menu = rig.panel->effectMenu();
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

    void rightPressOnListShowsEditActions() {
        Rig rig({{"a", "b"}}, {0.0});
        rig.panel->show();
        auto* list = rig.find<QListView>("List1");
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(rig.find("Combo1")->isVisible());
        QVERIFY(rig.find("Command2")->isVisible());
        QCOMPARE(rig.list().selected(), -1);  // the right press selects nothing
    }

    void windowCommands() {
        Rig rig;
        rig.panel->show();
        const int full = rig.panel->height();
        rig.panel->hideWindow();
        QVERIFY(rig.panel->height() < full / 5);
        rig.panel->restoreWindow();
        QCOMPARE(rig.panel->height(), full);

        int launched = 0;
        rig.panel->setVolumeLauncher([&] { return ++launched == 1; });
        rig.panel->volumeClicked();
        QVERIFY(rig.dialogs.shown().isEmpty());
        rig.panel->volumeClicked();  // none found: a hint box
        QCOMPARE(rig.dialogs.shown().size(), 1);

        for (const char* name : {"Command7", "Command5", "Command8", "Command9", "Command10"}) {
            rig.find<QAbstractButton>(name)->click();
        }
        QCOMPARE(rig.host.pressed,
                 (QStringList{"英汉查询", "汉英查询", "网络资源", "电子书库", "运行/系统"}));
    }
};

QObject* makePlayerTest() {
    return new TestPlayer;
}

#include "test_player.moc"
