#pragma once
// The music player (Form7): the playlist and its file, the transport, the
// spectrum display and the window's menus. The playlist rules live in
// playlist.h; this class wires the controls and the MediaPlayer to them.

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "panel.h"

class QAction;
class QComboBox;
class QLineEdit;
class QListView;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QTimer;

namespace worvel {

struct AppContext;
class BorderedLabel;
class CrLabel;
class FileList;
class FolderList;
class Label;
class MediaPlayer;
class PictureBox;
class PictureButton;
class Playlist;
class PlaylistFile;
class VolumeList;

class MusicPanel : public Panel {
    Q_OBJECT
public:
    // Takes the player over; it is deleted with the window.
    MusicPanel(AppContext& ctx, MediaPlayer* player, QWidget* parent = nullptr);
    ~MusicPanel() override;

    static constexpr double kClientWidth = 7710, kClientHeight = 7275;
    static constexpr int kBars = 9;
    // Scroll ticks the now-playing line rests at its start before it moves
    // on, so that it is read whole before it runs out at the left.
    static constexpr int kLineRestTicks = 20;

    Playlist& playlist() { return *playlist_; }
    MediaPlayer& player() { return *player_; }
    int stopCount() const { return stopCount_; }
    std::optional<double> savedPosition() const { return savedPosition_; }
    QMenu* effectMenu() const { return effectMenu_; }
    QWidget* client() const { return client_; }
    QString playlistFile() const;

    // Starts the desktop's volume control; false when none is found (the
    // player then offers its own volume slider). Tests put their own in
    // its place.
    void setVolumeLauncher(std::function<bool()> launcher) {
        volumeLauncher_ = std::move(launcher);
    }

public slots:
    // The handlers, public so that tests can run them directly.
    void play();      // Picture3
    void pause();     // Picture5
    void stop();      // Picture1
    void previous();  // Picture2
    void next();      // Picture4
    void listDoubleClicked();
    void seekEntered();  // Enter in Text1
    void playerStateChanged(int state);
    void playerEnded();      // the back end's end of a file
    void autoAdvanceTick();  // Timer3: the advance after an end
    void positionTick();     // Timer5
    void scrollTick();       // Timer2
    void spectrumTick();     // Timer1

    void addFile();            // 添加文件
    void showFolderChooser();  // 添加文件夹
    void folderOk();           // Command1
    void folderCancel();       // Command3
    void removeAllEntries();   // 移除文件
    void showEditActions();    // right press on List1
    void editOk();             // Command2
    void editCancel();         // Command4
    void closeClicked();       // 关闭 and 退出

    void spectrumEffect();  // 频谱效果
    void noEffect();        // 无效果
    void hideWindow();      // 隐藏
    void restoreWindow();   // 还原
    void volumeClicked();   // Label15

protected:
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildTransport();
    void buildSpectrum();
    void buildPlaylist();
    void buildChooser();
    void buildButtons();
    void load();
    void save();
    void tellReadIssue(const QString& text);
    void startUrl(const QString& text);
    void showNowPlaying();
    void putLineAtStart();
    void syncListSelection();
    void showGroup(const QList<QWidget*>& group, bool shown);
    void popUpEffects(const QPoint& globalPos);

    AppContext& ctx_;
    MediaPlayer* player_;
    Playlist* playlist_;
    std::unique_ptr<PlaylistFile> file_;

    QMenuBar* menuBar_ = nullptr;
    QMenu* effectMenu_ = nullptr;
    QWidget* client_ = nullptr;

    QListView* list1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command4_ = nullptr;
    VolumeList* drive1_ = nullptr;
    FolderList* dir1_ = nullptr;
    FileList* file1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command3_ = nullptr;

    PictureBox* picture1_ = nullptr;  // stop
    PictureBox* picture2_ = nullptr;  // previous
    PictureBox* picture3_ = nullptr;  // play
    PictureBox* picture4_ = nullptr;  // next
    PictureBox* picture5_ = nullptr;  // pause, covering play
    Label* label11_ = nullptr;        // now playing
    Label* label13_ = nullptr;        // position
    QLineEdit* text1_ = nullptr;      // seek box
    BorderedLabel* label15_ = nullptr;
    QSlider* volumeSlider_ = nullptr;  // when the desktop has no mixer
    QList<Label*> bars_;
    CrLabel* label10_ = nullptr;

    QTimer* timer1_ = nullptr;  // spectrum
    QTimer* timer2_ = nullptr;  // scrolling
    QTimer* timer3_ = nullptr;  // automatic advance
    QTimer* timer5_ = nullptr;  // position

    int stopCount_ = 0;
    int lineRest_ = kLineRestTicks;  // the line starts at rest
    std::optional<double> savedPosition_;
    // A file ended while the stop count was even; Timer3 then plays the
    // next entry, once. Anything that plays or stops clears it.
    bool pendingAdvance_ = false;
    // Set by pause and stop until something is played again: the player's
    // own report of that pause or stop then leaves the line as they set it.
    bool userHalted_ = false;
    bool listSyncQueued_ = false;
    std::optional<QStringList> lastFailedSave_;
    std::function<bool()> volumeLauncher_;
};

}  // namespace worvel
