#pragma once
// The desktop's own volume control: the music player's 音量 and the system
// tools both open it rather than drawing a mixer of their own.

namespace worvel {

// Starts the first volume control found on PATH (pavucontrol,
// gnome-control-center sound, pavucontrol-qt) without waiting for it;
// false when there is none or it cannot be started.
bool startVolumeControl();

}  // namespace worvel
