// The set editor's element kinds in the merge picture: see setelems.h.
#include "gui/tools/setelems.h"

#include <algorithm>

#include "core/settings.h"
#include "core/realarr.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/projscene.h"
#include "graphics/wireframe/drawset.h"
#include "gui/tools/picknode.h"
#include "gui/tools/setedit.h"
#include "gui/tools/setvis.h"
#include "gui/x11/xdraw.h"
#include "merge/mesh/gather.h"

namespace hx {

namespace {

// Where a kind's entries lie (drawset.classes: 1D, 2D linear at 0 and 1,
// then 1D, 2D quadratic at 3 and 4).
bool kindlist(hxint kind, const Shownnodes& s, Entryrange& l) {
  // In each list the shells start where the brick faces end, and the beams where the shells end.
  // The last four values are word positions inside an entry; a beam's unused places stay 0.
  switch (kind) {
    case setkind::shells: l = {false, 1, s.end3, s.end2, 4, {0, 1, 2, 3}}; return true;
    case setkind::beams: l = {false, 0, s.end2, s.end1, 2, {0, 1, 0, 0}}; return true;
    case setkind::qshells: l = {true, 4, s.qend3, s.qend2, 4, {0, 2, 4, 6}}; return true;  // the corners
    case setkind::qbeams: l = {true, 3, s.qend2, s.qend1, 3, {0, 1, 2, 0}}; return true;
    default: return false;
  }
}

}  // namespace

// The same four kinds that kindlist accepts; a kind added to one needs adding to the other.
bool setedelemkind(hxint kind) {
  return kind == setkind::shells || kind == setkind::beams || kind == setkind::qshells || kind == setkind::qbeams;
}

std::vector<Elempixel> mrgelempixels(hxint kind) {
  Entryrange l;
  if (!kindlist(kind, mrgshown(), l)) return {};
  return mrgentrypixels(l);
}

std::vector<Elempixel> mrgentrypixels(const Entryrange& l) {
  std::vector<Elempixel> r;
  // The class number is checked before it indexes drawset.classes.
  if (l.cls < 0 || l.cls > 5 || drawset.classes[l.cls] == 0) return r;
  const Shownnodes s = mrgshown();
  const hxint n = parmget(parm::nodesize);
  const hxint stride = l.second ? 11 : 6, array = l.second ? wa::poly2ord : wa::extpoly;
  // The whole range is refused, not shortened, when the list holds fewer entries than asked for or
  // the position array lacks three values per node.
  if (n < 1 || l.first < 0 || (l.second ? s.rec11 : s.rec6) == nullptr || walen(wa::work8) < 3 * n ||
      l.last > walen(array) / stride)
    return r;
  // Work array 8 holds three blocks of n values, one after another: x, y, then depth, each
  // addressed by node row from 1.
  const Realarr wx(wordptr(wabase(wa::work8))), wy(wordptr(wabase(wa::work8)) + n),
      wz(wordptr(wabase(wa::work8)) + 2 * n);
  const Depthraster raster = pickraster();
  for (hxint k = l.first; k < l.last; ++k) {
    const std::int64_t* rec = wordptr(wabase(array)) + stride * k;
    // One packed word carries both material and part, and the word after it the element number.
    // Hiding either the material or the part drops the entry.
    const std::int64_t packed = rec[l.second ? 9 : 4];
    const hxint mat = l.second ? rec11mat(packed) : rec6mat(packed), part = l.second ? rec11part(packed) : rec6part(packed);
    if (matflag(mat) == 0 || partflag(part) == 0) continue;
    Elempixel e;
    e.number = rec[l.second ? 10 : 5];
    e.nodes = l.nodes;
    e.entry = k;
    // Drops the whole element as soon as one node fails, so a listed element has pixels for all
    // its nodes.
    bool ok = e.number >= 1;
    for (hxint c = 0; c < l.nodes && ok; ++c) {
      e.row[c] = rec[l.word[c]];
      ok = e.row[c] >= 1 && e.row[c] <= n;  // a node outside the table: no picture node
      if (!ok) break;
      fractionpixel(wx(e.row[c]), wy(e.row[c]), e.px[c], e.py[c]);
      e.seen[c] = rastvisible(wx(e.row[c]), wy(e.row[c]), wz(e.row[c]), raster);
    }
    // Elements of 2 or 3 nodes keep midseen at its default, true.
    if (ok && l.nodes == 4) {
      double u[4], v[4], z[4];
      for (int c = 0; c < 4; ++c) u[c] = wx(e.row[c]), v[c] = wy(e.row[c]), z[c] = wz(e.row[c]);
      e.midseen = rastvisquad(u, v, z, raster);
    }
    if (ok) r.push_back(e);
  }
  return r;
}

// The centre test needs 4 corners; a beam goes on to the node count even with "Mid". Pixels are
// whole numbers, so corners at x = 10, 20, 21, 10 have their centre at 61 / 4 = 15.
hxint elemcount(const Lassomap& map, const Elempixel& e, hxint required) {
  if (required == setedmid && e.nodes == 4) {
    const hxint cx = (e.px[0] + e.px[1] + e.px[2] + e.px[3]) / 4, cy = (e.py[0] + e.py[1] + e.py[2] + e.py[3]) / 4;
    return e.midseen && map.get(cx, cy) ? setedmid : 0;
  }
  hxint c = 0;
  const hxint counted = e.counted > 0 ? std::min(e.counted, e.nodes) : e.nodes;
  for (hxint k = 0; k < counted; ++k) c += e.seen[k] && map.get(e.px[k], e.py[k]) ? 1 : 0;
  return c;
}

// An element that reaches the count but is already in the wanted state is not listed, so the
// caller marks only real changes.
hxint selelems(const Lassomap& map, const std::vector<Elempixel>& elems, hxint required, hxint mode,
               std::vector<std::size_t>& changed) {
  changed.clear();
  for (std::size_t k = 0; k < elems.size(); ++k)
    if (elemcount(map, elems[k], required) >= required && setedapply(elems[k].number, mode)) changed.push_back(k);
  return static_cast<hxint>(changed.size());
}

// Adding a present member or removing an absent one writes nothing and returns false. Any mode
// other than add and remove flips the member.
bool setedapply(hxint number, hxint mode) {
  const bool member = seteditget(number);
  const bool want = mode == setmode::add ? true : mode == setmode::remove ? false : !member;
  return want != member && seteditput(number, want ? 1 : 0);
}

// With nodes 1, 2, 3, 3 the third corner equals the next and is dropped; the other three give the
// centre and one line each. With x = 0, 10, 12, 12 the centre is at 22 / 3 = 7.
std::vector<hxint> facestarlines(const hxint px[4], const hxint py[4], const hxint nodes[4]) {
  // The first three corners stand for a face with one repeated corner.
  const bool three = nodes[0] == nodes[1] || nodes[1] == nodes[2] || nodes[2] == nodes[3] || nodes[3] == nodes[0];
  hxint sx = 0, sy = 0, m = 0;
  if (three) {
    // The distinct corners of a degenerate face: each corner not equal to
    // the next one.
    for (int k = 0; k < 4; ++k)
      if (nodes[k] != nodes[(k + 1) % 4]) {
        sx += px[k];
        sy += py[k];
        ++m;
      }
  } else {
    for (int k = 0; k < 4; ++k) {
      sx += px[k];
      sy += py[k];
    }
    m = 4;
  }
  std::vector<hxint> lines;
  // All four nodes are the same here, and the division below would be by zero.
  if (m == 0) return lines;
  const hxint cx = sx / m, cy = sy / m;
  for (int k = 0; k < 4; ++k)
    if (nodes[k] != nodes[(k + 1) % 4]) lines.insert(lines.end(), {cx, cy, px[k], py[k]});
  return lines;
}

// Beams are drawn through their nodes in stored order. Four corners go through facestarlines, with
// the node rows telling which corners repeat, and come back as four numbers a line.
void elemmarker(const Elempixel& e) {
  if (e.nodes == 2) {
    xpixelline({{e.px[0], e.py[0]}, {e.px[1], e.py[1]}});
    return;
  }
  if (e.nodes == 3) {
    xpixelline({{e.px[0], e.py[0]}, {e.px[1], e.py[1]}, {e.px[2], e.py[2]}});
    return;
  }
  const std::vector<hxint> l = facestarlines(e.px, e.py, e.row);
  for (std::size_t k = 0; k + 3 < l.size(); k += 4) xpixelline({{l[k], l[k + 1]}, {l[k + 2], l[k + 3]}});
}

}  // namespace hx
