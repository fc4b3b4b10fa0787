// Sound through SDL2_mixer.
#pragma once

namespace kivo {

// Makes the application's audio sources heard from now on. Without a sound device it returns false, and the game
// stays silent.
bool ConnectSoundDevice();

}  // namespace kivo
