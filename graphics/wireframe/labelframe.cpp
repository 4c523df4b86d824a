// The frame of a label drawer: see labelframe.h.
#include "graphics/wireframe/labelframe.h"

#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/numlabel.h"

namespace hx {

// Sets up the state a label drawer shares, then takes each label along one path: cells claimed in
// the map, label registered, text drawn. piccharsize must run before labelcells, which needs that
// size for w and h. A null map is kept, and take then refuses each label.
Labelframe::Labelframe(bool titleon, const std::string& title) {
  piccharsize(cw, ch);
  pencolor(1);
  labelcells(cw, ch, w, h);
  map = labelmaps();
  if (titleon && !title.empty()) picdrawtext(0.01, 1.0 - 2.0 * ch, title, 0);
}

hxint Labelframe::take(double x, double y, hxint n, bool down) {
  if (map == nullptr) return 1;
  return labelclash(labelcol(x), down ? labelrowdown(y) : labelrowup(y), map, w, h, n);
}

bool Labelframe::place(double x, double y, const std::string& text, hxint kind, bool down, hxint anchor) {
  // A label the registry declines keeps its cells, so later labels still avoid that spot.
  if (take(x, y, static_cast<hxint>(text.size()), down) != 0) return false;
  if (labelregister(x, y, text, kind, anchor)) picdrawtext(x, y, text, anchor);
  return true;
}

bool labelregister(double x, double y, const std::string& text, hxint kind, hxint anchor) {
  return piclabeladd(x, y, text, anchor, kind) == 0;
}

bool labelbox(double x, double y) { return x >= 0.05 && x < 0.95 && y >= 0.05 && y < 0.95; }

}  // namespace hx
