// The node markers of the merge picture: see nodecond.h.
#include "graphics/wireframe/nodecond.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/annotate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/featview.h"
#include "graphics/wireframe/hexmark.h"
#include "input/message.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Marks nodes that carry conditions: loads and prescribed motions, constraints, symmetry planes,
// sliding interfaces, joints and local constraint directions. A drawer usually writes its title,
// sets the marker pen and then walks either the node condition records, where word 6 tells the
// kind, or the nodes of the table. Most candidates must pass the front test before a hexagon is
// drawn at their window position. Planes, slides and joints are read from the shared featview by
// numbers that start at 1. Merged nodes are judged together with the lead of their group, and the
// Groupwalk that does this depends on visiting nodes in order.
void marker(const Mrgctx& c, hxint node) { drawhexmark(c.wx(node), c.wy(node), drawset.tokenscale); }

void markerpen() { pencolor(itemcolor(3)); }

// Record words are integers; where one holds a real number its bits are reinterpreted, not
// converted.
double real(hxint w) { return std::bit_cast<double>(w); }

// The code word keeps three bits for each degree of freedom, and any nonzero value counts as
// constrained. For dof 3 the shift is 6, so bits 6 to 8 are tested; dof must be at least 1.
bool constrained(const Mrgctx& c, hxint node, hxint dof) {
  return ((c.code(node) >> (3 * (dof - 1))) & 7) != 0;
}

// Links a display kind to the value looked for in word 6 of a node record. A keyed row also needs
// word 1 to equal the key, and shows the key in its title.
struct Condrow {
  hxint kind, record;
  bool keyed;
  const char* title;
};
constexpr Condrow condrows[] = {
    {6, 0, true, "Hexmaker draw forces"},
    {7, 1, true, "Hexmaker draw displacements"},
    {15, 2, true, "Hexmaker draw boundary velocity"},
    {14, 3, false, "Hexmaker draw temperature boundary"},
    {13, 4, false, "Hexmaker draw initial tempuratures"},
    {16, 5, true, "Hexmaker draw stone wall "},
    {27, 20, true, "Hexmaker draw acceleration "},
    {80, 60, true, "Hexmaker draw rotational velocity "},
    {81, 61, true, "Hexmaker draw rotational acceleration "},
    {82, 62, true, "Hexmaker draw rotational displacement "},
    {83, 63, true, "Hexmaker draw rotational velocity DOF "},
    {84, 64, true, "Hexmaker draw rotational acceleration DOF "},
    {85, 65, true, "Hexmaker draw rotational displacement DOF "},
    {86, 50, true, "Hexmaker draw follower forces "},
    {87, 51, true, "Hexmaker draw folower moments "},
};

}  // namespace

// Node n is bit n - 1 of the table, in 64-bit words: node 64 is still in word 1, node 65 in word
// 2. A node outside the table counts as inactive instead of being read past its end.
bool activenode(hxint n) {
  if (n < 1 || (n - 1) / 64 + 1 > walen(wa::bitarrays)) return false;
  return bfget1(wordptr(wabase(wa::bitarrays)), n - 1) != 0;
}

bool groupactive(const Mrgctx& c, hxint n) { return activenode(n) || activenode(c.lead(n)); }

// opened counts the groups met so far, so a node opens a group when its merged number is higher.
// For merged numbers 1, 2, 1, 3 nodes 1, 2 and 4 open groups, and node 3 gets its lead. This holds
// only with a fresh Groupwalk for each pass, nodes taken upward from 1 and none left out.
hxint Groupwalk::owner(const Mrgctx& c, hxint j, bool& opens) {
  opens = opened < c.merged(j);
  if (opens) ++opened;
  return opens ? j : c.lead(j);
}

// A node that opens its group is judged alone. A later one qualifies if it or its lead is active
// and it or its lead is constrained, and the two need not be the same node.
bool consqualifies(const Mrgctx& c, Groupwalk& g, hxint j, hxint dof) {
  bool opens = false;
  const hxint k = g.owner(c, j, opens);
  if (opens) return activenode(j) && constrained(c, j, dof);
  return (activenode(j) || activenode(k)) && (constrained(c, j, dof) || constrained(c, k, dof));
}

// Returns -1 for an unknown kind. Record 0 is a valid answer, that of forces, so callers must test
// for a negative value and not for zero.
hxint nodecondrecord(hxint kind, bool& keyed) {
  for (const Condrow& r : condrows)
    if (r.kind == kind) {
      keyed = r.keyed;
      return r.record;
    }
  keyed = false;
  return -1;
}

// Joint 0 passes the range test but finds no joint, so it ends in the "not defined" warning. A
// number out of range returns before j is cleared, so its old contents remain; after any failure j
// must not be used.
bool jointnodes(hxint n, Jointnodes& j) {
  constexpr hxint maxjoints = 300;
  if (n < 0 || n > maxjoints) {
    putmsgtext(" error - joint number must be between 0 and " + fmti(maxjoints, 3));
    return false;
  }
  static const char* const names[7] = {"Spherical Joint", "Revolute Joint", "Cylindrical Joint", "Planar Joint",
                                       "Universal Joint", "Translational Joint", "Constraints"};
  j = Jointnodes{};
  if (n >= 1 && n <= static_cast<hxint>(featview.joints.size())) j.jt = featview.joints[static_cast<std::size_t>(n - 1)];
  const hxint type = j.jt[0];
  if (type >= 1 && type <= 6) {
    j.name = names[type - 1];
    j.count = type == 1 ? 2 : type == 6 ? 6 : 4;
    return true;
  }
  if (type != 10) {
    putmsgtext(" warning - joint " + fmti(n, 3) + " is not defined");
    return false;
  }
  // The shared constraint's nodes gathered into words 2 onward.
  std::array<hxint, 20> packed{};
  packed[0] = 10;
  hxint k = 1;
  // Closes the gaps: words 5, 0, 9, 0 become 5, 9 with a count of 2 in word 19. At most 16 nodes
  // are moved, so the count's word is not overwritten by them.
  for (int p = 1; p <= 16; ++p)
    if (j.jt[static_cast<std::size_t>(p)] > 0) packed[static_cast<std::size_t>(k++)] = j.jt[static_cast<std::size_t>(p)];
  packed[19] = k - 1;
  j.jt = packed;
  j.name = names[6];
  j.count = packed[19];
  return true;
}

void drwconsnodes(const Mrgctx& c, hxint dof) {
  static const char* const titles[6] = {
      "Hexmaker x-displacement constraint", "Hexmaker y-displacement constraint",
      "Hexmaker z-displacement constraint", "Hexmaker x-rotation constraint",
      "Hexmaker y-rotation constraint",     "Hexmaker z-rotation constraint"};
  if (dof < 1 || dof > 6) return;
  std::string t = titles[dof - 1];
  t.resize(34, ' ');
  drawtitle(c, t);
  markerpen();
  Groupwalk g;
  auto judge = [&](hxint j) {
    // The group test must come first because it advances the walk; testing front first would skip
    // hidden nodes and upset the judging of those after them.
    if (consqualifies(c, g, j, dof) && c.front(j)) marker(c, j);
  };
  for (hxint j = 1; j <= c.n; ++j) judge(j);
  // Joint nodes are judged again after the full pass with the same walk. A joint of type 10 gets a
  // count of 0 here and is passed over.
  for (const auto& jt : featview.joints) {
    const hxint nodes = jt[0] == 1 ? 2 : (jt[0] >= 2 && jt[0] <= 5) ? 4 : jt[0] == 6 ? 6 : 0;
    for (hxint p = 1; p <= nodes; ++p)
      if (c.has(jt[static_cast<std::size_t>(p)])) judge(jt[static_cast<std::size_t>(p)]);
  }
}

// An unknown kind returns before the title, so it leaves no trace in the picture.
void drwnodecond(const Mrgctx& c, hxint kind, hxint key) {
  const Condrow* row = nullptr;
  for (const Condrow& r : condrows)
    if (r.kind == kind) row = &r;
  if (row == nullptr) return;
  drawtitle(c, std::string(row->title) + (row->keyed ? fmti(key, 8) : ""));
  markerpen();
  noderecords([&](const hxint* rec) {
    if (rec[6] != row->record || (row->keyed && rec[1] != key)) return;
    if (rec[0] == 0 || !c.front(rec[0])) return;
    // For the rotational kinds word 7 chooses the colour record by record, in place of the marker
    // pen set above.
    if (kind >= 80 && kind <= 85) pencolor(rec[7] == 0 ? 2 : 7);
    marker(c, rec[0]);
  });
}

void drwmoment(const Mrgctx& c, hxint kind, hxint curve, hxint axis) {
  if (kind == 50) {
    std::string t = "Hexmaker draw ";
    t.append(axis == 1 ? "x" : axis == 2 ? "y" : "z").append("-moments ").append(fmti(curve, 8));
    drawtitle(c, t);
  }
  markerpen();
  noderecords([&](const hxint* rec) {
    if (rec[6] != 25 || rec[1] != curve) return;
    // Axis 1, 2 or 3 keeps only nodes whose component in word 2, 3 or 4 is not zero; any other
    // axis value lets all nodes of the curve through.
    if (axis >= 1 && axis <= 3 && real(rec[1 + axis]) == 0.0) return;
    if (rec[0] != 0 && c.front(rec[0])) marker(c, rec[0]);
  });
}

void drwsymnodes(const Mrgctx& c, hxint n) {
  drawtitle(c, "Hexmaker draw nodes of symmetry plane " + fmti(n, 8));
  markerpen();
  const Featview::Plane* sp = symmplaneof(n);
  if (sp == nullptr) return;
  const Featview::Plane& p = *sp;
  for (hxint i = 1; i <= c.nparts && partintpos(i, Partint::display) <= walen(wa::parttab44); ++i) {
    if (partint(i, Partint::display) <= 0) continue;
    for (hxint j = partint(i, Partint::firstnode); j <= partint(i, Partint::lastnode); ++j) {
      if (!c.has(j) || c.merged(j) <= 0) continue;
      // The offset from the plane's point is projected on its normal, which is a true distance
      // only for a unit normal. With point (0, 0, 5), normal (0, 0, 1) and tolerance 0.01, a node
      // at z = 5.004 gives 0.004 and is marked.
      const double d = (c.rowcoord(j, 0) - p.p0[0]) * p.normal[0] + (c.rowcoord(j, 1) - p.p0[1]) * p.normal[1] +
                       (c.rowcoord(j, 2) - p.p0[2]) * p.normal[2];
      if (std::fabs(d) <= p.tol && c.front(j)) marker(c, j);
    }
  }
}

// The result points into featview.planes, so it must not be kept across a change of that list.
const Featview::Plane* symmplaneof(hxint n) {
  if (n < 1 || n > static_cast<hxint>(featview.planes.size())) {
    putmsgtext(" warning - symmetry plane " + fmti(n, 8) + " does not exist");
    return nullptr;
  }
  const Featview::Plane& p = featview.planes[static_cast<std::size_t>(n - 1)];
  if (std::memcmp(p.type, "symm", 4) != 0) {
    putmsgtext(" warning - plane " + fmti(n, 8) + " is not a symmetry plane");
    return nullptr;
  }
  return &p;
}

bool stonewall(hxint n) {
  if (n >= 1 && n <= static_cast<hxint>(featview.planes.size()) &&
      std::memcmp(featview.planes[static_cast<std::size_t>(n - 1)].type, "ston", 4) == 0)
    return true;
  putmsgtext(" warning - stone wall " + fmti(n, 8) + " does not exist");
  return false;
}

// Any side letter other than 'm' searches the slaves, and a number out of range gives false
// without a message.
bool sisidehas(hxint node, hxint n, char side) {
  if (n < 1 || n > static_cast<hxint>(featview.slides.size())) return false;
  const Featview::Slide& s = featview.slides[static_cast<std::size_t>(n - 1)];
  const std::vector<hxint>& l = side == 'm' ? s.masters : s.slaves;
  for (hxint v : l)
    if (v == node) return true;
  return false;
}

void drwsinodes(const Mrgctx& c, hxint n, const std::string& side) {
  const hxint count = static_cast<hxint>(featview.slides.size());
  if (n < 1 || n > count) {
    putmsgtext(" warning - sliding interface " + fmti(n, 8) + " does not exist (SID)");
    return;
  }
  const Featview::Slide& s = featview.slides[static_cast<std::size_t>(n - 1)];
  // An interface that exists but is not defined only draws a warning here; its lists are still
  // searched below.
  if (!s.defined) putmsgtext(" warning - sliding interface " + fmti(n, 8) + " does not exist (SID)");
  char w = ' ';
  if (side == "m" || side == "msr" || side == "mast" || side == "master") w = 'm';
  else if (side == "s" || side == "slv" || side == "slav" || side == "slave") w = 's';
  else if (side == "b" || side == "both") w = 'b';
  const bool slaves = w == 's' || w == 'b', masters = w == 'm' || w == 'b';
  if (!slaves && !masters) return;
  drawtitle(c, std::string(w == 's' ? "Hexmaker draw slave slide surface "
                           : w == 'b' ? "Hexmaker draw slide surface "
                                      : "Hexmaker draw master slide surface ") +
                   fmti(n, 8));
  // One bit set per node of each side: the lists are read once a call.
  std::vector<char> onslave(static_cast<std::size_t>(c.n + 1), 0), onmaster(static_cast<std::size_t>(c.n + 1), 0);
  for (hxint v : s.slaves)
    if (c.has(v)) onslave[static_cast<std::size_t>(v)] = 1;
  for (hxint v : s.masters)
    if (c.has(v)) onmaster[static_cast<std::size_t>(v)] = 1;
  hxint found = 0;
  for (hxint i = 1; i <= c.nparts && partintpos(i, Partint::lastnode) <= walen(wa::parttab44); ++i)
    for (hxint j = partint(i, Partint::firstnode); j <= partint(i, Partint::lastnode); ++j) {
      if (!c.has(j) || c.merged(j) == 0) continue;
      if (slaves && onslave[static_cast<std::size_t>(j)] != 0) {
        // Counted before the front test, so the closing warning means that no listed node exists
        // in the parts, not that all of them are hidden. A node on both sides is marked twice, and
        // the master's colour is drawn last.
        ++found;
        if (c.front(j)) {
          pencolor(2);
          marker(c, j);
        }
      }
      if (masters && onmaster[static_cast<std::size_t>(j)] != 0) {
        ++found;
        if (c.front(j)) {
          pencolor(7);
          marker(c, j);
        }
      }
    }
  if (found == 0) putmsgtext(" warning - no sliding segments");
}

void drwjoint(const Mrgctx& c, hxint n) {
  Jointnodes jn;
  if (!jointnodes(n, jn)) return;
  const std::array<hxint, 20>& jt = jn.jt;
  const hxint count = jn.count;
  const char* name = jn.name;
  std::string nm = name;
  nm.resize(24, ' ');
  drawtitle(c, "Hexmaker display " + nm + " " + fmti(n, 3));
  markerpen();
  hxint slot[17] = {};
  for (hxint p = 1; p <= std::min<hxint>(count, 16); ++p) {
    const hxint g = jt[static_cast<std::size_t>(p)];
    if (!c.has(g)) continue;
    // Nodes of ordinary joints are marked without a visibility test; those of a shared constraint
    // must belong to an active group and pass the front test. slot remembers which were marked, so
    // only these get a number afterwards.
    if (jt[0] != 10) {
      slot[p] = g;
      marker(c, g);
    } else if (groupactive(c, g) && c.front(g)) {
      slot[p] = g;
      marker(c, g);
    }
  }
  pencolor(1);
  for (hxint p = 1; p <= std::min<hxint>(count, 16); ++p)
    if (slot[p] > 0) picdrawtext(c.wx(slot[p]), c.wy(slot[p]), std::to_string(p), 0);
}

void drwloccon(const Mrgctx& c, hxint dof) {
  static const char* const titles[6] = {"Hexmaker Local x-displacement constraint",
                                        "Hexmaker Local y-displacement constraint",
                                        "Hexmaker Local z-displacement constraint",
                                        "Hexmaker Local x-rotation constraint",
                                        "Hexmaker Local y-rotation constraint",
                                        "Hexmaker Local z-rotation constraint"};
  if (dof < 1 || dof > 6) return;
  drawtitle(c, titles[dof - 1]);
  noderecords([&](const hxint* rec) {
    if (rec[6] != 46 && rec[6] != 47) return;
    markerpen();
    // The node's own bit, else one of its merged group's (the generated
    // number decides, as for the joints).
    const hxint node = rec[0];
    if (!c.has(node) || !groupactive(c, node)) return;
    // Word 5 is coded like the constraint word, three bits for each dof: dof 2 tests bits 3 to 5.
    if (((rec[5] >> (3 * (dof - 1))) & 7) == 0) return;
    locconarrows(c, rec);
  });
}

// Draws the constraint's directions at the node, whose row is read unchecked, so the caller must
// have made sure that it exists. Record 46 gives one direction; record 47 adds a second from words
// 7 to 9 and a third computed from the two.
void locconarrows(const Mrgctx& c, const hxint* rec) {
  const Viewstate& v = viewstate;
  const double norm = v.scale * v.zoom;
  // Turns a window length of 0.02 times the token scale into model units, so arrows keep their
  // size on screen: with scale 0.1 and zoom 2 the factor is 0.1. A norm of 0 gives arrows of no
  // length instead of a division by zero.
  const double f = norm != 0.0 ? 0.02 * drawset.tokenscale / norm : 0.0;
  const hxint node = rec[0];
  const double p[3] = {c.rowcoord(node, 0), c.rowcoord(node, 1), c.rowcoord(node, 2)};
  const double a[3] = {real(rec[2]), real(rec[3]), real(rec[4])};
  auto arrow = [&](const double d[3]) {
    drawarrow(p[0], p[1], p[2], p[0] + f * d[0], p[1] + f * d[1], p[2] + f * d[2], 1.0, drawset.tokenscale);
  };
  markerpen();
  arrow(a);
  if (rec[6] != 47) return;
  const double b[3] = {real(rec[7]), real(rec[8]), real(rec[9])};
  pencolor(itemcolor(1));
  arrow(b);
  // The third direction is a x b: (1, 0, 0) and (0, 1, 0) give (0, 0, 1). It has the length of the
  // others only if a and b are perpendicular unit vectors.
  const double x[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  pencolor(itemcolor(2));
  arrow(x);
}

}  // namespace hx
