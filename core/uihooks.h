// The services of the interface (gui/) that the lower layers call: the event
// queue, the interface main loop that hands the command reader its lines,
// the window output, the cursors, the control-panel lock, and the steps of
// the end of the run. The interface registers them at start-up (gui/hooks);
// until it does each is a step that does nothing, except the main loop,
// which the reader cannot do without.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

struct Uihooks {
  // Queues an event code for the interface main loop.
  void (*postevent)(hxint code) = [](hxint) {};
  // Waits for a command line: shows the prompt and returns the line
  // (linelen columns, the rest blank), its length and done non-zero; kind 1
  // for the command prompts, -1 for any other.
  void (*mainloop)(hxint& done, char* line, hxint& length, hxint kind,
                   std::string_view prompt) = nullptr;
  // 1 flushes the window output now, 0 defers it, -1 flushes a deferred one.
  void (*winflush)(hxint mode) = [](hxint) {};
  // Redraws the computational window; draws its frame.
  void (*compwinredraw)(hxint mode1, hxint mode2) = [](hxint, hxint) {};
  void (*compwinframe)() = [] {};
  // The busy cursor in every open window, and back to the default one.
  void (*busycursor)() = [] {};
  void (*normcursor)() = [] {};
  // -1 locks the control panel's button (a command file is interrupted), 0
  // releases it.
  void (*panellock)(hxint flag) = [](hxint) {};
  // The end of the run with the interface on: the stow files tidied, the
  // display closed.
  void (*stowclean)() = [] {};
  void (*displayclose)() = [] {};
};

extern const Uihooks& uihooks;
void setuihooks(const Uihooks& hooks);

}  // namespace hx
