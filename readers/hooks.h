// What the foreign mesh readers register at start-up: the per-run resets of
// their state (the run-long state of readstate.h, each reader's open file).
#pragma once

namespace hx {

void readershooks();

}  // namespace hx
