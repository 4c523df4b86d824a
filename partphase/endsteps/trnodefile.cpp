// The transition files as the end-of-part steps read them: see
// trnodefile.h.
#include "partphase/endsteps/trnodefile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/ioerr.h"
#include "core/units.h"

namespace hx {

// Hands n records one by one to f through the caller's single buffer, so f must copy what it wants
// to keep. Each call rewinds the unit; f must not start another pass over the same one. On a read
// error the records before it have already been handed on.
bool trrecords(hxint unit, hxint n, void* rec, hxint bytes, void (*f)(void*), void* ctx) {
  if (n < 1) return true;
  if (const hxint st = unitrewind(unit); st != 0) ioerrrewind(unit, st, false);
  for (hxint r = 0; r < n; ++r) {
    hxint got = 0;
    if (const hxint st = unitreadbin(unit, rec, bytes, got); st != 0) {
      ioerrread(unit, st, true);
      return false;
    }
    f(ctx);
  }
  return true;
}

bool trelemsread(hxint n, void (*f)(const Trelem&, void*), void* ctx) {
  if (n < 1) return true;
  if (const hxint st = unitrewind(trelemunit); st != 0) ioerrrewind(trelemunit, st, false);
  // Room for the longer record; a brick's or shell's fills its first words.
  Trel27 rec;
  for (hxint r = 0; r < n; ++r) {
    hxint got = 0;
    if (const hxint st = unitreadbin(trelemunit, &rec, sizeof rec, got); st != 0) {
      ioerrread(trelemunit, st, true);
      return false;
    }
    Trelem t;
    // The length read tells the two record kinds apart, as both can stand in one file.
    if (got == static_cast<hxint>(sizeof(Trel27))) {
      std::copy(rec.box, rec.box + 6, t.box);
      t.elem = rec.elem;
      t.mat = rec.mat;
      for (int d = 0; d < 3; ++d) {
        t.centrefrac[d] = rec.centrefrac[d];
        t.centre[d] = rec.centre[d];
        // Only the first eight node positions of each direction are kept, direction d starting at
        // nodefrac[8 * d].
        std::copy(rec.frac[d], rec.frac[d] + 8, t.nodefrac + 8 * d);
      }
    } else {
      // The shorter record is the image of a Trelem, so that type's layout must stay the same as
      // the file's.
      std::memcpy(&t, &rec, sizeof t);
    }
    f(t, ctx);
  }
  return true;
}

bool trfacesread(hxint n, hxint s, void (*f)(const Trface&, void*), void* ctx) {
  // Step 1: box, 4 nodes, 12 reals, element, face (24 words); step 2: box,
  // 8 nodes, the centre word, 27 reals, element, face (44 words).
  hxint w[44] = {};
  // A lambda passed as a plain function pointer cannot capture, so its state travels in this
  // struct.
  struct Ctx {
    hxint* w;
    hxint s;
    void (*f)(const Trface&, void*);
    void* ctx;
  } c{w, s, f, ctx};
  const hxint words = s == 2 ? trfacewords2 : trfacewords1;
  return trrecords(
      trfaceunit, n, w, 8 * words,
      [](void* p) {
        const Ctx& c = *static_cast<Ctx*>(p);
        Trface t;
        std::copy(c.w, c.w + 6, t.box);
        const int nodes = c.s == 2 ? 8 : 4, points = c.s == 2 ? 9 : 4;
        std::copy(c.w + 6, c.w + 6 + nodes, t.nodes);
        int at = 6 + nodes;
        if (c.s == 2) t.centre = c.w[at++];
        // Three reals of 8 bytes a point. At step 1 they fill w[10] to w[21], with element and
        // face at 22 and 23; at step 2 w[15] to w[41], then 42 and 43.
        std::memcpy(&t.xyz[0][0], c.w + at, static_cast<std::size_t>(24 * points));
        at += 3 * points;
        t.elem = c.w[at];
        t.face = c.w[at + 1];
        c.f(t, c.ctx);
      },
      &c);
}

bool trfacein(const hxint r[6], const hxint t[6]) {
  for (int d = 0; d < 3; ++d) {
    if (r[d] == r[d + 3]) {
      if (t[d] != r[d] || t[d + 3] != r[d]) return false;
    } else if (std::max(r[d], t[d]) >= std::min(r[d + 3], t[d + 3])) {
      return false;
    }
  }
  return true;
}

bool trgridnode(const Trnode& t, const Nodegrid& g) {
  const double f[3] = {t.fi, t.fj, t.fk};
  const hxint n[3] = {g.ni, g.nj, g.nk};
  hxint at[3];
  for (int d = 0; d < 3; ++d) {
    // The range test is written negated so that a NaN fails it as well, and it precedes the cast
    // to an integer. A position such as 2.5 lies between grid points.
    if (!(f[d] >= 1.0 && f[d] <= static_cast<double>(n[d])) || std::floor(f[d]) != f[d]) return false;
    at[d] = static_cast<hxint>(f[d]);
  }
  // A whole position is not proof enough: the grid must hold this very node there.
  return g.code(g.at(at[0], at[1], at[2])) == t.node;
}

bool trnodein(const Trnode& t, const hxint box[6]) {
  const double f[3] = {t.fi, t.fj, t.fk};
  for (int d = 0; d < 3; ++d)
    if (!trfracin(f[d], box[d], box[d + 3])) return false;
  return true;
}

}  // namespace hx
