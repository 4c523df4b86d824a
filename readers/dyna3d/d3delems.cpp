// The DYNA3D element cards: solids (wedges, pyramids and tetrahedra in the
// collapsed forms of a brick), beams with the section values their material's
// formulation asks for, shells, thick shells and interface save segments,
// each numbered after the elements of its kind in the mesh.
#include <bit>
#include <cmath>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "readers/dyna3d/d3dread.h"
#include "readers/frame/readframe.h"

namespace hx {

namespace {

// A solid or a thick shell: the material and the eight nodes.
D3end brick(D3read& r, bool tshell) {
  if (!r.next()) return D3end::summary;
  const hxint m0 = r.i(r.large ? 9 : 6, 5);
  if (r.badfield) return D3end::summary;
  hxint n[8];
  if (!r.nodefields(n, 8, r.large ? 14 : 16, r.large ? 8 : 5)) return r.ended();
  const hxint m = r.material(m0);
  if (m == 0) return D3end::stop;
  // A solid as DYNA3D reads it, its repeated nodes giving its shape (a
  // card of nodes 5 and 6 one node is a wedge as it stands, one of nodes 5
  // to 8 one node a pyramid with its apex); a thick shell as read.
  if (tshell) rdbrickput(n, m, false);
  else rdsolidput(n, m);
  ++(tshell ? r.tshells : r.solids);
  r.elmats.push_back(m);
  return D3end::go;
}

D3end beam(D3read& r) {
  if (!r.next()) return D3end::summary;
  const hxint m0 = r.i(r.large ? 9 : 6, 5);
  if (r.badfield) return D3end::summary;
  hxint n[3];
  const std::size_t w = r.large ? 8 : 5;
  // An orientation node of 0 is none.
  if (!r.nodefields(n, 2, r.large ? 14 : 16, w)) return r.ended();
  n[2] = r.i(r.large ? 30 : 26, w);
  if (r.badfield) return D3end::summary;
  if (n[2] != 0 && (n[2] = r.node(n[2])) == 0) return D3end::stop;
  const hxint m = r.material(m0);
  if (m == 0) return D3end::stop;
  // The formulation as the deck's writer takes it: 2 and 3 as given, any
  // other (a material the deck's materials do not make a beam's) 1.
  auto form = static_cast<hxint>(std::lround(matreal(m, static_cast<Matreal>(120))));
  if (form != 2 && form != 3) form = 1;
  // The section values: five fields of 8 columns from column 38 (large),
  // of 10 from column 31 (small, formulation 2 only).
  double v[5] = {};
  const int fields = form == 1 ? 4 : form == 2 ? 5 : 1;
  if (r.large || form == 2)
    for (int k = 0; k < fields; ++k)
      v[k] = r.large ? r.r(38 + 8 * static_cast<std::size_t>(k), 8) : r.r(31 + 10 * static_cast<std::size_t>(k), 10);
  if (r.badfield) return D3end::summary;
  hxint rec[30] = {};
  rec[Bm2w::nodes] = n[0];
  rec[Bm2w::nodes + 1] = n[1];
  rec[Bm2w::orient] = n[2];
  rec[Bm2w::mat] = m;
  // Without an orientation node the beam has no orientation point either
  // (words 18-20 unset), so that no writer makes one at the origin.
  if (n[2] == 0)
    for (int w = 17; w <= 19; ++w) rec[w] = std::bit_cast<hxint>(unsetreal);
  auto put = [&](int word, double x) { rec[word - 1] = std::bit_cast<hxint>(x); };
  if (form == 1) {
    for (int k = 0; k < 4; ++k) put(5 + k, v[k]);
  } else if (form == 2) {
    put(26, v[0]);
    put(28, v[1]);
    put(29, v[2]);
    put(30, v[3]);
    put(27, v[4]);
  } else {
    put(26, v[0]);
  }
  scrbm2put(rec, rec + 27);
  meshadd(&Meshcounts::nbeam2rec);
  ++r.beams;
  r.elmats.push_back(m);
  return D3end::go;
}

D3end shell(D3read& r) {
  if (!r.next()) return D3end::summary;
  const hxint m0 = r.i(r.large ? 9 : 6, 5);
  if (r.badfield) return D3end::summary;
  hxint n[4];
  if (!r.nodefields(n, 4, r.large ? 14 : 16, r.large ? 8 : 5)) return r.ended();
  const hxint m = r.material(m0);
  if (m == 0) return D3end::stop;
  // The thicknesses at the corners: the large format's second card, the
  // small format's columns 36-75; the angle after them is read, not kept.
  if (r.large && !r.next()) return D3end::summary;
  const std::size_t from = r.large ? 1 : 36;
  double t[4];
  for (int j = 0; j < 4; ++j) t[j] = r.r(from + 10 * static_cast<std::size_t>(j), 10);
  (void)r.r(r.large ? 41 : 76, r.large ? 10 : 5);
  if (r.badfield) return D3end::summary;
  rdshellput(n, t, m);
  r.shellcorners.insert(r.shellcorners.end(), n, n + 4);
  ++r.shells;
  r.elmats.push_back(m);
  return D3end::go;
}

D3end segment(D3read& r) {
  if (!r.next()) return D3end::summary;
  hxint n[4];
  if (!r.nodefields(n, 4, r.large ? 9 : 11, r.large ? 8 : 5)) return r.ended();
  hxint rec[17] = {};
  for (int j = 0; j < 4; ++j) rec[Fc4w::nodes + j] = n[j];
  rec[Fc4w::mat] = fc4saveseg;
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
  meshadd(&Meshcounts::nissface);
  return D3end::go;
}

}  // namespace

D3end d3delements(D3read& r) {
  r.elmats.clear();
  for (hxint k = 0; k < r.c(d3w::solids); ++k)
    if (const D3end e = brick(r, false); e != D3end::go) return e;
  for (hxint k = 0; k < r.c(d3w::beams); ++k)
    if (const D3end e = beam(r); e != D3end::go) return e;
  for (hxint k = 0; k < r.c(d3w::shells); ++k)
    if (const D3end e = shell(r); e != D3end::go) return e;
  for (hxint k = 0; k < r.c(d3w::tshells); ++k)
    if (const D3end e = brick(r, true); e != D3end::go) return e;
  for (hxint k = 0; k < r.c(d3w::intsegs); ++k)
    if (const D3end e = segment(r); e != D3end::go) return e;
  return D3end::go;
}

}  // namespace hx
