// The fluid boundary conditions of the NEK5000 deck: see nek5bc.h.
#include "output/nekton/nek5bc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/nekton/nekton.h"
#include "output/pointgrid.h"
#include "input/warnlimit.h"

namespace hx {

namespace {

// The corners (positions from 1 in the brick record) of NEKTON faces 1-6.
constexpr int nek5corners[6][4] = {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {1, 5, 8, 4}, {1, 4, 3, 2}, {5, 6, 7, 8}};
// The NEKTON face of each face of the face records (1 the corners 1-2-3-4,
// 2 1-5-6-2, 3 2-6-7-3, 4 3-7-8-4, 5 1-4-8-5, 6 5-8-7-6).
constexpr int nekofrecord[7] = {0, 5, 1, 2, 3, 4, 6};

// The codes of a face: 0 E, 1 W, 2 V, 3 O, 4 P.
constexpr char letters[] = "E  W  V  O  P  ";

// A face of an element by its four merged corners in ascending order.
struct Face {
  std::array<hxint, 4> key;
  hxint slot;  // 6 * (e - 1) + f - 1
  bool operator<(const Face& o) const { return key != o.key ? key < o.key : slot < o.slot; }
};

}  // namespace

Nek5pairs nek5pairs(const Mergedmesh& mesh, const Nek5elems& elems) {
  Nek5pairs out;
  // A face of a record: its deck element and NEKTON face, false (and
  // noted) for one on no element.
  auto face = [&](const hxint rec[10], hxint& e, hxint& f) {
    e = elems.of(rec[Ncw::node]);
    f = rec[1] >= 1 && rec[1] <= 6 ? nekofrecord[rec[1]] : 0;
    if (e > 0 && f > 0) return true;
    out.lost.push_back({rec[Ncw::node], rec[1]});
    return false;
  };
  struct Source {
    std::vector<std::array<hxint, 2>> faces;
    std::vector<std::array<double, 3>> at;
  };
  std::unordered_map<hxint, Source> sources;  // by interface
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    hxint e = 0, f = 0;
    if (rec[Ncw::kind] != nckind::periodsource || !face(rec, e, f)) continue;
    Source& s = sources[rec[5]];
    s.faces.push_back({e, f});
    s.at.push_back({std::bit_cast<double>(rec[2]), std::bit_cast<double>(rec[3]), std::bit_cast<double>(rec[4])});
  }
  struct Side {
    std::vector<std::array<hxint, 2>> faces;
    Pointgrid grid;
  };
  std::unordered_map<hxint, Side> grids;
  for (auto& [iface, s] : sources) grids.emplace(iface, Side{std::move(s.faces), Pointgrid(std::move(s.at))});
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    hxint e = 0, f = 0;
    if (rec[Ncw::kind] != nckind::periodtarget || !face(rec, e, f)) continue;
    const auto it = grids.find(rec[5]);
    const double x[3] = {std::bit_cast<double>(rec[2]), std::bit_cast<double>(rec[3]), std::bit_cast<double>(rec[4])};
    const std::int64_t k = it == grids.end() ? -1 : it->second.grid.nearest(x, [](std::size_t) { return true; });
    if (k < 0) {
      out.unmatched.push_back({rec[Ncw::node], rec[1]});
      continue;
    }
    const auto& src = it->second.faces[static_cast<std::size_t>(k)];
    out.pairs.push_back({e, f, src[0], src[1]});
  }
  return out;
}

void nek5fluidbc(const Mergedmesh& mesh, Deck& deck, const Nek5elems& elems) {
  const hxint nel = elems.count;
  // The code of each face of each element, E to begin with.
  std::vector<std::uint8_t> code(static_cast<std::size_t>(6 * nel), 0);
  {
    // A face that no second element has on the same four nodes is a wall.
    std::vector<Face> faces;
    faces.reserve(static_cast<std::size_t>(6 * nel));
    for (hxint r = 1; r <= mesh.counts.brick20recs; ++r) {
      hxint rec[29];
      mesh.brick20(r, rec);
      const hxint e = elems.of(r);
      if (e <= 0) continue;
      for (int f = 0; f < 6; ++f) {
        Face& q = faces.emplace_back();
        for (int c = 0; c < 4; ++c) q.key[static_cast<std::size_t>(c)] = mesh.nodes.merged(rec[nek5corners[f][c] - 1]);
        std::sort(q.key.begin(), q.key.end());
        q.slot = 6 * (e - 1) + f;
      }
    }
    std::sort(faces.begin(), faces.end());
    for (std::size_t k = 0; k < faces.size();) {
      std::size_t j = k + 1;
      while (j < faces.size() && faces[j].key == faces[k].key) ++j;
      if (j - k == 1) code[static_cast<std::size_t>(faces[k].slot)] = 1;
      k = j;
    }
  }
  // The faces of "il" (V) and "ol" (O), on the brick of their record.
  Warnlimit lost;
  for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
    hxint rec[26];
    mesh.face8(r, rec);
    const hxint kind = rec[Fc8w::kind];
    if (kind != -20 && kind != -19) continue;
    const hxint e = elems.of(rec[Fc8w::brick]), face = rec[Fc8w::brick + 1];
    if (e <= 0 || face < 1 || face > 6) {
      if (lost.take())
        lost.say(" warning - a face condition lies on no element of the deck: brick " + msgi(rec[Fc8w::brick], 8) +
                   " face " + msgi(face, 3));
      continue;
    }
    code[static_cast<std::size_t>(6 * (e - 1) + nekofrecord[face] - 1)] = kind == -20 ? 2 : 3;
  }
  lost.close(" warning - there were " + msgi(lost.count(), 8) + " face conditions on no element");
  // The periodic pairs: the source face first, then the target, each
  // naming the other (a face keeps the partner set last).
  std::unordered_map<hxint, std::array<hxint, 2>> partner;  // by face slot
  {
    const Nek5pairs found = nek5pairs(mesh, elems);
    Warnlimit stray;
    for (const auto& [b, f] : found.lost)
      if (stray.take())
        stray.say(" warning - a periodic face lies on no element of the deck: brick " + msgi(b, 8) + " face " + msgi(f, 3));
    for (const auto& [b, f] : found.unmatched)
      if (stray.take())
        stray.say(" warning - a periodic face has no face of its interface to pair with: brick " + msgi(b, 8) +
                   " face " + msgi(f, 3));
    stray.close(" warning - there were " + msgi(stray.count(), 8) + " periodic faces not paired");
    for (const Nek5pair& p : found.pairs) {
      const hxint src = 6 * (p.partner - 1) + p.partnerface - 1, dst = 6 * (p.elem - 1) + p.face - 1;
      code[static_cast<std::size_t>(src)] = 4;
      partner[src] = {p.elem, p.face};
      code[static_cast<std::size_t>(dst)] = 4;
      partner[dst] = {p.partner, p.partnerface};
    }
  }
  nekput(deck, " ***** FLUID BOUNDARY CONDITIONS *****");
  const std::string zero = nel < 1000000 ? fmtg(0.0, 14, 6, true) : fmtg(0.0, 18, 11, true);
  for (hxint e = 1; e <= nel; ++e) {
    char* p = deck.room(6 * 128);
    for (int f = 1; f <= 6; ++f) {
      const std::uint8_t c = code[static_cast<std::size_t>(6 * (e - 1) + f - 1)];
      *p++ = ' ';
      for (int q = 0; q < 3; ++q) *p++ = letters[3 * c + q];
      if (nel < 1000) {
        p = putiw(p, e, 3);
        p = putiw(p, f, 3);
      } else if (nel < 100000) {
        p = putiw(p, e, 5);
        p = putiw(p, f, 1);
      } else {
        p = putiw(p, e, nel < 1000000 ? 6 : 12);
      }
      int a = 0;
      if (c == 4) {
        const auto& [pe, pf] = partner.at(6 * (e - 1) + f - 1);
        for (const hxint v : {pe, pf}) {
          const std::string t = fmtg(static_cast<double>(v), nel < 1000000 ? 14 : 18, nel < 1000000 ? 6 : 11, true);
          for (const char ch : t) *p++ = ch;
          ++a;
        }
      }
      for (; a < 5; ++a)
        for (const char ch : zero) *p++ = ch;
      *p++ = '\n';
    }
    deck.done(p);
  }
}

}  // namespace hx
