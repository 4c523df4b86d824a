// The transition output step of an index block: see trfacenodes.h.
#include "transition/driver/trfacenodes.h"

#include "part/bitfield.h"
#include "transition/cells/trrecords.h"

namespace hx {

void Trfacebits::reset(hxint positions) {
  words.assign(static_cast<std::size_t>(positions > 0 ? (positions + 63) / 64 : 0), 0);
}

void trwrfacenodes(const Nodegrid& g, Trfacebits& bits, const hxint red[6], const hxint box[6],
                   const hxint flags[6], hxint& count89) {
  const hxint positions = g.ni * g.nj * g.nk;
  if (static_cast<hxint>(bits.words.size()) * 64 < positions)
    bits.words.resize(static_cast<std::size_t>((positions + 63) / 64), 0);
  // The box words of direction d at index v: a bound (low first) twice, else
  // the block's reduced range.
  auto boxwords = [&](int d, hxint v, hxint rec[]) {
    if (v == box[d]) {
      rec[d] = rec[d + 3] = red[d];
    } else if (v == box[d + 3]) {
      rec[d] = rec[d + 3] = red[d + 3];
    } else {
      rec[d] = red[d];
      rec[d + 3] = red[d + 3];
    }
  };
  auto put = [&](hxint i, hxint j, hxint k) {
    if (i < 1 || j < 1 || k < 1 || i > g.ni || j > g.nj || k > g.nk) return;
    const hxint p = g.at(i, j, k);
    const hxint node = g.code(p);
    if (!isnode(node) || bfget1(bits.words.data(), p - 1) != 0) return;
    Trnode rec;
    const hxint idx[3] = {i, j, k};
    for (int d = 0; d < 3; ++d) boxwords(d, idx[d], rec.words);
    rec.node = node;
    rec.x = g.get(0, p);
    rec.y = g.get(1, p);
    rec.z = g.get(2, p);
    rec.fi = static_cast<double>(i);
    rec.fj = static_cast<double>(j);
    rec.fk = static_cast<double>(k);
    trwriterec(trnodeunit, &rec, sizeof rec, count89);
    bfput1(bits.words.data(), p - 1, 1);
  };
  // Pass by pass: the fixed direction d at its low or high bound, the free
  // directions a (outer) and b (inner) in ascending order.
  for (int pass = 0; pass < 6; ++pass) {
    const int d = pass / 2;
    const bool high = pass % 2 == 1;
    if (flags[d + (high ? 3 : 0)] != 1) continue;
    const int a = d == 0 ? 1 : 0, b = d == 2 ? 1 : 2;
    const hxint fixed = high ? box[d + 3] : box[d];
    for (hxint u = box[a]; u <= box[a + 3]; ++u)
      for (hxint v = box[b]; v <= box[b + 3]; ++v) {
        hxint idx[3];
        idx[d] = fixed;
        idx[a] = u;
        idx[b] = v;
        put(idx[0], idx[1], idx[2]);
      }
  }
}

}  // namespace hx
