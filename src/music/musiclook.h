#pragma once
// The music player's texts, sizes, colours and control makers, shared by the
// code that builds its window (musicpanelbuild.cpp) and the handlers that
// run it (musicpanel.cpp).

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>

#include "colors.h"
#include "controls.h"
#include "fonts.h"
#include "musicpanel.h"
#include "twips.h"

namespace worvel::musiclook {

inline const QString kPlaylistFile = QStringLiteral("jilu.bat");
inline const QString kDelete = QStringLiteral("删除");
inline const QString kRemoveAll = QStringLiteral("全部移除");
inline const QString kDeleteFile = QStringLiteral("物理删除");
inline const QString kNowPlaying = QStringLiteral("正在播放：");
inline const QString kPaused = QStringLiteral("已暂停");
inline const QString kStopped = QStringLiteral("已停止");
inline const QString kWrongType = QStringLiteral("文件类型错误");
inline const QString kAskDelete = QStringLiteral("是否从列表中删除Y/N");
inline const QString kAskRemoveAll = QStringLiteral("是否从列表中全部移除Y/N");
inline const QString kConfirmDelete = QStringLiteral("确定删除Y/N");
// The add-file dialog lists the playable files first; the endings are
// those the list accepts (no dot needed before "rm").
inline const QString kAddFilter =
    QStringLiteral("音乐文件 (*mp3 *wma *rm *Wma *Mp3);;所有文件 (*)");
inline const QString kSeekTip = QStringLiteral("定位以秒为单位，若超过歌曲的长度，则跳至下一曲");
// Three lines of ten spaces, the caption, a line of eighteen spaces and an
// empty last line, separated by CR alone.
inline const QString kNoEffectText =
    QStringLiteral("          \r          \r          \r    无效果  \r                  \r");

inline constexpr double kLineLeft = 200;
inline constexpr double kLineTop = 120;
inline constexpr double kBarsTop = 360;
inline constexpr double kBarHeight = 1500;
inline constexpr double kBarWidth = 100;
inline constexpr double kBarStep = 120;
inline constexpr double kBaseHeights[MusicPanel::kBars] = {600, 670, 650, 630, 610,
                                                           680, 680, 680, 680};
// The position shows seconds: a few refreshes a second keep it exact
// without waking the program a thousand times a second.
inline constexpr int kPositionRefreshMs = 200;

inline const QColor kBlue = designColor(0x00FF0000);
inline const QColor kLightBlue = designColor(0x00FF8080);
inline const QColor kBarColor = designColor(0x00400000);
// Captions of the grey buttons: both greys are light faces, so a dark
// caption reads on them (the hub's buttons use the same).
inline const QColor kCaptionColor(16, 24, 48);

// The player's own volume slider, right of 音量 on the same row.
inline constexpr double kVolumeSliderLeft = 5160;
inline constexpr double kVolumeSliderWidth = 2415;

inline QColor listBack() {
    return designColor(0x8000000A);
}

inline QFont hei(double pt) {
    return designFont(QStringLiteral("黑体"), pt, true);
}

struct NavButton {
    const char* name;
    const char* caption;
    double left, width;
    const char* picture;
};
inline const NavButton kNavButtons[] = {
    {"Command7", "英汉查询", 0, 1215, "enzh"},        {"Command5", "汉英查询", 1320, 1095, "zhen"},
    {"Command8", "网络资源", 2520, 1215, "web"},      {"Command9", "电子书库", 3840, 1215, "ebook"},
    {"Command10", "运行/系统", 5160, 1215, "system"},
};

inline QPushButton* makePush(QWidget* parent, const QString& name, const QString& caption,
                             double left, double top, double width, double height) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    setTwipsGeometry(b, left, top, width, height);
    return b;
}

inline Label* makeBlueLabel(QWidget* parent, const QString& name, double left, double top,
                            const QString& caption = QString()) {
    Label* l = makeLabel(parent, name, left, top, hei(12), kBlue);
    setCaption(l, caption);
    return l;
}

}  // namespace worvel::musiclook
