// IGES geometry and polygon surfaces, first form: see igesfirst.h.
#include "geometry/iges/igesfirst.h"

#include "geometry/iges/igestables.h"
#include "input/message.h"

namespace hx {

hxint igesbver() { return igescache.version; }

const Igesnurbs* igesnurbsof(hxint n) {
  const auto& t = geometry::igestabs.nurbs;
  return n >= 1 && n <= static_cast<hxint>(t.size()) ? &t[static_cast<std::size_t>(n - 1)] : nullptr;
}

const Igessurf* igessurfof(hxint n) {
  const auto& t = geometry::igestabs.other;
  return n >= 1 && n <= static_cast<hxint>(t.size()) ? &t[static_cast<std::size_t>(n - 1)] : nullptr;
}

const Igescurve* igescurveof(hxint n) {
  const auto& t = geometry::igestabs.curves;
  return n >= 1 && n <= static_cast<hxint>(t.size()) ? &t[static_cast<std::size_t>(n - 1)] : nullptr;
}

void igestabsreset() { geometry::igestabs = Igestabs{}; }

void rdviewpoint(const char*, const char*, hxint& status) {
  putmsgtext(" error - the ViewPoint mesh reader is not built yet");
  status = 1;
}

}  // namespace hx
