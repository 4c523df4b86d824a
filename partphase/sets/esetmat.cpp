// The material of an element set: see esetmat.h.
#include "partphase/sets/esetmat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/facekey.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The members of one kind of the set, as a map over the element numbers
// 1 .. count.
std::vector<std::uint8_t> selection(hxint set, hxint kind, hxint count) {
  hxint counts[esetkinds] = {};
  esetcount(set, counts);
  std::vector<std::uint8_t> sel(static_cast<std::size_t>(std::max<hxint>(count, 0) + 1), 0);
  const hxint c = counts[kind - 1];
  if (c == 0) return sel;
  std::vector<hxint> list(static_cast<std::size_t>(c));
  hxint got = 0;
  esetmembers(set, kind, list.data(), got, c);
  for (hxint i = 0; i < got; ++i)
    if (const hxint e = list[static_cast<std::size_t>(i)]; e >= 1 && e <= count) sel[static_cast<std::size_t>(e)] = 1;
  return sel;
}

// The shells or beams of one file: the k-th record with a material above 0
// (and, for 8-node faces, kind 0) is element k.
template <int Words, class Get, class Upd>
void recmaterial(const std::vector<std::uint8_t>& sel, hxint count, int matw, int kindw, hxint m, Get get, Upd upd) {
  hxint rec[Words];
  hxint live = 0;
  const auto n = static_cast<hxint>(sel.size()) - 1;
  for (hxint r = 1; r <= count && live < n; ++r) {
    get(rec);
    if (rec[matw] <= 0 || (kindw >= 0 && rec[kindw] != 0)) continue;
    if (sel[static_cast<std::size_t>(++live)] == 0) continue;
    rec[matw] = m;
    upd(r, rec);
  }
}

// A face key: its corners in the order of the face key, or with three
// different corners those three ascending with the last repeated; valid
// false for a face of fewer than three different corners.
struct Facekey {
  std::array<hxint, 4> n{};
  bool valid = false;
};
Facekey facekey(const hxint* rec, int f) {
  const int* c = brickfacecorners[f];
  Facekey k;
  std::array<hxint, 4> s = {rec[c[0] - 1], rec[c[1] - 1], rec[c[2] - 1], rec[c[3] - 1]};
  std::array<hxint, 4> u = s;
  std::sort(u.begin(), u.end());
  const auto distinct = std::unique(u.begin(), u.end()) - u.begin();
  if (distinct < 3) return k;
  k.valid = true;
  if (distinct == 3) {
    k.n = {u[0], u[1], u[2], u[2]};
  } else {
    facekey4(s[0], s[1], s[2], s[3]);
    k.n = s;
  }
  return k;
}

// A face of the selected bricks: the material of the brick that put it in
// (0 once it was met twice or used), its part.
struct Selface {
  hxint mat = 0;
  hxint part = 0;
};

struct Brickfile {
  hxint words, mat, flags;
  Partint first, last, firstface, lastface;
  hxint Meshcounts::*faces;
};
constexpr Brickfile file8{10, Br8w::mat, Br8w::flags, Partint::firstbrick8, Partint::lastbrick8,
                          Partint::firstlinface, Partint::lastlinface, &Meshcounts::nlinface};
constexpr Brickfile file20{29, Br20w::mat, Br20w::flags, Partint::firstbrick20, Partint::lastbrick20,
                           Partint::firstquadface, Partint::lastquadface, &Meshcounts::nquadface};

// The bricks of one file: the selected ones take material m with their
// faces flagged, their unselected neighbours of the same part and the
// selection's old material flag the shared face unless their material is
// m; the file's flagged-face count and the parts' ranges follow.
void brickmaterial(const Brickfile& k, hxint set, hxint kind, hxint m) {
  const bool quad = k.words == 29;
  const hxint count = quad ? scrstate.br20.count : scrstate.br8.count;
  if (count < 1) return;
  std::vector<hxint> recs(static_cast<std::size_t>(count * k.words), 0);
  if (quad) {
    scrbr20rew();
    for (hxint r = 0; r < count; ++r) scrbr20get(recs.data() + r * k.words);
  } else {
    scrbr8copy(1, count, recs.data());
  }
  auto rec = [&](hxint r) { return recs.data() + (r - 1) * k.words; };
  // Element numbers of the real bricks, and the part of each record.
  std::vector<hxint> number(static_cast<std::size_t>(count) + 1, 0);
  hxint real = 0;
  for (hxint r = 1; r <= count; ++r)
    if (rec(r)[k.mat] > 0) number[static_cast<std::size_t>(r)] = ++real;
  const std::vector<std::uint8_t> sel = selection(set, kind, real);
  auto selected = [&](hxint r) { return number[static_cast<std::size_t>(r)] > 0 && sel[static_cast<std::size_t>(number[static_cast<std::size_t>(r)])] != 0; };
  const hxint np = parmget(parm::nparts);
  std::vector<hxint> part(static_cast<std::size_t>(count) + 1, 0);
  for (hxint p = 1; p <= np; ++p)
    for (hxint r = std::max<hxint>(partint(p, k.first), 1); r <= std::min(partint(p, k.last), count); ++r)
      part[static_cast<std::size_t>(r)] = p;
  // The faces of the selected bricks.
  std::map<std::array<hxint, 4>, Selface> tree;
  for (hxint r = 1; r <= count; ++r) {
    if (part[static_cast<std::size_t>(r)] == 0 || !selected(r)) continue;
    for (int f = 0; f < 6; ++f) {
      const Facekey key = facekey(rec(r), f);
      if (!key.valid) continue;
      const auto [it, added] = tree.try_emplace(key.n, Selface{rec(r)[k.mat], part[static_cast<std::size_t>(r)]});
      if (!added) it->second.mat = 0;
    }
  }
  std::vector<std::uint8_t> changed(static_cast<std::size_t>(count) + 1, 0);
  std::vector<hxint> oldflags(static_cast<std::size_t>(count) + 1, 0);
  for (hxint r = 1; r <= count; ++r) oldflags[static_cast<std::size_t>(r)] = rec(r)[k.flags];
  // The unselected neighbours.
  for (hxint r = 1; r <= count; ++r) {
    const hxint p = part[static_cast<std::size_t>(r)];
    if (p == 0 || number[static_cast<std::size_t>(r)] == 0 || selected(r)) continue;
    hxint* b = rec(r);
    const hxint a = b[k.mat];
    hxint flags = b[k.flags];
    for (int f = 0; f < 6; ++f) {
      const Facekey key = facekey(b, f);
      if (!key.valid) continue;
      const auto it = tree.find(key.n);
      if (it == tree.end() || it->second.mat != a || it->second.part != p) continue;
      it->second.mat = 0;
      const hxint bit = hxint{1} << f;
      flags = a == m ? flags & ~bit : flags | bit;
    }
    if (flags != b[k.flags]) {
      b[k.flags] = flags;
      changed[static_cast<std::size_t>(r)] = 1;
    }
  }
  // The selected bricks, and the counts of the flags before and after.
  std::vector<hxint> was(static_cast<std::size_t>(np) + 1, 0), sum(was);
  for (hxint r = 1; r <= count; ++r) {
    const hxint p = part[static_cast<std::size_t>(r)];
    hxint* b = rec(r);
    if (p == 0 || number[static_cast<std::size_t>(r)] == 0) continue;
    was[static_cast<std::size_t>(p)] += brickfacecount(oldflags[static_cast<std::size_t>(r)]);
    if (selected(r)) {
      hxint flags = b[k.flags] & (64 + 128);
      for (int f = 0; f < 6; ++f)
        if (facekey(b, f).valid) flags |= hxint{1} << f;
      b[k.mat] = m;
      b[k.flags] = flags;
      changed[static_cast<std::size_t>(r)] = 1;
    }
    sum[static_cast<std::size_t>(p)] += brickfacecount(b[k.flags]);
  }
  for (hxint r = 1; r <= count; ++r) {
    if (changed[static_cast<std::size_t>(r)] == 0) continue;
    if (quad) {
      scrbr20upd(r, rec(r));
    } else {
      // The nodes stay: so does the orientation measured for them.
      const auto at = static_cast<std::size_t>(r - 1);
      const std::uint8_t o = at < scrstate.br8orient.size() ? scrstate.br8orient[at] : 0;
      scrbr8upd(r, rec(r));
      if (o != 0) scrbr8setorient(r, o);
    }
  }
  for (hxint p = 1; p <= np; ++p) sum[static_cast<std::size_t>(p)] -= was[static_cast<std::size_t>(p)];
  facerunsmove(k.firstface, k.lastface, k.faces, sum);
}

}  // namespace

void facerunsmove(Partint first, Partint last, hxint Meshcounts::*count, std::span<const hxint> change) {
  // Each part's range moves with the flags before it.
  hxint shift = 0;
  const auto np = std::min<hxint>(parmget(parm::nparts), static_cast<hxint>(change.size()) - 1);
  for (hxint p = 1; p <= np; ++p) {
    setpartint(p, first, partint(p, first) + shift);
    shift += change[static_cast<std::size_t>(p)];
    setpartint(p, last, partint(p, last) + shift);
  }
  meshadd(count, shift);
}

void matsetcmd(std::string_view name8, hxint m) {
  hxint set = 0;
  esetfind(name8, set);
  scrfc4rew();
  recmaterial<17>(selection(set, 1, mesh.nshell4), scrstate.fc4.count, Fc4w::mat, -1, m,
                  [](hxint* r) { scrfc4get(r); },
                  [](hxint n, const hxint* r) { scrfc4upd(n, r); });
  brickmaterial(file8, set, 2, m);
  scrfc8rew();
  recmaterial<26>(selection(set, 3, mesh.nshell8), scrstate.fc8.count, Fc8w::mat, Fc8w::kind, m,
                  [](hxint* r) { scrfc8get(r); },
                  [](hxint n, const hxint* r) { scrfc8upd(n, r); });
  brickmaterial(file20, set, 4, m);
  scrbm2rew();
  recmaterial<30>(selection(set, 5, mesh.nbeam2), scrstate.bm2.count, Bm2w::mat, -1, m,
                  [](hxint* r) { scrbm2get(r, r + 27); },
                  [](hxint n, const hxint* r) { scrbm2upd(n, r, r + 27); });
  scrbm3rew();
  recmaterial<31>(selection(set, 6, mesh.nbeam3), scrstate.bm3.count, Bm3w::mat, -1, m,
                  [](hxint* r) { scrbm3get(r, r + 28); },
                  [](hxint n, const hxint* r) { scrbm3upd(n, r, r + 28); });
}

}  // namespace hx
