// The set-up of a part for the tests of the part data model and of the index
// readers: its reduced index lists, the emptied store of recorded commands,
// and commands recorded with a box region.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/dispmaps.h"
#include "part/partidx.h"
#include "part/progression.h"
#include "part/precstore.h"
#include "partphase/commands/idxedit.h"

namespace hxtest {

// The reduced index lists of the current part (i, j, k); the rest of the
// index table cleared.
inline void setpartlists(const std::vector<hx::hxint>& i, const std::vector<hx::hxint>& j,
                         const std::vector<hx::hxint>& k) {
  hx::part::idxtab = hx::Idxtab{};
  const std::vector<hx::hxint>* l[3] = {&i, &j, &k};
  for (int d = 0; d < 3; ++d) {
    hx::part::idxtab.nred[d] = static_cast<hx::hxint>(l[d]->size());
    for (std::size_t r = 0; r < l[d]->size(); ++r) hx::part::idxtab.red[d][r] = (*l[d])[r];
  }
}

// The tests build and read records word by word, by number: the list of a
// number and the words of the record buffer.
inline hx::Plist list(hx::hxint k) { return hx::plistat(static_cast<int>(k - 1)); }
inline hx::hxint word(int w) { return hx::part::precbuf[w - 1]; }
inline double realword(int w) { return std::bit_cast<double>(hx::part::precbuf[w - 1]); }
inline void setword(int w, hx::hxint v) { hx::part::precbuf[w - 1] = v; }
inline void setreal(int w, double v) { hx::part::precbuf[w - 1] = std::bit_cast<std::int64_t>(v); }

// Empties the store of recorded commands as the creation of a part does; no
// command counts as applied by a preview.
inline void emptystore() {
  hx::precclear();
  hx::waensure(hx::wa::command, 1000);
  hx::waensure(hx::wa::histtable, 1);
  hx::wasetint(hx::wa::histtable, 1, 0);
  hx::part::partrecords.previewseq = 0;
}

// Records a command of list k with a box region: n data words, words 1-6
// the box, the given (word, value) pairs, every other word 0.
inline void recordbox(hx::hxint k, hx::hxint n, std::array<hx::hxint, 6> box,
                      const std::vector<std::pair<int, hx::hxint>>& words = {}) {
  for (int w = 0; w < 41; ++w) hx::part::precbuf[w] = 0;
  for (int w = 0; w < 6; ++w) hx::part::precbuf[w] = box[static_cast<std::size_t>(w)];
  for (auto [w, v] : words) setword(w, v);
  hx::precregion(hx::Regform::box);
  hx::precadd(list(k), n);
}

// The progression table of the next progression region: the entries of
// each direction in turn, their number its count; the other entries 0.
inline void setprogressions(const std::array<std::vector<hx::hxint>, 3>& dirs) {
  hx::part::progtab = hx::Progtab{};
  for (std::size_t d = 0; d < 3; ++d) {
    hx::part::progtab.n[d] = static_cast<hx::hxint>(dirs[d].size());
    for (std::size_t e = 0; e < dirs[d].size(); ++e) hx::part::progtab.list[d][e] = dirs[d][e];
  }
}

// A part of the given reduced index lists made of one volume block, its
// picture maps laid out after the deletion flags, every face shown.
inline void blockpart(const std::vector<hx::hxint>& i, const std::vector<hx::hxint>& j,
                      const std::vector<hx::hxint>& k) {
  setpartlists(i, j, k);
  emptystore();
  hx::waensure(hx::wa::delflags, hx::bflayout());
  for (hx::hxint w = 1; w <= hx::walen(hx::wa::delflags); ++w) hx::wasetint(hx::wa::delflags, w, 0);
  recordbox(2, 8, {1, 1, 1, static_cast<hx::hxint>(i.size()), static_cast<hx::hxint>(j.size()),
                   static_cast<hx::hxint>(k.size())});
  hx::bfbuild(0);
  hx::regionedgemaps();
}

}  // namespace hxtest
