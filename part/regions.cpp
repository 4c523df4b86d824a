// Regions, cells and repeated region commands: see regions.h.
#include "part/regions.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"

namespace hx {

// Reads the region, index triple or cell of a command into part::idxtab.regin, three minima
// followed by three maxima in reduced indices, and classifies or prints such boxes. The readers
// take all their numbers before checking them, and a bad one is reported at the place it was
// typed. readregion also keeps a typed and a last-used copy in part::regsave, from which a
// repeated command starts before regionoffset changes it. blockhit needs regin or part::progtab
// filled beforehand and compares their points or edges with the stored blocks.
void idxrangeerror(const Tokenplace& bad, int d, hxint v, std::string_view range) {
  const char dir = "ijk"[d];
  putmsgtext(" error - function index " + std::to_string(v) + " of " + dir + " is out of range " + std::string(range) +
             ": region indices count the numbers of the part's " + dir + " list, not its nodes");
  inputerrat(bad, 1);
}

namespace {

// The indices are checked once all are read; the report points at the bad one.
void rangeerror(const Tokenplace& bad, int d, hxint v, hxint lo, hxint& status) {
  idxrangeerror(bad, d, v, std::to_string(lo) + " to " + std::to_string(part::idxtab.nred[d]));
  status = 1;
}

// Reads three or six numbers (their integer values) with the given prompts,
// noting where each was typed.
bool readints(const char* const* prompts, int n, hxint* out, Tokenplace* at, hxint& status) {
  for (int w = 0; w < n; ++w) {
    double r = 0.0;
    if (readreal(prompts[w], r, out[w]) != Status::ok) {
      status = 1;
      return false;
    }
    // The place belongs to the number just read, so it is taken before the next prompt. A failed
    // read stops at once, with the earlier numbers already in out.
    at[w] = tokenplace();
  }
  return true;
}

// lo is 0 where a typed 0 stands for a whole direction, and 1 for bounds that must be actual
// indices.
bool inpart(int d, hxint v, hxint lo) { return v >= lo && v <= part::idxtab.nred[d]; }

}  // namespace

void readregion(hxint mode, hxint& status) {
  hxint* rg = part::idxtab.regin;
  if (wordis(picstate.repeatword, "+") || wordis(picstate.repeatword, "+o")) {
    // "+" starts from the last-used region, "+o" from the typed one, which a shift does not alter.
    // The size names an array because the conditional expression yields only a pointer.
    std::memcpy(rg, wordis(picstate.repeatword, "+") ? part::regsave.lastused : part::regsave.entered,
                sizeof part::regsave.entered);
    regionoffset(status);
    if (status == 0) std::memcpy(part::regsave.lastused, rg, sizeof part::regsave.lastused);
    return;
  }
  static const char* const prompts[6] = {" minimum i:", " minimum j:", " minimum k:",
                                         " maximum i:", " maximum j:", " maximum k:"};
  Tokenplace at[6];
  if (!readints(prompts, 6, rg, at, status)) return;
  for (int d = 0; d < 3; ++d) {
    // Zeros are replaced before the check: with nred 7, a typed 0 and 0 become 1 to 7.
    if (rg[d] == 0) rg[d] = 1;
    if (rg[d + 3] == 0) rg[d + 3] = part::idxtab.nred[d];
  }
  // (An index 0 was taken as the list's first or last number: the range
  // said is that of the indices typed, as every index reader says it.)
  for (int w = 0; w < 6; ++w)
    if (!inpart(w % 3, rg[w], 1)) return rangeerror(at[w], w % 3, rg[w], 0, status);
  // Mode 1 keeps the typed order, so a maximum may lie below its minimum there; other modes turn 5
  // to 2 into 2 to 5.
  if (mode != 1) {
    for (int d = 0; d < 3; ++d)
      if (rg[d + 3] < rg[d]) std::swap(rg[d], rg[d + 3]);
  }
  std::memcpy(part::regsave.entered, rg, sizeof part::regsave.entered);
  std::memcpy(part::regsave.lastused, rg, sizeof part::regsave.lastused);
  status = 0;
}

void regionoffset(hxint& status) {
  hxint* rg = part::idxtab.regin;
  char w[8];
  if (readword(" i/j/k offset or ij/ik/jk switch:", w) != Status::ok) {
    status = 1;
    return;
  }
  auto swap = [&](int a, int b) {
    // Minimum and maximum move together, so each range stays whole in its new direction.
    std::swap(rg[a], rg[b]);
    std::swap(rg[a + 3], rg[b + 3]);
  };
  if (wordis(w, "sij") || wordis(w, "sji")) return swap(0, 1);
  if (wordis(w, "sjk") || wordis(w, "skj")) return swap(1, 2);
  if (wordis(w, "ski") || wordis(w, "sik")) return swap(2, 0);
  // Brings reversed two-letter words to one spelling. For other words it stays null, and named
  // then tests what was typed.
  const char* word = wordis(w, "ji") ? "ij" : wordis(w, "kj") ? "jk" : wordis(w, "ki") ? "ik" : nullptr;
  bool dirs[3] = {false, false, false};
  auto named = [&](const char* kw) { return word != nullptr ? std::strcmp(word, kw) == 0 : wordis(w, kw); };
  if (named("i") || named("ij") || named("ik") || named("ijk")) dirs[0] = true;
  if (named("j") || named("ij") || named("jk") || named("ijk")) dirs[1] = true;
  if (named("k") || named("jk") || named("ik") || named("ijk")) dirs[2] = true;
  static const char* const prompts[3] = {" i:", " j:", " k:"};
  hxint off[3] = {0, 0, 0};
  Tokenplace at[3];
  for (int d = 0; d < 3; ++d) {
    if (!dirs[d]) continue;
    double r = 0.0;
    if (readreal(prompts[d], r, off[d]) != Status::ok) {
      status = 1;
      return;
    }
    at[d] = tokenplace();
  }
  hxint moved[6];
  for (int v = 0; v < 6; ++v) {
    // The shifted box is built aside, so a refused one leaves regin unchanged. With 2 to 4, nred 6
    // and an offset of 3, the minimum 5 passes but the maximum 7 is reported at the typed offset.
    moved[v] = rg[v] + off[v % 3];
    if (!inpart(v % 3, moved[v], 1)) return rangeerror(at[v % 3], v % 3, moved[v], 1, status);
  }
  std::memcpy(rg, moved, sizeof moved);
  status = 0;
}

void readijk(hxint& status) {
  hxint* rg = part::idxtab.regin;
  static const char* const prompts[3] = {" i-index:", " j-index:", " k-index:"};
  Tokenplace at[3];
  if (!readints(prompts, 3, rg, at, status)) return;
  for (int d = 0; d < 3; ++d)
    if (!inpart(d, rg[d], 0)) return rangeerror(at[d], d, rg[d], 0, status);
  for (int d = 0; d < 3; ++d) {
    // 0 opens the whole direction and any other index fixes it: 3 0 2 with five j numbers gives 3
    // 1 2 to 3 5 2. regsave is not touched, so a later repeat still starts from what readregion
    // saved.
    if (rg[d] == 0) {
      rg[d] = 1;
      rg[d + 3] = part::idxtab.nred[d];
    } else {
      rg[d + 3] = rg[d];
    }
  }
  status = 0;
}

void readcell(hxint& status) {
  hxint* rg = part::idxtab.regin;
  static const char* const prompts[3] = {" i:", " j:", " k:"};
  Tokenplace at[3];
  if (!readints(prompts, 3, rg, at, status)) return;
  for (int d = 0; d < 3; ++d) {
    const hxint v = rg[d];
    const hxint m = v < 0 ? -v : v;
    // No layer lies beyond the last partition.
    const hxint n = part::idxtab.nred[d];
    // With n 4, layers 1 to 3 and planes -1 to -4 pass. 4 is refused because layer v needs v + 1
    // as its far side.
    if (v == 0 || m > n || v == n) {
      const std::string planes = "a plane -1 to " + std::to_string(-n);
      idxrangeerror(at[d], d, v, n > 1 ? "a layer 1 to " + std::to_string(n - 1) + " or " + planes : planes);
      status = 1;
      return;
    }
  }
  for (int d = 0; d < 3; ++d) {
    const hxint v = rg[d];
    // -4 gives the plane 4 to 4, while 3 gives the layer 3 to 4.
    if (v < 0) {
      rg[d] = rg[d + 3] = -v;
    } else {
      rg[d + 3] = v + 1;
    }
  }
  status = 0;
}

// Tests the current region (form 1) or progression (other forms) against the blocks in walking
// order and stops at the first hit. Points win when both modes are 1; with neither, all results
// stay 0. direction is 1 to 3 for an edge hit and 0 for a point hit.
void blockhit(hxint form, hxint pointmode, hxint edgemode, hxint& onface, hxint& involume,
              hxint& direction) {
  onface = 0;
  involume = 0;
  direction = 0;
  const bool points = pointmode == 1;
  const bool edges = !points && edgemode == 1;
  if (!points && !edges) return;
  struct Edge {
    int d;          // direction of the edge
    hxint from, to;  // its range along d
    hxint at[3];    // its index in the other directions
  };
  std::vector<std::array<hxint, 3>> pts;
  std::vector<Edge> edgelist;
  const hxint* rg = part::idxtab.regin;
  if (form == 1) {
    if (points) {
      pts.push_back({rg[0], rg[1], rg[2]});
    } else {
      for (int d = 0; d < 3; ++d) {
        // The first direction with a positive extent becomes the edge; a region without one gives
        // no edge and so no hit.
        if (rg[d + 3] > rg[d]) {
          Edge e{d, rg[d], rg[d + 3], {rg[0], rg[1], rg[2]}};
          edgelist.push_back(e);
          break;
        }
      }
    }
  } else {
    const Progtab& p = part::progtab;
    if (points) {
      for (hxint a = 0; a < p.n[0]; ++a)
        for (hxint b = 0; b < p.n[1]; ++b)
          for (hxint c = 0; c < p.n[2]; ++c)
            if (p.list[0][a] < 0 && p.list[1][b] < 0 && p.list[2][c] < 0)
              pts.push_back({-p.list[0][a], -p.list[1][b], -p.list[2][c]});
    } else {
      for (int d = 0; d < 3; ++d) {
        const int e1 = (d + 1) % 3;
        const int e2 = (d + 2) % 3;
        for (hxint q = 0; q + 1 < p.n[d]; ++q) {
          // Picks the same pairs as progedges, but straight from the lists, without asking
          // progkind for the shape.
          if (p.list[d][q] <= 0 || p.list[d][q + 1] <= 0) continue;
          for (hxint b = 0; b < p.n[e1]; ++b) {
            if (p.list[e1][b] >= 0) continue;
            for (hxint c = 0; c < p.n[e2]; ++c) {
              if (p.list[e2][c] >= 0) continue;
              Edge e{d, p.list[d][q], p.list[d][q + 1], {0, 0, 0}};
              e.at[e1] = -p.list[e1][b];
              e.at[e2] = -p.list[e2][c];
              edgelist.push_back(e);
            }
          }
        }
      }
    }
  }
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::blocks)) {
    hxint lo[3];
    hxint hi[3];
    bool flat = false;
    for (int d = 0; d < 3; ++d) {
      lo[d] = pb(Regionw::lo + d);
      hi[d] = pb(Regionw::hi + d);
      // No thickness in some direction makes the block a face, which later decides between onface
      // and involume.
      flat = flat || lo[d] == hi[d];
    }
    bool hit = false;
    for (const auto& pt : pts) {
      bool in = true;
      // The limits are inclusive, so a point on the block's boundary hits.
      for (int d = 0; d < 3; ++d) in = in && pt[d] >= lo[d] && pt[d] <= hi[d];
      if (in) {
        hit = true;
        break;
      }
    }
    for (const Edge& e : edgelist) {
      if (hit) break;
      bool within = true;
      for (int d = 0; d < 3; ++d) {
        if (d == e.d) continue;
        // The region's whole range across the edge must fit in the block; a progression edge has a
        // single index there.
        if (form == 1) within = within && rg[d] >= lo[d] && rg[d + 3] <= hi[d];
        else within = within && e.at[d] >= lo[d] && e.at[d] <= hi[d];
      }
      if (!within) continue;
      if (form == 1) {
        // Each unit step of the edge that overlaps the block with positive length.
        for (hxint n = e.from + 1; n <= e.to && !hit; ++n)
          hit = std::max(n - 1, lo[e.d]) < std::min(n, hi[e.d]);
      } else {
        // The strict comparison asks for a shared length: edge 2 to 5 meets block 4 to 8 as 4 < 5,
        // but only touches block 5 to 8, where 5 < 5 fails. A block flat along the edge never
        // hits.
        hit = std::max(e.from, lo[e.d]) < std::min(e.to, hi[e.d]);
      }
      if (hit) direction = e.d + 1;
    }
    if (hit) {
      if (flat) onface = 1;
      else involume = 1;
      return;
    }
  }
}

// Counts the directions with extent, so exactly one result is 1. A reversed pair, which readregion
// can leave in mode 1, counts as no extent.
void regiontype(const hxint* region, hxint& point, hxint& edge, hxint& face, hxint& volume) {
  int n = 0;
  for (int d = 0; d < 3; ++d) n += region[d + 3] > region[d] ? 1 : 0;
  point = n == 0;
  edge = n == 1;
  face = n == 2;
  volume = n == 3;
}

void regionsreset() {
  // Clears both copies used by repeats; regin keeps its contents.
  part::regsave = Regsave{};
}

std::string redregiontext(const hxint r[6]) {
  std::string l = "  reduced indices i=";
  l.append(fmti(r[0], 4)).append(" to").append(fmti(r[3], 4));
  l.append(", j=").append(fmti(r[1], 4)).append(" to").append(fmti(r[4], 4));
  l.append(", k=").append(fmti(r[2], 4)).append(" to").append(fmti(r[5], 4));
  return l;
}

}  // namespace hx
