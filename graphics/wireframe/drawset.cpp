// The settings of the draw pictures: see drawset.h.
#include "graphics/wireframe/drawset.h"

#include "graphics/wireframe/featview.h"

namespace hx {

// Writers of the one shared settings record that the pictures read, and of the feature view beside
// it. The display list lives in two vectors, and an entry's words can only be found by adding up
// the word counts of the kinds before it. The count table here therefore has to agree with what
// the append puts in and with what the walk in the header steps over.
hxint displistwordsof(hxint kind) {
  switch (kind) {
    case -2: case -1: case 1: case 2: case 5: case 6: case 7: case 12: case 15: case 16: case 17:
    case 21: case 27: case 38: case 41: case 42: case 43: case 44: case 45: case 52: case 58:
    case 67: case 69: case 70: case 76: case 78: case 79: case 80: case 81: case 82: case 83:
    case 84: case 85: case 86: case 87: case 91: case 92: case 93: case 96:
      return 1;
    case 3: case 33: case 50: case 60: case 61: case 72: case 73: case 74: case 75:
      return 2;
    case 19: case 68:
      return 4;
    default:
      return 0;
  }
}

bool displistadd(hxint kind, const std::int64_t* words) {
  Drawset& d = graphics::drawset;
  const hxint n = displistwordsof(kind);
  // Both limits are tested before either vector grows, so a refused entry leaves the list as it
  // was. With 3999 words held, a kind of 1 word still fits and a kind of 4 is refused.
  if (static_cast<hxint>(d.kinds.size()) >= displistkinds ||
      static_cast<hxint>(d.words.size()) + n > displistwords)
    return false;
  d.kinds.push_back(kind);
  // Null words still push n zeros, which keeps later entries at their right offsets.
  for (hxint k = 0; k < n; ++k) d.words.push_back(words != nullptr ? words[k] : 0);
  return true;
}

void displistsetword(hxint k, std::int64_t v) {
  std::vector<std::int64_t>& w = graphics::drawset.words;
  if (k >= 0 && k < static_cast<hxint>(w.size())) w[static_cast<std::size_t>(k)] = v;
}

void displistclear() {
  graphics::drawset.kinds.clear();
  graphics::drawset.words.clear();
}

void settokenscale(double s) { graphics::drawset.tokenscale = s; }
void setconeangle(double a) { graphics::drawset.coneangle = a; }
void setinteriors(hxint sdintoff, hxint bbintoff) {
  graphics::drawset.sdintoff = sdintoff;
  graphics::drawset.bbintoff = bbintoff;
}
void setparticles(hxint sph, hxint dem) {
  graphics::drawset.sph = sph;
  graphics::drawset.dem = dem;
}
void setparticlespresent(hxint sph, hxint dem) {
  graphics::drawset.sphpresent = sph;
  graphics::drawset.dempresent = dem;
}
void setelemclass(int k, hxint on) {
  if (k >= 0 && k < 6) graphics::drawset.classes[k] = on;
}
void setexplode(double f) { graphics::drawset.explode = f; }
void setmatcolour(hxint m, const double rgb[3]) {
  if (m < 1) return;
  std::vector<double>& c = graphics::drawset.matcolours;
  // Material 2 needs 6 values and fills 3 to 5; materials skipped by the growth stay at -1.
  const auto need = static_cast<std::size_t>(3 * m);
  if (c.size() < need) c.resize(need, -1.0);
  for (std::size_t k = 0; k < 3; ++k) c[need - 3 + k] = rgb[k];
}

void setdrawpolys(hxint e1, hxint e2, hxint e3, hxint f1, hxint f2, hxint f3) {
  Drawset& d = graphics::drawset;
  d.e1 = e1;
  d.e2 = e2;
  d.e3 = e3;
  d.f1 = f1;
  d.f2 = f2;
  d.f3 = f3;
}

void setfeatview(const Featview& f) { graphics::featview = f; }

void setfeatjoint(hxint n, const std::array<hxint, 20>& rec) {
  if (n < 1 || n > 300) return;
  auto& j = graphics::featview.joints;
  // The list only grows here, so a lower joint number set later keeps the higher ones.
  if (static_cast<hxint>(j.size()) < n) j.resize(static_cast<std::size_t>(n));
  j[static_cast<std::size_t>(n - 1)] = rec;
}

void setidxlabels(hxint a, hxint b, hxint c) {
  graphics::drawset.idxlabels[0] = a;
  graphics::drawset.idxlabels[1] = b;
  graphics::drawset.idxlabels[2] = c;
}

void drawsetreset() { graphics::drawset = Drawset{}; }

}  // namespace hx
