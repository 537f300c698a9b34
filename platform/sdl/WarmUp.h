#pragma once

namespace platform {

// Gets ready for play in real time, so that no frame has to wait for what can be done before the first one. The host
// must have its renderer.
void warmUp();

// Gives back the memory that loading a screen has left over. It is meant to be called every second or so.
void releaseSpareMemory();

}  // namespace platform
