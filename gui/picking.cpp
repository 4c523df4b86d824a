// Picking and selection, first form: see picking.h.
#include "gui/picking.h"

#include <string>
#include <vector>

#include "gui/picwins.h"
#include "gui/winslots.h"
#include "gui/xdisplay.h"

namespace hx {

namespace {

// Both limits hold for each window separately; maxchars counts the characters of all its labels
// together.
constexpr hxint maxlabels = 1023, maxchars = 4094;

struct Picklabel {
  double x = 0.0, y = 0.0;
  std::string text;
  hxint anchor = 0, kind = 0;
};
struct Registry {
  std::vector<Picklabel> labels;
  hxint chars = 0;
};
// Indexed directly by window number, 1 to 33, which is why there are 34 entries; entry 0 is not
// used.
Registry registries[34];

// The registry of the current window, or null without an open display, a slot for the window or a
// number in range. Callers must test it.
Registry* current() {
  const hxint n = wincurrent();
  if (!xdisplayopen() || winslotof(n) < 1 || n < 1 || n > 33) return nullptr;
  return &registries[n];
}

}  // namespace

bool clickpoint(std::string_view, double&, double&) { return false; }

void picklabelnew() {
  if (Registry* r = current()) *r = Registry{};
}

hxint picklabeladd(double x, double y, std::string_view text, hxint anchor, hxint kind) {
  Registry* r = current();
  const std::size_t blank = text.find(' ');
  // Only the text before the first blank is kept: "N12 top" is stored as "N12", and a text that
  // starts with a blank is refused as empty.
  const std::string_view t = text.substr(0, blank);
  if (r == nullptr || t.empty()) return 1;
  // Both limits are tested before anything is stored, so a refused label leaves the registry
  // unchanged.
  if (static_cast<hxint>(r->labels.size()) >= maxlabels || r->chars + static_cast<hxint>(t.size()) > maxchars)
    return 1;
  r->labels.push_back({x, y, std::string(t), anchor, kind});
  r->chars += static_cast<hxint>(t.size());
  return 0;
}

hxint picklabelcount() {
  const Registry* r = current();
  return r != nullptr ? static_cast<hxint>(r->labels.size()) : 0;
}

void drawoutlines(double, double, double, double) {}

void pickingreset() {
  for (Registry& r : registries) r = Registry{};
}

}  // namespace hx
