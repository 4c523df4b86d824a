// Beam, aquad and lattice parts: see beamparts.h.
#include "main/beamparts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/geomset.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "part/partidx.h"
#include "input/tokens.h"
#include "main/initconst.h"
#include "main/partdispatch.h"
#include "main/tape.h"
#include "partphase/holes/srfpolys.h"
#include "quadmesh/dual/dualdefs.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "partphase/build/aquadgen.h"
#include "partphase/build/beampart.h"
#include "partphase/build/latgen.h"
#include "partphase/build/variants.h"

namespace hx {

namespace {

void unitlength(double* n) {
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (len > 0.0)
    for (int k = 0; k < 3; ++k) n[k] /= len;
}

}  // namespace

void beamsetup(hxint& st) {
  waensure(wa::beamnodes, beamstorewords);
  const Wapin pin;
  zerowords(wordptr(wabase(wa::beamnodes)), beamstorewords);
  pin.check();
  beamcmd(beamcounts.nodes, beamcounts.beams, st);
}

void beambuild(hxint copy) { beamgen(beamcounts.nodes, beamcounts.beams, copy); }

void beamend() { waensure(wa::beamnodes, 0); }

void aquadpart(hxint& st) {
  Aquadops& a = aquadops;
  a = Aquadops{};
  // The quad mesher makes 4-node shells whatever the order: a user who
  // asked for quadratic elements hears so once.
  if (elemorder.order == 2 && !aquadsaid.order) {
    aquadsaid.order = true;
    putmsgtext(" warning - aquad meshes its region with 4-node shells: the quadratic element order"
               " (quadrati, triquadr) is not taken there");
  }
  hxint nc = 0;
  // A shell record of a negative material reads as an interface face to
  // every deck, and one of material 0 is skipped by every writer, its nodes
  // written alone: either would drop the region without a word.
  if (!readintval(" surface number:", a.surface) ||
      !readintin(" material number:", a.material, 1, std::numeric_limits<hxint>::max(),
                 " error - illegal material number") ||
      !readrealvals({" x-component of orientation point:", " y-component of orientation point:",
                     " z-component of orientation point:"},
                    a.orient) ||
      !readintval(" number of curves:", nc))
    return;
  for (hxint c = 0; c < nc; ++c) {
    hxint np = 0;
    if (!readintval(" number of points in next curves:", np)) return;
    a.npoints.push_back(np);
  }
  for (hxint c = 0; c < nc; ++c) {
    hxint t = 0;
    if (!readintval(" curve type:", t)) return;
    a.type.push_back(t);
    for (hxint p = 0; p < a.npoints[static_cast<std::size_t>(c)]; ++p) {
      double v[3];
      if (!readrealvals({" x-coordinate of the next point:", " y-coordinate of the next point:",
                         " z-coordinate of the next point:"},
                        v))
        return;
      a.x.push_back(v[0]);
      a.y.push_back(v[1]);
      a.z.push_back(v[2]);
    }
  }
  const hxint parts = parmget(parm::nparts);
  wasetlenmin(wa::parttab44, partintwords * parts);
  wasetlenmin(wa::parttab25, partrealwords * parts);
  wacommit();
  std::vector<Aquadcurve> curves;
  std::size_t p = 0;
  for (hxint c = 0; c < nc; ++c) {
    Aquadcurve curve;
    curve.type = a.type[static_cast<std::size_t>(c)];
    for (hxint k = 0; k < a.npoints[static_cast<std::size_t>(c)]; ++k, ++p) curve.pts.push_back({a.x[p], a.y[p], a.z[p]});
    curves.push_back(std::move(curve));
  }
  // The first curve is the outline, turned to run counterclockwise about
  // the surface.
  std::vector<Vec3> outline = curves.empty() ? std::vector<Vec3>{} : curves[0].pts;
  hxint reversed = 0;
  Qmpsurflist psurfs;
  // A region that cannot be meshed is an error of its part's line: from a
  // command file the run ends there, before a deck of the model without it.
  const Vec3 point{a.orient[0], a.orient[1], a.orient[2]};
  double sized = 0.0;
  if (srftopolys(a.surface, point, geomset().getol, outline, reversed, psurfs, {}, 0, &sized) != 0) {
    inputerr(1);
    return;
  }
  if (!curves.empty()) curves[0].pts = std::move(outline);
  const bool outside = !curves.empty() && !aquadcounterclockwise(a.surface, point, curves[0].pts);
  // The net again with at least aquadfinecells cells along the outline,
  // where that is finer than the one laid.
  const auto finer = [&](Qmpsurflist& fine) {
    if (curves.empty() || !(sized > 0.0)) return false;
    std::vector<Vec3> turned = curves[0].pts;
    hxint again = 0;
    double size = 0.0;
    return srftopolys(a.surface, point, geomset().getol, turned, again, fine, {}, aquadfinecells, &size) == 0 &&
           again == 0 && size < sized;
  };
  if (!aquadgen(a.surface, curves, a.material, std::move(psurfs), outside, finer)) inputerr(1);
  st = 0;
}

void latticeopts(hxint& st) {
  Latticeops& l = latticeops;
  l = Latticeops{};
  st = 1;
  if (!readintval(" type:", l.type) || !readintval(" shape:", l.shape) ||
      !readintval(" mode:", l.mode) || !readintval(" surface number:", l.surface) ||
      !readrealval(" angle:", l.angle) ||
      !readrealvals({" center x-coordinate:", " center y-coordinate:", " center z-coordinate:"},
                    l.centre) ||
      !readrealvals({" center x-component of normal:", " center y-component of normal:",
                     " center z-component of normal:"},
                    l.normal))
    return;
  unitlength(l.normal);
  if (!readintval(" 3D curve number:", l.curve) || !readrealval(" edge length:", l.edge) ||
      !readintval(" number of intermediate nodes:", l.inter))
    return;
  st = 0;
}

void latticebuild(hxint copy) {
  (void)copy;
  const Latticeops& l = latticeops;
  LatticeParams p;
  p.type = l.type;
  p.shape = l.shape;
  p.mode = l.mode;
  p.surface = l.surface;
  p.angle = l.angle * shconst.degrad;
  p.centre = {l.centre[0], l.centre[1], l.centre[2]};
  p.normal = {l.normal[0], l.normal[1], l.normal[2]};
  p.edge = l.edge;
  p.inter = l.inter;
  if (l.curve >= 1 && crv3ddefined(l.curve)) {
    const std::vector<double> v = crv3dpoints(l.curve);
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) p.boundary.push_back({v[i], v[i + 1], v[i + 2]});
  }
  // The boundary is closed: a curve that does not come back to its first
  // point would leave a gap for the lattice lines to pass.
  if (p.boundary.size() > 1) {
    Vec3 lo = p.boundary[0], hi = p.boundary[0];
    for (const Vec3& b : p.boundary) {
      lo = {std::min(lo.x, b.x), std::min(lo.y, b.y), std::min(lo.z, b.z)};
      hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
    }
    if (norm(p.boundary.back() - p.boundary.front()) > 1e-9 * norm(hi - lo)) p.boundary.push_back(p.boundary.front());
  }
  const bool made = domegen(p);
  // A lattice that cannot be laid is an error of its line: from a command
  // file the run ends there, before a deck of the model without it.
  if (!made) inputerr(1);
  char word[8];
  for (;;) {
    if (readword(" lattice>", word) != Status::ok) return;
    if (wordis(word, "endpart")) break;
    if (helpasked(word) || !wordis(word, "tape")) continue;
    // A width of 0 or less would lay the first row again and again up to
    // the row limit, over the curves of the numbers that follow; curve
    // numbers below 1 have no record.
    double v[7];
    hxint first = 0;
    if (!readrealvals({" x-coordinate of point:", " y-coordinate of point:",
                       " z-coordinate of point:", " x-component of normal:",
                       " y-component of normal:", " z-component of normal:", " tape width:"},
                      v))
      return;
    if (!(v[6] > 0.0)) {
      inputerrtext(" error - tape width must be positive");
      continue;
    }
    if (!readintval(" starting curve number for new curves:", first)) return;
    if (first < 1) {
      inputerrtext(" error - curve definition number must be positive");
      continue;
    }
    unitlength(v + 3);
    hxint tst = 0;
    tapecurves(l.surface, l.curve, {v[0], v[1], v[2]}, {v[3], v[4], v[5]}, v[6], first, tst);
  }
  // Shells that fold are an error of the part, before a deck.
  if (made && latstore(std::max<hxint>(repopts.partmat, 1)).refused) inputerr(1);
}

void latticeend() {
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum})
    if (walen(a) > 0) waensure(a, 0);
  qmdualdefs();
  qmgendefs();
}

void beampartsreset() {
  beamcounts = Beamcounts{};
  aquadops = Aquadops{};
  aquadsaid = Aquadsaid{};
  latticeops = Latticeops{};
}

}  // namespace hx
