// Deleting elements of the merged mesh: see deletion.h.
#include "merge/mesh/deletion.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/features/featdefs.h"
#include "analysis/features/features.h"
#include "analysis/features/jointdefs.h"
#include "core/facekey.h"
#include "core/mergedmesh.h"
#include "core/nodetable.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/conditions/pointwords.h"
#include "merge/loop/mergecmds.h"
#include "merge/mesh/gather.h"
#include "merge/mesh/tolerance.h"
#include "part/bitfield.h"
#include "part/exclparts.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The numbered springs and dampers: 14-word records in work array springdamp.
constexpr hxint spdrecwords = 14;

// What each kind of "delem" names: its option word, element-set kind,
// the list item of its prompt, its part-table range and its mesh count.
struct Kindinfo {
  std::string_view word;
  hxint setkind;
  std::string_view item;
  Partint first, last;
  hxint Meshcounts::*count;
};
constexpr Kindinfo kinds[] = {
    {"lb", 2, "brick element number", Partint::firstbrick8, Partint::lastbrick8, &Meshcounts::nbrick8},
    {"ls", 1, "shell element number", Partint::firstshell4, Partint::lastshell4, &Meshcounts::nshell4},
    {"lbm", 5, "beam element number", Partint::firstbeam2, Partint::lastbeam2, &Meshcounts::nbeam2},
    {"qbm", 6, "quadratic beam element number", Partint::firstbeam3, Partint::lastbeam3, &Meshcounts::nbeam3},
    {"qs", 3, "quadratic shell element number", Partint::firstshell8, Partint::lastshell8, &Meshcounts::nshell8},
    {"qb", 4, "quadratic brick element number", Partint::firstbrick20, Partint::lastbrick20, &Meshcounts::nbrick20},
};
const Kindinfo& info(Delkind k) { return kinds[static_cast<std::size_t>(k)]; }

// The element count of a kind: for bricks the records of their file.
hxint elemcount(Delkind k) {
  if (k == Delkind::brick8) return scrstate.br8.count;
  if (k == Delkind::brick20) return scrstate.br20.count;
  return mesh.*info(k).count;
}

bool deleted(const std::vector<hxint>& del, hxint e) { return std::binary_search(del.begin(), del.end(), e); }

// The merged number of row r (the row itself where the table has none).
struct Mergednum {
  const std::int64_t* col = nullptr;
  hxint n = 0;
  Mergednum() : n(mesh.nnode) {
    if (n > 0 && walen(wa::work7) >= nodecols * n) col = wordptr(wabase(wa::work7)) + nodecolpos(n, Nodecol::merged, 1) - 1;
  }
  hxint operator()(hxint r) const { return col != nullptr && r >= 1 && r <= n ? col[r - 1] : r; }
};

// The corners (from 0) of the six faces of a brick, face f (0-5) flagged in
// bit f of the flag word: the part build's table.
constexpr auto facecorners = [] {
  std::array<std::array<int, 4>, 6> t{};
  for (std::size_t f = 0; f < 6; ++f)
    for (std::size_t q = 0; q < 4; ++q) t[f][q] = brickfacecorners[f][q] - 1;
  return t;
}();

using Quad = std::array<hxint, 4>;

Quad canonical(hxint a, hxint b, hxint c, hxint d) {
  facekey4(a, b, c, d);
  return {a, b, c, d};
}

// The part owning record r of a brick kind (0 outside every range).
std::vector<hxint> brickparts(Partint first, Partint last, hxint count) {
  std::vector<hxint> part(static_cast<std::size_t>(count), 0);
  const hxint np = parmget(parm::nparts);
  for (hxint p = 1; p <= np; ++p) {
    const hxint a = partint(p, first), e = std::min(partint(p, last), count);
    for (hxint r = std::max<hxint>(a, 1); a > 0 && r <= e; ++r) part[static_cast<std::size_t>(r - 1)] = p;
  }
  return part;
}

// The bricks handed to the work threads at a time.
constexpr hxint brickspan = 16384;

// Bricks of one file removed: the faces that remaining bricks share with
// deleted ones become exterior, the flagged-face count and the parts'
// ranges of flagged faces follow, the kept records close up (8-node bricks
// keep their measured orientations).
void delbricks(bool quad, const std::vector<hxint>& del) {
  const hxint words = quad ? 29 : 10;
  const hxint flagw = quad ? Br20w::flags : Br8w::flags;
  const hxint count = quad ? scrstate.br20.count : scrstate.br8.count;
  const hxint threads = count >= 4 * brickspan ? workthreads() : 1;
  auto spans = [&](hxint n, const std::function<void(hxint, hxint)>& work) {
    spanchunks(n, brickspan, threads, work);
  };
  // Every word of the records is read in: the buffer is not cleared first.
  Spreadarray<hxint> recs(static_cast<std::size_t>(count * words));
  if (!quad) {
    spans(count, [&](hxint from, hxint to) { scrbr8copy(from + 1, to - from, recs.data() + from * words); });
  } else {
    scrbr20rew();
    for (hxint r = 0; r < count; ++r) scrbr20get(recs.data() + r * words);
  }
  const std::vector<std::uint8_t> orient = quad ? std::vector<std::uint8_t>{} : scrstate.br8orient;
  std::vector<std::uint8_t> gone(static_cast<std::size_t>(count), 0);
  for (const hxint e : del) gone[static_cast<std::size_t>(e - 1)] = 1;
  const Mergednum merged;
  auto face = [&](const hxint* rec, int f) {
    const auto& c = facecorners[static_cast<std::size_t>(f)];
    return canonical(merged(rec[c[0]]), merged(rec[c[1]]), merged(rec[c[2]]), merged(rec[c[3]]));
  };
  // The faces of the deleted bricks (six canonical keys each, in the order
  // of the list) and, by merged node, the deleted bricks at it (their
  // places in the list, in list order): a face of a remaining brick is
  // compared only with the faces of the deleted bricks at one of its
  // corners. The lowest and highest deleted brick at each node tell at
  // once most faces that no deleted brick can have: one that is at all four
  // corners lies between every corner's lowest and highest.
  const auto nm = static_cast<std::size_t>(std::max<hxint>(merged.n, 0) + 1);
  const std::size_t nd = del.size();
  Spreadarray<Quad> keys(6 * nd);
  Spreadarray<hxint> lo(nm, count + 1, threads), hi(nm, 0, threads), at(nm + 1, 0, threads);
  auto node = [&](const hxint* rec, int q) {
    const hxint m = merged(rec[q]);
    return m >= 1 && m <= merged.n ? static_cast<std::size_t>(m) : std::size_t{0};
  };
  spans(static_cast<hxint>(nd), [&](hxint from, hxint to) {
    for (auto i = static_cast<std::size_t>(from); i < static_cast<std::size_t>(to); ++i)
      for (int f = 0; f < 6; ++f) keys[6 * i + static_cast<std::size_t>(f)] = face(recs.data() + (del[i] - 1) * words, f);
  });
  for (std::size_t i = 0; i < nd; ++i) {
    const hxint e = del[i];
    const hxint* rec = recs.data() + (e - 1) * words;
    for (int q = 0; q < 8; ++q)
      if (const std::size_t m = node(rec, q); m != 0) {
        lo[m] = std::min(lo[m], e);
        hi[m] = std::max(hi[m], e);
        ++at[m];
      }
  }
  for (std::size_t m = 1; m <= nm; ++m) at[m] += at[m - 1];
  std::vector<std::size_t> list(static_cast<std::size_t>(at[nm]));
  for (std::size_t i = nd; i-- > 0;) {
    const hxint* rec = recs.data() + (del[i] - 1) * words;
    for (int q = 0; q < 8; ++q)
      if (const std::size_t m = node(rec, q); m != 0) list[static_cast<std::size_t>(--at[m])] = i;
  }
  auto candidate = [&](const hxint* rec, const std::array<int, 4>& c) {
    hxint a = 1, b = count;
    for (int q = 0; q < 4; ++q) {
      const std::size_t m = node(rec, c[q]);
      if (m == 0) return false;
      a = std::max(a, lo[m]);
      b = std::min(b, hi[m]);
    }
    return a <= b;
  };
  auto ondeleted = [&](const hxint* rec, int f) {
    const Quad k = face(rec, f);
    const std::size_t m = node(rec, facecorners[static_cast<std::size_t>(f)][0]);
    for (auto i = static_cast<std::size_t>(at[m]); i < static_cast<std::size_t>(at[m + 1]); ++i)
      for (std::size_t g = 0; g < 6; ++g)
        if (keys[6 * list[i] + g] == k) return true;
    return false;
  };
  const std::vector<hxint> part = brickparts(quad ? Partint::firstbrick20 : Partint::firstbrick8,
                                             quad ? Partint::lastbrick20 : Partint::lastbrick8, count);
  const hxint np = parmget(parm::nparts);
  std::vector<hxint> oldflags(static_cast<std::size_t>(np + 1), 0), newflags(static_cast<std::size_t>(np + 1), 0);
  // The faces each remaining brick shares with deleted ones, found on the
  // work threads; then the records in order.
  std::vector<std::uint8_t> shared(static_cast<std::size_t>(count), 0);
  spans(count, [&](hxint from, hxint to) {
    for (hxint r = from; r < to; ++r) {
      if (gone[static_cast<std::size_t>(r)] != 0) continue;
      const hxint* rec = recs.data() + r * words;
      unsigned bits = 0;
      for (int f = 0; f < 6; ++f)
        if ((rec[flagw] & (hxint{1} << f)) == 0 && candidate(rec, facecorners[static_cast<std::size_t>(f)]) &&
            ondeleted(rec, f))
          bits |= 1u << f;
      shared[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(bits);
    }
  });
  if (quad) scrbr20restart();
  else scrbr8restart();
  for (hxint r = 0; r < count; ++r) {
    hxint* rec = recs.data() + r * words;
    const auto p = static_cast<std::size_t>(part[static_cast<std::size_t>(r)]);
    oldflags[p] += brickfacecount(rec[flagw]);
    if (gone[static_cast<std::size_t>(r)] != 0) continue;
    rec[flagw] |= shared[static_cast<std::size_t>(r)];
    newflags[p] += brickfacecount(rec[flagw]);
    if (quad) {
      scrbr20put(rec);
    } else if (static_cast<std::size_t>(r) < orient.size() && orient[static_cast<std::size_t>(r)] != 0) {
      scrbr8put(rec, orient[static_cast<std::size_t>(r)]);
    } else {
      scrbr8put(rec);
    }
  }
  // The parts' ranges of flagged faces move with the flags before them.
  hxint shift = 0, total = 0;
  for (hxint p = 1; p <= np; ++p) {
    const auto q = static_cast<std::size_t>(p);
    const Partint fw = quad ? Partint::firstquadface : Partint::firstlinface;
    const Partint lw = quad ? Partint::lastquadface : Partint::lastlinface;
    setpartint(p, fw, partint(p, fw) + shift);
    shift += newflags[q] - oldflags[q];
    setpartint(p, lw, partint(p, lw) + shift);
  }
  for (hxint p = 0; p <= np; ++p) total += newflags[static_cast<std::size_t>(p)] - oldflags[static_cast<std::size_t>(p)];
  const hxint kept = count - static_cast<hxint>(del.size());
  if (quad) {
    meshset(&Meshcounts::nbrick20, kept);
    meshadd(&Meshcounts::nquadface, total);
  } else {
    meshset(&Meshcounts::nbrick8, kept);
    meshset(&Meshcounts::nbrick8b, kept);
    meshadd(&Meshcounts::nlinface, total);
  }
}

// The face-condition kinds of the 4-node face file that stand on a shell's
// or a brick's face.
bool fc4condkind(hxint k) { return (k >= -20 && k <= -15) || k == -12 || (k >= -7 && k <= -1); }

// 4-node shells marked deleted; the face conditions on their faces (either
// orientation) switched off; the conditions on shells by number (kind 300)
// renumbered or switched off.
void delshells(const std::vector<hxint>& del) {
  const hxint n = scrstate.fc4.count;
  std::vector<Quad> gone;
  hxint rec[17];
  hxint shell = 0;
  scrfc4rew();
  for (hxint r = 1; r <= n; ++r) {
    scrfc4get(rec);
    if (rec[Fc4w::mat] <= 0) continue;
    if (!deleted(del, ++shell)) continue;
    rec[Fc4w::mat] = deletedmat(rec[Fc4w::mat]);
    scrfc4upd(r, rec);
    gone.push_back(canonical(rec[0], rec[1], rec[2], rec[3]));
  }
  std::sort(gone.begin(), gone.end());
  bool slides = false;
  scrfc4rew();
  for (hxint r = 1; r <= n; ++r) {
    scrfc4get(rec);
    if (!fc4condkind(rec[Fc4w::mat])) continue;
    if (!std::binary_search(gone.begin(), gone.end(), canonical(rec[0], rec[1], rec[2], rec[3]))) continue;
    slides = slides || rec[Fc4w::mat] == fc4slideseg;
    rec[Fc4w::mat] -= 20000;
    scrfc4upd(r, rec);
  }
  if (slides) slideindex();
  hxint nc[10];
  scrncrew();
  for (hxint r = 1; r <= scrstate.nc.count; ++r) {
    scrncget(nc);
    if (nc[Ncw::kind] != nckind::onshell || nc[Ncw::node] != 0 || nc[Ncw::shell] <= 0) continue;
    const hxint e = delrenum(del, nc[Ncw::shell]);
    if (e == nc[Ncw::shell]) continue;
    if (e == 0) nc[Ncw::kind] = nckind::shellgone;
    nc[Ncw::shell] = e;
    scrncupd(r, nc);
  }
}

// Beams and 8-node shells marked deleted: the n-th live record of the file.
template <int Words, class Get, class Upd>
void markdeleted(const std::vector<hxint>& del, hxint count, int matw, int kindw, Get get, Upd upd) {
  hxint rec[Words];
  hxint live = 0;
  for (hxint r = 1; r <= count && live < del.back(); ++r) {
    get(rec);
    if (rec[matw] <= 0 || (kindw >= 0 && rec[kindw] != 0)) continue;
    if (!deleted(del, ++live)) continue;
    rec[matw] = deletedmat(rec[matw]);
    upd(r, rec);
  }
}

// The conditions that name bricks by number follow the bricks' new numbers:
// those on deleted bricks are switched off.
void brickrefs(bool quad, const std::vector<hxint>& del) {
  if (!quad) {
    hxint rec[17];
    scrfc4rew();
    for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
      scrfc4get(rec);
      // The flow boundary faces name their brick as well.
      const bool onbrick = fc4condkind(rec[Fc4w::mat]) || rec[Fc4w::mat] == fc4flowbc;
      if (!onbrick || rec[Fc4w::brick] <= 0) continue;
      const hxint e = delrenum(del, rec[Fc4w::brick]);
      if (e == rec[Fc4w::brick]) continue;
      if (e == 0) rec[Fc4w::mat] -= 20000;
      else rec[Fc4w::brick] = e;
      scrfc4upd(r, rec);
    }
    hxint nc[10];
    scrncrew();
    for (hxint r = 1; r <= scrstate.nc.count; ++r) {
      scrncget(nc);
      if (nc[Ncw::kind] != nckind::solidhist && nc[Ncw::kind] != nckind::momentum) continue;
      if (nc[Ncw::node] <= 0) continue;
      const hxint e = delrenum(del, nc[Ncw::node]);
      if (e == nc[Ncw::node]) continue;
      if (e == 0) nc[Ncw::kind] = nckind::switchedoff;
      nc[Ncw::node] = e;
      scrncupd(r, nc);
    }
    return;
  }
  hxint rec[26];
  scrfc8rew();
  for (hxint r = 1; r <= scrstate.fc8.count; ++r) {
    scrfc8get(rec);
    if (rec[Fc8w::kind] < -4 || rec[Fc8w::kind] > -1 || rec[Fc8w::brick] <= 0) continue;
    const hxint e = delrenum(del, rec[Fc8w::brick]);
    if (e == rec[Fc8w::brick]) continue;
    if (e == 0) rec[Fc8w::kind] -= 20000;
    else rec[Fc8w::brick] = e;
    scrfc8upd(r, rec);
  }
}

// The part table's ranges of the kind close up; its count drops.
void partrenum(Delkind k, const std::vector<hxint>& del) {
  const Kindinfo& ki = info(k);
  const hxint np = parmget(parm::nparts);
  hxint prevlast = 0;
  for (hxint p = 1; p <= np; ++p) {
    const hxint last = partint(p, ki.last);
    const auto below = std::upper_bound(del.begin(), del.end(), last) - del.begin();
    const hxint newlast = last - static_cast<hxint>(below);
    if (p > 1) setpartint(p, ki.first, prevlast + 1);
    setpartint(p, ki.last, newlast);
    prevlast = newlast;
  }
  if (k != Delkind::brick8 && k != Delkind::brick20) meshadd(ki.count, -static_cast<hxint>(del.size()));
}

// Every named element set, and for the kinds with faces every named face
// set (temporary and nameless sets left alone): members on deleted elements
// dropped, the others renumbered. A brick face named by two bricks keeps
// the one that remains.
void setrenum(Delkind k, const std::vector<hxint>& del) {
  const hxint sk = info(k).setkind;
  std::vector<hxint> list;
  for (hxint n = 2; n <= setcounts.nesets; ++n) {
    if (esettemporary(n)) continue;
    hxint counts[esetkinds] = {};
    esetcount(n, counts);
    const hxint c = counts[sk - 1];
    if (c == 0) continue;
    list.assign(static_cast<std::size_t>(c), 0);
    hxint got = 0;
    esetmembers(n, sk, list.data(), got, c);
    esetempty(n, sk);
    for (hxint i = 0; i < got; ++i)
      if (const hxint e = delrenum(del, list[static_cast<std::size_t>(i)]); e > 0) esetadd(n, sk, e, 1);
  }
  if (k == Delkind::beam2 || k == Delkind::beam3) return;
  // Face kinds: 1 linear shells, 2 linear bricks, 3 quadratic shells, 4
  // quadratic bricks; brick faces are keyed 8 e + face, shell faces 2 e +
  // turned, and brick faces carry a second key.
  const hxint fk = sk;
  const bool brick = fk == 2 || fk == 4;
  const hxint per = brick ? 8 : 2;
  const hxint size = fsetentrysize(fk), first = brick ? 5 : 4;
  auto renum = [&](hxint key) {
    if (key <= 0) return hxint{0};
    const hxint e = delrenum(del, key / per);
    return e > 0 ? per * e + key % per : 0;
  };
  struct Face {
    hxint key, key2;
    std::vector<hxint> nodes;
  };
  for (hxint n = 2; n <= setcounts.nfsets; ++n) {
    if (fsettemporary(n)) continue;
    const std::vector<hxint> entries = fsetentries(n, fk);
    if (entries.empty()) continue;
    std::vector<Face> keep;
    for (const hxint e : entries) {
      Face f{renum(setkey(fsetentryword(e, 1))), brick ? renum(setkey(fsetentryword(e, 4))) : 0, {}};
      if (f.key == 0) std::swap(f.key, f.key2);
      if (f.key == 0) continue;
      for (hxint w = first; w <= size; ++w) f.nodes.push_back(fsetentryword(e, w));
      keep.push_back(std::move(f));
    }
    fsetempty(n, fk);
    for (const Face& f : keep) fsetadd(n, fk, f.key, f.key2, 1, f.nodes.data());
  }
}

void setbit(std::vector<std::uint64_t>& bits, hxint n, hxint node) {
  if (node < 1 || node > n) return;
  const auto q = static_cast<std::size_t>(node - 1);
  bits[q / 64] |= std::uint64_t{1} << (q % 64);
}
bool getbit(const std::vector<std::uint64_t>& bits, hxint n, hxint node) {
  if (node < 1 || node > n) return false;
  const auto q = static_cast<std::size_t>(node - 1);
  return ((bits[q / 64] >> (q % 64)) & 1u) != 0;
}

// The option word and the lists of "delem"; false when reading failed.
bool readkind(Delkind k, std::vector<hxint>& list) {
  const hxint count = elemcount(k);
  list.assign(static_cast<std::size_t>(std::max<hxint>(count, 1) + 10000), 0);
  hxint got = 0, st = 0;
  readlist2(info(k).item, list.data(), static_cast<hxint>(list.size()), got, st);
  if (st != 0) return false;
  list.resize(static_cast<std::size_t>(got));
  return true;
}

// The list sorted, duplicates dropped, cut to 1..count.
void tidy(std::vector<hxint>& list, hxint count) {
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  std::erase_if(list, [&](hxint e) { return e < 1 || e > count; });
}

}  // namespace

hxint delrenum(const std::vector<hxint>& del, hxint e) {
  const auto it = std::lower_bound(del.begin(), del.end(), e);
  if (it != del.end() && *it == e) return 0;
  return e - static_cast<hxint>(it - del.begin());
}

void delelements(Delkind k, const std::vector<hxint>& del) {
  if (del.empty()) return;
  switch (k) {
    case Delkind::brick8:
      delbricks(false, del);
      brickrefs(false, del);
      break;
    case Delkind::shell4:
      delshells(del);
      break;
    case Delkind::beam2:
      scrbm2rew();
      markdeleted<30>(del, scrstate.bm2.count, Bm2w::mat, -1,
                      [](hxint* r) { scrbm2get(r, r + 27); },
                      [](hxint n, const hxint* r) { scrbm2upd(n, r, r + 27); });
      break;
    case Delkind::beam3:
      scrbm3rew();
      markdeleted<31>(del, scrstate.bm3.count, Bm3w::mat, -1,
                      [](hxint* r) { scrbm3get(r, r + 28); },
                      [](hxint n, const hxint* r) { scrbm3upd(n, r, r + 28); });
      break;
    case Delkind::shell8:
      scrfc8rew();
      markdeleted<26>(del, scrstate.fc8.count, Fc8w::mat, Fc8w::kind, [](hxint* r) { scrfc8get(r); },
                      [](hxint n, const hxint* r) { scrfc8upd(n, r); });
      break;
    case Delkind::brick20:
      delbricks(true, del);
      brickrefs(true, del);
      break;
  }
  partrenum(k, del);
  setrenum(k, del);
}

void activenodepass() {
  const hxint n = mesh.nnode;
  std::vector<std::uint64_t> bits(static_cast<std::size_t>((n + 63) / 64), 0);
  auto use = [&](hxint node) { setbit(bits, n, node); };
  // Bricks part by part over their ranges, live ones only.
  const hxint np = parmget(parm::nparts);
  {
    // Read a chunk of records at a time.
    constexpr hxint chunk = 65536;
    const hxint c8 = scrstate.br8.count;
    std::vector<hxint> recs(static_cast<std::size_t>(std::min(c8, chunk) * 10), 0);
    for (hxint p = 1; p <= np; ++p) {
      const hxint a = std::max<hxint>(partint(p, Partint::firstbrick8), 1);
      const hxint e = std::min(partint(p, Partint::lastbrick8), c8);
      for (hxint r0 = a; r0 <= e; r0 += chunk) {
        const hxint n = std::min(chunk, e - r0 + 1);
        scrbr8copy(r0, n, recs.data());
        for (hxint r = 0; r < n; ++r) {
          const hxint* rec = recs.data() + r * 10;
          if (rec[Br8w::mat] <= 0) continue;
          for (int q = 0; q < 8; ++q) use(rec[q]);
        }
      }
    }
  }
  {
    hxint rec[17];
    scrfc4rew();
    for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
      scrfc4get(rec);
      if (rec[Fc4w::mat] > 0)
        for (int q = 0; q < 4; ++q) use(rec[q]);
    }
  }
  {
    hxint rec[30];
    scrbm2rew();
    for (hxint r = 1; r <= scrstate.bm2.count; ++r) {
      scrbm2get(rec, rec + 27);
      if (rec[Bm2w::mat] > 0)
        for (int q = 0; q < 3; ++q) use(rec[q]);
    }
  }
  {
    hxint rec[29];
    scrbr20rew();
    for (hxint r = 1; r <= scrstate.br20.count; ++r) {
      scrbr20get(rec);
      if (rec[Br20w::mat] <= 0) continue;
      for (int q = 0; q < 20; ++q) use(rec[q]);
      if (elemorder.kind == 3)
        for (int q = 22; q < 29; ++q) use(rec[q]);
    }
  }
  {
    hxint rec[26];
    scrfc8rew();
    for (hxint r = 1; r <= scrstate.fc8.count; ++r) {
      scrfc8get(rec);
      if (rec[Fc8w::kind] == 0 && rec[Fc8w::mat] > 0)
        for (int q = 0; q < 8; ++q) use(rec[q]);
    }
  }
  {
    hxint rec[31];
    scrbm3rew();
    for (hxint r = 1; r <= scrstate.bm3.count; ++r) {
      scrbm3get(rec, rec + 28);
      if (rec[Bm3w::mat] > 0)
        for (int q = 0; q < 4; ++q) use(rec[q]);
    }
  }
  for (hxint j = 1; j <= jointcount; ++j)
    for (hxint m = 1; m <= jointslots; ++m) use(jointnode(j, m));
  // The part-phase spring and damper elements, definition by definition:
  // both ends.
  {
    const hxint ndef = walen(wa::springs58) / Spdw::words, nent = walen(wa::springs59) / Spdelemw::words;
    for (hxint d = 1; d <= ndef; ++d) {
      const hxint cnt = waint(wa::springs58, Spdw::words * (d - 1) + Spdw::count);
      const hxint before = waint(wa::springs58, Spdw::words * (d - 1) + Spdw::before);
      for (hxint e = std::max<hxint>(before + 1, 1); e <= before + cnt && e <= nent; ++e)
        for (const hxint w : {Spdelemw::first, Spdelemw::second}) use(waint(wa::springs59, Spdelemw::words * (e - 1) + w));
    }
  }
  // Numbered springs and dampers: each end a node (1) or a point mass (2).
  {
    const hxint nspd = walen(wa::springdamp) / spdrecwords;
    const hxint npm = walen(wa::ptmass117) / pmasswords;
    for (hxint s = 1; s <= nspd; ++s)
      for (const hxint w0 : {1, 4}) {
        const hxint kind = waint(wa::springdamp, spdrecwords * (s - 1) + w0);
        const hxint v = waint(wa::springdamp, spdrecwords * (s - 1) + w0 + 1);
        if (kind == 1) use(v);
        else if (kind == 2 && v >= 1 && v <= npm) use(waint(wa::ptmass117, pmasswords * (v - 1) + 1));
      }
  }
  for (const hxint a : {wa::ptmass116, wa::ptmass117})
    for (hxint r = 1; r <= walen(a) / pmasswords; ++r) use(waint(a, pmasswords * (r - 1) + 1));
  for (hxint x = 1; x <= std::min(exclparts.count, walen(wa::exclparts) / exclwords); ++x) {
    const hxint p = waint(wa::exclparts, exclwords * (x - 1) + 1);
    if (p < 1 || p > np) continue;
    for (hxint i = partint(p, Partint::firstnode); i <= partint(p, Partint::lastnode); ++i) use(i);
  }
  // Particles and discrete spheres are nodes that no element uses.
  {
    hxint nc[10];
    scrncrew();
    for (hxint r = 1; r <= scrstate.nc.count; ++r) {
      scrncget(nc);
      if (nc[Ncw::kind] == nckind::sph || nc[Ncw::kind] == nckind::sphere) use(nc[Ncw::node]);
    }
  }
  // The bit vector, then the nodal conditions of inactive nodes.
  const hxint words = (n + 63) / 64;
  waensure(wa::activenodes, words);
  for (hxint w = 1; w <= words; ++w) wasetint(wa::activenodes, w, static_cast<hxint>(bits[static_cast<std::size_t>(w - 1)]));
  {
    hxint nc[10];
    scrncrew();
    for (hxint r = 1; r <= scrstate.nc.count; ++r) {
      scrncget(nc);
      // Records whose first word is an element or a part, not a node.
      const hxint k = nc[Ncw::kind];
      if (k == nckind::beamhist || k == nckind::shellhist || k == nckind::solidhist || k == nckind::heatgen ||
          k == nckind::momentum || k == nckind::beamdeform || k == nckind::subdomain ||
          k == nckind::stageremove || k == nckind::stagegravity || k == nckind::stagestiffen)
        continue;
      const hxint v = nc[Ncw::node];
      if (v < 1 || v > n || getbit(bits, n, v)) continue;
      nc[Ncw::node] = -v - 20000;
      scrncupd(r, nc);
    }
  }
  // Node sets keep their active nodes (the set map in the layout of the
  // set store's bit tests).
  std::vector<std::int64_t> map(static_cast<std::size_t>(n / 64 + 2), 0);
  for (hxint i = 1; i <= n; ++i)
    if (getbit(bits, n, i)) bfput1(map.data(), i - 1, 1);
  for (hxint s = 2; s <= setcounts.nnsets; ++s) nsetkeepbits(s, map.data(), 1);
}

namespace {

// The number of springs of "spring".
hxint springcount() { return walen(wa::springdamp) / spdrecwords; }

}  // namespace

void spddelete(hxint s) {
  if (s < 1 || s > springcount()) return;
  for (hxint w = 1; w <= spdrecwords; ++w) wasetint(wa::springdamp, spdrecwords * (s - 1) + w, 0);
}

void delspdcmd() {
  double r = 0.0;
  hxint s = 0;
  if (readreal(" Spring/Damper number:", r, s) != Status::ok) return;
  if (s < 1 || s > springcount()) return inputerrtext(" error - illegal spring number", 1);
  spddelete(s);
  afterdeletion();
}

void delspdscmd() {
  std::vector<hxint> list(5000, 0);
  hxint got = 0, st = 0;
  readlist2("Spring/Damper number", list.data(), static_cast<hxint>(list.size()), got, st);
  if (st != 0) return;
  for (hxint i = 0; i < got; ++i) {
    const hxint s = list[static_cast<std::size_t>(i)];
    if (s < 1 || s > springcount()) inputerrtext(" error - illegal spring number", 1);
    else spddelete(s);
  }
  afterdeletion();
}

void delemcmd() {
  char word[8];
  if (readword(" deletion option:", Wordspan(word)) != Status::ok) return;
  const Wordview w(word);
  const bool eset = wordis(w, "eset");
  hxint set = 0;
  if (eset) {
    char name[8];
    if (readcaseword(" element set name:", Wordspan(name)) != Status::ok) return;
    (void)esetnamed(std::string_view(name, 8));
    esetfind(std::string_view(name, 8), set);
  } else if (std::none_of(std::begin(kinds), std::end(kinds), [&](const Kindinfo& k) { return wordis(w, k.word); })) {
    inputerrtext(" error - illegal deletion option", 1);
    return;
  }
  std::vector<hxint> list;
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    const auto k = static_cast<Delkind>(i);
    if (!eset && !wordis(w, kinds[i].word)) continue;
    if (eset) {
      hxint counts[esetkinds] = {};
      esetcount(set, counts);
      const hxint c = counts[kinds[i].setkind - 1];
      list.assign(static_cast<std::size_t>(c), 0);
      hxint got = 0;
      if (c > 0) esetmembers(set, kinds[i].setkind, list.data(), got, c);
      list.resize(static_cast<std::size_t>(got));
    } else if (!readkind(k, list)) {
      return;
    }
    tidy(list, elemcount(k));
    delelements(k, list);
  }
  if (eset) esetempty(set, 0);
  afterdeletion();
}

void afterdeletion() {
  activenodepass();
  // The display lists of the pictures gathered again from every part; the
  // loop numbers the nodes anew.
  mrgregather();
  merge::mrgstate.viewchg = true;
  slideindex();
  renumber();
  mrgnodemap();
}

}  // namespace hx
