// Spot welds: see spotwelds.h.
//
// "spw" gives a weld its whole node list anew (spwrelink), so that each
// weld's links stay contiguous and chained in order.
#include "analysis/features/spotwelds.h"

#include <bit>
#include <span>
#include <string>

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/mergedmesh.h"
#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "meshgen/attach/zonearc.h"
#include "meshgen/interp/distkernels.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// Keeps spot welds in workspace word arrays: definitions, weld records and links, where a weld
// record holds the number of its first link and their count. Records and words count from 1.
// spwcmd gathers a weld's links in memory and hands them to spwrelink on every way out, which
// rebuilds the link array for all welds. Node rows come from wa::work7 and elements from the
// scratch records, so both must be filled before nodes are picked by number or place. The
// generated welds of spwfcmd take a separate path: it returns points with materials, and spwfput
// appends a row with its materials to wa::spotweld.
hxint defword(hxint n, hxint w) { return Spwdw::words * (n - 1) + w; }
hxint weldword(hxint n, hxint w) { return Spww::words * (n - 1) + w; }
hxint linkword(hxint k, hxint w) { return Spwlinkw::words * (k - 1) + w; }

// Called on each failing exit of spwdprops, so that a half-read definition does not stay behind.
void cleardef(hxint n) {
  for (hxint w = 1; w <= Spwdw::words; ++w) wasetint(wa::spotweldarr, defword(n, w), 0);
}

// The node is what the links are compared with, the number is only what the message shows. The
// list of the running command is searched too, because its links reach the link array only when
// the command ends. It warns and refuses nothing.
void usedwarn(hxint node, hxint number, const std::vector<Spwlink>& mine) {
  bool again = spwnodeused(node);
  for (const Spwlink& l : mine) again = again || l.node == node;
  if (again) putmsgtext(" warning - node " + fmti(number, 10) + " already used for spotweld");
}

// Gives 0 unless wa::work7 holds all columns for every node, so loops over the rows do nothing
// when the table is absent.
hxint rows() {
  const hxint n = mesh.nnode;
  return walen(wa::work7) >= nodecols * n ? n : 0;
}
hxint numberof(hxint r) { return waint(wa::work7, nodecolpos(mesh.nnode, Nodecol::merged, r)); }
double coordof(hxint r, int a) { return wareal(wa::work7, nodecolpos(mesh.nnode, coordcol(a), r)); }

}  // namespace

// The array's length is the only count of welds; an incomplete record at its end is not counted.
hxint spwcount() { return walen(wa::spotweldptr) / Spww::words; }

std::vector<Spwlink> spwlinks(hxint n) {
  std::vector<Spwlink> out;
  const hxint total = walen(wa::spotweldnodes) / Spwlinkw::words;
  hxint k = waint(wa::spotweldptr, weldword(n, Spww::first));
  const hxint count = waint(wa::spotweldptr, weldword(n, Spww::count));
  // Both the count and the range of k bound the walk: a next word of -1 or a first word of 0 ends
  // it before a read outside the array.
  for (hxint i = 0; i < count && k >= 1 && k <= total; ++i) {
    out.push_back({waint(wa::spotweldnodes, linkword(k, Spwlinkw::node)),
                   waint(wa::spotweldnodes, linkword(k, Spwlinkw::kind))});
    k = waint(wa::spotweldnodes, linkword(k, Spwlinkw::next));
  }
  return out;
}

// The lists of all welds are read, weld n's replaced, and the link array
// written again weld by weld.
void spwrelink(hxint n, const std::vector<Spwlink>& links) {
  const hxint welds = spwcount();
  // A weld number without a record leaves everything as it was, and the links given are dropped.
  if (n < 1 || n > welds) return;
  std::vector<std::vector<Spwlink>> all(static_cast<std::size_t>(welds));
  // All lists are copied out before the first write, since a longer or shorter list for weld n
  // shifts the links of the welds after it.
  for (hxint w = 1; w <= welds; ++w) all[static_cast<std::size_t>(w - 1)] = w == n ? links : spwlinks(w);
  hxint total = 0;
  for (const auto& l : all) total += static_cast<hxint>(l.size());
  waensure(wa::spotweldnodes, Spwlinkw::words * total);
  hxint k = 0;
  for (hxint w = 1; w <= welds; ++w) {
    const auto& l = all[static_cast<std::size_t>(w - 1)];
    // With lists of 2, 0 and 3 links the first words become 1, 0 and 3, and the next words 2, -1,
    // 4, 5, -1. An empty weld gets 0, which spwlinks takes as no chain.
    wasetint(wa::spotweldptr, weldword(w, Spww::first), l.empty() ? 0 : k + 1);
    wasetint(wa::spotweldptr, weldword(w, Spww::count), static_cast<hxint>(l.size()));
    for (std::size_t i = 0; i < l.size(); ++i) {
      ++k;
      wasetint(wa::spotweldnodes, linkword(k, Spwlinkw::node), l[i].node);
      wasetint(wa::spotweldnodes, linkword(k, Spwlinkw::kind), l[i].kind);
      wasetint(wa::spotweldnodes, linkword(k, Spwlinkw::next), i + 1 < l.size() ? k + 1 : -1);
    }
  }
}

bool spwnodeused(hxint node) {
  for (hxint w = 1; w <= spwcount(); ++w)
    for (const Spwlink& l : spwlinks(w))
      if (l.node == node) return true;
  return false;
}

// Each option is stored as soon as it is read, and options not named keep their earlier values. An
// error or the end of input before ";" clears the whole definition, including what it held before
// the call.
void spwdprops(hxint n) {
  hxint f[6] = {0, 0, 0, 0, 0, 0};
  const hxint w4 = waint(wa::spotweldarr, defword(n, Spwdw::flags));
  // The flags already stored are unpacked first, so new ones add to them. A word still holding the
  // unset real's bit pattern is no packed code and counts as no flags.
  if (w4 != std::bit_cast<hxint>(unsetreal)) octunpack6(f, w4);
  static constexpr Wordcode<hxint> flags[] = {{"dx", 1}, {"dy", 2}, {"dz", 3},
                                              {"rx", 4}, {"ry", 5}, {"rz", 6}};
  struct Realopt {
    const char* word;
    const char* prompt;
    hxint at;
  };
  static constexpr Realopt reals[] = {{"sn", " Normal force at spotweld failure:", Spwdw::sn},
                                      {"ss", " Shear force at spotweld failure:", Spwdw::ss},
                                      {"n", " Exponent for normal spotweld force:", Spwdw::n},
                                      {"m", " Exponent for shear spotweld force:", Spwdw::m},
                                      {"tf", " Failure time for nodal constraint set:", Spwdw::tf},
                                      {"ep", " Effective plastic strain at failure:", Spwdw::ep},
                                      {"nf", " Number of force vectors stored for fltering:", Spwdw::nf},
                                      {"tw", " Time window for filtering:", Spwdw::tw}};
  for (;;) {
    char w[8];
    if (readword(" spot weld properties option:", w) != Status::ok) return cleardef(n);
    if (wordis(w, ";")) return;
    if (const hxint k = wordcode(w, flags); k != 0) {
      // The code is the flag's place from 1, so "dz" gives 3 and sets f[2]; all six are then
      // packed again into the one word.
      f[k - 1] = 1;
      hxint code = 0;
      octpack6(f, code);
      wasetint(wa::spotweldarr, defword(n, Spwdw::flags), code);
      continue;
    }
    bool taken = false;
    for (const Realopt& o : reals) {
      if (!wordis(w, o.word)) continue;
      double v = 0.0;
      hxint iv = 0;
      if (readreal(o.prompt, v, iv) != Status::ok) return cleardef(n);
      if (o.at == Spwdw::nf) {
        // A count of the deck's integer field of 8 columns.
        if (!fitseight(iv)) return cleardef(n);
        // Stored as an integer word from iv, while the other options are stored as reals from v.
        wasetint(wa::spotweldarr, defword(n, o.at), iv);
      } else wasetreal(wa::spotweldarr, defword(n, o.at), v);
      taken = true;
    }
    if (taken) continue;
    inputerrtext(" error - illegal spotweld properties option");
    return cleardef(n);
  }
}

// Finds the closest node among the corners of the shells and beams of the material, and returns
// its row or 0 when there is none. Squared distances suffice for comparing. At equal distance the
// first one met stays, shells before beams: squares of 4, 1 and 1 give the second.
hxint nearmatnode(double x, double y, double z, hxint material) {
  hxint best = 0;
  double bestd = 0.0;
  const hxint N = rows();
  const auto consider = [&](hxint r) {
    // Corners outside the node table are passed over; when rows() gave 0 that is every corner, and
    // the result is 0.
    if (r < 1 || r > N) return;
    const double dx = coordof(r, 0) - x, dy = coordof(r, 1) - y, dz = coordof(r, 2) - z;
    const double d = dx * dx + dy * dy + dz * dz;
    if (best == 0 || d < bestd) {
      best = r;
      bestd = d;
    }
  };
  if (mesh.nshell4 > 0) {
    hxint f[17];
    for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
      scrfc4getn(r, f);
      if (f[Fc4w::mat] != material) continue;
      for (int q = 0; q < 4; ++q) consider(f[Fc4w::nodes + q]);
    }
  }
  if (mesh.nbeam2 > 0) {
    hxint b[30];
    for (hxint r = 1; r <= scrstate.bm2.count; ++r) {
      scrbm2getn(r, b);
      if (b[Bm2w::mat] != material) continue;
      for (int q = 0; q < 2; ++q) consider(b[Bm2w::nodes + q]);
    }
  }
  return best;
}

// Reads the node list of weld n, which replaces the list it had. The mesh is not changed here: for
// "locc" the row and the typed point are returned, so that the caller can move the node. After an
// error the moves read so far are returned as well.
std::vector<Spwmove> spwcmd(hxint n) {
  std::vector<Spwlink> mine;
  std::vector<Spwmove> moves;
  const hxint N = rows();
  // Whatever was read stands, after an error or the end of input as well.
  struct Finish {
    hxint n;
    std::vector<Spwlink>& mine;
    // Runs at each return below. It holds the list by reference to see links added later, and the
    // list must be declared before it so that it still exists here.
    ~Finish() { spwrelink(n, mine); }
  } finish{n, mine};
  for (;;) {
    char w[8];
    if (readword(" spot weld node selection:", w) != Status::ok) return moves;
    if (wordis(w, ";")) return moves;
    if (wordis(w, "spwd")) {
      hxint d = 0;
      if (!readintval(" spot weld definition number (SPWD):", d)) return moves;
      if (d < 0) {
        inputerrtext(" error - illegal spot weld definition number");
        return moves;
      }
      // Written at once, not at the end like the links; a later "spwd" overwrites it, and 0 means
      // no definition to spotwinfo.
      wasetint(wa::spotweldptr, weldword(n, Spww::def), d);
    } else if (wordis(w, "ann")) {
      hxint a = 0;
      if (!readintval(" absolute node number:", a)) return moves;
      // The number is kept as typed, with no search in the node table and no warning for repeated
      // use.
      mine.push_back({a, spwabsolute});
    } else if (wordis(w, "node")) {
      hxint u = 0;
      if (!readintval(" existing node number:", u)) return moves;
      hxint row = 0;
      // The link needs the row, not the typed number. The search starts at row u, so it relies on
      // a merged number never being greater than its row; the first match wins.
      if (u >= 1 && u <= parmget(parm::lastnode))
        for (hxint r = u; r <= N && row == 0; ++r)
          if (numberof(r) == u) row = r;
      if (row == 0) {
        inputerrtext(" error - illegal node number");
        return moves;
      }
      // Must come before the link is added, or the node would be found in its own list.
      usedwarn(row, u, mine);
      mine.push_back({row, spwrow});
    } else if (wordin(w, {"loc", "locc"})) {
      double p[3];
      hxint m = 0;
      if (!readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, p) ||
          !readintval(" material number:", m))
        return moves;
      if (m < 1 || m > matnums.maxmatno) {
        inputerrtext(" error - illegal material number for SPW");
        return moves;
      }
      const hxint row = nearmatnode(p[0], p[1], p[2], m);
      if (row == 0) {
        inputerrtext(" error - no node exists with specified material");
        return moves;
      }
      usedwarn(row, numberof(row), mine);
      mine.push_back({row, spwrow});
      // Only "locc" asks for a move; "loc" links the nearest node where it lies.
      if (wordis(w, "locc")) moves.push_back({row, p[0], p[1], p[2]});
    } else {
      inputerrtext(" error - illegal spotweld (SPW) option");
      return moves;
    }
  }
}

void spotwinfo(hxint n) {
  putmsgtext(" Spot Weld number " + fmti(n, 8));
  const hxint d = waint(wa::spotweldptr, weldword(n, Spww::def));
  if (d > 0) putmsgtext("  referencing spot weld definition number " + fmti(d, 6));
  if (waint(wa::spotweldptr, weldword(n, Spww::count)) <= 0) putmsgtext("  has no nodes");
}

std::vector<hxint> spwdnodes(hxint n, hxint& def) {
  // The walk of the merged-mesh view, over the weld records as they stand.
  Mergedmesh m;
  // The lengths are cut to whole records, and the spans look straight into the workspace without a
  // copy. An empty array leaves its span empty.
  if (const hxint w = walen(wa::spotweldptr) / Mergedmesh::weldwords * Mergedmesh::weldwords; w > 0)
    m.welds = std::span<const hxint>(wordptr(wabase(wa::spotweldptr)), static_cast<std::size_t>(w));
  if (const hxint w = walen(wa::spotweldnodes) / Mergedmesh::weldlinkwords * Mergedmesh::weldlinkwords; w > 0)
    m.weldlinks = std::span<const hxint>(wordptr(wabase(wa::spotweldnodes)), static_cast<std::size_t>(w));
  std::vector<hxint> nodes;
  def = m.weldnodes(n, nodes);
  return nodes;
}


namespace {

// Returns false so that a caller can report and fail in one statement.
bool toomany() {
  inputerrtext(" error - too many items in the list");
  return false;
}

}  // namespace

// Reads the points first, then the weld's material and the two contact materials. The welds are
// filled only after all input has passed, so a false return leaves the list empty.
bool spwfcmd(std::vector<Spwfweld>& welds) {
  welds.clear();
  char w[8];
  if (readword(" type of spot weld generation:", w) != Status::ok) return false;
  std::vector<double> pts;  // x, y, z interleaved
  hxint f = 0;
  if (wordin(w, {"rt", "cy", "sp"})) {
    double p[3];
    if (wordis(w, "rt") && !readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, p)) return false;
    if (wordis(w, "cy")) {
      if (!readrealvals({" radius:", " angle:", " z-coordinate:"}, p)) return false;
      // The angle is resolved in place to x and y before the point goes from the local system to
      // the global one.
      pol2cartip(p[0], p[1]);
      lcstoglobal(p[0], p[1], p[2]);
    }
    if (wordis(w, "sp")) {
      if (!readrealvals({" radius:", " first angle:", " second angle:"}, p)) return false;
      sph2cart1(p[0], p[1], p[2]);
    }
    pts.assign(p, p + 3);
  } else if (wordin(w, {"eqsp", "pnts"})) {
    hxint c = 0;
    if (!readintval(" 3D curve # :", c) || !readintval(" do/do not include last point (0/1) :", f)) return false;
    // The number of points is asked only for a curve that exists. Refusing a curve without points
    // here is what lets curve[0] be read further down.
    if (c < 1 || (c <= crv3dtab.crv3dcount && crv3dnpts(c) < 1)) {
      inputerrtext(" error - 3D curve number must be positive");
      return false;
    }
    if (c > crv3dtab.crv3dcount) {
      inputerrtext(" error - 3D curve number out of range");
      return false;
    }
    const std::vector<double> curve = crv3dpoints(c);
    const hxint m = static_cast<hxint>(curve.size()) / 3;
    if (wordis(w, "pnts")) {
      if (m > spwfmax) return toomany();
      pts = curve;
    } else {
      hxint n = 0;
      if (!readintval(" number of spot welds :", n)) return false;
      if (n > spwfmax) return toomany();
      // A count below 1 gives no points and no error; the materials are still read.
      if (n >= 1) {
        // n points spaced evenly along the curve from its first point to
        // its last.
        std::vector<double> t(static_cast<std::size_t>(n)), xs(t.size()), ys(t.size()), zs(t.size());
        if (n >= 2) (void)ratiodist(t.data(), 1, n, 1.0);
        hxint fallback = 0;
        // Interpolation needs two points on both sides. Otherwise each weld gets the curve's first
        // point, as for a single weld or a curve of one point.
        if (n >= 2 && m >= 2) {
          zonearc(xs.data(), ys.data(), zs.data(), n, curve.data(), 1, m, m, t.data(), 1, Zonespec{}, fallback);
        } else {
          for (std::size_t k = 0; k < t.size(); ++k) {
            xs[k] = curve[0];
            ys[k] = curve[1];
            zs[k] = curve[2];
          }
        }
        for (std::size_t k = 0; k < t.size(); ++k) pts.insert(pts.end(), {xs[k], ys[k], zs[k]});
      }
    }
  } else {
    inputerrtext(" error - illegal spot weld option");
    return false;
  }
  hxint mats[3] = {0, 0, 0};
  if (!readintin(" material # :", mats[0], 1, matnumbermax, " error - material number must be positive",
                 matnumbertoolarge))
    return false;
  for (int s = 1; s <= 2; ++s) {
    if (readword(s == 1 ? " type of first contact:" : " type of second contact:", w) != Status::ok) return false;
    if (!wordis(w, "mat")) {
      inputerrtext(" error - illegal type of contact");
      return false;
    }
    if (!readintin(" material # :", mats[s], 1, matnumbermax, " error - material number must be positive",
                   matnumbertoolarge))
      return false;
  }
  // The last point is dropped after the spacing is done: 5 welds with f = 1 give 4, at 0, 1/4, 1/2
  // and 3/4 of the curve. Without points the count is -1 and the loop does not run.
  const hxint count = static_cast<hxint>(pts.size()) / 3 - (f == 1 ? 1 : 0);
  for (hxint l = 0; l < count; ++l)
    welds.push_back({pts[static_cast<std::size_t>(3 * l)], pts[static_cast<std::size_t>(3 * l + 1)],
                     pts[static_cast<std::size_t>(3 * l + 2)], mats[0], mats[1], mats[2]});
  // Left until the end so that a failed command does not raise the highest material number.
  for (const hxint m : mats) raisemaxmatno(m);
  return true;
}

void spwfput(hxint row, const Spwfweld& s) {
  // The old length must be taken before the array grows. From a length of 8 the record fills words
  // 9 to 12; the weld's coordinates are not stored, only the row stands for its place.
  const hxint at = walen(wa::spotweld);
  waensure(wa::spotweld, at + 4);
  const double w[4] = {static_cast<double>(row), static_cast<double>(s.weldmat), static_cast<double>(s.mat1),
                       static_cast<double>(s.mat2)};
  for (int k = 0; k < 4; ++k) wasetreal(wa::spotweld, at + 1 + k, w[k]);
}

}  // namespace hx
