// Building the music player's window: menus, spectrum, transport, playlist,
// folder chooser and buttons. The handlers are in musicpanel.cpp.
#include "musicpanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "appcontext.h"
#include "art.h"
#include "colors.h"
#include "dialogs.h"
#include "filelists.h"
#include "fonts.h"
#include "mediaplayer.h"
#include "musiclook.h"
#include "panelhost.h"
#include "picturebutton.h"
#include "playerwidgets.h"
#include "playlist.h"
#include "playlistfile.h"
#include "programfolder.h"
#include "randomsource.h"
#include "twips.h"

namespace worvel {

using namespace musiclook;

MusicPanel::MusicPanel(AppContext& ctx, MediaPlayer* player, QWidget* parent)
    : Panel(QStringLiteral("Form7"), QStringLiteral("music尽听"), parent),
      ctx_(ctx),
      player_(player),
      playlist_(new Playlist(this)) {
    // The player becomes a child of the window and so is deleted with it.
    player_->setParent(this);

    auto* layout = new QVBoxLayout(this);
    // No margins or spacing, so the client area sits straight under the menu bar and the window's
    // height is the two heights added.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    // The bar is kept inside the window, where hideWindow and restoreWindow measure its height.
    menuBar_->setNativeMenuBar(false);
    layout->addWidget(menuBar_);
    client_ = new PlayerBackground(this);
    client_->setObjectName(QStringLiteral("client"));
    // The client area has a fixed size in twips, converted to pixels; restoreWindow returns to the
    // same size.
    client_->setFixedSize(twipsToPx(kClientWidth), twipsToPx(kClientHeight));
    layout->addWidget(client_);

    buildMenus();
    // Bars and their frame first: the list box is drawn over bars that
    // reach below the frame.
    buildSpectrum();
    buildTransport();
    buildPlaylist();
    buildChooser();
    buildButtons();

    // The menu's height is turned into twips so the panel's look is given the client height plus
    // the menu.
    const double menuTwips = pxToTwips(menuBar_->sizeHint().height());
    applyPanelLook(
        this, {objectName(), windowTitle(), kClientWidth, kClientHeight + menuTwips, false, false});

    // Both signals are connected before load(), which hands the player its first file, so reports
    // caused by that are handled too.
    connect(player_, &MediaPlayer::playStateChanged, this, &MusicPanel::playerStateChanged);
    connect(player_, &MediaPlayer::ended, this, &MusicPanel::playerEnded);
    load();
}

MusicPanel::~MusicPanel() {
    // Deleted without being closed (the program ended some other way): what
    // the user changed is still kept. No box can be shown any more.
    if (file_ && file_->changed(*playlist_)) {
        const PlaylistFile::SaveResult result = file_->save(*playlist_);
        if (result.saved == PlaylistFile::Saved::Failed) {
            qWarning("Worvel: the playlist could not be saved: %s", qPrintable(result.cause));
        }
    }
}

QString MusicPanel::playlistFile() const {
    // The name is resolved by the context to the user's writable copy of the playlist file.
    return ctx_.userFileToWrite(kPlaylistFile);
}

// --- building ----------------------------------------------------------------

void MusicPanel::buildMenus() {
    // Each action is also added to the window itself, so its shortcut works with the menu closed,
    // limited to this window by WindowShortcut.
    auto add = [this](QMenu* menu, const QString& text, const char* keys, auto slot) {
        QAction* a = menu->addAction(text);
        a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    QMenu* file = menuBar_->addMenu(QStringLiteral("文件(&f)"));
    file->setObjectName(QStringLiteral("文件"));
    add(file, QStringLiteral("添加文件"), "Ctrl+O", &MusicPanel::addFile);
    add(file, QStringLiteral("添加文件夹"), "Ctrl+P", &MusicPanel::showFolderChooser);
    add(file, QStringLiteral("移除文件"), "Ctrl+M", &MusicPanel::removeAllEntries);
    // A disabled item drawn as a line divides the menu.
    file->addAction(QStringLiteral("————————"))->setEnabled(false);
    add(file, QStringLiteral("退出"), "Ctrl+Q", &MusicPanel::closeClicked);

    effectMenu_ = menuBar_->addMenu(QStringLiteral("效果"));
    effectMenu_->setObjectName(QStringLiteral("效果"));
    add(effectMenu_, QStringLiteral("频谱效果"), "Ctrl+B", &MusicPanel::spectrumEffect);
    add(effectMenu_, QStringLiteral("无效果"), "Ctrl+C", &MusicPanel::noEffect);
    // It also pops up from the bars on a right press: the release of that
    // press must not choose an item.
    chooseWithLeftButtonOnly(effectMenu_);

    QMenu* window = menuBar_->addMenu(QStringLiteral("窗口"));
    window->setObjectName(QStringLiteral("窗口"));
    add(window, QStringLiteral("隐藏"), "Ctrl+H", &MusicPanel::hideWindow);
    add(window, QStringLiteral("还原"), "Ctrl+Z", &MusicPanel::restoreWindow);
}

void MusicPanel::buildSpectrum() {
    for (int i = 0; i < kBars; ++i) {
        auto* bar = new Label(client_);
        bar->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        bar->setAutoFillBackground(true);
        setBackColor(bar, kBarColor);
        // Bar i stands at 120 + 120 × i twips: the ninth bar (i = 8) starts at 1080 and, 100 wide,
        // ends at 1180.
        setTwipsGeometry(bar, 120 + kBarStep * i, kBarsTop, kBarWidth, kBarHeight);
        // The panel watches each bar for the right press or drag that opens the effect menu.
        bar->installEventFilter(this);
        bars_ << bar;
    }
    label10_ = new CrLabel(client_);
    label10_->setObjectName(QStringLiteral("Label10"));
    setTextColor(label10_, kLightBlue);
    setTwipsGeometry(label10_, 120, 360, 1050, 1500);
    // Hidden at first, so the window opens on the bars.
    label10_->hide();
    label10_->installEventFilter(this);
    // The frame's right side stands where the pause button begins (1200):
    // drawn there, half its width would lie under the button. It is drawn
    // two pixels in, over the last bar's edge as the left side lies over
    // the first bar's.
    constexpr int kFrameRight = 1200 - 2 * kTwipsPerPixel;
    // Three lines make the left, top and right sides of the frame; it has no bottom line.
    for (const auto& [name, x1, y1, x2, y2] :
         {std::tuple{"Line1", 120, 360, 120, 1800}, std::tuple{"Line2", 120, 360, kFrameRight, 360},
          std::tuple{"Line3", kFrameRight, 360, kFrameRight, 1800}}) {
        new LineControl(QString::fromLatin1(name), x1, y1, x2, y2, 3, kLightBlue, client_);
    }
    // Timer1 redraws the bars every 100 ms once play starts it.
    timer1_ = makeTimer(this, QStringLiteral("Timer1"), 100, &MusicPanel::spectrumTick);
}

void MusicPanel::buildTransport() {
    auto picture = [this](const char* file) {
        return QPixmap(ctx_.dataFile(QString::fromUtf8(file)));
    };
    picture3_ = new PictureBox(QStringLiteral("Picture3"), picture("bofang.jpg"), client_);
    setTwipsGeometry(picture3_, 1200, 360, 975, 975);
    picture3_->setToolTip(QStringLiteral("播放"));
    picture3_->setPressBorder(true);
    connect(picture3_, &PictureBox::clicked, this, &MusicPanel::play);

    // The pause picture is a child of the play picture at the same place and size, so when shown
    // it covers play; pause and stop hide it again.
    picture5_ = new PictureBox(QStringLiteral("Picture5"), picture("暂停副本.jpg"), picture3_);
    setTwipsGeometry(picture5_, 0, 0, 975, 975);
    picture5_->setBorder(true);
    picture5_->setToolTip(QStringLiteral("暂停"));
    connect(picture5_, &PictureBox::clicked, this, &MusicPanel::pause);

    picture2_ = new PictureBox(QStringLiteral("Picture2"), picture("shang.jpg"), client_);
    setTwipsGeometry(picture2_, 2160, 360, 975, 975);
    picture2_->setToolTip(QStringLiteral("上一曲"));
    picture2_->setPressBorder(true);
    connect(picture2_, &PictureBox::clicked, this, &MusicPanel::previous);

    picture4_ = new PictureBox(QStringLiteral("Picture4"), picture("xia.jpg"), client_);
    setTwipsGeometry(picture4_, 3120, 360, 975, 975);
    picture4_->setToolTip(QStringLiteral("下一曲"));
    picture4_->setPressBorder(true);
    connect(picture4_, &PictureBox::clicked, this, &MusicPanel::next);

    // The stop picture takes its own pixel size; a missing picture falls back to 975 twips square
    // like the others.
    const QPixmap stopPicture = picture("ting.jpg");
    picture1_ = new PictureBox(QStringLiteral("Picture1"), stopPicture, client_);
    // Sizes itself to its picture.
    setTwipsGeometry(picture1_, 4080, 360,
                     stopPicture.isNull() ? 975 : pxToTwips(stopPicture.width()),
                     stopPicture.isNull() ? 975 : pxToTwips(stopPicture.height()));
    picture1_->setToolTip(QStringLiteral("停止"));
    picture1_->setPressBorder(true);
    connect(picture1_, &PictureBox::clicked, this, &MusicPanel::stop);

    label11_ = makeBlueLabel(client_, QStringLiteral("Label11"), 120, kLineTop);
    label13_ = makeBlueLabel(client_, QStringLiteral("Label13"), 1320, 1440);
    makeBlueLabel(client_, QStringLiteral("Label12"), 2160, 1440, QStringLiteral("快速定位:"));
    text1_ = new QLineEdit(client_);
    text1_->setObjectName(QStringLiteral("Text1"));
    setTwipsGeometry(text1_, 3240, 1440, 615, 270);
    setBackColor(text1_, listBack());
    text1_->setToolTip(kSeekTip);
    // A seek is taken only when Enter is pressed in the box.
    connect(text1_, &QLineEdit::returnPressed, this, &MusicPanel::seekEntered);
    makeBlueLabel(client_, QStringLiteral("Label14"), 3840, 1440, QStringLiteral("秒"));

    label15_ =
        makeLabel<BorderedLabel>(client_, QStringLiteral("Label15"), 4440, 1440, hei(12), kBlue);
    label15_->setText(QStringLiteral("音量"));
    // The geometry is set again here to give the label its fixed 570 by 300 twips.
    setTwipsGeometry(label15_, 4440, 1440, 570, 300);
    label15_->setCursor(art::linkPointer());
    connect(label15_, &ClickLabel::clicked, this, &MusicPanel::volumeClicked);
    volumeSlider_ = new QSlider(Qt::Horizontal, client_);
    volumeSlider_->setObjectName(QStringLiteral("volumeSlider"));
    // The range 0 to 100 is the one handed straight to setVolume.
    volumeSlider_->setRange(0, 100);
    volumeSlider_->setPageStep(10);
    volumeSlider_->setToolTip(QStringLiteral("音量"));
    volumeSlider_->setAccessibleName(QStringLiteral("音量"));
    setTwipsGeometry(volumeSlider_, kVolumeSliderLeft, 1440, kVolumeSliderWidth, 300);
    volumeSlider_->hide();
    // Every change of the value sets the player's volume, including the setValue that
    // volumeClicked makes before showing the slider.
    connect(volumeSlider_, &QSlider::valueChanged, this,
            [this](int value) { player_->setVolume(value); });

    // Timer2 scrolls every 100 ms and Timer3 checks every 300 ms for an advance; load starts both,
    // along with Timer5.
    timer2_ = makeTimer(this, QStringLiteral("Timer2"), 100, &MusicPanel::scrollTick);
    timer3_ = makeTimer(this, QStringLiteral("Timer3"), 300, &MusicPanel::autoAdvanceTick);
    timer5_ =
        makeTimer(this, QStringLiteral("Timer5"), kPositionRefreshMs, &MusicPanel::positionTick);
    // Timer4 has nothing to do; it exists only by name.
    auto* timer4 = new QTimer(this);
    timer4->setObjectName(QStringLiteral("Timer4"));
}

void MusicPanel::buildPlaylist() {
    list1_ = new QListView(client_);
    list1_->setObjectName(QStringLiteral("List1"));
    // The list box shows the playlist model directly, so rows added or removed there appear at
    // once.
    list1_->setModel(playlist_);
    list1_->setUniformItemSizes(true);
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTwipsGeometry(list1_, 120, 1800, 4935, 4200);
    setBackColor(list1_, listBack());
    list1_->viewport()->installEventFilter(this);
    // Without the isChanging check, rows going in or out would move the current row and pass as a
    // choice of the user's.
    connect(list1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Rows going in or out move the view's current row: that is
                // no choice of the user's (删除 leaves nothing selected).
                if (current.isValid() && !playlist_->isChanging() &&
                    current.row() != playlist_->selected()) {
                    playlist_->select(current.row());
                }
            });
    connect(list1_, &QListView::doubleClicked, this, &MusicPanel::listDoubleClicked);
    // The list box follows the selection once the handler that moved it
    // has finished, however many steps it took.
    connect(playlist_, &Playlist::selectionChanged, this, [this] {
        if (!listSyncQueued_) {
            listSyncQueued_ = true;
            QTimer::singleShot(0, this, &MusicPanel::syncListSelection);
        }
    });

    combo1_ = new QComboBox(client_);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    // Editable but with NoInsert: typed text is never added as an item, and editOk compares
    // whatever text is shown.
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    setTwipsGeometry(combo1_, 1680, 6000, 1695, 300);
    setBackColor(combo1_, listBack());
    command2_ =
        makePush(client_, QStringLiteral("Command2"), QStringLiteral("ok"), 3480, 6000, 735, 375);
    connect(command2_, &QPushButton::clicked, this, &MusicPanel::editOk);
    command4_ = makePush(client_, QStringLiteral("Command4"), QStringLiteral("cancel"), 4320, 6000,
                         735, 375);
    connect(command4_, &QPushButton::clicked, this, &MusicPanel::editCancel);
    // The edit actions start hidden; a right press on the list shows them.
    showGroup({combo1_, command2_, command4_}, false);

    // Combo2 is made with its name and size, hidden, and has no connections.
    auto* combo2 = new QComboBox(client_);
    combo2->setObjectName(QStringLiteral("Combo2"));
    setTwipsGeometry(combo2, 5520, 360, 1695, 300);
    combo2->hide();
}

void MusicPanel::buildChooser() {
    drive1_ = new VolumeList(client_);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    setTwipsGeometry(drive1_, 5160, 1800, 2415, 300);
    setBackColor(drive1_, listBack());
    dir1_ = new FolderList(client_);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    setTwipsGeometry(dir1_, 5160, 2160, 2415, 3450);
    setBackColor(dir1_, listBack());
    file1_ = new FileList(client_);
    file1_->setObjectName(QStringLiteral("File1"));
    // File1 lies outside the client area and stays hidden.
    setTwipsGeometry(file1_, 8160, -1560, 2055, 2790);
    file1_->hide();  // never shown: it only lists the folder's files
    connect(drive1_, &VolumeList::volumeChanged, this, [this](const QString& root) {
        // When the new drive's root cannot be opened, the folder list keeps its path and a hint is
        // shown.
        if (!dir1_->setPath(root)) {
            ctx_.dialogs->hint(this,
                               QStringLiteral("无法打开 %1").arg(QDir::toNativeSeparators(root)),
                               BoxIcon::Information);
        }
    });
    connect(dir1_, &FolderList::pathChanged, this,
            [this](const QString& path) { file1_->setPath(path); });
    command1_ =
        makePush(client_, QStringLiteral("Command1"), QStringLiteral("ok"), 5880, 5640, 735, 375);
    connect(command1_, &QPushButton::clicked, this, &MusicPanel::folderOk);
    command3_ = makePush(client_, QStringLiteral("Command3"), QStringLiteral("cancel"), 6720, 5640,
                         855, 375);
    connect(command3_, &QPushButton::clicked, this, &MusicPanel::folderCancel);
    // The chooser starts hidden; 添加文件夹 shows it.
    showGroup({dir1_, drive1_, command1_, command3_}, false);
}

void MusicPanel::buildButtons() {
    const QColor shadow = designColor(0x80000010);
    const QFont song = designFont(QStringLiteral("宋体"), 10.5, true);
    // Five buttons stand on one row at 6360 twips, each at its own left and width from
    // kNavButtons.
    for (const NavButton& nav : kNavButtons) {
        auto* b = new PictureButton(QString::fromUtf8(nav.caption), client_);
        b->setObjectName(QString::fromLatin1(nav.name));
        setTwipsGeometry(b, nav.left, 6360, nav.width, 855);
        b->setFont(song);
        b->setBackColor(shadow);
        setTextColor(b, kCaptionColor);
        b->setPicture(art::buttonPicture(QString::fromLatin1(nav.picture)));
        // The caption is read back from the button and handed to the hub host; without a host a
        // click does nothing.
        const QString caption = b->text();
        connect(b, &QAbstractButton::clicked, this, [this, caption] {
            if (ctx_.host) {
                ctx_.host->pressHubButton(caption);
            }
        });
    }
    auto* close = new PictureButton(QStringLiteral("关闭"), client_);
    close->setObjectName(QStringLiteral("Command6"));
    setTwipsGeometry(close, 6480, 6360, 1215, 855);
    close->setFont(hei(10.5));
    close->setBackColor(designColor(0x80000011));
    setTextColor(close, kCaptionColor);
    close->setPicture(art::buttonPicture(QStringLiteral("exit")));
    // Closing by this button goes through closeClicked, which saves the list before the window
    // closes.
    connect(close, &QAbstractButton::clicked, this, &MusicPanel::closeClicked);
}

void MusicPanel::showGroup(const QList<QWidget*>& group, bool shown) {
    for (QWidget* w : group) {
        // The order of the group's widgets does not matter; each one just gets the same
        // visibility.
        w->setVisible(shown);
    }
}

}  // namespace worvel
