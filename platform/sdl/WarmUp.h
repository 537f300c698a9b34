#pragma once

namespace platform {

// Gets ready for play in real time, so that no frame has to wait for what can be done before the first one. The host
// must have its renderer.
void warmUp();

// For the end of every frame that is drawn: gets on with what later frames will need, and now and then gives back spare
// memory.
void useSpareTime();

}  // namespace platform
