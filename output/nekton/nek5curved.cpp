// The curved sides of the NEK5000 deck: see nek5curved.h.
#include "output/nekton/nek5curved.h"

#include <bit>
#include <cmath>
#include <string>
#include <unordered_map>

#include "core/gensettings.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "geometry/curves/crvquery.h"
#include "output/nekton/nekton.h"

namespace hx {

namespace {

// The twelve edges of a 20-node brick: its two ends and its mid-side node
// (positions from 1 in the record).
constexpr int edges[12][3] = {{1, 2, 9},  {2, 3, 10}, {3, 4, 11}, {4, 1, 12}, {5, 6, 13}, {6, 7, 14},
                              {7, 8, 15}, {8, 5, 16}, {1, 5, 17}, {2, 6, 18}, {3, 7, 19}, {4, 8, 20}};

// A declared edge: its curve type and, for type 2, its four values.
struct Declared {
  hxint type = 0;
  double v[4] = {};
};

std::uint64_t edgekey(hxint a, hxint b) {
  const hxint hi = a > b ? a : b, lo = a > b ? b : a;
  return static_cast<std::uint64_t>(hi) << 32 ^ static_cast<std::uint64_t>(lo);
}

}  // namespace

void nek5curved(const Mergedmesh& mesh, Deck& deck, const Nek5elems& elems) {
  const Mergednodes& nd = mesh.nodes;
  // The declarations by the edge's two merged numbers: a second one of an
  // edge changes its type only.
  std::unordered_map<std::uint64_t, Declared> declared;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10];
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != 71) continue;
    const auto [it, fresh] = declared.try_emplace(edgekey(nd.merged(rec[0]), nd.merged(rec[1])));
    it->second.type = rec[2];
    if (fresh && rec[2] == 2) {
      it->second.v[0] = std::bit_cast<double>(rec[7]);
      for (int k = 0; k < 3; ++k) it->second.v[1 + k] = std::bit_cast<double>(rec[3 + k]);
    }
  }
  const double tol2 = gensettings().nektol2;
  const hxint nel = elems.count;
  // The lines are made once and counted before they are written.
  std::string lines;
  hxint count = 0;
  auto line = [&](int edge, hxint e, const double v[5], char code) {
    char buf[128];
    char* p = buf;
    if (nel < 1000) {
      p = putiw(p, edge, 3);
      p = putiw(p, e, 3);
    } else {
      p = putiw(p, edge, 2);
      p = putiw(p, e, nel < 1000000 ? 6 : 12);
    }
    for (int a = 0; a < 5; ++a) p = nekg(p, v[a]);
    *p++ = ' ';
    *p++ = code;
    *p++ = '\n';
    lines.append(buf, static_cast<std::size_t>(p - buf));
    ++count;
  };
  hxint e = 0;
  for (hxint r = 1; r <= mesh.counts.brick20recs; ++r) {
    hxint rec[29];
    mesh.brick20(r, rec);
    if (!nek5brick(rec)) continue;
    ++e;
    for (int k = 0; k < 12; ++k) {
      const hxint ia = rec[edges[k][0] - 1], ib = rec[edges[k][1] - 1], im = rec[edges[k][2] - 1];
      // The coordinates of the record's own nodes.
      const Vec3 a{nd.x(ia), nd.y(ia), nd.z(ia)}, b{nd.x(ib), nd.y(ib), nd.z(ib)}, m{nd.x(im), nd.y(im), nd.z(im)};
      const auto it = declared.find(edgekey(nd.merged(ia), nd.merged(ib)));
      const hxint type = it != declared.end() ? it->second.type : 0;
      if (type == 1) {
        // A circle through the three nodes; three nodes on a line have
        // none, and the edge stays straight.
        const Vec3 p[3] = {a, m, b};
        Arc3 arc;
        if (arc3pt(p, arc) != 0) continue;
        const Vec3 d = a - arc.centre;
        const double v[5] = {std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 0.0, 0.0, 0.0, 0.0};
        line(k + 1, e, v, 'c');
        continue;
      }
      if (type == 2) {
        const double* s = it->second.v;
        const double v[5] = {s[0], s[1], s[2], s[3], 0.0};
        line(k + 1, e, v, 's');
        continue;
      }
      const Vec3 ab = b - a, d = m - a;
      const double len = std::sqrt(ab.x * ab.x + ab.y * ab.y + ab.z * ab.z);
      if (len == 0.0) continue;
      const Vec3 t{ab.x / len, ab.y / len, ab.z / len};
      const double along = d.x * t.x + d.y * t.y + d.z * t.z;
      const Vec3 off{d.x - along * t.x, d.y - along * t.y, d.z - along * t.z};
      if (off.x * off.x + off.y * off.y + off.z * off.z < tol2) continue;
      const double v[5] = {m.x, m.y, m.z, 0.0, 0.0};
      line(k + 1, e, v, 'm');
    }
  }
  nekput(deck, " ***** CURVED SIDE DATA *****");
  nekcount(deck, count, 10, " Curved sides follow IEDGE,IEL,CURVE(I),I=1,5, CCURVE");
  deck.text(lines);
}

}  // namespace hx
