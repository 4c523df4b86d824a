// The services of the interface (gui/) that the lower layers call: the event
// queue, the interface main loop that hands the command reader its lines,
// the window output, the cursors, the control-panel lock, and the steps of
// the end of the run. The interface registers them at start-up (gui/hooks),
// and the start of a run checks that every one is registered.
#pragma once

#include <string_view>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

struct Uihooks {
  // Queues an event code for the interface main loop.
  void (*postevent)(hxint code) = nullptr;
  // Waits for a command line: shows the prompt and returns the line
  // (linelen columns, the rest blank), its length and done non-zero; kind 1
  // for the command prompts, -1 for any other.
  void (*mainloop)(hxint& done, char* line, hxint& length, hxint kind,
                   std::string_view prompt) = nullptr;
  // 1 flushes the window output now, 0 defers it, -1 flushes a deferred one.
  void (*winflush)(hxint mode) = nullptr;
  // Redraws the computational window; draws its frame.
  void (*compwinredraw)(hxint mode1, hxint mode2) = nullptr;
  void (*compwinframe)() = nullptr;
  // The busy cursor in every open window, and back to the default one.
  void (*busycursor)() = nullptr;
  void (*normcursor)() = nullptr;
  // -1 locks the control panel's button (a command file is interrupted), 0
  // releases it.
  void (*panellock)(hxint flag) = nullptr;
  // The end of the run with the interface on: the stow files tidied, the
  // display closed.
  void (*stowclean)() = nullptr;
  void (*displayclose)() = nullptr;
  // The default picture word of the part and merge phases, for the control
  // panel's picture buttons.
  void (*setpicmode)(std::string_view word) = nullptr;
};

extern const Uihooks& uihooks;
void setuihooks(const Uihooks& hooks);
// The names of the interface's services still unregistered.
void uihooksmissing(Hooknames& missing);

}  // namespace hx
