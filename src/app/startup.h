#pragma once
// What every start of the program's windows needs, shared by the program and
// the screenshot tool: platform choice, fonts, Chinese dialogs, and the hub
// with its panel factories.

#include <functional>

class QApplication;

namespace worvel {

struct AppContext;
class HubWindow;

// Before QApplication exists: panels sit at absolute screen places, which
// only X11 allows, so Wayland sessions go through XWayland unless the user
// chose a platform.
void choosePlatform();

// After QApplication exists.
void setUpApplication(QApplication& app);

// The hub with every panel registered.
HubWindow* createHub(AppContext& ctx);

}  // namespace worvel
