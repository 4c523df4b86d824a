// The messages a part build gives once however many passes meet their
// cause: a recorded command that no step of the build applies (the blude
// interfaces of a part that is no blude part), the warnings of a region's
// relaxation.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The message, once per build.
void partnotbuilt(const char* text);
// True the first time key is met in this build: for the messages a build
// gives once, however many passes meet their cause.
[[nodiscard]] bool firstinbuild(const std::string& key);
// Forgets which messages were given, at the start of a build.
void stepsreset();

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void notbuiltreset();

}  // namespace hx
