// What the pictures use of the window manager: see winsvc.h.
#include "graphics/devices/winsvc.h"

namespace hx {

namespace {
// Every call stays null until setwinservices, so the wrappers below test their pointer and fall
// back.
Winservices services;
}  // namespace

void setpicarea(hxint slot, const Picarea& a) {
  if (slot == 8) graphics::winareas.comp = a;
  else if (slot == 9) graphics::winareas.phys = a;
}

// Must run before setpicarea stores the new area of slot 9, or the previous area is lost.
void physareaturn() { graphics::winareas.physprev = graphics::winareas.phys; }

void setcompframe(const Compframe& f) { graphics::winareas.frame = f; }

void setwinservices(const Winservices& w) { services = w; }

void textmetrics(hxint kind) {
  if (services.textmetrics != nullptr) services.textmetrics(kind);
}

hxint piclabeladd(double x, double y, std::string_view text, hxint anchor, hxint kind) {
  // Without the service the answer is 1, not stored.
  return services.picklabeladd != nullptr ? services.picklabeladd(x, y, text, anchor, kind) : 1;
}

// Unregistered, texts count as not suppressed.
bool textswitch(hxint v) { return services.textswitch != nullptr && services.textswitch(v); }

void winservicesmissing(Hooknames& m) {
  hookneed(m, "winservices.textmetrics", services.textmetrics);
  hookneed(m, "winservices.textswitch", services.textswitch);
  hookneed(m, "winservices.picklabeladd", services.picklabeladd);
}

// Clears the areas and the frame but leaves the registered services, which are set once at
// start-up.
void winsvcreset() { graphics::winareas = Winareas{}; }

}  // namespace hx
