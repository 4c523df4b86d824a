// The nodal load cards of the NASTRAN deck: see nasloads.h.
#include "output/nastran/nasloads.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "output/cardtext.h"
#include "output/nastran/nasdeck.h"
#include "output/writers.h"

namespace hx {

namespace {

constexpr hxint forcekind = 0, momentkind = 25;

double real(const hxint* rec, int k) { return std::bit_cast<double>(rec[k]); }

// "NAME    ", SID, G, the system 0, then four realfmt8 fields.
void loadcard(const char* name, hxint sid, hxint g, const double v[4]) {
  char line[64];
  std::memcpy(line, name, 8);
  char* p = nasint(line + 8, sid, 8);
  p = nasint(p, g, 8);
  p = nasint(p, 0, 8);
  for (int k = 0; k < 4; ++k, p += 8) realfmt8(p, v[k]);
  deckput(std::string_view(line, static_cast<std::size_t>(p - line)));
}

template <class F>
void eachload(const Nasdeck& d, hxint kind, F&& f) {
  const Mergedmesh& mesh = deckmesh();
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs && deckstate.failed == 0; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != kind) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m < 1 || m > d.nout) continue;
    f(rec[1], idoffsets.nodes + m, real(rec, 2), real(rec, 3), real(rec, 4), real(rec, 5));
  }
}

}  // namespace

void nasforce(const Nasdeck& d) {
  eachload(d, forcekind, [](hxint sid, hxint g, double x, double y, double z, double scale) {
    const double len2 = x * x + y * y + z * z;
    if (!(len2 > 0.0)) return;
    const double len = std::sqrt(len2);
    const double v[4] = {len * scale, x / len, y / len, z / len};
    loadcard("FORCE   ", sid, g, v);
  });
}

void nasmoment(const Nasdeck& d) {
  eachload(d, momentkind, [](hxint sid, hxint g, double x, double y, double z, double scale) {
    const double v[4] = {1.0, scale * x, scale * y, scale * z};
    if (v[1] == 0.0 && v[2] == 0.0 && v[3] == 0.0) return;
    loadcard("MOMENT  ", sid, g, v);
  });
}

}  // namespace hx
