// The drawers of the parts, point items, sets and free faces of the merge
// picture: see pointitems.h.
#include "graphics/wireframe/pointitems.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "core/elemgeom.h"
#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/featview.h"
#include "graphics/wireframe/hexmark.h"
#include "graphics/wireframe/labelframe.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/nodecond.h"
#include "graphics/wireframe/numlabel.h"
#include "graphics/wireframe/setviews.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Work arrays hold 64-bit integer words, and some of those words carry the bits of a double. This
// reads such a word back without converting its value.
double real(std::int64_t w) { return std::bit_cast<double>(w); }
// NaN fails both comparisons, so it gives 0 just like a magnitude of 1e18 or more, and lround
// never sees either.
hxint rounded(double v) { return v > -1e18 && v < 1e18 ? static_cast<hxint>(std::lround(v)) : 0; }

void markerpen() { pencolor(itemcolor(3)); }
double tokenscale() { return drawset.tokenscale; }

// The half length of each arm is g, so the cross is 2g wide and 2g high around the point.
void plus(double x, double y, double g) {
  drawseg(x - g, y, x + g, y);
  drawseg(x, y - g, x, y + g);
}

// The picture window is the open unit square, so a point exactly on its border counts as outside.
bool inside(double x, double y) { return x > 0.0 && x < 1.0 && y > 0.0 && y < 1.0; }

// The words of a work array (nullptr and 0 when empty).
struct Words {
  const std::int64_t* w = nullptr;
  hxint len = 0;
  // With an empty array w stays nullptr, so code that uses w directly must first bound its loop by
  // len. Going through at() needs no such care.
  explicit Words(hxint array) : len(walen(array)) {
    if (len > 0) w = wordptr(wabase(array));
  }
  // Indices count from 1, and one out of range reads as 0. Callers rely on this to treat a record
  // that is cut short as zeros.
  std::int64_t at(hxint k) const { return k >= 1 && k <= len ? w[k - 1] : 0; }
};

// The label frame without a title of its own (pen 1, maps cleared).
Labelframe notitle() { return Labelframe(false, ""); }

// The forward part cursor of the particle and profile drawers: the part of
// node n, or 0 once the cursor passed the last part. restart: a node below
// the cursor's part starts the cursor again at part 1.
struct Partcursor {
  hxint p = 1;
  // Meant for nodes that come mostly in rising order, so that a whole pass costs one walk over the
  // parts. With parts ending at nodes 10 and 30, node 12 moves the cursor to part 2. A following
  // node 5 goes back to part 1 only when restart is set.
  hxint of(const Mrgctx& c, hxint n, bool restart) {
    if (p > c.nparts) return 0;
    if (restart && n < partint(p, Partint::firstnode)) p = 1;
    while (p <= c.nparts && partint(p, Partint::lastnode) < n) ++p;
    return p <= c.nparts ? p : 0;
  }
};

void line(const Mrgctx& c, hxint a, hxint b) { drawseg(c.wx(a), c.wy(a), c.wx(b), c.wy(b)); }

bool inlist(hxint kind) { return std::find(drawset.kinds.begin(), drawset.kinds.end(), kind) != drawset.kinds.end(); }

}  // namespace

// The result has exactly 8 characters, since resize pads a shorter name with blanks. The set
// lookups and the titles both take the name in this padded form.
std::string packedname(std::int64_t w1, std::int64_t w2) {
  const hxint words[2] = {w1, w2};
  char text[17] = {};
  hxint len = 8;
  unpacktext(words, 2, text, len);
  std::string name(text, static_cast<std::size_t>(len));
  name.resize(8, ' ');
  return name;
}


// Puts one number on each part, preferably at the mean of the eight projected corners of its
// bounding box. If that place is outside the window or taken, the part's nodes are tried in order
// until one has room, and a part without any such place stays unlabelled.
void drwpartlbl(const Mrgctx& c) {
  Labelframe f(c.title, "Hexmaker DRAW Parts");
  if (f.map == nullptr) return;
  const Viewstate& v = viewstate;
  for (hxint i = 1; i <= c.nparts; ++i) {
    if (partflag(i) == 0 || partrealpos(i, Partreal::maxz) > walen(wa::parttab25)) continue;
    const double lo[3] = {partreal(i, Partreal::minx), partreal(i, Partreal::miny), partreal(i, Partreal::minz)};
    const double hi[3] = {partreal(i, Partreal::maxx), partreal(i, Partreal::maxy), partreal(i, Partreal::maxz)};
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300, mx = 0.0, my = 0.0;
    for (int k = 0; k < 8; ++k) {
      double x = 0.0, y = 0.0, d = 0.0;
      // The three low bits of k choose the corner. For k = 5, binary 101, it takes the high x, the
      // low y and the high z.
      projpoint(x, y, d, (k & 1) ? hi[0] : lo[0], (k & 2) ? hi[1] : lo[1], (k & 4) ? hi[2] : lo[2], v.angle, v.zoom);
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
      mx += x / 8.0;
      my += y / 8.0;
    }
    // A box that projects wholly beyond one side of the window cannot show its part, so the search
    // over the nodes is spared.
    if (xmin >= 1.0 || xmax <= 0.0 || ymin >= 1.0 || ymax <= 0.0) continue;
    const std::string text = std::to_string(i);
    const hxint n = static_cast<hxint>(text.size());
    double lx = mx, ly = my;
    // A result of 0 from take means the label has its place. The window test must come first, so
    // that no place is asked for outside the picture.
    bool found = inside(mx, my) && f.take(mx, my, n, false) == 0;
    for (hxint g = partint(i, Partint::firstnode); !found && g <= partint(i, Partint::lastnode); ++g) {
      if (c.merged(g) <= 0 || !inside(c.wx(g), c.wy(g))) continue;
      lx = c.wx(g);
      ly = c.wy(g);
      found = f.take(lx, ly, n, false) == 0;
    }
    if (!found) continue;
    labelregister(lx, ly, text, 9);
    picdrawtext(lx, ly, text, 0);
  }
}

// Works from plain coordinate arrays instead of the merge context, so it projects each node
// itself. Node g is at index g - 1, and the node range is cut to 1..nnode to stay inside the
// arrays. The first node with room gets the label and ends the search for that part.
void drwpartlblp(const double* x, const double* y, const double* z, hxint nnode, bool title) {
  Labelframe f(title, "Hexmaker draw parts");
  if (f.map == nullptr) return;
  const Viewstate& v = viewstate;
  const hxint parts = parmget(parm::nparts);
  for (hxint i = 1; i <= parts && partintpos(i, Partint::lastnode) <= walen(wa::parttab44); ++i) {
    if (partint(i, Partint::display) == 0) continue;
    const std::string text = std::to_string(i);
    for (hxint g = std::max<hxint>(partint(i, Partint::firstnode), 1);
         g <= std::min(partint(i, Partint::lastnode), nnode); ++g) {
      double wx = 0.0, wy = 0.0, d = 0.0;
      projpoint(wx, wy, d, x[g - 1], y[g - 1], z[g - 1], v.angle, v.zoom);
      if (!inside(wx, wy) || f.take(wx, wy, static_cast<hxint>(text.size()), false) != 0) continue;
      labelregister(wx, wy, text, 9);
      picdrawtext(wx, wy, text, 0);
      break;
    }
  }
}

hxint springsets() { return walen(wa::springs58) / Spdw::words; }

// Each definition holds the number of its elements and the number of elements before them. With
// before 5 and count 3 it visits elements 6, 7 and 8. The limits lo and hi are cut to the existing
// definitions, and an element record that does not fit in the array is not visited. The callback
// gets the second node first.
void forspringsets(hxint lo, hxint hi, const std::function<void(hxint a, hxint b)>& f) {
  const Words defs(wa::springs58), elems(wa::springs59);
  for (hxint d = std::max<hxint>(lo, 1); d <= std::min(hi, springsets()); ++d) {
    const hxint count = defs.at(Spdw::words * (d - 1) + Spdw::count);
    const hxint before = defs.at(Spdw::words * (d - 1) + Spdw::before);
    for (hxint e = std::max<hxint>(before + 1, 1); e <= before + count && Spdelemw::words * e <= elems.len; ++e)
      f(elems.at(Spdelemw::words * (e - 1) + Spdelemw::second), elems.at(Spdelemw::words * (e - 1) + Spdelemw::first));
  }
}

// Visits 14-word records whose words 0 and 1 give the kind and number of one end, and words 3 and
// 4 those of the other. The index i counts skipped records too, so a spring keeps its number when
// an earlier one is incomplete.
void fordiscretesprings(const std::function<void(hxint i, hxint a, hxint b)>& f) {
  const Words numbered(wa::springdamp), pm(wa::ptmass117);
  for (hxint i = 1; i <= numbered.len / 14; ++i) {
    const std::int64_t* w = numbered.w + 14 * (i - 1);
    if (w[0] < 1 || w[1] < 1 || w[3] < 1 || w[4] < 1) continue;
    // An end of kind 2 names a point mass record, and the node is the first word of that 8-word
    // record. For other kinds the number is the node itself. A record past the end of the table
    // gives 0, which drops the spring.
    auto endnode = [&](std::int64_t kind, std::int64_t number) -> hxint {
      if (kind != 2) return number;
      return number <= pm.len / 8 ? pm.at(8 * (number - 1) + 1) : 0;
    };
    const hxint a = endnode(w[0], w[1]), b = endnode(w[3], w[4]);
    if (a > 0 && b > 0) f(i, a, b);
  }
}

// A selector from 1 up draws that one set, 0 draws only the numbered springs, and -1 draws all
// sets followed by the numbered springs.
void drwsprings(const Mrgctx& c, hxint selector) {
  const hxint ndef = springsets();
  if (selector < -1 || selector > ndef) {
    putmsgtext(" warning - Springs/Dampers does not exist");
    return;
  }
  if (selector >= 1) drawtitle(c, "Hexmaker draw Springs/Dampers " + fmti(selector, 8));
  else if (selector == -1) drawtitle(c, "Hexmaker draw All Springs/Dampers");
  else drawtitle(c, "Hexmaker draw Numbered Springs/Dampers");
  // Marks each end that still has a merged number and joins them only if both do. The result tells
  // the numbered pass whether there is a segment to put a number on.
  auto ends = [&](hxint a, hxint b) {
    const bool ha = a >= 1 && c.merged(a) != 0, hb = b >= 1 && c.merged(b) != 0;
    if (ha) drawhexmark(c.wx(a), c.wy(a), tokenscale());
    if (hb) drawhexmark(c.wx(b), c.wy(b), tokenscale());
    if (ha && hb) line(c, a, b);
    return ha && hb;
  };
  if (selector != 0) {
    markerpen();
    forspringsets(selector == -1 ? 1 : selector, selector == -1 ? ndef : selector,
                  [&](hxint a, hxint b) { ends(a, b); });
    if (selector > 0) return;
  }
  Labelframe f = notitle();
  fordiscretesprings([&](hxint i, hxint a, hxint b) {
    // The pen is set for each spring because the number of the spring before left it at 1.
    markerpen();
    if (!ends(a, b)) return;
    pencolor(1);
    numlabel(i, 0.5 * (c.wx(a) + c.wx(b)), 0.5 * (c.wy(a) + c.wy(b)), 0.5 * (c.depth(a) + c.depth(b)), f.map, f.w,
             f.h);
  });
}

// The first word of each 8-word record is passed on unchecked, so the callback must handle a node
// of 0.
void forptmasses(hxint array, const std::function<void(hxint j, hxint node)>& f) {
  const Words l(array);
  for (hxint j = 1; j <= l.len / 8; ++j) f(j, l.at(8 * (j - 1) + 1));
}

// In each 6-word record the type is stored as a double, hence the rounding before the comparison,
// and the next three words are the coordinates. The count is cut to what the array holds, which
// also keeps the loop from running on an empty array.
void fordetpoints(hxint type, const std::function<void(double x, double y, double z)>& f) {
  const Words d(wa::deton);
  const hxint count = std::min<hxint>(featview.detonations + featview.tracers, d.len / 6);
  for (hxint e = 1; e <= count; ++e) {
    const std::int64_t* w = d.w + 6 * (e - 1);
    if (rounded(real(w[0])) == type) f(real(w[1]), real(w[2]), real(w[3]));
  }
}

// Draws hexagonal marks for the records of array 116 and crosses for those of 117, then numbers
// the latter only. The marks come before the label frame because that sets pen 1, and they appear
// even if there is no label map.
void drwptmass(const Mrgctx& c) {
  drawtitle(c, "Hexmaker draw point masses");
  markerpen();
  auto shown = [&](hxint g) { return g > 0 && c.merged(g) != 0; };
  forptmasses(wa::ptmass116, [&](hxint, hxint g) {
    if (shown(g)) drawhexmark(c.wx(g), c.wy(g), tokenscale());
  });
  forptmasses(wa::ptmass117, [&](hxint, hxint g) {
    if (shown(g)) plus(c.wx(g), c.wy(g), 0.01 * tokenscale());
  });
  Labelframe f = notitle();
  if (f.map == nullptr) return;
  forptmasses(wa::ptmass117, [&](hxint j, hxint g) {
    if (!shown(g)) return;
    // The number is moved right and up by 0.01 so that it does not cover the cross.
    const double x = c.wx(g) + 0.01, y = c.wy(g) + 0.01;
    const std::string text = std::to_string(j);
    if (inside(x, y) && f.take(x, y, static_cast<hxint>(text.size()), false) == 0) picdrawtext(x, y, text, 0);
  });
}

void drwdetpts(const Mrgctx& c, hxint type) {
  drawtitle(c, type == 1 ? "Hexmaker draw detonation points" : "Hexmaker draw tracer particles");
  markerpen();
  const Viewstate& v = viewstate;
  fordetpoints(type, [&](double px, double py, double pz) {
    double x = 0.0, y = 0.0, z = 0.0;
    projpoint(x, y, z, px, py, pz, v.angle, v.zoom);
    plus(x, y, 0.01 * tokenscale());
  });
}

void drwnodeset(const Mrgctx& c, std::int64_t w1, std::int64_t w2) {
  const std::string name = packedname(w1, w2);
  Labelframe f(c.title, "Hexmaker Draw Node Set " + name);
  if (f.map == nullptr || setviews().nsetmembers == nullptr) return;
  // The members k index the coordinates, while the number shown is the merged one. A member whose
  // merged number is 0 is left out.
  for (const hxint k : setviews().nsetmembers(name)) {
    const hxint m = c.merged(k);
    if (m == 0) continue;
    numlabel(m, c.wx(k), c.wy(k), c.depth(k), f.map, f.w, f.h);
    for (hxint i = 1; i <= c.nparts; ++i)
      if (partint(i, Partint::firstnode) <= k && k <= partint(i, Partint::lastnode))
        plus(c.wx(k), c.wy(k), 0.005 * tokenscale());
  }
}

void drwonodeset(const Mrgctx& c, std::int64_t w1, std::int64_t w2, hxint first, hxint last) {
  const std::string name = packedname(w1, w2);
  Labelframe f(c.title, "Hexmaker Draw Ordered Node Set " + name);
  if (f.map == nullptr || setviews().nsetmembers == nullptr) return;
  const std::vector<hxint> members = setviews().nsetmembers(name);
  const hxint n = static_cast<hxint>(members.size());
  // A limit outside 1..n-1 becomes n, and the two may come in either order. With 10 members, first
  // 7 and last 3 draw positions 3 to 7, which makes five labels and four segments.
  if (first <= 0 || first >= n) first = n;
  if (last <= 0 || last >= n) last = n;
  const hxint lo = std::min(first, last), hi = std::max(first, last);
  if (hi - lo < 1) {
    putmsgtext(" warning - no segments in the specified interval");
    return;
  }
  hxint prev = 0;
  for (hxint pos = lo; pos <= hi; ++pos) {
    const hxint k = members[static_cast<std::size_t>(pos - 1)];
    const hxint m = c.merged(k);
    const std::string head = std::to_string(pos) + ".", tail = std::to_string(m);
    const std::string text = head + tail;
    const double x = c.wx(k), y = c.wy(k);
    // Room is asked for the whole text at once, since its two pieces are drawn separately in
    // different colours.
    if (f.take(x, y, static_cast<hxint>(text.size()), true) == 0 && labelregister(x, y, text, 12)) {
      pencolor(1);
      picdrawtext(x, y, head, 0);
      markerpen();
      // The leading blanks push the merged number behind the position. For position 12 and number
      // 345, the first call draws "12." and this one three blanks and "345".
      picdrawtext(x, y, std::string(head.size(), ' ') + tail, 0);
    }
    if (pos > lo) {
      pencolor(1);
      line(c, prev, k);
    }
    // This runs whether or not the label found room, so the chain of segments has no gap where a
    // label was left out.
    prev = k;
  }
}

namespace {

// The numbered faces of work array 122 in two passes: edges in the marker
// colour, then the numbers in pen colour 1. lo..hi: the records (from 1)
// of faces that may be left out as back faces; the records after two2 are
// two-node elements.
void numberedfaces(const Mrgctx& c, Labelframe& f, hxint count, hxint backfirst, hxint backlast, hxint two,
                   hxint backplane) {
  // Both passes ask this same test, so no number appears on a face whose edges were rejected here.
  // Only four-node faces within the given record range, and only with backplane 0, are tested for
  // facing away.
  auto used = [&](hxint r, const std::int64_t* w, int nodes) {
    for (int k = 1; k <= nodes; ++k)
      if (c.merged(w[k]) <= 0) return false;
    if (nodes == 4 && backplane == 0 && r >= backfirst && r <= backlast) {
      const double x[4] = {c.wx(w[1]), c.wx(w[2]), c.wx(w[3]), c.wx(w[4])};
      const double y[4] = {c.wy(w[1]), c.wy(w[2]), c.wy(w[3]), c.wy(w[4])};
      if (facesaway(x, y)) return false;
    }
    return true;
  };
  // All edges are drawn before the first number, so that no edge of a later face crosses a number
  // already drawn.
  for (int pass = 1; pass <= 2; ++pass) {
    if (pass == 1) markerpen();
    else pencolor(1);
    fornumberedfaces(count, [&](hxint r, const std::int64_t* w) {
      const int nodes = r > two ? 2 : 4;
      if (!used(r, w, nodes)) return;
      if (pass == 1) {
        // A two-node element has a single edge. Going round as for a face would draw it twice.
        for (int k = 0; k < (nodes == 2 ? 1 : 4); ++k) {
          const hxint a = w[1 + k], b = w[1 + (k + 1) % nodes];
          if (c.front(a) && c.front(b)) line(c, a, b);
        }
        return;
      }
      // The number goes to the mean of the nodes and needs all of them in front, whereas an edge
      // needs only its own two. A face cut by the depth limit can thus show some edges and no
      // number.
      double x = 0.0, y = 0.0, d = 0.0;
      bool all = true;
      for (int k = 1; k <= nodes; ++k) {
        all = all && c.front(w[k]);
        x += c.wx(w[k]) / nodes;
        y += c.wy(w[k]) / nodes;
        d += c.depth(w[k]) / nodes;
      }
      if (all) numlabelc(w[0], x, y, d, f.map, f.ch, f.w, f.h);
    });
  }
}

}  // namespace

// A record has 5 words, the number to show and then four nodes, of which a two-node element uses
// the first two. The count is cut to the whole records in the array.
void fornumberedfaces(hxint count, const std::function<void(hxint r, const std::int64_t* w)>& f) {
  const Words l(wa::brickhilite);
  count = std::min<hxint>(count, l.len / 5);
  for (hxint r = 1; r <= count; ++r) f(r, l.w + 5 * (r - 1));
}

// The expression is minus twice the signed area, taken from the diagonals. The counter-clockwise
// square (0,0), (1,0), (1,1), (0,1) gives -1 - 1 = -2 and faces the viewer. A clockwise face
// counts as facing away, and so does one seen edge-on with area 0, because the test is a negated
// "less than".
bool facesaway(const double x[4], const double y[4]) {
  return !((x[2] - x[0]) * (y[1] - y[3]) - (x[1] - x[3]) * (y[2] - y[0]) < 0.0);
}

void drwvhg(const Mrgctx& c, hxint count, hxint number, hxint backplane) {
  std::string title = "Hexmaker draw volumetric heat generation";
  if (number >= 1) title += fmti(number, 8);
  Labelframe f(c.title, title);
  if (count < 1) {
    putmsgtext(" warning - no volumetric heat generation drawn");
    return;
  }
  if (f.map == nullptr) return;
  // All records are four-node faces here, and each of them may be left out as a back face. The
  // argument number affects only the title.
  numberedfaces(c, f, count, 1, count, count, backplane);
}

void drwprtblk(const Mrgctx& c, hxint kind, hxint, hxint n, hxint g, hxint count, hxint backplane) {
  (void)kind;
  const bool blocks = inlist(19), moment = inlist(67);
  const char* title = blocks && moment ? "Hexmaker draw element print blocks & moment deposition elements"
                      : moment         ? "Hexmaker draw momentum deposition elements"
                                       : "Hexmaker draw element print blocks";
  Labelframe f(c.title, title);
  if (count < 1) {
    if (blocks) putmsgtext(" warning - no element print blocks draw");
    if (moment) putmsgtext(" warning - no momentum deposition elements draw");
    return;
  }
  if (f.map == nullptr) return;
  // The records come in three runs: faces that may be left out as back faces, then n faces that
  // are kept whichever way they face, then g two-node elements. With count 20, n 4 and g 3 these
  // are records 1 to 13, 14 to 17 and 18 to 20.
  numberedfaces(c, f, count, 1, count - n - g, count - g, backplane);
}

void fornodeprints(const std::function<void(hxint node)>& f) {
  noderecords([&](const hxint* r) {
    if (r[Ncw::kind] == 11 && r[Ncw::node] != 0) f(r[Ncw::node]);
  });
}

void drwnodeprt(const Mrgctx& c) {
  drawtitle(c, "Hexmaker draw nodal print blocks");
  markerpen();
  // Shared by the crosses and the numbers, so both passes cover the same nodes.
  auto each = [&](const std::function<void(hxint)>& f) {
    fornodeprints([&](hxint g) {
      if (c.front(g)) f(g);
    });
  };
  each([&](hxint g) { plus(c.wx(g), c.wy(g), 0.005 * tokenscale()); });
  Labelframe f = notitle();
  if (f.map == nullptr) return;
  each([&](hxint g) { numlabel(c.merged(g), c.wx(g), c.wy(g), c.depth(g), f.map, f.w, f.h); });
}

// Reads the array as pairs of words; a single word left at the end is ignored.
void forspecpairs(const std::function<void(hxint a, hxint b)>& f) {
  const Words l(wa::specpoly);
  for (hxint k = 0; k + 1 < l.len; k += 2) f(l.w[k], l.w[k + 1]);
}

// The same work array that forspecpairs reads as pairs here holds c1 faces of 4 words followed by
// c2 faces of 8. With c1 = 2 the 8-word faces begin at offset 8. The caller must know which
// content the array has at the moment.
void forfreefaces(const std::function<void(const std::int64_t* nodes, int n)>& f) {
  const Polylists p = polylists();
  const Words l(wa::specpoly);
  for (hxint k = 0; k < p.c1 && 4 * k + 4 <= l.len; ++k) f(l.w + 4 * k, 4);
  for (hxint k = 0; k < p.c2 && 4 * p.c1 + 8 * k + 8 <= l.len; ++k) f(l.w + 4 * p.c1 + 8 * k, 8);
}

void drwfredges(const Mrgctx& c) {
  drawtitle(c, "Hexmaker draw shell free edges");
  pencolor(2);
  // The pairs hold numbers that rowof must turn into rows before they can index the coordinates.
  forspecpairs([&](hxint a, hxint b) { line(c, c.rowof(a), c.rowof(b)); });
}

void drwfrfaces(const Mrgctx& c, hxint) {
  const bool free = inlist(66), cracks = inlist(88);
  // The listed kinds choose only the title; the faces drawn are whatever the array holds.
  drawtitle(c, free && cracks ? "Hexmaker draw brick free faces and cracks"
               : cracks       ? "Hexmaker draw brick free faces forming cracks"
                              : "Hexmaker draw brick free faces");
  pencolor(2);
  forfreefaces([&](const std::int64_t* w, int nodes) {
    for (int k = 0; k < nodes; ++k) line(c, c.rowof(w[k]), c.rowof(w[(k + 1) % nodes]));
  });
}

namespace {

// The surface-pair thickness at merged number m, and the ratio of the
// record r of work array 12.
double thickat(hxint m) { return m >= 1 && m <= walen(wa::nodethick) ? wareal(wa::nodethick, m) : 0.0; }
// The ratio says which share of the thickness lies on the side of the normal. Without a valid
// record it is 0.5, which centres the thickness on the shell.
double refratio(hxint r) { return r >= 1 && r <= walen(wa::surf) / 20 ? wareal(wa::surf, 20 * (r - 1) + 8) : 0.5; }

struct Pt {
  double x, y;
};
Pt proj3(double x, double y, double z) {
  Pt p{0.0, 0.0};
  double d = 0.0;
  projpoint(p.x, p.y, d, x, y, z, viewstate.angle, viewstate.zoom);
  return p;
}
void seg(const Pt& a, const Pt& b) { drawseg(a.x, a.y, b.x, b.y); }

}  // namespace

// Moves each node along its normal by t*r to one side and t*(1-r) to the other, so the two moves
// add up to the thickness. With t = 2 and r = 0.25 they are 0.5 and 1.5.
void shell8slab(const double x[8], const double y[8], const double z[8], const double t[8], double r,
                double up[8][3], double down[8][3]) {
  // The nodes are already in outline order, the order face8cornorm takes.
  const hxint local[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  double nrm[8][3];
  face8cornorm(x, y, z, local, nrm);
  for (int k = 0; k < 8; ++k) {
    const double u = t[k] * r, d = t[k] * (1.0 - r);
    const double p[3] = {x[k], y[k], z[k]};
    for (int a = 0; a < 3; ++a) {
      up[k][a] = p[a] + nrm[k][a] * u;
      down[k][a] = p[a] - nrm[k][a] * d;
    }
  }
}

// The thicknesses come from the table by merged number if the shell belongs to a surface pair,
// otherwise from words 6 to 9 of its record. A negative or NaN word gives false, and t is then
// only partly filled, so it must not be used.
bool shell4thick(const Mrgctx& c, const hxint* rec, double t[4], double& r) {
  r = 0.5;
  if (rec[Fc4w::srfpair] > 0) {
    for (int k = 0; k < 4; ++k) t[k] = thickat(c.merged(rec[k]));
    r = refratio(rec[Fc4w::srfpair]);
    return true;
  }
  for (int k = 0; k < 4; ++k)
    if (!((t[k] = real(rec[6 + k])) >= 0.0)) return false;
  return true;
}

// The corners of one face go to p[0..3] and those of the other to p[4..7], so p[k] and p[k + 4]
// belong to the same node.
void shell4slab(const Mrgctx& c, const hxint* rec, const double t[4], double r, double p[8][3]) {
  double x[4], y[4], z[4];
  for (int k = 0; k < 4; ++k) {
    x[k] = c.mx(rec[k]);
    y[k] = c.my(rec[k]);
    z[k] = c.mz(rec[k]);
  }
  const hxint local[4] = {1, 2, 3, 4};
  double nrm[4][3];
  facecornorm(x, y, z, local, nrm);
  double shift[3] = {0.0, 0.0, 0.0};
  const double off = real(rec[13]);
  double s[3] = {0.0, 0.0, 0.0};
  for (int k = 0; k < 4; ++k)
    for (int a = 0; a < 3; ++a) s[a] += nrm[k][a];
  const double len = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
  // The offset in word 13 moves the whole shell along the mean direction of its corner normals. If
  // the normals cancel out, len is 0 and the shell stays in place, which also avoids a division by
  // zero.
  if (off != 0.0 && len > 0.0)
    for (int a = 0; a < 3; ++a) shift[a] = off * s[a] / len;
  for (int k = 0; k < 4; ++k) {
    const double up = t[k] * r, down = t[k] * (1.0 - r);
    const double m[3] = {x[k] + shift[0], y[k] + shift[1], z[k] + shift[2]};
    for (int a = 0; a < 3; ++a) {
      p[k][a] = m[a] + nrm[k][a] * up;
      p[k + 4][a] = m[a] - nrm[k][a] * down;
    }
  }
}

// Collects what shell8slab needs, with the nodes in outline order. The arrays are filled only when
// the result is true.
bool shell8ring(const Mrgctx& c, const hxint* rec, double x[8], double y[8], double z[8], double t[8], double& r) {
  double ct[4];
  for (int k = 0; k < 4; ++k) ct[k] = real(rec[11 + k]);
  // Negative or NaN corner thicknesses matter only without a surface pair, since with one they are
  // replaced by table values below.
  if (rec[Fc8w::srfpair] <= 0 && !(ct[0] >= 0.0 && ct[1] >= 0.0 && ct[2] >= 0.0 && ct[3] >= 0.0)) return false;
  // Outline order: corner 1, mid-side 1, corner 2, ...
  hxint node[8];
  for (int k = 0; k < 4; ++k) {
    node[2 * k] = rec[k];
    node[2 * k + 1] = rec[4 + k];
    t[2 * k] = ct[k];
    // The record has thicknesses for the corners only, so a mid-side node gets the mean of its two
    // neighbours: corners of 1 and 3 give 2. The last one wraps round to corner 1.
    t[2 * k + 1] = 0.5 * (ct[k] + ct[(k + 1) % 4]);
  }
  r = 0.5;
  if (rec[Fc8w::srfpair] > 0) {
    for (int k = 0; k < 8; ++k) t[k] = thickat(c.merged(node[k]));
    r = refratio(rec[Fc8w::srfpair]);
  }
  for (int k = 0; k < 8; ++k) {
    x[k] = c.mx(node[k]);
    y[k] = c.my(node[k]);
    z[k] = c.mz(node[k]);
  }
  return true;
}

// The records are read strictly in sequence and the parts' last numbers are cumulative, so every
// record must be read even if its part is not shown. With last numbers 3 and 5, part 1 gets
// records 1 to 3 and part 2 gets 4 and 5. The buffer is reused, so rec is valid only during the
// call, and the callback must not read from this sequence itself.
void forpartshells8(const Mrgctx& c, const std::function<void(const hxint* rec, hxint part)>& f) {
  scrfc8rew();
  hxint rec[26], done = 0;
  for (hxint i = 1; i <= c.nparts && partintpos(i, Partint::lastface8) <= walen(wa::parttab44); ++i) {
    const hxint last = std::min(partint(i, Partint::lastface8), mesh.nface8rec);
    for (; done < last; ++done) {
      scrfc8get(rec);
      f(rec, i);
    }
  }
}

void drwthick(const Mrgctx& c) {
  const bool degen = degencounting();
  hxint ndegen = 0;
  drawtitle(c, "Hexmaker draw shell thickness");
  markerpen();
  if (mesh.nshell4 > 0) {
    forpartshells(c, [&](const hxint* rec, hxint i) {
      const hxint mat = rec[Fc4w::mat];
      if (partint(i, Partint::display) != 1 || mat <= 0 || matflag(mat) != 1) return;
      bool ok = true;
      // Stricter than shell4thick, which accepts 0: a shell with a stored thickness of 0 is not
      // drawn here, even when a surface pair supplies other values.
      for (int k = 0; k < 4; ++k) ok = ok && real(rec[6 + k]) > 0.0;
      double t[4], r = 0.5;
      if (!ok || !shell4thick(c, rec, t, r)) return;
      // Counted only after the tests above, so the warning at the end speaks of drawn shells
      // alone.
      if (degen && degenface(c, rec)) ++ndegen;
      double q[8][3];
      shell4slab(c, rec, t, r, q);
      Pt p[8];
      for (int k = 0; k < 8; ++k) p[k] = proj3(q[k][0], q[k][1], q[k][2]);
      for (int k = 0; k < 4; ++k) {
        seg(p[k], p[(k + 1) % 4]);
        seg(p[k + 4], p[(k + 1) % 4 + 4]);
      }
      for (int k = 0; k < 4; ++k) seg(p[k], p[k + 4]);
    });
  }
  if (mesh.nshell8 > 0) {
    forpartshells8(c, [&](const hxint* rec, hxint i) {
      const hxint mat = rec[Fc8w::mat];
      if (partint(i, Partint::display) != 1 || mat <= 0 || matflag(mat) != 1) return;
      double x[8], y[8], z[8], t[8], r = 0.5;
      if (!shell8ring(c, rec, x, y, z, t, r)) return;
      if (degen && degenface(c, rec)) ++ndegen;
      double ring1[8][3], ring2[8][3];
      shell8slab(x, y, z, t, r, ring1, ring2);
      Pt mid[8], up[8], down[8];
      for (int k = 0; k < 8; ++k) {
        mid[k] = proj3(x[k], y[k], z[k]);
        up[k] = proj3(ring1[k][0], ring1[k][1], ring1[k][2]);
        down[k] = proj3(ring2[k][0], ring2[k][1], ring2[k][2]);
      }
      for (int k = 0; k < 8; ++k) {
        seg(up[k], up[(k + 1) % 8]);
        seg(down[k], down[(k + 1) % 8]);
      }
      // Steps by 2 because the corners are at the even places of the outline; mid-side nodes get
      // no line across the thickness. The line passes through the shell's own node, so the split
      // by r can be seen.
      for (int k = 0; k < 8; k += 2) {
        seg(up[k], mid[k]);
        seg(mid[k], down[k]);
      }
    });
  }
  degenwarning(ndegen, " shell thickness");
}

// Passes each record of the kind together with the part of its node. The part is 0 if the node
// lies beyond the last part, and the callback must test for that.
void fornodeconds(const Mrgctx& c, hxint kind, const std::function<void(const hxint* rec, hxint part)>& f) {
  Partcursor cur;
  noderecords([&](const hxint* r) {
    if (r[Ncw::kind] != kind) return;
    const hxint p = cur.of(c, r[Ncw::node], true);
    // Once past the last part the cursor returns 0 before it looks at restart, so without this
    // reset every later record would get part 0 as well.
    if (p == 0) cur.p = 1;
    f(r, p);
  });
}

void drwtempro(const Mrgctx& c, hxint profile) {
  drawtitle(c, "Hexmaker draw temperature profile " + fmti(profile, 8));
  markerpen();
  fornodeconds(c, 48, [&](const hxint* r, hxint p) {
    // Profile 0 stands for all profiles.
    if ((profile != 0 && r[1] != profile) || p == 0) return;
    if (partint(p, Partint::display) == 1 && c.front(r[Ncw::node]))
      drawhexmark(c.wx(r[Ncw::node]), c.wy(r[Ncw::node]), tokenscale());
  });
}

void drwalesmooth(const Mrgctx& c) {
  drawtitle(c, "Hexmaker draw ALE smoothing constraints");
  if (featview.alecount <= 0) return;
  markerpen();
  hxint pa = -1, pb = -1;
  fornodeconds(c, 45, [&](const hxint* r, hxint p) {
    const hxint a = r[1], b = r[2];
    // Skips a record that repeats the pair before it, in either order, so 4-9 followed by 9-4 is
    // drawn once. The pair is remembered before the display test, so hidden pairs count too; a
    // repeat further on is not noticed.
    if ((a == pa || a == pb) && (b == pa || b == pb)) return;
    pa = a;
    pb = b;
    if (p != 0 && partint(p, Partint::display) > 0 && c.front(a) && c.front(b)) line(c, a, b);
  });
}

namespace {

// Exchanges the halves, then pairs of bits, then single bits. For example 0x01 becomes 0x10, then
// 0x40, then 0x80.
std::uint8_t bitrev(std::uint8_t b) {
  b = static_cast<std::uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
  b = static_cast<std::uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
  return static_cast<std::uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

// The key of a face-set member with its lowest and third bytes bit-reversed
// and exchanged.
hxint unkey(hxint key) {
  // Only these two bytes change, and applying the step twice gives the key back. For example
  // 0x010000 becomes 0x80: the third byte 0x01 is reversed and moves to the lowest place.
  const auto b0 = static_cast<std::uint8_t>(key & 0xff), b2 = static_cast<std::uint8_t>((key >> 16) & 0xff);
  hxint v = key & ~hxint{0xff00ff};
  return v | hxint{bitrev(b2)} | hxint{bitrev(b0)} << 16;
}

}  // namespace

// Returns the number of nodes on the outline. Kinds 1 and 2 fill only nodes[0..3], while kinds 3
// and 4 store four corners and then four mid-side nodes, which are interleaved here so that
// neighbours in the result share an edge.
int fsetoutline(hxint k, const hxint* w, hxint nodes[8]) {
  const int base = k == 1 || k == 3 ? 3 : 4;  // words from 1: kind 1/3 from 4, 2/4 from 5
  if (k <= 2) {
    for (int a = 0; a < 4; ++a) nodes[a] = w[base + a];
    return 4;
  }
  for (int a = 0; a < 4; ++a) {
    nodes[2 * a] = w[base + a];
    nodes[2 * a + 1] = w[base + 4 + a];
  }
  return 8;
}

// The centre node follows the eight outline nodes, at index 3 + 8 or 4 + 8. Kinds 1 and 2 have
// none and give 0.
hxint fsetcentre(hxint k, const hxint* w) { return k >= 3 ? w[k == 3 ? 11 : 12] : 0; }

// For kinds 1 and 3 the restored key holds the element number times 2 plus a bit that is dropped,
// so 21 gives "S-10" for kind 1. For kinds 2 and 4 the factor is 8: 83 means element 10 with
// remainder 3, from which brickface finds the face digit.
std::string fsetlabel(hxint k, const hxint* w, const hxint corners[4]) {
  static const char* const prefix[5] = {"", "S-", "B-", "QS-", "QB-"};
  const hxint v = unkey(w[0]);
  std::string text = prefix[k];
  if (k == 2 || k == 4) {
    const hxint face = brickface(k, v / 8, v % 8, corners);
    // A face number below 0 (a collapsed edge) or past 9 has no digit of
    // its own.
    text += std::to_string(v / 8) + "." + (face >= 0 && face <= 9 ? static_cast<char>('0' + face) : '?');
  } else {
    text += std::to_string(v / 2);
  }
  return text;
}

// Goes through the four kinds in turn and returns how many entries it visited, 0 also when there
// is no lookup function. The entries live in a vector made anew for each kind, so w must not be
// kept after the call.
hxint forfsetentries(const std::string& name, const std::function<void(hxint k, const hxint* w)>& f) {
  if (setviews().fsetmembers == nullptr) return 0;
  hxint visited = 0;
  for (hxint k = 1; k <= 4; ++k) {
    const std::vector<hxint> entries = setviews().fsetmembers(name, k);
    for (std::size_t e = 0; e + fsetentrycopy <= entries.size(); e += fsetentrycopy, ++visited) f(k, entries.data() + e);
  }
  return visited;
}

void drwfaceset(const Mrgctx& c, hxint labels, std::int64_t w1, std::int64_t w2) {
  const std::string name = packedname(w1, w2);
  Labelframe f(c.title, "Hexmaker draw face set " + name);
  if (setviews().fsetmembers == nullptr) return;
  pencolor(2);
  const hxint visited = forfsetentries(name, [&](hxint k, const hxint* w) {
    hxint nodes[8];
    const int n = fsetoutline(k, w, nodes);
    for (int a = 0; a < n; ++a) {
      const hxint p = nodes[a], q = nodes[(a + 1) % n];
      if (c.front(p) && c.front(q)) line(c, p, q);
    }
  });
  if (visited == 0) {
    putmsgtext(" warning - no faces in face set " + name);
    return;
  }
  if (labels != 1 || f.map == nullptr) return;
  pencolor(1);
  forfsetentries(name, [&](hxint k, const hxint* w) {
    hxint nodes[8];
    fsetoutline(k, w, nodes);
    double x = 0.0, y = 0.0, d = 0.0;
    hxint corners[4];
    // For kinds 3 and 4 the corners are at the even places of the outline.
    for (int a = 0; a < 4; ++a) corners[a] = c.merged(k <= 2 ? nodes[a] : nodes[2 * a]);
    if (k == 2 || k == 4) {
      hxint distinct = 0;
      // Counts each merged number at its first occurrence. Corners 5, 5, 8, 8 give 2, so this
      // brick face has collapsed to a line and gets no label.
      for (int a = 0; a < 4; ++a)
        if (std::find(corners, corners + a, corners[a]) == corners + a) ++distinct;
      if (distinct < 3) return;
    }
    if (k <= 2) {
      for (int a = 0; a < 4; ++a) {
        x += c.wx(nodes[a]) / 4.0;
        y += c.wy(nodes[a]) / 4.0;
        d += c.depth(nodes[a]) / 4.0;
      }
    } else if (const hxint centre = fsetcentre(k, w); centre > 0) {
      x = c.wx(centre);
      y = c.wy(centre);
      d = c.depth(centre);
    } else {
      for (int a = 0; a < 8; ++a) {
        // Without a centre node the centre of the eight-node face is interpolated, with -1/4 for
        // each corner and 1/2 for each mid-side node. The weights add up to 4 * 0.5 - 4 * 0.25 =
        // 1, so the point follows a curved face.
        const double g = a % 2 == 1 ? 0.5 : -0.25;
        x += g * c.wx(nodes[a]);
        y += g * c.wy(nodes[a]);
        d += g * c.depth(nodes[a]);
      }
    }
    const double tx = x + 0.0025, ty = y + 0.0025;
    // The depth test is negated so that a NaN depth is rejected too.
    if (!(d < depthset.cut) || !(tx > 0.0 && tx < 0.995 && ty > 0.0 && ty < 0.995)) return;
    const std::string text = fsetlabel(k, w, corners);
    if (f.take(tx, ty, static_cast<hxint>(text.size()), false) != 0) return;
    if (labelregister(tx, ty, text, 6, 1)) picdrawtext(tx, ty, text, 1);
  });
}

// Words 0 and 1 of each 4-word record hold the node and the weld number as doubles, so both are
// rounded before use.
void forspotfaces(hxint weld, const std::function<void(hxint node)>& f) {
  const Words s(wa::spotweld);
  for (hxint e = 0; 4 * e + 2 <= s.len; ++e)
    if (rounded(real(s.w[4 * e + 1])) == weld) f(rounded(real(s.w[4 * e])));
}

// Follows the linked list of one weld and passes the position i, from 1, with each node. Link e
// takes words 3e-2 to 3e, so link 2 is words 4, 5 and 6. The result is false only if the weld does
// not exist or its second word is not positive, and true does not promise that a node was visited.
bool forspotchain(hxint weld, const std::function<void(hxint i, hxint node)>& f) {
  const Words welds(wa::spotweldptr), chain(wa::spotweldnodes);
  if (weld < 1 || weld > welds.len / 3 || welds.at(3 * (weld - 1) + 2) <= 0) return false;
  // The links count from 1, each 3 words: the node, its kind (1 a row)
  // and the next link (-1 after the last).
  hxint e = welds.at(3 * (weld - 1) + 1);
  const hxint bound = chain.len / 3;
  // Besides the end mark, a link of another kind or outside the array ends the walk. The limit on
  // i ends it even if the links form a ring.
  for (hxint i = 1; e >= 1 && i <= bound && e <= bound && chain.at(3 * e - 1) == 1; ++i) {
    f(i, chain.at(3 * e - 2));
    e = chain.at(3 * e);
  }
  return true;
}

void drwspwf(const Mrgctx& c, hxint weld) {
  drawtitle(c, "Hexmaker draw facial spot welds " + fmti(weld, 8));
  markerpen();
  hxint drawn = 0;
  forspotfaces(weld, [&](hxint g) {
    if (c.merged(g) == 0) return;
    drawhexmark(c.wx(g), c.wy(g), tokenscale());
    ++drawn;
  });
  // Also given when the weld has nodes but none of them has a merged number, because only drawn
  // marks are counted.
  if (drawn == 0) putmsgtext(" no facial spot welds found");
}

void drwspw(const Mrgctx& c, hxint weld) {
  drawtitle(c, "Hexmaker draw spot welds " + fmti(weld, 8));
  const bool any = forspotchain(weld, [&](hxint i, hxint g) {
    if (c.merged(g) == 0) return;
    pencolor(1);
    picdrawtext(c.wx(g), c.wy(g), fmti(i, i <= 9 ? 1 : 2), 0);
    markerpen();
    drawhexmark(c.wx(g), c.wy(g), tokenscale());
  });
  if (!any) putmsgtext(" no spot weld nodes found");
}

// Goes through the records with a cursor that never restarts, so a node past the last part ends
// the pass for all later records.
void forparticles(const Mrgctx& c, hxint kind, const std::function<void(const hxint* rec, hxint count)>& f) {
  Partcursor cur;
  bool ended = false;
  hxint count = 0;
  noderecords([&](const hxint* r) {
    if (ended || r[Ncw::kind] != kind) return;
    // Counted before the material and display tests, so a particle keeps its number whatever is
    // hidden.
    ++count;
    if (matflag(r[Ncw::mat]) == 0) return;
    const hxint p = cur.of(c, r[Ncw::node], false);
    if (p == 0) {
      ended = true;
      return;
    }
    if (partint(p, Partint::display) != 0) f(r, count);
  });
}

bool sphshown() { return drawset.sphpresent == 1 && drawset.sph == 1; }
bool demshown() { return drawset.dempresent == 1 && drawset.dem == 1; }

// For kind 70 the arm comes from the cube root of word 1 and ignores s: 0.008 gives 0.1 * 0.2 =
// 0.02, and a value not above 0 gives 0.01. For other kinds it is word 4 times s.
double particlearm(const hxint* r, hxint kind, double s) {
  if (kind != 70) return real(r[4]) * s;
  const double v = real(r[1]);
  return v > 0.0 ? 0.1 * std::cbrt(v) : 0.01;
}

void drwparticles(const Mrgctx& c) {
  pencolor(itemcolor(1));
  auto star = [&](const hxint* r, hxint kind) {
    const double radius = particlearm(r, kind, tokenscale());
    const hxint g = r[Ncw::node];
    const double p[3] = {c.mx(g), c.my(g), c.mz(g)};
    const Pt centre = proj3(p[0], p[1], p[2]);
    // The arms are laid along the model axes and then projected, so the star turns and scales with
    // the view.
    for (int a = 0; a < 3; ++a)
      for (const double s : {radius, -radius}) {
        double q[3] = {p[0], p[1], p[2]};
        q[a] += s;
        seg(centre, proj3(q[0], q[1], q[2]));
      }
  };
  if (sphshown()) forparticles(c, 70, [&](const hxint* r, hxint) { star(r, 70); });
  if (demshown()) forparticles(c, 72, [&](const hxint* r, hxint) { star(r, 72); });
}

void drwparticlenum(const Mrgctx& c, const std::string& which) {
  const bool sph = which.rfind("sph", 0) == 0;
  if (sph ? !sphshown() : !demshown()) return;
  Labelframe f = notitle();
  if (f.map == nullptr) return;
  const hxint kind = sph ? 70 : 72;
  bool titled = false;
  // The title comes with the first record of the kind.
  noderecords([&](const hxint* r) { titled = titled || r[Ncw::kind] == kind; });
  if (titled) drawtitle(c, sph ? "Hexmaker draw of SPH Element Numbers" : "Hexmaker draw of Discrete Element Numbers");
  pencolor(1);
  forparticles(c, kind, [&](const hxint* r, hxint count) {
    const hxint g = r[Ncw::node];
    if (c.merged(g) != 0) numlabel(count, c.wx(g), c.wy(g), c.depth(g), f.map, f.w, f.h);
  });
}

// Draws the lines of all pairs first and then a mark at the first node of each, so the marks lie
// on top.
void drwmpce(const Mrgctx& c) {
  drawtitle(c, "Hexmaker draw MPCE relations");
  pencolor(2);
  std::vector<hxint> noted;
  std::unordered_set<hxint> seen;
  forspecpairs([&](hxint ma, hxint mb) {
    const hxint a = c.rowof(ma), b = c.rowof(mb);
    if (c.front(a) && c.front(b)) line(c, a, b);
    // A node that starts several pairs is noted once, in order of first appearance. After 5000
    // nodes no more are marked, though their lines are still drawn.
    if (noted.size() < 5000 && seen.insert(ma).second) noted.push_back(ma);
  });
  const double h = 0.002 * tokenscale();
  const hxint colours[3] = {4, 7, 4};
  for (const hxint m : noted) {
    const hxint r = c.rowof(m);
    const double x = c.wx(r), y = c.wy(r);
    // Three nested diamonds with half widths of 3h, 4h and 5h, which is 0.006, 0.008 and 0.010 at
    // a token scale of 1.
    for (int s = 0; s < 3; ++s) {
      pencolor(colours[s]);
      const double d = (3 + s) * h;
      drawseg(x + d, y, x, y + d);
      drawseg(x, y + d, x - d, y);
      drawseg(x - d, y, x, y - d);
      drawseg(x, y - d, x + d, y);
    }
  }
}

}  // namespace hx
