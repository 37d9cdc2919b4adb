#pragma once
// Work that may take longer than a frame, done on a worker while the
// window goes on painting. The caller waits for it as it would for a plain
// call: clicks and keys are held back until the work is done, so nothing
// else happens meanwhile, and the results arrive whole.

#include <QPointer>
#include <QWidget>
#include <functional>

namespace worvel {

// Runs work on a worker thread. Work that ends within a frame is simply
// waited for; while longer work runs, events other than user input are
// handled and tick is called every frame on this thread. False when owner
// was deleted meanwhile (the window manager closed it): the caller must
// then touch nothing of it.
bool runWithoutFreezing(QWidget* owner, const std::function<void()>& work,
                        const std::function<void()>& tick = {});

}  // namespace worvel
