// The steps of a part build whose commands are not built yet: a list of
// recorded commands that holds records gets one message per build that its
// commands are not applied, so that nothing recorded is dropped silently.
#pragma once

#include <string>

#include "core/types.h"
#include "part/precwords.h"

namespace hx {

// The end-of-part steps of the recorded-command lists whose steps are not
// built yet: a list that holds records gets one message per build that its
// commands are not applied. While the parsers of those commands are not
// built the lists stay empty. With a word, only the records whose word holds
// the value count (a sub-type).
void stepnotbuilt(Plist list, const char* what, Iword word = {0}, hxint value = 0);
// A part of a step that is not built yet: the message once per build.
void partnotbuilt(const char* text);
// True the first time key is met in this build: for the messages a build
// gives once, however many passes meet their cause.
[[nodiscard]] bool firstinbuild(const std::string& key);
// Forgets which lists were reported, at the start of a build.
void stepsreset();

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void notbuiltreset();

}  // namespace hx
