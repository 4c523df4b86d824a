// The merge phase's "view" picture: see viewmerge.h.
#include "graphics/shaded/viewmerge.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/hiddenline/hlparticles.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwfaces.h"
#include "graphics/shaded/vwgridbox.h"
#include "graphics/shaded/vwlines.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/shaded/vwparticles.h"
#include "graphics/shaded/vwshellnorm.h"
#include "graphics/shaded/vwquad8.h"
#include "graphics/shaded/vwfit.h"
#include "graphics/shaded/vwsurf.h"
#include "graphics/shaded/vwthick.h"
#include "graphics/shaded/vwtriad.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/mrgctx.h"
#include "input/picstate.h"
#include "part/bbstore.h"

namespace hx {

namespace {

// Draws the merged mesh as one shaded picture and chooses its title. viewmerge first gathers the
// depth range of all it will draw, fixes the depth mapping from it, reserves the title bands, and
// then fills the raster with mesh, slice, surfaces, curves and display-list items before the
// labels go on top. Vwmerged holds the node-to-row map and the projected points for the passes
// that are not exploded; exploded ones project from model coordinates instead. The slice section
// comes through this hook, and there is none until setviewslicehook has been called.
Viewslicehook slicehook = nullptr;

std::string num(std::int64_t v, int w) { return fmti(v, w); }

// The element titles of kinds 41, 43, 45 and 52.
const char* elemtitle(hxint kind) {
  switch (kind) {
    case 41: return "Hexmaker View of Brick Element ";
    case 43: return "Hexmaker View of Shell Element ";
    case 45: return "Hexmaker View of Quadratic Shell Element ";
    default: return "Hexmaker View of Quadratic Brick Element ";
  }
}

// Inputs come first here and outputs last, the reverse of projpoint; the exploded passes receive
// this function as a pointer in Vwexplode. The angle and zoom are read at each call, so they must
// not change during a picture.
void project(double x, double y, double z, double& wx, double& wy, double& wd) {
  projpoint(wx, wy, wd, x, y, z, viewstate.angle, viewstate.zoom);
}

// The row map of the picture before: its storage passes from picture to
// picture, so that a large mesh's map is not allocated and faulted in
// afresh each time.
std::vector<std::int64_t> sparemap;

// A placeholder for the projected points until the constructor has its map. The cast names the
// pointer type, since a Realarr is also made from integer table words.
const Realarr noreal{static_cast<const double*>(nullptr)};

// The second-order lists of the passes, with l's special polygons, and
// their switches: s with e's second-order classes.
Vwqlists quadlists(const Polylists& p, const Vwlists& l) {
  Vwqlists q;
  q.rec11 = p.rec11;
  q.nsolid = p.f1, q.nface = p.f2, q.ntotal = p.f3;
  q.special = l;
  return q;
}
// A copy, so the slicing, back-plane and orientation settings stay the same as for the first-order
// faces and only the class switches differ.
Vwswitches quadswitches(const Vwswitches& s, const Elemshow& e) {
  Vwswitches qs = s;
  qs.d3 = e.q3, qs.d2 = e.q2, qs.d1 = e.q1;
  return qs;
}

}  // namespace

bool viewpartskips(hxint kind) {
  return kind == 38 || kind == 51 || kind == 53 || kind == 57 || (kind >= 91 && kind <= 94) || kind == 98;
}

// The words are read only by the kinds that put a number or a direction in their title; kind 33
// reads two, so w must then hold at least two. The part test comes before the switch, so a skipped
// kind gets the same general title as an unknown one.
Viewkind viewkind(hxint kind, const std::int64_t* w, bool part) {
  if (part && viewpartskips(kind)) return {"Hexmaker", 0};
  switch (kind) {
    case 1: {
      static constexpr const char* dof[6] = {"x-displacement", "y-displacement", "z-displacement",
                                             "x-rotation",     "y-rotation",     "z-rotation"};
      // A first word of 2 gives y-displacement, and the title has 14 + 14 + 11 = 39 characters; 4
      // gives x-rotation, with 14 + 10 + 11 = 35.
      const std::int64_t d = w[0] >= 1 && w[0] <= 5 ? w[0] : 6;
      return {std::string("Hexmaker view ") + dof[d - 1] + " constraint", w[0] < 4 ? 39 : 35};
    }
    case 12:
      // The joint's type is not read here: the general title.
      return {"Hexmaker view of Joint " + num(w[0], 4), 22};
    case 23: return {"Hexmaker view of node numbers", 29};
    case 24: return {"Hexmaker View 1D elements", 25};
    case 25: return {"Hexmaker View 2D elements", 25};
    case 26: return {"Hexmaker View 3D elements", 25};
    case 33: return {"Hexmaker View merged parts " + num(w[0], 4) + num(w[1], 4), 35};
    case 36: return {"Hexmaker exploded view", 22};
    case 38: return {"Hexmaker View CFX region", 24};
    case 39: return {"Hexmaker shell surface normals", 30};
    case 41: return {elemtitle(kind) + num(w[0], 10), 42};
    case 43: return {elemtitle(kind) + num(w[0], 10), 42};
    case 45: return {elemtitle(kind) + num(w[0], 10), 0};
    case 52: return {elemtitle(kind) + num(w[0], 10), 51};
    case 47: return {"Hexmaker view Defined Surfaces", 30};
    case 48: return {"Hexmaker Defined Surfaces Points", 32};
    case 49: return {"Hexmaker View Of Defined Surface Edges", 38};
    case 51: return {"Hexmaker View Of Defined 3D Curves", 34};
    case 53: return {"Hexmaker View Of Defined 3D Curve Points", 37};
    case 54: return {"Hexmaker View of Boundary Velocities", 36};
    case 61: return {"Hexmaker View Volumetric Heat Generators", 40};
    case 64: return {"Hexmaker View Shell Free Edges", 0};
    case 66: return {"Hexmaker View Brick Free Faces", 30};
    case 88: return {"Hexmaker View Brick Free Faces Formining Cracks", 47};
    case 73: return {"Hexmaker View A Face Set", 24};
    case 74: return {"Hexmaker View A Labeled Face Set", 32};
    case 77: return {"Hexmaker View Block Boundary Interfaces", 39};
    case 91: return {"Hexmaker View Fluent zone " + num(w[0], 6) + " Boundary Conditions", 52};
    case 92: return {"Hexmaker View STARCD Region Id " + num(w[0], 6) + " Boundary Conditions", 57};
    case 93: return {"Hexmaker View KIVA Boundary Conditions", 38};
    case 94: return {"Hexmaker View SPH Element Numbers", 38};
    case 98: return {"Hexmaker View Discrete Element Numbers", 38};
    default: return {"Hexmaker", 0};
  }
}

std::string viewtitle(const std::vector<hxint>& kinds, const std::vector<std::int64_t>& words, bool grid,
                      hxint& width, bool part) {
  if (!grid || kinds.empty()) {
    width = 13;
    return "Hexmaker view";
  }
  // Tested before the number of entries, so an exploded list keeps this title even when more
  // entries follow.
  if (kinds.front() == displistexplode) {
    width = 22;
    return "Hexmaker exploded view";
  }
  if (kinds.size() >= 2) {
    width = 24;
    return "Hexmaker Multiple Labels";
  }
  // Words the list does not supply stay 0, so viewkind never reads an unset value.
  std::int64_t w[4] = {0, 0, 0, 0};
  const auto n = static_cast<std::size_t>(displistwordsof(kinds.front()));
  for (std::size_t i = 0; i < n && i < words.size(); ++i) w[i] = words[i];
  const Viewkind k = viewkind(kinds.front(), w, part);
  // The band kept free follows the title drawn.
  width = static_cast<hxint>(k.title.size());
  return k.title;
}

void setviewslicehook(Viewslicehook f) { slicehook = f; }

// The spare map is taken over with its capacity, and polyrows fills it before pp stores its
// address; a later resize of map would leave pp pointing at freed storage. Copying is ruled out
// for the same reason, as a copy's pp would point into the first object's map.
Vwmerged::Vwmerged(const Mrgctx& mc, const Polylists& pl, const Elemshow& es)
    : c(mc), p(pl), e(es), pp{noreal, noreal, noreal, nullptr, 0} {
  map.swap(sparemap);
  polyrows(c, p, map);
  // c.proj holds three columns one after another, each nproj long: with nproj = 100, the window x
  // values start at 0, the y values at 100 and the depths at 200.
  pp = Projpts{Realarr(c.proj), Realarr(c.proj + c.nproj), Realarr(c.proj + 2 * c.nproj), map.data(), c.n};
  sn = polyshown(p, e);
}

Vwmerged::~Vwmerged() {
  // The larger of the two buffers is kept for the next picture, the other is freed with this
  // object. Any Projpts or Vwpoints taken from the object ends its use here.
  if (map.capacity() > sparemap.capacity()) sparemap.swap(map);
}

void Vwmerged::range(Zrange& zr) const {
  // With nothing projected the range is left as it was, so other contributions to zr still count.
  if (c.nproj < 1) return;
  zrelems1(sn, pp, Scrwin{}, zr);
  if (p.f3 > 0) zrelems2(sn, pp, Scrwin{}, zr);
}

// The result points into c.proj and map and copies the origins and scales of vp as they are now.
// Call it after viewdepth, or the depths use an old mapping.
Vwpoints Vwmerged::points(const Viewpic& vp) const {
  Vwpoints pts;
  pts.wx = Realarr(c.proj), pts.wy = Realarr(c.proj + c.nproj), pts.wd = Realarr(c.proj + 2 * c.nproj);
  pts.npts = c.nproj, pts.map = map.data(), pts.nmap = c.n;
  pts.colorig = vp.colorig, pts.roworig = vp.roworig, pts.zorig = vp.zorig;
  pts.colscale = vp.colscale, pts.rowscale = vp.rowscale, pts.zscale = vp.zscale;
  return pts;
}

void Vwmerged::draw(Vwraster& r, const Vwpoints& pts, const Vwlists& l, const Vwswitches& s, bool grid,
                    hxint special) const {
  if (c.nproj < 1) return;
  if (p.rec6 != nullptr) {
    if (grid) vwfacegrid(r, pts, l, s, special);
    else vwelemfaces(r, pts, l, s);
  }
  // Special polygons counted in cnt8 and cnt9 are drawn by the second-order passes too, so these
  // run even without second-order records when there are such polygons.
  if (p.rec11 == nullptr && (l.specpoly == nullptr || l.cnt8 + l.cnt9 <= 0)) return;
  const Vwqlists q = quadlists(p, l);
  const Vwswitches qs = quadswitches(s, e);
  if (grid) vwquadfaces(r, pts, q, qs, special);
  else vwqelemfaces(r, pts, q, qs);
}

Vwswitches vwmeshswitches(Viewpic& vp, const Elemshow& e) {
  // The plane's raster form is worked out before the loop copies it into the raster; the other way
  // round, the cut would use the coefficients of an earlier picture.
  if (grafpar.sliceon == 1) (void)viewlinfn(2);
  for (int k = 0; k < 4; ++k) vp.r.plane[k] = grafpar.linfn[k];
  Vwswitches sw;
  sw.d3 = e.l3, sw.d2 = e.l2, sw.d1 = e.l1;
  sw.backplane = grafpar.backplane;
  sw.orient = vp.orient;
  sw.slicing = grafpar.sliceon == 1;
  return sw;
}

void viewmerge(hxint) {
  Viewpic& vp = graphics::viewpic;
  // On false the picture ends here, before anything is drawn and without viewend.
  if (!viewbegin(vp)) return;
  const Mrgctx c = mrgctx();
  const Polylists p = polylists();
  const Elemshow e = elemshow();
  const Drawset& d = drawset;
  const Viewstate& v = viewstate;
  // Only the first entry decides; an explode entry further down the list does not make the picture
  // exploded.
  const bool exploded = !d.kinds.empty() && d.kinds.front() == displistexplode;
  const bool grid = lighting.gridlines == 1;

  // The nodes of the records and special polygons to the projected row of
  // their merged group (0: none).
  const Vwmerged m(c, p, e);
  const Shownnodes& sn = m.shown();
  const std::int64_t* table = c.table;
  // nodecolpos counts from 1, so one is taken off to reach the column's first word; the table's
  // integer words are then read as reals.
  auto col = [&](Nodecol k) { return Realarr(table + nodecolpos(c.n, k, 1) - 1); };

  // The depth range of what the picture draws.
  Zrange zr;
  // The exploded range is taken from model coordinates and the explode factor, because the
  // projected rows hold the nodes at their unexploded places.
  if (c.nproj > 0 && exploded) {
    zrxplelems1(sn, col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), d.explode, v.angle, v.zoom, Scrwin{}, zr);
    if (p.f3 > 0)
      zrxplelems2(sn, col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), d.explode, v.angle, v.zoom, Scrwin{}, zr);
  } else if (c.nproj > 0) {
    m.range(zr);
    if (p.facelists != nullptr)
      zrfacelists(p.facelists, p.c1, p.c2, p.c3, col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), v.angle, v.zoom,
                  Scrwin{}, zr);
  }
  // The slice points.
  hxint npoly = 0, npt = 0;
  const std::int64_t* slicerecs = nullptr;
  std::vector<double> sx, sy, sz;
  // The tests run from left to right, so the hook is called only when slicing is on and a hook is
  // set. Its records and points are used again for the fill further down.
  if (grafpar.sliceon == 1 && slicehook != nullptr && slicehook(slicerecs, npoly, sx, sy, sz) && npoly > 0) {
    npt = static_cast<hxint>(sx.size());
    for (hxint k = 0; k < npt; ++k) {
      double wx = 0.0, wy = 0.0, wd = 0.0;
      const auto q = static_cast<std::size_t>(k);
      project(sx[q], sy[q], sz[q], wx, wy, wd);
      // A section point outside the unit window, or not below the depth cut, does not widen the
      // range.
      if (wx >= 0.0 && wx <= 1.0 && wy >= 0.0 && wy <= 1.0 && wd < depthset.cut) zr.widen(wd);
    }
  }
  vwcurverange(zr);
  vwsurfrange(zr, false);
  zrpted(zr);
  // The entries' part of the range, then the SPH and DEM nodes shown.
  if (!exploded) dispitemdepths(c, zr);
  {
    hl::Itemctx nodes;
    nodes.c = &c;
    hl::zrparticles(nodes, zr);
  }
  // The number of values grows by 16 for each unit of axis.total: a total of 3 gives 8 + 48 = 56.
  // The clamp keeps a total out of bounds from reading past the axis values.
  if (grafpar.grid > 0) zrvalues(v.axis.z + 1, 8 + 16 * std::clamp<hxint>(v.axis.total, 0, axisticksmax), zr);
  // All that widens zr must come before this call and all that copies zorig or zscale after it, as
  // xp and pts do below.
  viewdepth(vp, zr.lo, zr.hi);

  // The reserved rectangles.
  const bool withtitles = c.title;
  const std::string user = withtitles && titles.piclen > 0 ? std::string(trimmed(titles.picture, 80)) : "";
  hxint width = 0;
  // Made before the passes, since the band kept free needs the title's length.
  const std::string title = viewtitle(d.kinds, d.words, grid, width);
  viewreserve(vp, withtitles, static_cast<hxint>(user.size()), width, grafpar.grid > 0, grafpar.triad == 1);

  // The passes.
  Vwraster& r = vp.r;
  const Vwswitches sw = vwmeshswitches(vp, e);
  const Vwlists l = vwfacelist(p);
  Vwexplode xp;
  xp.x = col(Nodecol::x), xp.y = col(Nodecol::y), xp.z = col(Nodecol::z);
  xp.n = c.n;
  xp.factor = d.explode;
  xp.project = project;
  xp.colorig = vp.colorig, xp.roworig = vp.roworig, xp.zorig = vp.zorig;
  xp.colscale = vp.colscale, xp.rowscale = vp.rowscale, xp.zscale = vp.zscale;
  // pts refers to storage owned by m, and the item context below points to pts, c and l, so all of
  // these must live until the items are drawn.
  const Vwpoints pts = m.points(vp);
  if (!exploded) m.draw(r, pts, l, sw, grid, 0);
  if (c.nproj > 0 && exploded && p.rec6 != nullptr) {
    if (grid) vwfacegridx(r, xp, l, sw);
    else vwelemfacesx(r, xp, l, sw);
  }
  if (c.nproj > 0 && exploded && p.rec11 != nullptr) {
    const Vwqlists q = quadlists(p, l);
    const Vwswitches qs = quadswitches(sw, e);
    if (grid) vwquadfacesx(r, xp, q, qs);
    else vwqelemfacesx(r, xp, q, qs);
  }
  if (npoly > 0 && npt > 0) {
    // The slice records name their points from 1.
    const std::int64_t* recs = slicerecs;
    if (exploded) {
      // The section's points replace the node columns, while the factor, projection and scales
      // stay those of the mesh, so both land in the same raster frame.
      Vwexplode sp = xp;
      sp.x = Realarr(sx.data()), sp.y = Realarr(sy.data()), sp.z = Realarr(sz.data()), sp.n = npt;
      vwslicesx(r, grid ? 0 : 1, sp, recs, npoly, sw);
    } else {
      std::vector<double> si(sx.size()), sj(sx.size()), sd(sx.size());
      // Window x goes to sj, the columns, and window y to si, the rows. picnormpts then turns the
      // three arrays into raster units in place.
      for (std::size_t k = 0; k < sx.size(); ++k) project(sx[k], sy[k], sz[k], sj[k], si[k], sd[k]);
      picnormpts(si.data(), sj.data(), sd.data(), vp.colorig, vp.roworig, vp.zorig, vp.colscale, vp.rowscale,
                 vp.zscale, npt);
      vwslices(r, grid ? 0 : 1, si.data(), sj.data(), sd.data(), npt, recs, npoly, sw);
    }
  }
  vwsurfaces(vp, false);
  shadefitsurf(vp);
  vwcurves(vp);
  if (grafpar.triad == 1) vwtriad(vp, viewstate.rot, vp.cw, vp.ch);
  if (grafpar.grid > 0) (void)vwgridboxpic(vp, v.axis);
  viewlabelgrid(vp);
  // The display-list items over the filled scene, each with the token
  // scale of the -1 entries before it; the item state of the list's -2 and
  // -1 entries stays for the redraw.
  Vwitemctx x = vwitemframe(vp);
  x.c = &c, x.pts = &pts;
  x.faces = &l;
  if (!exploded) vwparticles(x);
  // Without grid lines the list is not walked: only a first "thic" entry
  // draws, its slabs filled alone.
  if (!grid && !exploded && !d.kinds.empty() && d.kinds.front() == 65) vwshellthick(x, 1);
  if (grid && !exploded) {
    forentries(d, [&x](hxint kind, const std::int64_t* w, hxint n) {
      // The word carries the bits of a double, so it is reinterpreted and not converted:
      // 0x3FF0000000000000 is 1.0. An entry of kind -2 or -1 without a word goes on to vwitempass.
      if (n >= 1 && kind == -2) setconeangle(std::bit_cast<double>(w[0]));
      else if (n >= 1 && kind == -1) {
        settokenscale(std::bit_cast<double>(w[0]));
        // The scale is set in the shared state and in x as well, because x was filled before the
        // walk and the items after this entry are drawn with x.
        x.tokenscale = std::bit_cast<double>(w[0]);
      } else (void)vwitempass(x, kind, w, n);
    });
  }

  // The raster is put out first; the titles, triad labels and grid labels come after it and so lie
  // over the picture.
  viewshow(vp);
  if (withtitles) viewtitles(vp, user, title);
  if (grafpar.triad == 1) vwtriadlabels();
  if (grafpar.grid > 0) vwgridlabels(vp, v.axis, v.scenemin, v.scenemax);
  viewlabelgrid(vp);
  viewend(vp, true);
}

}  // namespace hx
