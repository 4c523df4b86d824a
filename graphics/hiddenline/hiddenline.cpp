// The hidden-line and shaded pictures: see hiddenline.h.
#include "graphics/hiddenline/hiddenline.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/grafpar.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/mrgelems.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"
#include "graphics/hiddenline/hlaxes.h"
#include "graphics/hiddenline/hlcondfaces.h"
#include "graphics/hiddenline/hlgeomlabels.h"
#include "graphics/hiddenline/hlnodemarks.h"
#include "graphics/hiddenline/hlparticles.h"
#include "graphics/hiddenline/hlpointitems.h"
#include "graphics/hiddenline/hlsets.h"
#include "graphics/hiddenline/hlthick.h"
#include "graphics/hiddenline/hlfit.h"
#include "graphics/hiddenline/hlgrids.h"
#include "graphics/hiddenline/hlarrows.h"
#include "graphics/hiddenline/hlaxesitems.h"
#include "graphics/hiddenline/hlbound.h"
#include "graphics/hiddenline/hlfacecond.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hllabels.h"
#include "graphics/hiddenline/hllocated.h"
#include "graphics/hiddenline/hlnodecond.h"
#include "graphics/hiddenline/hlregions.h"
#include "graphics/hiddenline/partdisp.h"
#include "graphics/hiddenline/partwin.h"
#include "graphics/view/partdepth.h"
#include "part/partidx.h"
#include "graphics/wireframe/geomlabels.h"
#include "graphics/wireframe/grids.h"
#include "graphics/wireframe/srfproj.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/mrgctx.h"
#include "graphics/wireframe/pointitems.h"
#include "input/message.h"
#include "input/picstate.h"
#include "core/parchunks.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bbstore.h"

namespace hx {

namespace {

// The hidden-line store of a part window: its scene, the range words and
// the list of its passes, and both packed as the highlight reads them
// (range words, then five words a piece) for the reduced counts n.
struct Hlwinstore {
  hl::Partscene s;
  std::vector<std::int64_t> ranges;
  hl::Linelist list;
  std::vector<std::int64_t> packed;
  hxint n[3] = {0, 0, 0};
};
Hlwinstore physstore, compstore;
// The computational window's raster (its picture is always 512 x 512).
hl::Visraster compraster(512, 512);

Hlwinstore& storeof(bool physical) { return physical ? physstore : compstore; }

void pack(Hlwinstore& w) {
  w.packed = w.ranges;
  const hxint c = w.list.count;
  for (hxint k = 1; k <= c; ++k) {
    const double* e = w.list.entry(k);
    for (int q = 0; q < 5; ++q) w.packed.push_back(std::bit_cast<std::int64_t>(e[q]));
  }
  for (int d = 0; d < 3; ++d) w.n[d] = std::max<hxint>(idxtab.nred[d], 1);
}

// The open part's scene of a window for its list passes; false without
// room for its arrays.
bool gatherscene(bool physical, hl::Partscene& s) {
  if (redrawstate.plate == 1 || !partwiregather(s.p, !physical)) return false;
  s.step = physical ? idxtab.nodestep : 1;
  s.linewidth = picout.linethick;
  if (physical) {
    s.zoff = partraster.depthbase, s.zscale = partraster.depthscale;
    return true;
  }
  // The reduced nodes' depths follow their window y and x, normalised
  // to 0..1 by the projection.
  hxint nr = 1;
  for (int d = 0; d < 3; ++d) nr *= s.p.n[d] = std::max<hxint>(idxtab.nred[d], 1);
  if (walen(wa::piccoord) < 3 * nr) return false;
  s.p.depth = Realarr(wordptr(wabase(wa::piccoord)) + 2 * nr);
  hl::depthscale(0.0, 1.0, s.zoff, s.zscale);
  return true;
}

// One list pass of a window into a list of the given capacity.
template <class Pass>
void listpass(bool physical, bool first, hxint capacity, bool& overflow, Pass pass) {
  Hlwinstore& w = storeof(physical);
  overflow = false;
  if (first && !gatherscene(physical, w.s)) {
    w.list.count = 0;
    w.ranges.clear();
    w.packed.clear();
    return;
  }
  if (w.ranges.empty() && !first) return;
  w.list.reserve(std::max<hxint>(capacity, 2));
  const hl::Visraster& r = physical ? graphics::hldisp.raster : compraster;
  pass(r, w.s, w.ranges, w.list, hl::currentvpmap());
  overflow = w.list.full == 1;
  pack(w);
}

}  // namespace

void hlphysmesh(hxint capacity, bool& overflow) { listpass(true, true, capacity, overflow, hl::hlphysmesh); }
void hlphyslines(hxint capacity, bool& overflow) { listpass(true, false, capacity, overflow, hl::hlphyslines); }
void hlcompedges(hxint capacity, bool& overflow) { listpass(false, true, capacity, overflow, hl::hlcompedges); }
void hlcomplines(hxint capacity, bool& overflow) { listpass(false, false, capacity, overflow, hl::hlcomplines); }

void hlcompfill() {
  hl::Partscene s;
  if (!gatherscene(false, s)) return;
  hl::Drawsink out;
  hl::hlcompfill(compraster, s, out);
}

bool hlpiecesof(bool physical, Hlpieces& pc) {
  const Hlwinstore& w = storeof(physical);
  if (w.packed.empty()) return false;
  // Pieces of another part (or of the part before its counts changed)
  // are not this part's.
  for (int d = 0; d < 3; ++d)
    if (w.n[d] != std::max<hxint>(idxtab.nred[d], 1)) return false;
  pc.w = w.packed.data();
  for (int d = 0; d < 3; ++d) pc.n[d] = w.n[d];
  pc.faces = physical;
  pc.pieces = w.list.count;
  return true;
}

void rasterclear() { hl::rasterclear(compraster); }
void dsptriad() {}

void drawoctmark(double x, double y, double scale) {
  const double r = 0.006 * scale;
  for (int k = 0; k < 8; ++k) {
    const double a = k * std::numbers::pi / 4.0, b = (k + 1) * std::numbers::pi / 4.0;
    drawseg(x + r * std::cos(a), y + r * std::sin(a), x + r * std::cos(b), y + r * std::sin(b));
  }
}

hxint edgesame(hxint a, hxint c, hxint b, hxint d) {
  return a == b || c == d || (a == c && b == d) || (a == d && b == c) ? 1 : 0;
}

void setdispres(hxint res) { graphics::hldisp.res = std::max<hxint>(res, 10); }
void hldispreset() {
  graphics::hldisp = Hldisp{};
  physstore = Hlwinstore{};
  compstore = Hlwinstore{};
  hl::rasterclear(compraster);
}

namespace {

bool shownelem(hxint mat, hxint part) { return matshown(mat) && partshown(part); }

// The display-list kinds of the index-line display ("ijk1", "ijk2", "ijk4").
bool idxdisplay(hxint kind) { return kind == 28 || kind == 29 || kind == 31; }
// The faces painted by material (kind 34) or by part (kind 35), drawn with
// the mesh.
bool paintkind(hxint kind) { return kind == 34 || kind == 35; }

// The routines of the display list's kinds in the merge phase's picture:
// the item routine, and what the kind adds to the depth pass (nullptr:
// nothing); every kind of the list but the state kinds, 20, 36, 37 and 75
// has its routine.
// Kind 33: the merged nodes of the entry's pair of parts, the pair kept in
// order in the list.
void mergenodesitem(const hl::Itemctx& x, const hl::Item& it) {
  if (x.c == nullptr) return;
  hxint p = it.word(1), q = it.word(2);
  drwmergenodes(p, q, *x.c, 2, &x, x.tokenscale);
  if (it.nwords == 2 && (p != it.word(1) || q != it.word(2))) {
    displistsetword(it.at, p);
    displistsetword(it.at + 1, q);
  }
}

// What kinds 59 (the point masses of the second table) and 73, 74 (the
// faces of the named face set) add to the depth range.
void massdepth(const hl::Itemctx& x, const hl::Item&, Zrange& zr) {
  const hxint n = walen(wa::ptmass117) / 8;
  if (x.pts != nullptr && n >= 1) zrnodelist(wordptr(wabase(wa::ptmass117)), n, *x.pts, Scrwin{}, zr);
}
void facesetdepth(const hl::Itemctx& x, const hl::Item& it, Zrange& zr) {
  if (x.pts != nullptr) zrnamedset(packedname(it.word(1), it.word(2)), *x.pts, Scrwin{}, zr);
}

// The located elements, and what those of kinds 41, 43, 45 and 52 add to
// the depth range: their points inside the window and before the cut.
void locatedelem(const hl::Itemctx& x, const hl::Item& it) {
  hl::Drawsink o;
  hl::dsplocatedelem(x, hl::loctype(it.kind), it.word(1), o);
}
void locateddepth(const hl::Itemctx& x, const hl::Item& it, Zrange& zr) {
  std::vector<double> p;
  if (x.c == nullptr || !hl::locatedpoints(*x.c, hl::loctype(it.kind), it.word(1), p)) return;
  for (std::size_t k = 0; k + 2 < p.size(); k += 3)
    if (p[k] >= 0.0 && p[k] <= 1.0 && p[k + 1] >= 0.0 && p[k + 1] <= 1.0 && p[k + 2] < depthset.cut) zr.widen(p[k + 2]);
}

struct Kindroutines {
  hl::Itemroutine draw = nullptr;
  hl::Itemdepth depth = nullptr;
};
Kindroutines kindroutines(hxint kind) {
  switch (kind) {
    case 23: return {hl::dspnodelabels};
    case 24: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspelemlabels(x, 3); }};
    case 25: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspelemlabels(x, 2); }};
    case 26: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspelemlabels(x, 1); }};
    case 28: case 29: case 31: return {[](const hl::Itemctx& x, const hl::Item&) {
      hl::itemheading(x, "Hexmaker display reduced indices");
    }};
    case 30: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspelemlabels2(x, 1); }};
    case 32: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspelemlabels2(x, 2); }};
    case 33: return {mergenodesitem};
    case 95: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspelemlabels2(x, 3); }};
    case 59: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspmasses(x); }, massdepth};
    case 73: return {[](const hl::Itemctx& x, const hl::Item& it) {
      hl::Drawsink o;
      hl::dspfacenorm(x, it.word(1), it.word(2), o);
    }, facesetdepth};
    case 38: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspcfxbc(x, it.word(1)); }};
    case 3: return {[](const hl::Itemctx& x, const hl::Item& it) {
      // The side letter of word 2 as an 8-character word.
      std::string side(1, static_cast<char>(it.word(2) & 0xff));
      side.resize(8, ' ');
      hl::Drawsink o;
      hl::dspslide(x, it.word(1), side, o);
    }};
    case 55: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspinoutlets(x, 1); }};
    case 62: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspinoutlets(x, 2); }};
    case 91: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspfluentbc(x, it.word(1)); }};
    case 92: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspstarbc(x, it.word(1)); }};
    case 93: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspkivabc(x, it.word(1)); }};
    case 1: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspconstraints(x, it.word(1)); }};
    case 2: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspsymmnodes(x, it.word(1)); }};
    case 4: case 8: case 9: case 10: case 11: case 63:
      return {[](const hl::Itemctx& x, const hl::Item& it) {
        hl::Drawsink o;
        hl::dspfacesyms(x, it.kind, o);
      }};
    case 5: case 76:
      return {[](const hl::Itemctx& x, const hl::Item& it) {
        hl::Drawsink o;
        hl::dsppressure(x, it.kind, it.word(1), o);
      }};
    case 6: case 7: case 15: case 27: case 56: case 80: case 81: case 82: case 83: case 84: case 85: case 86: case 87:
      return {[](const hl::Itemctx& x, const hl::Item& it) {
        hl::Drawsink o;
        hl::dspnodeloads(x, it.kind, it.word(1), o);
      }};
    case 12: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspjoint(x, it.word(1)); }};
    case 13: case 14: case 16:
      return {[](const hl::Itemctx& x, const hl::Item& it) {
        hl::dspnodeconds(x, it.kind, it.word(1));
      }};
    case 21:
      return {[](const hl::Itemctx& x, const hl::Item& it) {
        hl::Drawsink o;
        hl::dspfailplane(x, it.word(1), o);
      }};
    case 22: case 46: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspfacemarks(x, it.kind); }};
    case 39:
      return {[](const hl::Itemctx& x, const hl::Item&) {
        hl::Drawsink o;
        hl::dspshellnormals(x, polylists(), o);
      }};
    case 40: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspenclnums(x); }};
    case 42: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dsplocatednode(x, it.word(1)); }};
    case 41: case 43: case 45: case 52: return {locatedelem, locateddepth};
    case 44: case 96: return {locatedelem};
    case 69: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dsplocalaxes(x, it.word(1)); }};
    case 17:
      return {[](const hl::Itemctx& x, const hl::Item& it) {
        hl::Drawsink o;
        hl::dspelemaxes(x, it.word(1), polylists(), o);
      }};
    case 50:
      return {[](const hl::Itemctx& x, const hl::Item& it) {
        hl::Drawsink o;
        hl::dsploadarrows(x, it.word(1), it.word(2), o);
      }};
    case 54: return {[](const hl::Itemctx& x, const hl::Item&) { hl::Drawsink o; hl::dspbndvel(x, o); }};
    case 18: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspnodeprint(x); }};
    case 19: return {[](const hl::Itemctx& x, const hl::Item& it) {
      hl::Drawsink o;
      hl::dspprintblk(x, it.word(2), it.word(3), it.word(4), grafpar.backplane, o);
    }};
    case 67: return {[](const hl::Itemctx& x, const hl::Item& it) {
      hl::Drawsink o;
      hl::dspprintblk(x, 0, 0, it.word(1), grafpar.backplane, o);
    }};
    case 61: return {[](const hl::Itemctx& x, const hl::Item& it) {
      hl::Drawsink o;
      hl::dspheatgen(x, it.word(2), it.word(1), grafpar.backplane, o);
    }};
    case 47: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspsurfaces(x); }};
    case 48: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspsurfpts(x); }};
    case 49: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspsurfedges(x); }};
    case 51: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspcurves(x); }};
    case 53: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspcurvepts(x); }};
    case 57: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dsppartnums(x); }};
    case 58: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::Drawsink o; hl::dspsprings(x, it.word(1), o); },
                     [](const hl::Itemctx& x, const hl::Item&, Zrange& r) { hl::zrsprings(x, r); }};
    case 60: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspnodeset(x, it.word(1), it.word(2)); }};
    case 64: return {[](const hl::Itemctx& x, const hl::Item&) { hl::Drawsink o; hl::dspfreeedges(x, o); }};
    case 65: return {[](const hl::Itemctx& x, const hl::Item&) { hl::Drawsink o; hl::dspshellthick(x, o); },
                     [](const hl::Itemctx& x, const hl::Item&, Zrange& r) { hl::zrshellthick(x, r); }};
    case 66: case 88: return {[](const hl::Itemctx& x, const hl::Item&) { hl::Drawsink o; hl::dspfreefaces(x, o); }};
    case 68: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::Drawsink o; hl::dsponodeset(x, it.word(1), it.word(2), o); }};
    case 70: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dsptempprof(x, it.word(1)); }};
    case 71: return {[](const hl::Itemctx& x, const hl::Item&) { hl::Drawsink o; hl::dspalesmooth(x, o); }};
    case 72: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::drwgluings(x, it.word(1), it.word(2), 2); }};
    case 74: return {[](const hl::Itemctx& x, const hl::Item& it) {
      hl::Drawsink o;
      hl::dspfaceset(x, it.word(1), it.word(2), 1, o);
    }, facesetdepth};
    case 77: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspbblabels(x); }};
    case 78: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspspotfaces(x, it.word(1)); }};
    case 79: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dspspotnodes(x, it.word(1)); }};
    case 89: case 90: return {[](const hl::Itemctx& x, const hl::Item& it) { hl::dsppoints(x, it.kind - 88); }};
    case 94: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspsphdem(x, "sph     "); }};
    case 98: return {[](const hl::Itemctx& x, const hl::Item&) { hl::dspsphdem(x, "dem     "); }};
    case 97: return {[](const hl::Itemctx& x, const hl::Item&) { hl::Drawsink o; hl::dspmpce(x, o); },
                     [](const hl::Itemctx& x, const hl::Item&, Zrange& r) { hl::zrmpce(x, r); }};
    default: return {};
  }
}

// The characters of the heading that an entry of the kind writes (0: none),
// which its band of the raster keeps free.
hxint headingwidth(hxint kind, std::int64_t w1, std::int64_t w2) {
  if (!dispkindbuilt(kind)) return 0;
  switch (kind) {
    case 1: case 41: case 43: case 44: return 42;
    case 45: case 96: return 52;
    case 2: return 49;
    case 5: return 48;
    case 76: return 50;
    case 3: return (w2 & 0xff) == 'b' ? 39 : 46;
    case 4: case 39: return 30;
    case 6: return 40;
    case 7: return 47;
    case 12: return 45;
    case 8: return 35;
    case 9: case 11: case 42: return 36;
    case 10: return 21;
    case 13: case 14: case 53: return 37;
    case 15: return 51;
    case 16: return 36;
    case 17: return 39;
    case 21: return 59;
    case 22: return 39;
    case 46: return 40;
    case 34: return 26;
    case 35: return 22;
    case 63: return 44;
    case 69: return 55;
    case 23: return static_cast<hxint>(hl::nodelabelheading.size());
    case 24: case 25: case 26: return 28;
    case 30: case 32: case 95: return 38;
    case 33: return static_cast<hxint>(mergenodesheading(0, 0).size());
    case 38: case 55: case 62: case 91: case 92: case 93: return static_cast<hxint>(hl::boundheading(kind, w1).size());
    case 27: return 46;
    case 28: case 29: case 31: case 48: return 32;
    case 40: case 52: return 52;
    case 47: return 33;
    case 49: return 38;
    case 50: return 43;
    case 51: return 31;
    case 54: return 50;
    case 61: return w1 >= 1 ? 51 : 43;
    case 18: return 35;
    case 19: return 37;
    case 67: return 42;
    case 57: return 22;
    case 70: return 45;
    case 71: return 41;
    case 58: return w1 == -1 ? 36 : 41;
    case 59: return 29;
    case 60: return 34;
    case 64: case 66: return 30;
    case 65: return 29;
    case 68: case 88: return 45;
    case 72: return 51;
    case 73: case 74: return 34;
    case 77: return 33;
    case 78: return 43;
    case 79: return 35;
    case 89: return 34;
    case 90: return 33;
    case 94: return 39;
    case 97: return 31;
    case 98: return 44;
    default: return 0;
  }
}

bool shownsurface(hxint n) {
  return srftype(n) >= 1 && srfentryword(n, srfword::display) == 1 && srfentryword(n, srfword::offset) >= 0;
}
// A type-60 surface of the merge picture, drawn over its index window.
bool grid60surface(hxint n, bool part) { return !part && srftype(n) == 60 && shownsurface(n); }
hl::Gridwindow window60(hxint n, hxint m, hxint k) {
  hl::Gridwindow w;
  grid60window(n, m, k, w.i1, w.j1, w.i2, w.j2);
  return w;
}
// The projection scratch of the surfaces sized once for the largest grid,
// so that no later projection moves the work space under the views the
// picture holds.
void surfaceroom(bool part) {
  hxint most = 0;
  for (hxint n = 1; n <= nsurf; ++n) {
    hxint m = 0, k = 0;
    if ((gridsurface(n, part) || grid60surface(n, part)) && gridsize(n, m, k)) most = std::max(most, m * k);
    Srfdata sd;
    hxint nq = 0, np = 0, xb = 0;
    if (facetsurface(n) && srffacets(n, sd, nq, np, xb)) most = std::max(most, np);
    Srfpatch patch;
    if (patchsurface(n) && srfpatch(n, patch)) most = std::max(most, patch.t);
  }
  if (most > 0) const Srfscratch room(most);
}

// The start of a "display" picture: the pick labels started, the surfaces'
// scratch sized, the raster of the resolution cleared.
hl::Visraster& dispstart(bool part) {
  picklabelstart();
  surfaceroom(part);
  Hldisp& hd = graphics::hldisp;
  hl::Visraster& r = hd.raster;
  if (r.w != hd.res || r.h != hd.res) r.resize(hd.res, hd.res);
  else hl::rasterclear(r);
  hd.merge = !part;
  hd.zoff = hd.zscale = 0.0;
  return r;
}

// The fill and the draw sweeps of the shown grid, facet and masked patch
// surfaces (the draw in the surface pen, the interiors off by the display
// list's switch: a masked patch then shows its outline runs alone).
void fillsurfaces(hl::Visraster& r, double zoff, double zscale, bool part) {
  for (hxint n = 1; n <= nsurf; ++n)
    if (gridsurface(n, part))
      withgrid(n, [&](const Srfscratch& g, hxint m, hxint k) { hl::rasterfillgrid(r, g.points(), m, k, zoff, zscale); });
    else if (grid60surface(n, part))
      withgrid(n, [&](const Srfscratch& g, hxint m, hxint k) {
        hl::hlfillgrid60(r, g.points(), m, k, window60(n, m, k), zoff, zscale);
      });
    else if (facetsurface(n))
      forsrffacets(n, [&](const Srfscratch& g, const std::int64_t* f, hxint nf) {
        hl::hlfillfacets(r, g.points(), f, nf, zoff, zscale);
      });
    else if (patchsurface(n))
      forsrfpatch(n, viewstate.angle, [&](const Srfscratch& g, const Srfpatch& p) {
        hl::hlfillpatch(r, g.points(), p.m, p.n, p.mask.data(), p.tris.data(), p.ntri, zoff, zscale);
      });
}
void drawsurfaces(const hl::Visraster& r, double zoff, double zscale, bool part, hl::Hlsink& out) {
  pencolor(itemcolor(3));
  const bool nointerior = (drawset.sdintoff & 1) != 0;
  for (hxint n = 1; n <= nsurf; ++n)
    if (gridsurface(n, part))
      withgrid(n, [&](const Srfscratch& g, hxint m, hxint k) {
        hl::rasterdrawgrid(r, g.points(), m, k, zoff, zscale, nointerior, out);
      });
    else if (grid60surface(n, part))
      withgrid(n, [&](const Srfscratch& g, hxint m, hxint k) {
        hl::hldrawgrid60(r, g.points(), m, k, window60(n, m, k), zoff, zscale, nointerior, out);
      });
    else if (facetsurface(n))
      forsrffacets(n, [&](const Srfscratch& g, const std::int64_t* f, hxint nf) {
        hl::hldrawfacets(r, g.points(), f, nf, zoff, zscale, out);
      });
    else if (patchsurface(n))
      forsrfpatch(n, viewstate.angle, [&](const Srfscratch& g, const Srfpatch& p) {
        hl::hldrawpatch(r, g.points(), p.m, p.n, p.mask.data(), p.tris.data(), p.ntri, p.runs.data(),
                        static_cast<hxint>(p.runs.size()), zoff, zscale, nointerior, out);
      });
}

// The block-boundary interfaces' grids, every line in pen 5 (set again for
// each), the interiors off by the display list's switch.
void drawbbgrids(hl::Visraster& r, double zoff, double zscale, hl::Hlsink& out) {
  const Drawset& d = drawset;
  forbbgrids([&](hxint, const Srfscratch& g, hxint m, hxint n) {
    pencolor(5);
    hl::hldrawdefgrid(r, g.points(), m, n, zoff, zscale, picout.linethick, (d.bbintoff & 1) != 0, d.tokenscale, out);
  });
}
// The depth range of the shown 3D curves' points inside the window.
void curvedepths(Zrange& zr) {
  for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) {
    const std::vector<double> p = curvepoints(k);
    if (p.size() >= 3) zrpolyline(p.data(), static_cast<hxint>(p.size() / 3), Scrwin{}, zr);
  }
}
// The shown 3D curves in pen 7, each a polyline against the raster.
void drawcurves(const hl::Visraster& r, double zoff, double zscale, hl::Hlsink& out) {
  pencolor(7);
  for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) {
    const std::vector<double> p = curvepoints(k);
    if (p.size() >= 3) hl::rasterpolyline(p.data(), static_cast<hxint>(p.size() / 3), r, zoff, zscale, out);
  }
}

// The bands of the raster kept free of lines (depth 32766) for the title
// (L characters) and the heading (H characters), then, with axes, the
// corner of the axes' text lines.
void reservebands(hl::Visraster& r, bool titleon, hxint L, hxint H, bool axes) {
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  const double w = static_cast<double>(r.w), h = static_cast<double>(r.h);
  auto cells = [](double v) { return static_cast<hxint>(std::floor(v)); };
  if (titleon) {
    const double t = std::min(1.0, static_cast<double>(L) * cw + 0.01), g = std::min(1.0, static_cast<double>(H) * cw + 0.01);
    hl::rasterfillrect(r, hl::depthreserved, 0, cells(w * t), 0, cells(h * ch));
    hl::rasterfillrect(r, hl::depthreserved, 0, cells(w * g), cells(h * ch), cells(2.0 * h * ch + 2.0));
  }
  if (axes) hl::rasterfillrect(r, hl::depthreserved, 0, cells(w * (23.0 * cw + 0.01)), cells(h * (0.99 - 4.0 * ch)), r.h - 1);
}

// The item routines of the part phase's list (labels of surfaces, curves,
// parts and block boundaries; nullptr for the kinds the part picture does
// not draw).
hl::Itemroutine partkindroutine(hxint kind) {
  switch (kind) {
    case 47: return [](const hl::Itemctx& x, const hl::Item&) { hl::dspsurfaces(x); };
    case 48: return [](const hl::Itemctx& x, const hl::Item&) { hl::dspsurfpts(x); };
    case 49: return [](const hl::Itemctx& x, const hl::Item&) { hl::dspsurfedges(x); };
    case 51: return [](const hl::Itemctx& x, const hl::Item&) { hl::dspcurves(x); };
    case 53: return [](const hl::Itemctx& x, const hl::Item&) { hl::dspcurvepts(x); };
    case 57: return [](const hl::Itemctx& x, const hl::Item&) {
      bool drawn = false;
      withbuiltnodes([&](Realarr mx, Realarr my, Realarr mz, hxint rows) {
        hl::dsppartnumsp(x, mx, my, mz, rows);
        drawn = true;
      });
      // No part built before: the heading and a cleared grid all the same.
      static constexpr double none = 0.0;
      if (!drawn) hl::dsppartnumsp(x, &none, &none, &none, 0);
    };
    case 77: return [](const hl::Itemctx& x, const hl::Item&) {
      hl::dspbblabels(x);
      hl::dsppartlabels(x, openpartgrid(), 2);
    };
    default: return nullptr;
  }
}
// The characters of the heading of a part-phase entry's routine.
hxint partheadingwidth(hxint kind) {
  if (partkindroutine(kind) == nullptr) return 0;
  switch (kind) {
    case 47: return 33;
    case 48: return 32;
    case 49: return 38;
    case 51: return 31;
    case 53: return 37;
    case 57: return 22;
    case 77: return 33;  // the block boundaries' heading; the regions' labels write none
    default: return 0;
  }
}
hxint partheadingof(const std::vector<hxint>& kinds) {
  if (kinds.empty()) return 16;
  return kinds.size() >= 2 ? 24 : partheadingwidth(kinds.front());
}

// The arrays the entries' routines grow, grown once before the depth pass
// so that no pass holds a view of an array that moves: the node table's
// room for the face sets' reverse map.
void itemroom(const Drawset& d, bool exploded) {
  if (exploded) return;
  if (std::find_if(d.kinds.begin(), d.kinds.end(), [](hxint k) { return k == 73 || k == 74; }) == d.kinds.end()) return;
  const hxint n = parmget(parm::nodesize);
  if (n >= 1 && walen(wa::work7) < nodecols * n) waensure(wa::work7, nodecols * n);
}

double realword(std::int64_t w) { return std::bit_cast<double>(w); }

// The entries' part of the depth range: each kind that adds to it, with
// the state kinds applied for the entries after them (the saved values are
// the picture's again afterwards).
void itemdepths(const Drawset& d, hl::Itemctx x, Zrange& zr) {
  x.tokenscale = d.tokenscale, x.coneangle = d.coneangle;
  // Every stored node's place, made only for a list with a kind that adds.
  if (std::none_of(d.kinds.begin(), d.kinds.end(), [](hxint k) { return kindroutines(k).depth != nullptr; })) return;
  // (Its storage kept: a large mesh's table is megabytes of fresh pages
  // otherwise, every picture.)
  const Projpts all = hl::mergedprojection(*x.c, graphics::hldisp.itemrows, false);
  x.pts = &all;
  forentries(d, [&](hxint kind, const std::int64_t* w, hxint n) {
    if (kind == -2) x.coneangle = realword(w[0]);
    else if (kind == -1) x.tokenscale = realword(w[0]);
    else if (const hl::Itemdepth f = kindroutines(kind).depth) f(x, hl::Item{kind, w, n}, zr);
  });
}

// The item pass: every entry to its routine; the state kinds set the cone
// angle and the token scale, which stay in effect after the picture.
void itempass(const Drawset& d, hl::Itemctx& x) {
  x.tokenscale = d.tokenscale, x.coneangle = d.coneangle;
  forentries(d, [&](hxint kind, const std::int64_t* w, hxint n) {
    if (kind == -2) {
      setconeangle(realword(w[0]));
      x.coneangle = d.coneangle;
    } else if (kind == -1) {
      settokenscale(realword(w[0]));
      x.tokenscale = d.tokenscale;
    } else if (const hl::Itemroutine f = kindroutines(kind).draw) {
      f(x, hl::Item{kind, w, n, static_cast<hxint>(w - d.words.data())});
    }
  });
}

// The characters of the heading the picture writes under the title: its
// own for an empty list or the exploded display, the one shared heading of
// two or more entries, else the one entry's.
hxint headingof(const Drawset& d, bool exploded) {
  if (d.kinds.empty()) return 16;
  if (exploded) return 25;
  if (d.kinds.size() >= 2) return 24;
  return headingwidth(d.kinds.front(), d.words.empty() ? 0 : d.words[0], d.words.size() < 2 ? 0 : d.words[1]);
}

}  // namespace

bool dispkindbuilt(hxint kind) { return paintkind(kind) || kindroutines(kind).draw != nullptr; }

void dispitemdepths(const Mrgctx& c, Zrange& zr) {
  hl::Itemctx x;
  x.c = &c;
  itemdepths(drawset, x, zr);
}

namespace {

// The coordinate axes when they are asked for, then the picture's title
// and, when one is given, the heading under it.
void axesandtitle(const hl::Visraster& r, double zoff, double zscale, bool titleon, std::string_view heading,
                  hl::Drawsink& out) {
  const Viewstate& v = viewstate;
  if (grafpar.grid > 0) {
    pencolor(itemcolor(2));
    hl::dspaxisticks(r, v.axis, zoff, zscale, 1.0, v.scenemin, v.scenemax, out);
  }
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  pencolor(1);
  if (titleon && titles.piclen >= 1) picdrawtext(0.01, 1.0 - ch, trimmed(titles.picture, 80), 0);
  if (titleon && !heading.empty()) picdrawtext(0.01, 1.0 - 2.0 * ch, heading, 0);
}

}  // namespace

namespace {

// The renumbering of the record nodes to their projected points, packed in
// the order the records first name them (a merged group once): a node
// takes the packed place of its group's lead row, which keeps that place in
// its own slot (the lead row of a group leads itself), so that corners of
// one group stay equal; 0 a node whose group has no projected row, -1 a
// node no record names. The passes over the records then read their points
// nearly in turn, not from three columns of the whole mesh. A large mesh's
// named nodes lie far apart in its tables, and each takes look-ups one
// after the other (merged number, lead row, its group's slot, the window
// position): they are made a stage at a time over all the named nodes, so
// that the reads of one stage go to memory together instead of one by one.
// The table is kept and reset where it was set.
void packpoints(const Mrgctx& c, const Polylists& p, Hldisp& hd) {
  constexpr std::int64_t unseen = -1, named = -2;
  std::vector<std::int64_t>& rows = hd.rows;
  std::vector<std::int64_t>& written = hd.written;
  const auto n = static_cast<std::size_t>(std::max<hxint>(c.n, 0));
  if (rows.size() != n) {
    rows.assign(n, unseen);
  } else {
    for (const std::int64_t s : written) rows[static_cast<std::size_t>(s)] = unseen;
  }
  written.clear(), hd.leads.clear(), hd.px.clear(), hd.py.clear(), hd.pz.clear();
  // The named nodes in the order the records first name them.
  forpolynodes(p, [&](const std::int64_t* nodes, hxint count) {
    for (hxint k = 0; k < count; ++k) {
      const std::int64_t node = nodes[k];
      if (node < 1 || node > c.n) continue;
      std::int64_t& slot = rows[static_cast<std::size_t>(node - 1)];
      if (slot != unseen) continue;
      slot = named;
      written.push_back(node - 1);
    }
  });
  const std::size_t nnamed = written.size();
  // Their lead rows (0: no projected row).
  std::vector<std::int64_t>& leads = hd.leads;
  leads.resize(nnamed);
  constexpr hxint span = 4096;
  spanchunks(static_cast<hxint>(nnamed), span, workthreads(), [&](hxint from, hxint to) {
    for (hxint k = from; k < to; ++k) {
      const hxint lead = c.lead(written[static_cast<std::size_t>(k)] + 1);
      leads[static_cast<std::size_t>(k)] = lead >= 1 && lead <= c.nproj ? lead : 0;
    }
  });
  // The groups packed in turn, the lead row of each packed group kept in
  // leads from the front (a group is packed no later than its first node).
  std::size_t packed = 0;
  for (std::size_t k = 0; k < nnamed; ++k) {
    std::int64_t& slot = rows[static_cast<std::size_t>(written[k])];
    const std::int64_t lead = leads[k];
    if (lead == 0) {
      slot = 0;
      continue;
    }
    std::int64_t& group = rows[static_cast<std::size_t>(lead - 1)];
    if (group < 1) {
      if (group == unseen) written.push_back(lead - 1);
      leads[packed++] = lead;
      group = static_cast<std::int64_t>(packed);
    }
    slot = group;
  }
  leads.resize(packed);
  // Their window positions and depths.
  const Realarr x(c.proj), y(c.proj + c.nproj), z(c.proj + 2 * c.nproj);
  hd.px.resize(packed), hd.py.resize(packed), hd.pz.resize(packed);
  spanchunks(static_cast<hxint>(packed), span, workthreads(), [&](hxint from, hxint to) {
    for (hxint k = from; k < to; ++k) {
      const auto q = static_cast<std::size_t>(k);
      const hxint row = leads[q];
      hd.px[q] = x(row), hd.py[q] = y(row), hd.pz[q] = z(row);
    }
  });
}

}  // namespace

void dispmerge() {
  if (vpselect(1) == 0) {
    putmsgtext(" error - cannot open physical window for graphics");
    return;
  }
  hl::Visraster& r = dispstart(false);
  Hldisp& hd = graphics::hldisp;
  const Mrgctx c = mrgctx();
  const Polylists p = polylists();
  const Elemshow e = elemshow();
  const Drawset& d = drawset;
  const bool exploded = !d.kinds.empty() && d.kinds.front() == displistexplode;
  itemroom(d, exploded);
  // Record node -> the packed point of its merged group, for the nodes of
  // the records and special polygons only.
  packpoints(c, p, hd);
  const Projpts pp{hd.px.data(), hd.py.data(), hd.pz.data(), hd.rows.data(), c.n};
  const Shownnodes sn = polyshown(p, e);
  const Viewstate& v = viewstate;
  const std::int64_t* table = c.table;
  auto col = [&](Nodecol k) { return Realarr(table + nodecolpos(c.n, k, 1) - 1); };
  Zrange zr;
  if (c.nproj > 0 && exploded) {
    zrxplelems1(sn, col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), d.explode, v.angle, v.zoom, Scrwin{}, zr);
    zrxplelems2(sn, col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), d.explode, v.angle, v.zoom, Scrwin{}, zr);
  } else if (c.nproj > 0) {
    zrelems1(sn, pp, Scrwin{}, zr);
    zrelems2(sn, pp, Scrwin{}, zr);
    if (p.facelists != nullptr)
      zrfacelists(p.facelists, p.c1, p.c2, p.c3, col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), v.angle, v.zoom,
                  Scrwin{}, zr);
  }
  for (hxint n = 1; n <= nsurf; ++n)
    if (gridsurface(n))
      withgrid(n, [&zr](const Srfscratch& g, hxint m, hxint k) { zrgrid(m, k, g.wx, g.wy, g.depth, 0, Scrwin{}, zr); });
    else if (facetsurface(n))
      forsrffacets(n, [&zr](const Srfscratch& g, const std::int64_t* f, hxint nf) {
        zrfacets(f, nf, g.n, g.wx, g.wy, g.depth, Scrwin{}, zr);
      });
    else if (patchsurface(n))
      // The grid's points and the extra points alike.
      forsrfpatch(n, viewstate.angle, [&zr](const Srfscratch& g, const Srfpatch&) {
        zrgrid(g.n, 1, g.wx, g.wy, g.depth, 0, Scrwin{}, zr);
      });
  zrpted(zr);
  curvedepths(zr);
  forbbgrids([&zr](hxint, const Srfscratch& g, hxint m, hxint n) { zrgrid(m, n, g.wx, g.wy, g.depth, 0, Scrwin{}, zr); });
  // The entries' part of the depth range, the cone angle and the token
  // scale of the state kinds applied for the entries after them only.
  hl::Itemctx ix;
  ix.c = &c;
  if (!exploded) itemdepths(d, ix, zr);
  if (!exploded) hl::zrparticles(ix, zr);
  if (grafpar.grid > 0) zrvalues(v.axis.z + 1, std::clamp<hxint>(16 * v.axis.total + 8, 0, axispoints - 1), zr);
  hl::Elemscene s;
  s.rec6 = p.rec6;
  s.F = p.e1, s.S = p.e2, s.B = p.e3;
  s.l3 = e.l3, s.l2 = e.l2, s.l1 = e.l1;
  s.rec11 = p.rec11;
  s.Q = p.f1, s.R = p.f2, s.T = p.f3;
  s.q3 = e.q3, s.q2 = e.q2, s.q1 = e.q1;
  s.shown = shownelem;
  s.cut = depthset.cut;
  if (zr.empty()) zr.lo = zr.hi = 0.0;
  hl::depthscale(zr.lo, zr.hi, s.zoff, s.zscale);
  r.setlimit((depthset.cut - s.zoff) * s.zscale);
  hd.zoff = s.zoff, hd.zscale = s.zscale;
  const bool titleon = (grafpar.captionsw & 1) != 0;
  const auto entries = static_cast<hxint>(d.kinds.size());
  reservebands(r, titleon, titles.piclen, headingof(d, exploded), grafpar.grid > 0);
  s.backplane = grafpar.backplane;
  s.linewidth = picout.linethick;
  hl::Xplview xpl;
  xpl.model = [&c](hxint node, double& x, double& y, double& z) {
    x = c.rowcoord(node, 0), y = c.rowcoord(node, 1), z = c.rowcoord(node, 2);
  };
  xpl.project = [&](double x, double y, double z, hxint mat, hxint part, double& wx, double& wy, double& wd) {
    double o[3];
    explodeoffset(mat, part, o);
    projpoint(wx, wy, wd, x + d.explode * o[0], y + d.explode * o[1], z + d.explode * o[2], v.angle, v.zoom);
  };
  // The index-line display draws the first-order elements by itself, once
  // for each of its entries, in place of the element passes.
  hxint idx = 0;
  if (!exploded)
    for (const hxint k : d.kinds) idx += idxdisplay(k) ? 1 : 0;
  // The fill sweep, then the triad's corner, then the draw sweep: first
  // order, then second order.
  const bool second = p.f3 > 0;
  hd.faces.valid = false;
  if (c.nproj > 0 && idx == 0) {
    if (exploded) {
      hl::hlfillxpl1(r, s, xpl);
      if (second) hl::hlfillxpl2(r, s, xpl);
    } else {
      hl::hlfillelems1(r, s, pp, &hd.faces);
      if (second) hl::hlfillelems2(r, s, pp);
    }
  }
  fillsurfaces(r, s.zoff, s.zscale, false);
  hidefitsurf(r, s.zoff, s.zscale);
  forbbgrids([&](hxint, const Srfscratch& g, hxint m, hxint n) { hl::hlfilldefgrid(r, g.points(), m, n, s.zoff, s.zscale); });
  picopen();
  if (grafpar.triad == 1) hl::dsptriad(r, "X", "Y", "Z");
  hl::Drawsink out;
  if (idx > 0) {
    hl::Idxnodes nodes;
    if (walen(wa::redidxnodes) >= 1) {
      nodes.count = std::clamp<hxint>(waint(wa::redidxnodes, 1), 0, (walen(wa::redidxnodes) - 1) / 5);
      nodes.ijk = wordptr(wabase(wa::redidxnodes)) + 1;
    }
    nodes.partshown = partshown;
    for (hxint k = 0; k < idx && c.nproj > 0; ++k) {
      pencolor(itemcolor(1));
      hl::hlelemsfd(r, s, pp, d.tokenscale, d.idxlabels[2] == 1, d.idxlabels[0] == 1, nodes, hd.labels, out);
    }
  } else if (c.nproj > 0) {
    pencolor(itemcolor(1));
    if (exploded) hl::hldrawxpl1(r, s, xpl, out);
    else hl::hldrawelems1(r, s, pp, p.facelists, p.c1, out, &hd.faces);
    if (second) {
      pencolor(itemcolor(1));
      if (exploded) hl::hldrawxpl2(r, s, xpl, out);
      else hl::hldrawelems2(r, s, pp, p.facelists == nullptr ? nullptr : p.facelists + 4 * p.c1, p.c2, p.c3, out);
    }
  }
  drawsurfaces(r, s.zoff, s.zscale, false, out);
  drawbbgrids(r, s.zoff, s.zscale, out);
  hidedrawfit(r, s.zoff, s.zscale, out);
  // The index-line display leaves the curves out with the rest of the scene.
  if (idx == 0) drawcurves(r, s.zoff, s.zscale, out);
  // The faces painted by material (kind 34) or by part (kind 35).
  for (const hxint k : d.kinds)
    if (paintkind(k) && !exploded && c.nproj > 0) hl::hlpaintelems(r, s, pp, k - 33, hl::itemtitles(titleon, entries), out);
  if (!exploded) {
    hl::Itemctx px = ix;
    px.r = &r, px.zoff = s.zoff, px.zscale = s.zscale, px.tokenscale = d.tokenscale;
    hl::dspparticles(r, px, out);
  }
  // The axes, the title and the picture's heading, then the entries.
  axesandtitle(r, s.zoff, s.zscale, titleon,
               exploded ? "Hexmaker exploded display" : entries == 0 ? "Hexmaker display" : "", out);
  if (entries > 0 && !exploded) {
    ix.r = &r;
    ix.grid = &hd.labels;
    ix.zoff = s.zoff, ix.zscale = s.zscale;
    ix.title = hl::itemtitles(titleon, entries);
    itempass(d, ix);
    hl::multipleheading(titleon, entries);
  }
  piclabels();
  picclose();
  parmset(parm::mergeadded, 0);
}
void disppart() {
  // The raster is cleared even when the window is not ready; the callers
  // have made it ready and said so when they could not.
  hl::rasterclear(graphics::hldisp.raster);
  if (vpselect(1) == 0) return;
  hl::Visraster& r = dispstart(true);
  // The depth scale over everything the part picture shows.
  partdepthrange();
  hl::Partscene s;
  s.zoff = partraster.depthbase, s.zscale = partraster.depthscale;
  // The raster's depth mapping, kept with it for the picks.
  graphics::hldisp.zoff = s.zoff, graphics::hldisp.zscale = s.zscale;
  r.setlimit((depthset.cut - s.zoff) * s.zscale);
  const std::vector<hxint> kinds = partlabels();
  const bool titleon = (redrawstate.titleflag & 1) != 0;
  reservebands(r, titleon, titles.piclen, partheadingof(kinds), grafpar.grid > 0);
  s.step = idxtab.nodestep;
  s.centre = elemorder.kind == 3;
  s.linewidth = picout.linethick;
  const Redrawstate& rs = redrawstate;
  // A plate or disk part has no depths and only its loop's wire frames:
  // the start of a part clears the picture kinds, so that no redraw brings
  // this picture while one is open; its flat arrays stay out all the same.
  const bool mesh = rs.meshflag == 1 && rs.plate != 1 && partwiregather(s.p, false);
  if (mesh) hl::hlfillpart(r, s);
  fillsurfaces(r, s.zoff, s.zscale, true);
  hidefitsurf(r, s.zoff, s.zscale);
  forbbgrids([&](hxint, const Srfscratch& g, hxint m, hxint n) { hl::hlfilldefgrid(r, g.points(), m, n, s.zoff, s.zscale); });
  // The regions of the part's interfaces, classed by the extents of their
  // index ranges, whether the part's mesh is shown or not.
  const hl::Regionmap zmap{s.zoff, s.zscale};
  const Partgrid grid = openpartgrid();
  const bool regions = grid.open && rs.plate != 1;
  if (regions) hl::hlfillregions(r, grid, zmap);
  picopen();
  if (grafpar.triad == 1) hl::dsptriad(r, "X", "Y", "Z");
  hl::Drawsink out;
  pencolor(itemcolor(1));
  if (mesh) {
    hl::hldrawpart(r, s, out);
    const hxint* f = rs.facelists;
    const hxint need = 4 * f[0] + 8 * f[1] + 12 * f[2];
    if (f[0] >= 0 && f[1] >= 0 && f[2] >= 0 && need >= 1 && walen(wa::specpoly) >= need)
      hl::hldashfaces(r, s, wordptr(wabase(wa::specpoly)), f[0], f[1], f[2], out);
  }
  drawsurfaces(r, s.zoff, s.zscale, true, out);
  drawbbgrids(r, s.zoff, s.zscale, out);
  if (regions) hl::hldrawregions(r, grid, zmap, drawset.bbintoff, drawset.tokenscale, out);
  drawcurves(r, s.zoff, s.zscale, out);
  hidedrawfit(r, s.zoff, s.zscale, out);
  const Viewstate& v = viewstate;
  hxint items = 0;
  withoutlines([&](const std::int64_t* list, Realarr x, Realarr y, Realarr z, hxint rows) {
    hl::hloutlines(r, list, x, y, z, rows, s, v.angle, v.zoom, items, out);
  });
  const auto entries = static_cast<hxint>(kinds.size());
  if (entries > 0) {
    hl::Itemctx ix;
    ix.r = &r;
    ix.grid = &graphics::hldisp.labels;
    ix.zoff = s.zoff, ix.zscale = s.zscale;
    ix.title = hl::itemtitles(titleon, entries);
    ix.tokenscale = drawset.tokenscale, ix.coneangle = drawset.coneangle;
    for (const hxint k : kinds)
      if (const hl::Itemroutine f = partkindroutine(k)) f(ix, hl::Item{k, nullptr, 0});
    hl::multipleheading(titleon, entries);
  }
  axesandtitle(r, s.zoff, s.zscale, titleon, entries == 0 ? "Hexmaker display" : "", out);
  piclabels();
  picclose();
}

}  // namespace hx
