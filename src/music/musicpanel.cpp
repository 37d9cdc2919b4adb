/*
 * Runs the music player's handlers: loading and saving the playlist file, the transport pictures,
 * the four timers, and the add, remove and edit actions. Controls and timers call into Playlist
 * and MediaPlayer, and the player answers through playerStateChanged and playerEnded. The handlers
 * share a few flags: stopCount_'s parity, pendingAdvance_, userHalted_ and savedPosition_. The end
 * of a file only sets pendingAdvance_; Timer3's tick does the advance later, outside the player's
 * own signal.
 */
#include "musicpanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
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
#include "volumecontrol.h"

namespace worvel {

using namespace musiclook;

// --- load, save, unload ------------------------------------------------------

void MusicPanel::load() {
    // A new PlaylistFile is made on each load, bound to the path from playlistFile().
    file_ = std::make_unique<PlaylistFile>(playlistFile());
    const PlaylistRead read = file_->load(*playlist_);
    // A partial read still keeps every entry that was read. The promise in the message rests on
    // markUnchanged below: an untouched list is never saved over the file.
    if (!read.whole()) {
        tellReadIssue(QStringLiteral("无法完整读取播放列表 %1（%2）。\n"
                                     "列表中是读入的 %3 条。在你修改列表之前，不会改写这个文件；"
                                     "修改之后，保存的就是列表里的条目。")
                          .arg(QDir::toNativeSeparators(playlistFile()),
                               describePlaylistIssue(read.issue, file_->maxBytes()))
                          .arg(read.entries.size()));
    }

    combo1_->addItems({kDelete, kRemoveAll, kDeleteFile});
    combo1_->setCurrentIndex(0);

    label10_->setText(kNoEffectText);

    // Without a random source r is 0.0, so the start index depends only on the list's length.
    const double r = ctx_.random ? ctx_.random->next() : 0.0;
    playlist_->select(randomStartIndex(r, playlist_->count()));
    // The player is handed the chosen entry at once, so previous and next have a current URL to
    // step from.
    player_->setUrl(playlist_->selectedText());

    cleanUpEmptyEntries(*playlist_);
    // What the load itself did is no change of the user's: an untouched
    // list is never written back.
    file_->markUnchanged(*playlist_);

    // The spectrum timer (Timer1) is not started here; only play and listDoubleClicked start it.
    timer2_->start();
    timer3_->start();
    timer5_->start();
}

void MusicPanel::tellReadIssue(const QString& text) {
    // Once the window is up: the load runs before the hub shows it.
    QTimer::singleShot(0, this, [this, text] { ctx_.dialogs->hint(this, text, BoxIcon::Warning); });
}

void MusicPanel::save() {
    // Harmless to call again: an unchanged list is not written.
    const PlaylistFile::SaveResult result = file_->save(*playlist_);
    // Any result but Failed forgets the last failure, so a later failure shows its box again.
    if (result.saved != PlaylistFile::Saved::Failed) {
        lastFailedSave_.reset();
        return;
    }
    // Closing saves twice; one box for the same failure is enough.
    if (lastFailedSave_ != playlist_->entries()) {
        lastFailedSave_ = playlist_->entries();
        ctx_.dialogs->hint(this,
                           QStringLiteral("播放列表无法保存到 %1：%2。\n"
                                          "原来的播放列表文件保持不变。")
                               .arg(QDir::toNativeSeparators(playlistFile()), result.cause),
                           BoxIcon::Critical);
    }
}

void MusicPanel::onUnload() {
    save();
}

void MusicPanel::closeClicked() {
    save();
    close();
}

// --- transport ---------------------------------------------------------------

void MusicPanel::startUrl(const QString& text) {
    // Both flags are cleared so the coming state report updates the line and an end left over from
    // the old file does not advance again.
    userHalted_ = false;
    pendingAdvance_ = false;
    player_->setUrl(text);
}

void MusicPanel::showNowPlaying() {
    // The name comes from the player's URL, not from the list's selection.
    setCaption(label11_, kNowPlaying + namePart(player_->url()));
}

void MusicPanel::putLineAtStart() {
    moveTwips(label11_, kLineLeft, kLineTop);
    lineRest_ = kLineRestTicks;
}

void MusicPanel::play() {
    const std::optional<QString> entry = entryToPlay(*playlist_);
    if (!entry) {
        return;
    }
    startUrl(*entry);
    // savedPosition_ is the position saved by pause, or 0.0 after stop, so a resumed file is
    // reopened and then moved back to where it was.
    if (savedPosition_) {
        player_->setPosition(*savedPosition_);
    }
    picture5_->show();
    timer1_->start();
    timer2_->start();
}

void MusicPanel::pause() {
    picture5_->hide();
    // The position is saved before the pause so play can return to it.
    savedPosition_ = player_->position();
    // Set before the player pauses, so its report of the pause leaves the 已暂停 caption in place.
    userHalted_ = true;
    player_->pause();
    timer2_->stop();
    putLineAtStart();
    setCaption(label11_, kPaused);
}

void MusicPanel::stop() {
    // A stopped file restarts from its beginning on the next play.
    savedPosition_ = 0.0;
    userHalted_ = true;
    pendingAdvance_ = false;
    player_->stop();
    setCaption(label11_, kStopped);
    // Only stop changes this count, and ends advance only while it is even. Example: at 0 an end
    // arms the advance; after one stop it is 1 and ends are ignored; after a second stop, 2, they
    // advance again.
    ++stopCount_;
    timer1_->stop();
    timer2_->stop();
    putLineAtStart();
    picture5_->hide();
}

void MusicPanel::previous() {
    // The step is taken from the player's current URL; when skipEntry gives nothing, nothing
    // changes.
    if (const auto entry = skipEntry(*playlist_, player_->url(), Skip::Previous)) {
        startUrl(*entry);
    }
}

void MusicPanel::next() {
    if (const auto entry = skipEntry(*playlist_, player_->url(), Skip::Next)) {
        startUrl(*entry);
    }
}

void MusicPanel::playerEnded() {
    // One advance per end of a file: a player that merely sits stopped
    // (at the end of the list, after stop) starts nothing.
    if (stopCount_ % 2 == 0) {
        pendingAdvance_ = true;
    }
}

void MusicPanel::autoAdvanceTick() {
    if (!pendingAdvance_) {
        return;
    }
    pendingAdvance_ = false;
    // An end armed while the count was even is still dropped if the count is odd by the time
    // Timer3 ticks (300 ms).
    if (stopCount_ % 2 != 0) {
        return;
    }
    if (const auto entry = advanceEntry(*playlist_)) {
        startUrl(*entry);
        showNowPlaying();
    }
}

// Plays the selected entry straight away, without entryToPlay and without any saved position.
void MusicPanel::listDoubleClicked() {
    startUrl(playlist_->selectedText());
    player_->play();
    putLineAtStart();
    timer1_->start();
    timer2_->start();
}

void MusicPanel::playerStateChanged(int state) {
    if (player_->url().isEmpty()) {
        return;  // nothing plays: no now-playing line, no moving bars
    }
    // After the user's pause or stop, the player's paused or stopped report is ignored; any other
    // state still shows the now-playing line.
    if (userHalted_ && (state == MediaPlayer::kPaused || state == MediaPlayer::kStopped)) {
        return;
    }
    showNowPlaying();
    if (!timer1_->isActive()) {
        timer1_->start();
    }
}

void MusicPanel::seekEntered() {
    const QString text = text1_->text().trimmed();
    bool ok = false;
    // The system locale is tried first, then the C locale, so a number written with either decimal
    // mark is taken.
    double seconds = QLocale::system().toDouble(text, &ok);
    if (!ok) {
        seconds = QLocale::c().toDouble(text, &ok);
    }
    if (ok) {
        player_->setPosition(seconds);
    }
    // The box is emptied whether or not the text was a number.
    text1_->clear();
}

void MusicPanel::positionTick() {
    const QString text = player_->positionString();
    // The caption is only set when the text changes, so a tick every 200 ms with the same second
    // costs nothing.
    if (label13_->text() != text) {
        setCaption(label13_, text);
    }
}

void MusicPanel::scrollTick() {
    // Timer2 ticks every 100 ms, so kLineRestTicks of 20 hold the line still for two seconds.
    if (lineRest_ > 0) {
        --lineRest_;
        return;
    }
    double left = twipsLeft(label11_) - 25;
    // The line moves 25 twips left per tick; once its right edge has passed the left edge (for a
    // width of 3000, at a left below -3000) it jumps back to kLineLeft and rests again.
    if (left < -twipsWidth(label11_)) {
        left = kLineLeft;
        lineRest_ = kLineRestTicks;
    }
    moveTwips(label11_, left, kLineTop);
}

void MusicPanel::spectrumTick() {
    for (int i = 0; i < kBars; ++i) {
        // Each bar's height is r × 1000 plus its base height: r = 0.5 on the first bar gives 500 +
        // 600 = 1100 twips. Without a random source the bars stay at their base heights.
        const double r = ctx_.random ? ctx_.random->next() : 0.0;
        setTwipsGeometry(bars_[i], twipsLeft(bars_[i]), twipsTop(bars_[i]), kBarWidth,
                         r * 1000 + kBaseHeights[i]);
    }
}

// --- adding and removing -----------------------------------------------------

void MusicPanel::addFile() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // Falls back to the home folder when the platform names no music folder or it does not exist.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    const std::optional<QString> file = ctx_.dialogs->openFile(this, QString(), folder, kAddFilter);
    if (!file) {
        return;  // cancelled: nothing was chosen, so nothing is wrong
    }
    // A chosen file with an ending the list does not accept is not added; the user gets a hint
    // instead.
    if (hasAcceptedEnding(*file)) {
        playlist_->append(*file);
    } else {
        ctx_.dialogs->hint(this, kWrongType, BoxIcon::Information);
    }
}

void MusicPanel::showFolderChooser() {
    // The first time, the chooser opens on the home folder.
    if (dir1_->path().isEmpty()) {
        drive1_->setVolume(QDir::homePath());
        dir1_->setPath(QDir::homePath());
    }
    showGroup({dir1_, drive1_, command1_, command3_}, true);
}

void MusicPanel::folderOk() {
    // File1 is pointed at the chosen folder so its file list is the one handed to folderEntries;
    // the list is saved at once.
    file1_->setPath(dir1_->path());
    playlist_->append(folderEntries(dir1_->path(), file1_->files()));
    showGroup({dir1_, drive1_, command1_, command3_}, false);
    save();
}

void MusicPanel::folderCancel() {
    showGroup({command1_, dir1_, drive1_, command3_}, false);
}

void MusicPanel::removeAllEntries() {
    playlist_->clear();
}

void MusicPanel::showEditActions() {
    showGroup({combo1_, command2_, command4_}, true);
}

void MusicPanel::editOk() {
    const QString action = combo1_->currentText();
    auto ask = [this](const QString& text, BoxIcon icon) {
        return ctx_.dialogs->message(this, {kHintTitle, text, icon, BoxButtons::OkCancel, false}) ==
               BoxAnswer::Ok;
    };
    // 删除 and 物理删除 need a selected row and do nothing without one; 全部移除 does not.
    const bool chosen = playlist_->selected() >= 0;
    if (action == kDelete && chosen) {
        if (ask(kAskDelete, BoxIcon::None)) {
            playlist_->removeSelected();
        }
    } else if (action == kDeleteFile && chosen) {
        const QString path = playlist_->selectedText();
        // Two confirmations before the file on disk is removed; its entry stays in the list.
        if (ask(QStringLiteral("是否删除") + path + QStringLiteral("文件"), BoxIcon::Information) &&
            ask(kConfirmDelete, BoxIcon::Information)) {
            QFile file(path);
            if (!file.remove()) {
                ctx_.dialogs->hint(this,
                                   QStringLiteral("文件 %1 未能删除：%2")
                                       .arg(QDir::toNativeSeparators(path), file.errorString()),
                                   BoxIcon::Critical);
            }
        }
    } else if (action == kRemoveAll) {
        if (ask(kAskRemoveAll, BoxIcon::None)) {
            playlist_->clear();
        }
    }
    // The actions are hidden in every case, including an edited text that matches none of the
    // three.
    showGroup({combo1_, command2_, command4_}, false);
}

void MusicPanel::editCancel() {
    showGroup({command2_, combo1_, command4_}, false);
}

void MusicPanel::syncListSelection() {
    // Cleared first, so a selection change during this step queues another sync.
    listSyncQueued_ = false;
    const int row = playlist_->selected();
    if (row < 0) {
        list1_->selectionModel()->clear();
        return;
    }
    const QModelIndex index = playlist_->index(row);
    // The view is only touched when it disagrees, so a matching selection emits no further
    // currentChanged.
    if (list1_->currentIndex() != index || !list1_->selectionModel()->isSelected(index)) {
        list1_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
}

// --- spectrum and window -------------------------------------------------------

void MusicPanel::spectrumEffect() {
    for (Label* bar : bars_) {
        bar->show();
    }
    label10_->hide();
}

void MusicPanel::noEffect() {
    for (Label* bar : bars_) {
        bar->hide();
    }
    label10_->show();
}

void MusicPanel::popUpEffects(const QPoint& globalPos) {
    effectMenu_->popup(globalPos);
}

bool MusicPanel::eventFilter(QObject* watched, QEvent* event) {
    // A right press on the list's viewport is consumed, so Qt's own handling of the press cannot
    // change the selection.
    if (watched == list1_->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // A right press shows the edit actions and leaves the selection alone.
        showEditActions();
        return true;
    }
    // Compared as objects: the watched object may be any widget (the list's
    // viewport), and casting it to a bar first would be undefined.
    int bar = -1;
    for (qsizetype i = 0; i < bars_.size(); ++i) {
        if (bars_[i] == watched) {
            bar = int(i);
            break;
        }
    }
    // Label10 and the fifth bar (index 4) open the menu on a drag with the right button held; the
    // other bars open it on a right press.
    const bool movesPopUp = watched == label10_ || bar == 4;  // Label5 and Label10
    if (bar >= 0 && !movesPopUp && event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton) {
            popUpEffects(e->globalPosition().toPoint());
            return true;
        }
    }
    if (movesPopUp && event->type() == QEvent::MouseMove) {
        auto* e = static_cast<QMouseEvent*>(event);
        // Only the right button alone counts: buttons() must equal RightButton exactly.
        if (e->buttons() == Qt::RightButton) {
            popUpEffects(e->globalPosition().toPoint());
            return true;
        }
    }
    // Every other event goes on to Panel's own filter.
    return Panel::eventFilter(watched, event);
}

void MusicPanel::hideWindow() {
    // Only the title and menu bars stay.
    client_->hide();
    // The width stays; the height shrinks to the menu bar's own height.
    setFixedSize(width(), menuBar_->sizeHint().height());
}

void MusicPanel::restoreWindow() {
    client_->show();
    // Both sizes are set again, since hideWindow fixed the height to the menu bar alone.
    setFixedSize(twipsToPx(kClientWidth), menuBar_->sizeHint().height() + twipsToPx(kClientHeight));
}

void MusicPanel::volumeClicked() {
    // A launcher set by tests takes the place of startVolumeControl.
    const bool started = volumeLauncher_ ? volumeLauncher_() : startVolumeControl();
    if (started) {
        return;
    }
    // No mixer on this desktop: the player's own output volume, shown and
    // hidden by the same label.
    volumeSlider_->setValue(player_->volume());
    volumeSlider_->setVisible(!volumeSlider_->isVisible());
}

}  // namespace worvel
