// The face conditions of a deck of either element order: the records of the
// 4-node face file that are no shells, and those of the 8-node face file,
// where the parts of quadratic elements keep theirs (a pressure, a sliding
// interface segment, a flux ... on an 8- or 9-node face), each given in the
// words of a 4-node face record, so that a writer's one pass over its
// conditions meets those of every element order.
#pragma once

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/mergedmesh.h"
#include "core/scratchrec.h"
#include "core/types.h"
#include "input/warnlimit.h"

namespace hx {

// One face condition. A quadratic one names its element as the 8-node face
// file does: a brick of the 20-node brick file (Fc4w::brick) and its face,
// or an 8-node shell.
struct Facecond {
  hxint w[17] = {};        // the record in the 4-node face file's words (Fc4w)
  hxint mids[4] = {};      // a quadratic face's mid-side nodes, of the edges from corners 1, 2, 3, 4
  hxint centre = 0;        // and its centre node (0: none)
  bool quadratic = false;  // from the 8-node face file
  hxint rec = 0;           // its record in its own file
  hxint kind() const { return w[Fc4w::mat]; }
  // The nodes of the face: 4, 8 or 9.
  int nodes() const { return !quadratic ? 4 : centre > 0 ? 9 : 8; }
  // Whether it lies on a shell (its element word a shell's number negated).
  bool onshell() const { return w[Fc4w::brick] < 0; }
};

// A record of the 8-node face file in the words of a 4-node one: the
// corners, the kind and the words after it (the curve, the value, the
// operands or the corner values, the friction words), the element and its
// face; the mid-side nodes and the centre apart.
Facecond face8cond(const hxint f8[26], hxint rec);

// A quadratic face's mid-side nodes as merged numbers, in m; false when one
// is not in the deck. A linear face has none: m all 0, and true.
bool facemids(const Mergedmesh& mesh, const Facecond& c, hxint m[4]);

// degenfacewarn of the corners c (merged numbers), the mid-side nodes m
// (nullptr for a linear face) turned with them: the mid-side node of the
// edge from a corner goes where that corner goes.
void degenquadwarn(hxint c[4], hxint* m, Warnlimit& counter, std::string_view text);

// What a deck says of a traction ("tract") on the face set named setname
// (blanks after it dropped) that it does not write, why: " warning - face
// set side of a traction load holds no face of the deck: the traction is
// not written".
void tractionleft(std::string_view setname, std::string_view why);

// Whether the face files hold a face condition: each shell has its record,
// so files of shells alone hold none.
inline bool anyfaceconds(const Mergedmesh& mesh) {
  return mesh.counts.face4recs > mesh.counts.nshell4 || mesh.counts.face8recs > mesh.counts.nshell8;
}

// fn(const Facecond&) for every face condition, those of the 4-node file
// first, each file in record order. A record of the 4-node file is a
// condition when its kind word is not a shell's material (> 0), one of the
// 8-node file when its kind word is not a shell's 0.
template <class Fn>
void forfaceconds(const Mergedmesh& mesh, Fn&& fn) {
  // The records read in batches, whatever the files' own pages.
  constexpr hxint batch = 1024;
  std::vector<hxint> buf;
  if (mesh.counts.face4recs > mesh.counts.nshell4) {
    buf.resize(static_cast<std::size_t>(17 * std::min(batch, mesh.counts.face4recs)));
    Facecond c;
    for (hxint r0 = 1; r0 <= mesh.counts.face4recs; r0 += batch) {
      const hxint k = std::min(batch, mesh.counts.face4recs - r0 + 1);
      mesh.faces4(r0, k, buf.data());
      for (hxint q = 0; q < k; ++q) {
        const hxint* f = buf.data() + 17 * q;
        if (f[Fc4w::mat] > 0) continue;
        std::copy(f, f + 17, c.w);
        c.rec = r0 + q;
        fn(std::as_const(c));
      }
    }
  }
  if (mesh.counts.face8recs > mesh.counts.nshell8) {
    buf.resize(static_cast<std::size_t>(26 * std::min(batch, mesh.counts.face8recs)));
    for (hxint r0 = 1; r0 <= mesh.counts.face8recs; r0 += batch) {
      const hxint k = std::min(batch, mesh.counts.face8recs - r0 + 1);
      mesh.faces8(r0, k, buf.data());
      for (hxint q = 0; q < k; ++q) {
        const hxint* f = buf.data() + 26 * q;
        if (f[Fc8w::kind] == 0) continue;
        const Facecond c = face8cond(f, r0 + q);
        fn(c);
      }
    }
  }
}

}  // namespace hx
