// Regions, cells and repeated region commands: see regions.h.
#include "input/regions.h"

#include <algorithm>
#include <cstring>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/partidx.h"
#include "input/tokens.h"
#include "part/picstate.h"

namespace hx {

namespace {

// Returns nothing so that the void readers can end with "return rangeerror(status)"; the message
// is printed before the input-error report.
void rangeerror(hxint& status) {
  putmsgtext(" error - function index is out of range");
  inputerr(1);
  status = 1;
}

// Reads three or six numbers (their integer values) with the given prompts.
bool readints(const char* const* prompts, int n, hxint* out, hxint& status) {
  // Each number goes straight into out, so a failure at the third prompt leaves the first two
  // already replaced.
  for (int w = 0; w < n; ++w) {
    double r = 0.0;
    readreal(prompts[w], r, out[w], status);
    if (status != 0) {
      status = 1;
      return false;
    }
  }
  return true;
}

// With lo 1 the value must be a real index; readijk passes 0 to let its "whole range" mark
// through.
bool inpart(int d, hxint v, hxint lo) { return v >= lo && v <= idxtab.nred[d]; }

}  // namespace

// Fills regin with three minimums, then three maximums. Under "+" the offset starts from the
// region last used, so shifts add up: i 1..3 moved by 2 gives 3..5, then 5..7. Under "+o" it
// starts from the region as entered and gives 3..5 each time.
void readregion(hxint mode, hxint& status) {
  hxint* rg = idxtab.regin;
  if (wordis(picstate.repeatword, "+") || wordis(picstate.repeatword, "+o")) {
    std::memcpy(rg, wordis(picstate.repeatword, "+") ? regsave.lastused : regsave.entered,
                sizeof regsave.entered);
    regionoffset(status);
    if (status == 0) std::memcpy(regsave.lastused, rg, sizeof regsave.lastused);
    return;
  }
  static const char* const prompts[6] = {" minimum i:", " minimum j:", " minimum k:",
                                         " maximum i:", " maximum j:", " maximum k:"};
  if (!readints(prompts, 6, rg, status)) return;
  // Zero stands for the end of the range and must be replaced before the check, whose lower bound
  // is 1: with nred 5, 0 and 0 become 1 and 5.
  for (int d = 0; d < 3; ++d) {
    if (rg[d] == 0) rg[d] = 1;
    if (rg[d + 3] == 0) rg[d + 3] = idxtab.nred[d];
  }
  for (int w = 0; w < 6; ++w)
    if (!inpart(w % 3, rg[w], 1)) return rangeerror(status);
  // Mode 1 keeps the order as typed; otherwise 7 and 3 become 3 and 7.
  if (mode != 1) {
    for (int d = 0; d < 3; ++d)
      if (rg[d + 3] < rg[d]) std::swap(rg[d], rg[d + 3]);
  }
  // Saved only after all checks, so a refused region never becomes the base of a repeat.
  std::memcpy(regsave.entered, rg, sizeof regsave.entered);
  std::memcpy(regsave.lastused, rg, sizeof regsave.lastused);
  status = 0;
}

void regionoffset(hxint& status) {
  hxint* rg = idxtab.regin;
  char w[8];
  readword(" i/j/k offset or ij/ik/jk switch:", w, status);
  if (status != 0) {
    status = 1;
    return;
  }
  // Minimum and maximum move together, so each direction keeps its own extent.
  auto swap = [&](int a, int b) {
    std::swap(rg[a], rg[b]);
    std::swap(rg[a + 3], rg[b + 3]);
  };
  if (wordis(w, "sij") || wordis(w, "sji")) return swap(0, 1);
  if (wordis(w, "sjk") || wordis(w, "skj")) return swap(1, 2);
  if (wordis(w, "ski") || wordis(w, "sik")) return swap(2, 0);
  const char* word = wordis(w, "ji") ? "ij" : wordis(w, "kj") ? "jk" : wordis(w, "ki") ? "ik" : nullptr;
  bool dirs[3] = {false, false, false};
  auto named = [&](const char* kw) { return word != nullptr ? std::strcmp(word, kw) == 0 : wordis(w, kw); };
  if (named("i") || named("ij") || named("ik") || named("ijk")) dirs[0] = true;
  if (named("j") || named("ij") || named("jk") || named("ijk")) dirs[1] = true;
  if (named("k") || named("jk") || named("ik") || named("ijk")) dirs[2] = true;
  static const char* const prompts[3] = {" i:", " j:", " k:"};
  hxint off[3] = {0, 0, 0};
  for (int d = 0; d < 3; ++d) {
    if (!dirs[d]) continue;
    double r = 0.0;
    readreal(prompts[d], r, off[d], status);
    if (status != 0) {
      status = 1;
      return;
    }
  }
  // Built aside so that an offset out of range leaves regin unshifted: with nred 5, i 2..4 moved
  // by 2 would reach 6 and is refused.
  hxint moved[6];
  for (int v = 0; v < 6; ++v) {
    moved[v] = rg[v] + off[v % 3];
    if (!inpart(v % 3, moved[v], 1)) return rangeerror(status);
  }
  std::memcpy(rg, moved, sizeof moved);
  status = 0;
}

void readijk(hxint& status) {
  hxint* rg = idxtab.regin;
  static const char* const prompts[3] = {" i-index:", " j-index:", " k-index:"};
  if (!readints(prompts, 3, rg, status)) return;
  for (int d = 0; d < 3; ++d)
    if (!inpart(d, rg[d], 0)) return rangeerror(status);
  // With nred 9, index 0 becomes 1..9 and index 4 becomes 4..4.
  for (int d = 0; d < 3; ++d) {
    if (rg[d] == 0) {
      rg[d] = 1;
      rg[d + 3] = idxtab.nred[d];
    } else {
      rg[d + 3] = rg[d];
    }
  }
  status = 0;
}

// A positive number v names the layer from v to v + 1, a negative one the single index -v. With
// nred 5, 4 gives 4..5 and -5 gives 5..5, while 5 is refused.
void readcell(hxint& status) {
  hxint* rg = idxtab.regin;
  static const char* const prompts[3] = {" i:", " j:", " k:"};
  if (!readints(prompts, 3, rg, status)) return;
  for (int d = 0; d < 3; ++d) {
    const hxint v = rg[d];
    const hxint m = v < 0 ? -v : v;
    // No layer lies beyond the last partition.
    if (v == 0 || m > idxtab.nred[d] || v == idxtab.nred[d]) return rangeerror(status);
  }
  for (int d = 0; d < 3; ++d) {
    const hxint v = rg[d];
    if (v < 0) {
      rg[d] = rg[d + 3] = -v;
    } else {
      rg[d + 3] = v + 1;
    }
  }
  status = 0;
}

// Counts the directions whose maximum exceeds the minimum, so exactly one flag is 1: 1..4, 2..2,
// 1..3 counts two, a face.
void regiontype(const hxint* region, hxint& point, hxint& edge, hxint& face, hxint& volume) {
  int n = 0;
  for (int d = 0; d < 3; ++d) n += region[d + 3] > region[d] ? 1 : 0;
  point = n == 0;
  edge = n == 1;
  face = n == 2;
  volume = n == 3;
}

}  // namespace hx
