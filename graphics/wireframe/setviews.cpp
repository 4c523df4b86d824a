// The named sets and element shapes as the pictures read them: see
// setviews.h.
#include "graphics/wireframe/setviews.h"

namespace hx {

namespace {
Setviews views;
Brickfacehook facehook = nullptr;
}  // namespace

void setsetviews(const Setviews& v) { views = v; }
const Setviews& setviews() { return views; }

void setbrickfacehook(Brickfacehook h) { facehook = h; }

hxint brickface(hxint kind, hxint element, hxint facecode, const hxint corners[4]) {
  return facehook != nullptr ? facehook(kind, element, facecode, corners) : facecode;
}

void setviewsmissing(Hooknames& m) {
  hookneed(m, "setviews.nsetmembers", views.nsetmembers);
  hookneed(m, "setviews.fsetmembers", views.fsetmembers);
  hookneed(m, "brickfacehook", facehook);
}

}  // namespace hx
