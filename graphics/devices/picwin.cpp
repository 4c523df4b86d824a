// The picture windows, first form: see picwin.h.
#include "graphics/devices/picwin.h"

#include "graphics/display/grafpar.h"
#include "graphics/display/redraw.h"


namespace hx {

namespace {

// The one set of window records in the program; callers read it through picwins and change it
// through the setters and resets below.
Picwins state;

}  // namespace

const Picwins& picwins() { return state; }

hxint curpicwin() { return state.current; }

void setcurpicwin(hxint i) {
  if (i >= 0 && i <= picwinmax) state.current = i;
}

void setpicwinopen(hxint i, bool open) {
  // Slot 0 means no window, so it can be current but is not marked open here.
  if (i >= 1 && i <= picwinmax) state.open[i] = open;
}

void setpicwinphase(hxint code) { state.phasecode = code; }

Viewblock viewblocknow() {
  Viewblock b;
  b.view = viewstate;
  b.captionsw = grafpar.captionsw;
  b.grid = grafpar.grid;
  b.triad = grafpar.triad;
  b.backplane = grafpar.backplane;
  b.light = lighting;
  b.mrgpicstate = redrawstate.mrgpicstate;
  b.partpicstate = redrawstate.partpicstate;
  return b;
}

// Copying out and setting back is not a full round trip: with partpicstate 3 in b and 5 live, the
// live value stays 5.
void setviewblock(const Viewblock& b) {
  graphics::viewstate = b.view;
  graphics::grafpar.captionsw = b.captionsw;
  graphics::grafpar.grid = b.grid;
  graphics::grafpar.triad = b.triad;
  graphics::grafpar.backplane = b.backplane;
  graphics::lighting = b.light;
  graphics::redrawstate.mrgpicstate = b.mrgpicstate;
}

void picwinsreset() { state = Picwins{}; }

void picwinreset() {
  state = Picwins{};
}

}  // namespace hx
