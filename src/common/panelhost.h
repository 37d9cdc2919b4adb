#pragma once
// What a panel may ask of the hub. Panels never include each other or the
// hub; they reach it only through this interface.

#include <QSize>
#include <QString>

namespace worvel {

class PanelHost {
public:
    virtual ~PanelHost() = default;

    // Press-a-button on the hub button with this caption ("英汉查询",
    // "汉英查询", "网络资源", ...). The switch runs after the caller's handler
    // has returned. Unknown captions do nothing.
    virtual void pressHubButton(const QString& caption) = 0;

    // The outer size in twips of a panel ("Form1", ...), loading it hidden
    // when it is not loaded.
    virtual QSizeF panelOuterTwips(const QString& panelName) = 0;
};

}  // namespace worvel
