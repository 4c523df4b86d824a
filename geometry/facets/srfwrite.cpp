// "wrsd", the surface export to node and polygon files: see srfwrite.h.
#include "geometry/facets/srfwrite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ioerr.h"
#include "core/sortrand.h"
#include "core/textfmt.h"
#include "core/unitpool.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/trimsurf.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surftable.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr hxint maxsurfaces = 10000;

// The types that keep a display grid only once drawn.
bool infinite(hxint t) {
  return t == 1 || t == 4 || t == 9 || t == 11 || t == 12 || t == 19 || t == 20;
}
bool maskedpatch(hxint t) { return t == 15 || t == 27 || t == 28 || t == 62; }
bool facetlist(hxint t) { return t == 24 || t == 61; }
constexpr hxint nodatatype = 60;

// "sur00000" with its last digits those of n.
std::string srflabel(hxint n) {
  std::string label = "sur00000";
  std::string d = std::to_string(n);
  if (d.size() > label.size()) d = d.substr(d.size() - label.size());
  // The digits overlay the end and the length stays 8: 42 gives "sur00042", while 123456 runs into
  // the letters and gives "su123456".
  label.replace(label.size() - d.size(), d.size(), d);
  return label;
}

void writeline(hxint unit, std::string_view line) {
  if (const hxint st = unitwriteline(unit, line); st != 0) ioerrwrite(unit, st, true);
}

// One node line per point: its number, then x, y and z as 1PE15.8 fields.
void srfwrnodes(hxint unit, hxint xw, hxint count, hxint pos, hxint offset) {
  for (hxint k = 0; k < count; ++k) {
    std::string line = fmti(offset + k + 1, 8);
    // The block holds all x, then all y, then all z, so the coordinates of one point lie count
    // words apart.
    for (hxint c = 0; c < 3; ++c) line += "  " + fmtpe(blkreal(pos, xw + c * count + k), 15, 8);
    writeline(unit, line);
  }
}
void polyline(hxint unit, const std::string& label, std::initializer_list<hxint> nodes, hxint offset) {
  std::string line = label;
  // v counts from 1 within its surface; offset is the number of nodes written for the surfaces
  // before it.
  for (const hxint v : nodes) line += "  " + fmti(v + offset, 8);
  writeline(unit, line);
}

void srfwrgrid(hxint unit, const std::string& label, hxint ni, hxint nj, hxint offset) {
  for (hxint j = 0; j <= nj - 2; ++j)
    for (hxint i = 1; i <= ni - 1; ++i) {
      // Points are numbered with i running fastest. For ni = 3 the cell i = 1, j = 1 has a = 4 and
      // corners 4, 5, 8, 7, which go round the cell. A grid of a single row or column has nodes
      // but no polygons.
      const hxint a = i + j * ni;
      polyline(unit, label, {a, a + 1, a + 1 + ni, a + ni}, offset);
    }
}

void srfwrpatch(hxint unit, const std::string& label, hxint pos, hxint offset) {
  const Masksizes m = masksizesof(pos);
  const Trimmesh cells = maskcellsof(pos);
  const hxint ni = m.ni, nj = m.nj;
  for (hxint j = 0; j <= nj - 2; ++j)
    for (hxint i = 0; i <= ni - 2; ++i) {
      // The cell flags run with j fastest, nj - 1 to each i, unlike the points in the next line;
      // the two index formulas must not be interchanged.
      if (!cells.on[static_cast<std::size_t>(i * (nj - 1) + j)]) continue;
      const hxint a = i + 1 + j * ni;
      polyline(unit, label, {a, a + 1, a + 1 + ni, a + ni}, offset);
    }
  // The triangles' point numbers are shifted past the grid points, then by offset like the others.
  const hxint L = m.ngrid();
  for (const auto& t : cells.tri) polyline(unit, label, {L + t[0], L + t[1], L + t[2]}, offset);
}

void srfwrfacets(hxint unit, const std::string& label, hxint pos, hxint nf, hxint offset) {
  for (hxint f = 0; f < nf; ++f) {
    hxint v[4];
    for (hxint k = 0; k < 4; ++k) v[k] = blkint(pos, blockhead + 1 + 4 * f + k);
    // A triangle is stored with its third corner repeated and is written with three nodes.
    if (v[2] == v[3])
      polyline(unit, label, {v[0], v[1], v[2]}, offset);
    else
      polyline(unit, label, {v[0], v[1], v[2], v[3]}, offset);
  }
}

// The words a block needs after pos lie within array 46.
bool fits(hxint pos, hxint words) { return words >= 0 && pos + words <= walen(wa::surfaces); }

// One file name; false when none was read (the message given when it is
// too long).
bool filename(std::string_view prompt, std::string& name) {
  char buf[linelen + 1];
  hxint st = 0;
  readfilename(prompt, buf, linelen, st);
  // Only the overlong name gets a message here; other nonzero states end the command quietly.
  if (st == -1) {
    putmsgtext(" error - filename too long (max of 256 characters)");
    inputerr(1);
    return false;
  }
  if (st != 0) return false;
  name.assign(buf, trimlen(buf, linelen));
  return true;
}

}  // namespace

// Pass 0 writes the nodes and pass 1 the polygons. Both advance offset by the surface's point
// count, which is what makes the polygon lines name the right nodes; any branch added here must do
// the same in both passes. The results other than srfwritten leave offset as it was.
hxint srfwrite1(hxint unit, hxint n, hxint pass, hxint& offset) {
  const hxint t = srftype(n);
  if (t <= 0) return srfnone;
  if (infinite(t) && srfentryword(n, srfword::display) != 1) return srfundrawn;
  // Type 60 keeps nothing to write, whatever its offset says.
  if (t == nodatatype) return srfwritten;
  const hxint pos = srfentryword(n, srfword::offset);
  // The head must lie within the array before any size is read from it; each branch then checks
  // those sizes before it reads points.
  if (pos < 0 || !fits(pos, blockhead)) return srfnodata;
  const std::string label = pass == 1 ? srflabel(n) : std::string();
  if (maskedpatch(t)) {
    const Masksizes m = masksizesof(pos);
    if (m.ni < 1 || m.nj < 1 || m.f < 0 || m.d < 0 || !fits(pos, m.triw() + maskw::triwords * m.d))
      return srfnodata;
    if (pass == 0)
      srfwrnodes(unit, m.xw(), m.npt(), pos, offset);
    else
      srfwrpatch(unit, label, pos, offset);
    offset += m.npt();
    return srfwritten;
  }
  if (facetlist(t)) {
    const Facetsizes f = facetsizesof(pos);
    // nodepos is a position in the whole array, not one relative to the block, so the nodes get
    // their own range test and pos is subtracted when they are handed to srfwrnodes.
    if (f.nf < 0 || f.nn < 0 || !fits(pos, f.facetw() + 4 * f.nf) || f.nodepos < 0 ||
        f.nodepos + 3 * f.nn > walen(wa::surfaces))
      return srfnodata;
    if (pass == 0)
      srfwrnodes(unit, f.nodex() - pos, f.nn, pos, offset);
    else
      srfwrfacets(unit, label, pos, f.nf, offset);
    offset += f.nn;
    return srfwritten;
  }
  // The remaining types are taken as a plain grid of ni by nj points. A 3 by 4 grid after 8
  // earlier nodes takes numbers 9 to 20 and leaves offset at 20.
  const hxint ni = blkcount(pos, gridw::ni), nj = blkcount(pos, gridw::nj);
  if (ni < 1 || nj < 1 || !fits(pos, blockhead + 3 * ni * nj)) return srfnodata;
  if (pass == 0)
    srfwrnodes(unit, blockhead + 1, ni * nj, pos, offset);
  else
    srfwrgrid(unit, label, ni, nj, offset);
  offset += ni * nj;
  return srfwritten;
}

void srfwrite() {
  std::string nodename, polyname;
  if (!filename(" node file name:", nodename)) return;
  if (!filename(" polygon file name:", polyname)) return;
  std::vector<hxint> list(static_cast<std::size_t>(maxsurfaces));
  hxint count = 0, st = 0;
  readsurflist("surface name/number", list.data(), maxsurfaces, count, st);
  // This comes before the first open, so an empty or failed list replaces no file.
  if (st != 0 || count <= 0) return;
  // Repeats are dropped, so a surface named twice is written once, and the files follow ascending
  // surface numbers.
  sortuniq(list.data(), count);
  list.resize(static_cast<std::size_t>(count));

  const Fopen how{.status = Fstatus::replace, .action = Faction::write, .atomic = true};
  Poolfile file;
  if (!file.open(nodename, how)) {
    putmsgtext(" error - cannot open node file");
    return;
  }
  // Only surfaces whose nodes were written go on to the second pass, in the same order; one
  // skipped in pass 0 has no nodes for a polygon to name.
  std::vector<hxint> kept;
  hxint offset = 0;
  for (const hxint n : list) {
    switch (srfwrite1(file.unit(), n, 0, offset)) {
      case srfnone: putmsgtext(" warning - surface number " + fmti(n, 8) + " does not exist"); break;
      case srfnodata: putmsgtext(" warning - surface " + fmti(n, 8) + " not writable"); break;
      case srfundrawn: putmsgtext(" warning - infinite surface " + fmti(n, 8) + " must be drawn first"); break;
      default: kept.push_back(n); break;
    }
  }
  // The result of closing is checked because a write error may only show then; the polygon file is
  // not started after a node file that failed.
  if (file.close() != 0) {
    putmsgtext(" error - cannot close node file");
    return;
  }
  if (!file.open(polyname, how)) {
    putmsgtext(" error - cannot open polygon file");
    return;
  }
  // The count starts again from 0 so that the second pass goes through the same offsets as the
  // first.
  offset = 0;
  for (const hxint n : kept) (void)srfwrite1(file.unit(), n, 1, offset);
  if (file.close() != 0) putmsgtext(" error - cannot close polygon file");
}

}  // namespace hx
