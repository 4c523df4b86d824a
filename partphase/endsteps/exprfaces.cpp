// The face conditions of each index block: see exprfaces.h.
#include "partphase/endsteps/exprfaces.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

#include "core/scratchrec.h"
#include "input/message.h"
#include "geometry/facets/orienttri.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/bcfaces.h"
#include "partphase/endsteps/centroids.h"
#include "partphase/endsteps/exprnodeconds.h"
#include "partphase/endsteps/faceselect.h"
#include "partphase/endsteps/trnodefile.h"

namespace hx {

namespace {

// Turns the region records of two part lists into 17-word face records, one index block at a time.
// Each pass brings a record into the buffer, fits its region to the block and visits the faces
// whose four corners are nodes; faceelemsflip then names the solid element behind the face, and a
// face without one gives no record. The record writers read words straight from the buffer, so
// they must run while their record is current. Faces that turn out to be shells are tallied in
// onshells, which shellfaceswarn reports and clears. Transition faces arrive with element and face
// number known and skip the fitting and lookup.
constexpr hxint fluxkind = -23, convkind = -4;

// The record's region fitted to the box, direction by direction; false
// when it does not meet it.
bool fit(const hxint box[6], hxint r[6]) {
  for (int d = 0; d < 3; ++d) {
    if (r[d] > r[d + 3]) std::swap(r[d], r[d + 3]);
    if (r[d] == r[d + 3]) {
      // Both ends count for a flat direction: a plane at 5 fits the box 1..5 as well as 5..9, and
      // each block then looks for a solid on its own side of it.
      if (r[d] < box[d] || r[d] > box[d + 3]) return false;
      continue;
    }
    // A running direction needs a real overlap, not a touch: region 1..9 fits the box 5..9 but not
    // 9..13. A box flat in this direction never fits.
    if (box[d] == box[d + 3] || box[d] >= r[d + 3] || box[d + 3] <= r[d]) return false;
    // The region takes the block's whole span here, so 1..9 in the box 5..9 becomes 5..9.
    r[d] = box[d];
    r[d + 3] = box[d + 3];
  }
  return true;
}

// The corners of a face of extent f in the order of face4words, as index
// offsets from its lowest corner.
void corneroffsets(const hxint f[3], hxint off[4][3]) {
  hxint w[4];
  hxint idx[27];
  for (hxint q = 0; q < 27; ++q) idx[q] = q;
  // Each word of the 3 x 3 x 3 array is its own position, so the words returned encode the
  // offsets. A face of constant i yields 0, 3, 12, 9, and 12 decodes to offsets 0, 1, 1.
  face4words(1, 1, 1, f[0], f[1], f[2], idx, 3, 3, w);
  for (int q = 0; q < 4; ++q) {
    off[q][0] = w[q] % 3;
    off[q][1] = (w[q] / 3) % 3;
    off[q][2] = w[q] / 9;
  }
}

// f(i, j, k, ext, off, at) for each face of the fitted region r, k
// outermost and i innermost, whose four corners are nodes: ext the face's
// extent, off the corners' index offsets and at their positions, in the
// order of face4words.
template <class F>
void eachface(const Nodegrid& g, const hxint r[6], F f) {
  const hxint ext[3] = {r[0] != r[3], r[1] != r[4], r[2] != r[5]};
  hxint off[4][3];
  corneroffsets(ext, off);
  // The max gives a flat direction its single pass; a running one stops one short of its end, as
  // the corners reach one further. Bounds 5..9 give lowest corners 5 to 8.
  for (hxint k = r[2]; k <= std::max(r[2], r[5] - 1); ++k)
    for (hxint j = r[1]; j <= std::max(r[1], r[4] - 1); ++j)
      for (hxint i = r[0]; i <= std::max(r[0], r[3] - 1); ++i) {
        hxint at[4];
        bool present = true;
        for (int q = 0; q < 4; ++q) {
          at[q] = g.at(i + off[q][0], j + off[q][1], k + off[q][2]);
          present = present && isnode(g.code(at[q]));
        }
        if (present) f(i, j, k, ext, off, at);
      }
}

// The flow boundary of the "cfc" record in the buffer on the face of
// corners c of element e, its face f.
void flowput(const hxint c[4], hxint e, hxint f) {
  // Words 11 to 14 stay zero; the element and its face number go in 15 and 16, the same places
  // exprfaceconds uses.
  hxint rec[17] = {c[0], c[1], c[2], c[3], fc4flowbc, pb(Cfcw::option)};
  for (int q = 0; q < 3; ++q) rec[6 + q] = pb(Iword{Cfcw::values.n + q});
  rec[9] = pb(Cfcw::ident);
  rec[10] = pb(Cfcw::ident + 1);
  rec[15] = e;
  rec[16] = f;
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
}

}  // namespace

Shellfaces onshells;

void shellfaceswarn() {
  const std::pair<hxint, const char*> said[] = {
      {onshells.vfl, "vfl"},         {onshells.vcv, "vcv"},    {onshells.vrb, "vrb"},
      {onshells.cfc, "cfc"},         {onshells.flowint, "flowint"}, {onshells.cfxbc, "cfxbc"}};
  for (const auto& [n, word] : said)
    if (n > 0)
      putmsgtext(" warning - " + std::string(word) + " on " + std::to_string(n) + (n == 1 ? " face" : " faces") +
                 " of shells: it applies to the faces of solid elements only, and is left out on them");
  // Clearing here keeps one part's counts out of the next part's warning.
  onshells = {};
}

void shellfacecount(const Nodegrid& g, const hxint box[6]) {
  for (const Plist list : {Plist::vfl, Plist::cfc, Plist::namregs}) {
    if (!precany(list)) continue;
    for (const Precitem item : precwalk(list)) {
      // A name alone ("namreg") is no flow region of these faces.
      if (list == Plist::namregs && pb(Namregw::entry) < 1) continue;
      if (!curregfull()) continue;
      hxint r[6];
      pbregion(r);
      if (!fit(box, r)) continue;
      const hxint kind = list == Plist::vfl ? pb(Vflw::kind) : 0;
      // The text of "cfxbc" is that of "flowint" of the user type "3"
      // (its second character, the low bytes first).
      const bool cfx = list == Plist::namregs && ((pb(Namregw::text) >> 8) & 0xff) == '3';
      // The counter is chosen once per record, before the walk, since the list and kind hold for
      // all its faces. A list 47 kind that is neither flux nor convection counts as "vrb".
      hxint& n = list == Plist::cfc       ? onshells.cfc
                 : list == Plist::namregs ? (cfx ? onshells.cfxbc : onshells.flowint)
                 : kind == fluxkind       ? onshells.vfl
                 : kind == convkind       ? onshells.vcv
                                          : onshells.vrb;
      eachface(g, r, [&](hxint, hxint, hxint, const hxint*, const hxint (*)[3], const hxint*) {
        ++n;
        precmark(item.number);
      });
    }
  }
}

void flowfaceconds(const Nodegrid& g, const hxint box[6], hxint orient) {
  if (!precany(Plist::cfc)) return;
  // The map is a view of three scratch stretches, so they must still hold the part's element words
  // when this runs.
  const Elemmap map{{scratchstretch(0), scratchstretch(1), scratchstretch(2)}, g.ni, g.nj};
  const Realarr coords[3] = {g.c[0], g.c[1], g.c[2]};
  for (const Precitem item : precwalk(Plist::cfc)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    if (!fit(box, r)) continue;
    eachface(g, r, [&](hxint i, hxint j, hxint k, const hxint f[3], const hxint (*)[3], const hxint at[4]) {
      const Faceelems fe = faceelemsflip(map, coords, box, i, j, k, f[0], f[1], f[2], orient, 1, xfstack.handed, g.nk);
      if (fe.e1 < 0) {
        ++onshells.cfc;
        precmark(item.number);
      }
      // This drops both shells (negative) and faces with no element (0). Only the first element is
      // used: with solids on both sides that is the cell above the face.
      if (fe.e1 < 1) return;
      const hxint c[4] = {g.code(at[0]), g.code(at[1]), g.code(at[2]), g.code(at[3])};
      flowput(c, fe.e1, fe.f1);
    });
  }
}

void trflowfaceconds(hxint n) {
  if (n < 1 || !precany(Plist::cfc)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::cfc)) {
    hxint r[6];
    if (!bcrecordregion(r)) continue;
    trfaces(n, 1, [&](const Trface& t) {
      // The sign test keeps the record to solids; shells on transition faces are passed over
      // without being counted.
      if (t.elem > 0 && trfacein(r, t.box)) flowput(t.nodes, t.elem, t.face);
    });
  }
}

void exprfaceconds(const Nodegrid& g, const hxint box[6], hxint orient) {
  if (!precany(Plist::vfl)) return;
  const Elemmap map{{scratchstretch(0), scratchstretch(1), scratchstretch(2)}, g.ni, g.nj};
  const Realarr coords[3] = {g.c[0], g.c[1], g.c[2]};
  for (const Precitem item : precwalk(Plist::vfl)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    if (!fit(box, r)) continue;
    const hxint kind = pb(Vflw::kind);
    const Exprvalue e1 = exprvalue(Vflw::expr);
    // Each expression takes two words of the record, hence the steps of 2. Flux needs one
    // expression, convection three, and any other kind is handled as radiation with two.
    const Exprvalue e2 = kind == fluxkind ? Exprvalue{} : exprvalue(Vflw::expr + 2);
    const Exprvalue e3 = kind == convkind ? exprvalue(Vflw::expr + 4) : Exprvalue{};
    const double mode = pb(Vflw::orptmode);
    double point[3] = {pb(Vflw::orptpoint), pb(Vflw::orptpoint + 1), pb(Vflw::orptpoint + 2)};
    // The orientation point is made Cartesian once per record, to match the corner coordinates
    // converted before orienttri.
    bctocartesian(&point[0], &point[1], &point[2], 1);
    eachface(g, r, [&](hxint i, hxint j, hxint k, const hxint f[3], const hxint (*off)[3], const hxint at[4]) {
      hxint c[4];
      for (int q = 0; q < 4; ++q) c[q] = g.code(at[q]);
      const Faceelems fe = faceelemsflip(map, coords, box, i, j, k, f[0], f[1], f[2], orient, 1, xfstack.handed, g.nk);
      if (fe.e1 < 0) {
        ++(kind == fluxkind ? onshells.vfl : kind == convkind ? onshells.vcv : onshells.vrb);
        precmark(item.number);
      }
      if (fe.e1 < 1) return;
      double v[4] = {};
      if (kind == fluxkind) {
        // The expressions see the coordinates as the grid stores them, not the Cartesian copies
        // made for the orientation test. Values are taken in the untuned corner order and moved
        // later with their corners.
        for (int q = 0; q < 4; ++q)
          v[q] = e1.at(g.get(0, at[q]), g.get(1, at[q]), g.get(2, at[q]), static_cast<double>(i + off[q][0]),
                       static_cast<double>(j + off[q][1]), static_cast<double>(k + off[q][2]));
      } else {
        double cx = 0.0, cy = 0.0, cz = 0.0;
        shellcentroid(genstate.coordkind, coords[0], coords[1], coords[2], at, cx, cy, cz);
        // Per direction the low index and a half, and a half more where
        // the face runs.
        const hxint lo[3] = {i, j, k};
        double x[3];
        // A face at i = 5 with lowest corner j = 2, k = 3 is evaluated at indices 5.5, 3 and 4.
        for (int d = 0; d < 3; ++d) x[d] = static_cast<double>(lo[d]) + 0.5 + (f[d] != 0 ? 0.5 : 0.0);
        v[0] = e1.at(cx, cy, cz, x[0], x[1], x[2]);
        v[1] = e2.at(cx, cy, cz, x[0], x[1], x[2]);
        if (kind == convkind) v[2] = e3.at(cx, cy, cz, x[0], x[1], x[2]);
      }
      if (mode == 2.0) {
        // This reverses the circuit but keeps its first corner: 1, 2, 3, 4 becomes 1, 4, 3, 2.
        // Flux values belong to corners and must follow; the other kinds hold one value per
        // expression, which a swap would mix up.
        std::swap(c[1], c[3]);
        if (kind == fluxkind) std::swap(v[1], v[3]);
      } else if (mode != 0.0) {
        double x[4], y[4], z[4];
        for (int q = 0; q < 4; ++q) {
          x[q] = g.get(0, at[q]);
          y[q] = g.get(1, at[q]);
          z[q] = g.get(2, at[q]);
        }
        bctocartesian(x, y, z, 4);
        hxint turned = 0;
        orienttri(x, y, z, c, point, static_cast<hxint>(mode), xfstack.handed, turned);
        // orienttri turns a face by exchanging corners 1 with 2 and 3 with 4, so the flux values
        // make the same exchange.
        if (turned != 0 && kind == fluxkind) {
          std::swap(v[0], v[1]);
          std::swap(v[2], v[3]);
        }
      }
      const auto bits = [](double a) { return std::bit_cast<hxint>(a); };
      hxint rec[17] = {c[0], c[1], c[2], c[3], kind, pb(Vflw::curve1)};
      if (kind == fluxkind) {
        // Reals are stored as their bit patterns in the integer record. Flux fills words 6 to 9
        // with corner values; the other kinds put a second curve in word 7 between their values,
        // and radiation leaves word 9 zero.
        for (int q = 0; q < 4; ++q) rec[6 + q] = bits(v[q]);
      } else {
        rec[6] = bits(v[0]);
        rec[7] = pb(Vflw::curve2);
        rec[8] = bits(v[1]);
        rec[9] = bits(v[2]);
      }
      rec[10] = bits(mode);
      rec[15] = fe.e1;
      rec[16] = fe.f1;
      scrfc4put(rec);
      meshadd(&Meshcounts::nface4rec);
      meshadd(kind == fluxkind ? &Meshcounts::nfluxface
                               : (kind == convkind ? &Meshcounts::nconvface : &Meshcounts::nradface));
    });
  }
}

}  // namespace hx
