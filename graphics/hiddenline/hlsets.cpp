// The part numbers and node sets of the "display" pictures: see hlsets.h.
#include "graphics/hiddenline/hlsets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/hiddenline/hlpointitems.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/hexmark.h"
#include "graphics/wireframe/labelframe.h"
#include "graphics/wireframe/numlabel.h"
#include "graphics/wireframe/pointitems.h"
#include "graphics/wireframe/setviews.h"
#include "input/comments.h"
#include "part/parttable.h"

namespace hx::hl {

namespace {

// The part number's label at a node seen on the surface: its cells (rows
// from the bottom) claimed, then registered and drawn. True when placed.
bool partlabel(const Itemframe& f, const Nodeat& p, const std::string& text) {
  // False sends the callers on to the part's next node, so a covered or crowded node only
  // postpones the label.
  if (!p.seen() || f.x.grid == nullptr) return false;
  if (labelclash(gridcell(p.x), gridcell(p.y), f.x.grid->data(), f.w, f.h, static_cast<hxint>(text.size())) != 0)
    return false;
  Itemframe::show(p.x, p.y, text, 9);
  return true;
}


// Without a registered lookup the set counts as empty, and the picture keeps just its heading.
std::vector<hxint> setmembers(const std::string& name) {
  return setviews().nsetmembers == nullptr ? std::vector<hxint>{} : setviews().nsetmembers(name);
}

}  // namespace

// Steps down from last until the display field of part p lies within the part table's length, so
// that callers can loop from 1 without reading past it. With last 5 and room for three records the
// answer is 3; a negative last or an empty table gives 0, and the loops then do not run.
hxint partsheld(hxint last) {
  hxint p = std::max<hxint>(last, 0);
  while (p >= 1 && partintpos(p, Partint::display) > walen(wa::parttab44)) --p;
  return p;
}

void dsppartnums(const Itemctx& x) {
  const Itemframe f(x);
  f.heading("Hexmaker display parts");
  if (x.c == nullptr) return;
  const Mrgctx& c = *x.c;
  for (hxint i = 1; i <= partsheld(c.nparts); ++i) {
    if (partint(i, Partint::display) == 0) continue;
    const std::string text = numlabeltext(i);
    // The part's node range is cut to 1..c.n: a record of 0 to 120 in a mesh of 100 nodes is
    // walked as 1 to 100. A range that ends before it starts gives no label.
    const hxint lo = std::max<hxint>(partint(i, Partint::firstnode), 1), hi = std::min(partint(i, Partint::lastnode), c.n);
    // shownnode is tested before nodeat is asked for the point, and the break after the first
    // label placed leaves one number for each part at most.
    for (hxint g = lo; g <= hi; ++g)
      if (shownnode(x, g) >= 1 && partlabel(f, nodeat(x, g), text)) break;
  }
}

void dsppartnumsp(const Itemctx& x, Realarr mx, Realarr my, Realarr mz, hxint n) {
  const Itemframe f(x);
  f.heading("Hexmaker display parts");
  const Viewstate& v = viewstate;
  // Every part but the last, the one being made.
  for (hxint i = 1; i <= partsheld(parmget(parm::nparts) - 1); ++i) {
    if (partint(i, Partint::display) == 0) continue;
    const std::string text = numlabeltext(i);
    const hxint lo = std::max<hxint>(partint(i, Partint::firstnode), 1), hi = std::min(partint(i, Partint::lastnode), n);
    for (hxint g = lo; g <= hi; ++g) {
      double wx = 0.0, wy = 0.0, wz = 0.0;
      // These nodes come as model coordinates, so each is projected with the current view and put
      // by pointat into the form partlabel tests.
      projpoint(wx, wy, wz, mx(g), my(g), mz(g), v.angle, v.zoom);
      if (partlabel(f, pointat(x, wx, wy, wz), text)) break;
    }
  }
}

void dspnodeset(const Itemctx& x, std::int64_t w1, std::int64_t w2) {
  const std::string name = packedname(w1, w2);
  const Itemframe f(x);
  f.heading("Hexmaker Display Node Set " + name);
  if (x.c == nullptr || x.grid == nullptr) return;
  const Mrgctx& c = *x.c;
  // Half the cross's width in window units: at a token scale of 2 each arm is 0.01 long and the
  // cross 0.02 wide.
  const double g = 0.005 * x.tokenscale;
  for (const hxint n : setmembers(name)) {
    // Two numbers are in play: p is the one printed, n the member's own number that the part
    // ranges below are compared with. Swapping them would mark the wrong nodes.
    const hxint p = shownnode(x, n);
    if (p < 1) continue;
    const Nodeat q = nodeat(x, n);
    if (!q.uncovered()) continue;
    numlabel(p, q.x, q.y, q.z, x.grid->data(), f.w, f.h);
    // The cross depends on a part's range holding n; a member outside the ranges of all held parts
    // gets none.
    for (hxint i = 1; i <= partsheld(c.nparts); ++i)
      if (partint(i, Partint::firstnode) <= n && n <= partint(i, Partint::lastnode)) {
        drawseg(q.x - g, q.y, q.x + g, q.y);
        drawseg(q.x, q.y - g, q.x, q.y + g);
      }
  }
}

// Walks the members in set order and joins each to the last one that had a point. The count k also
// runs over members left out, so a label gives the place in the set: if the second of three
// members has no point, the first is joined straight to the third, and the labels count 1 and 3.
void dsponodeset(const Itemctx& x, std::int64_t w1, std::int64_t w2, Hlsink& out) {
  const std::string name = packedname(w1, w2);
  const Itemframe f(x);
  f.heading("Hexmaker Display an Ordered Node Set " + name);
  if (x.c == nullptr || x.grid == nullptr) return;
  bool first = true;
  Hlend prev;
  double prevz = 0.0;
  hxint k = 0;
  for (const hxint n : setmembers(name)) {
    ++k;
    // A member the node map does not reach has no point: left out.
    const hxint p = shownnode(x, n);
    if (p < 1) continue;
    const Nodeat q = nodeat(x, n);
    const Hlend e = rasterend(x, q);
    if (!first) {
      const double dx = std::fabs(e.X - prev.X), dy = std::fabs(e.Y - prev.Y), dz = std::fabs(e.d - prev.d);
      const double across = std::max(dx, dy);
      hxint lift = 20;
      // The lift follows the line's depth change per raster step, plus 5, and is at least 20: a
      // change of 300 over 10 cells gives 35, one of 40 over 10 gives 9 and so stays 20. The test
      // keeps a line with both ends on one spot from dividing by zero; it takes the 20.
      if (1e-6 * dz < across) lift = std::max<hxint>(20, static_cast<hxint>(std::min(dz / across, 1e9)) + 5);
      pencolor(1);
      // Copies go to the walker, so prev and e keep their values whatever it does with its
      // arguments.
      Hlend a = prev, b = e;
      double za = prevz, zb = q.z;
      hlsegdash(*x.r, a, za, b, zb, lift, out);
    }
    // Updated before the label tests, whose continue statements would otherwise leave the next
    // line starting at an older member.
    first = false;
    prev = e;
    prevz = q.z;
    // A member whose value and code differ by more than 1, or which lies outside, gets no label;
    // the line to it is already drawn.
    if (!q.inside || std::abs(q.value - q.code) > 1) continue;
    const std::string head = numlabeltext(k), text = labeltext(head + "." + numlabeltext(p));
    // The row is taken from 1 - y, that is from the top, unlike in partlabel, which counts rows
    // from the bottom.
    if (labelfreez(*x.r, gridcell(q.x), gridcell(1.0 - q.y), *x.grid, f.w, f.h, static_cast<hxint>(text.size())) != 0)
      continue;
    if (!labelregister(q.x, q.y, text, 12)) continue;
    pencolor(1);
    picdrawtext(q.x, q.y, text.substr(0, std::min(head.size(), text.size())), 0);
    pencolor(2);
    // The second colour overprints the same position with blanks in place of the head: for "12.57"
    // with head "12" it draws two blanks and ".57". The min keeps substr from throwing if the text
    // is shorter than the head.
    picdrawtext(q.x, q.y, std::string(std::min(head.size(), text.size()), ' ') + text.substr(std::min(head.size(), text.size())), 0);
  }
}

void dspfaceset(const Itemctx& x, std::int64_t w1, std::int64_t w2, hxint labels, Hlsink& out) {
  const std::string name = packedname(w1, w2);
  const Itemframe f(x);
  f.heading("Hexmaker display face set " + name);
  if (x.c == nullptr) return;
  const Mrgctx& c = *x.c;
  // The nodes of an entry in outline order with their points; false when
  // one lies outside the node map.
  auto points = [&](hxint k, const hxint* w, hxint nodes[8], Nodeat p[8], int& n) {
    n = fsetoutline(k, w, nodes);
    for (int a = 0; a < n; ++a) {
      if (shownnode(x, nodes[a]) < 1) return false;
      p[a] = nodeat(x, nodes[a]);
    }
    return true;
  };
  pencolor(2);
  const hxint count = forfsetentries(name, [&](hxint k, const hxint* w) {
    hxint nodes[8];
    Nodeat p[8];
    int n = 0;
    if (!points(k, w, nodes, p, n)) return;
    Hlend e[8];
    for (int a = 0; a < n; ++a) e[a] = rasterend(x, p[a]);
    // One lift serves all sides of the face, while the ordered node set works one out for each
    // line.
    const hxint lift = facelift(e, n);
    for (int a = 0; a < n; ++a) {
      // The remainder closes the outline: with n 4 the last side runs from point 3 back to point
      // 0.
      Hlend s1 = e[a], s2 = e[(a + 1) % n];
      double z1 = p[a].z, z2 = p[(a + 1) % n].z;
      hlsegdash(*x.r, s1, z1, s2, z2, lift, out);
    }
  });
  if (count == 0) {
    itemwarning(" warning - no faces in face set " + name);
    return;
  }
  if (labels != 1 || x.grid == nullptr) return;
  pencolor(1);
  // Labelling is a second walk over the set, so the outlines are all drawn before the first label
  // claims its cells.
  forfsetentries(name, [&](hxint k, const hxint* w) {
    hxint nodes[8];
    Nodeat p[8];
    int n = 0;
    if (!points(k, w, nodes, p, n)) return;
    // An outline of eight alternates corners and midside nodes, so its corners are at 0, 2, 4 and
    // 6.
    const int step = n == 8 ? 2 : 1;
    hxint corners[4];
    for (int a = 0; a < 4; ++a) {
      // Merged numbers are kept because two corners of a collapsed face become equal only after
      // merging. One corner out of sight is enough to drop the label.
      corners[a] = c.merged(nodes[step * a]);
      if (!p[step * a].seen()) return;
    }
    // The centre: of the three distinct corners of a collapsed linear face,
    // the named centre node or the serendipity centre of a quadratic one.
    double cx = 0.0, cy = 0.0, cz = 0.0;
    if (n == 4) {
      const hxint* q = corners;
      // Finds the repeated corner to leave out: merged corners 5, 8, 8, 9 give drop 2, and the
      // centre is the mean of the other three at 1/3 each. With four distinct corners drop is -1
      // and each weighs 1/4.
      int drop = q[0] == q[1] ? 1 : q[0] == q[3] ? 3 : q[1] == q[2] ? 2 : q[2] == q[3] ? 3 : -1;
      for (int a = 0; a < 4; ++a)
        if (a != drop) {
          const double g = drop < 0 ? 0.25 : 1.0 / 3.0;
          cx += g * p[a].x, cy += g * p[a].y, cz += g * p[a].z;
        }
    } else if (const hxint centre = fsetcentre(k, w); centre > 0 && shownnode(x, centre) >= 1) {
      const Nodeat q = nodeat(x, centre);
      cx = q.x, cy = q.y, cz = q.z;
    } else {
      for (int a = 0; a < 8; ++a) {
        // Odd places are the midside nodes. The weights add up to 4 x 0.5 - 4 x 0.25 = 1, so the
        // centre moves with the face.
        const double g = a % 2 == 1 ? 0.5 : -0.25;
        cx += g * p[a].x, cy += g * p[a].y, cz += g * p[a].z;
      }
    }
    const double tx = cx + 0.0025, ty = cy + 0.0025;
    // The tests are written negated so that a coordinate that is not a number also skips the
    // label.
    if (!(cz < depthset.cut) || !(tx >= 0.0 && tx <= 0.995 && ty >= 0.0 && ty <= 0.995)) return;
    const std::string text = labeltext(fsetlabel(k, w, corners));
    if (labelclash(gridcell(tx), gridcell(ty), x.grid->data(), f.w, f.h, static_cast<hxint>(text.size())) != 0) return;
    picdrawtext(tx, ty, text, 1);
  });
}

namespace {

// The index ranges of grid g from its saved comment line (key pair (1, g)):
// six integers in columns of 10 after the line's first 10 columns; false
// when the grid has no line.
bool gridranges(hxint g, hxint n[3]) {
  char field[78] = {};
  hxint status = 1;
  commentget(1, g, field, 78, status);
  if (status != 0) return false;
  for (int a = 0; a < 3; ++a) {
    hxint v[2] = {0, 0};
    for (int b = 0; b < 2; ++b) {
      const std::string t(field + 8 + 10 * (2 * a + b), 10);
      // stoll throws on a field without a number, which then counts as 0.
      try {
        v[b] = static_cast<hxint>(std::stoll(t));
      } catch (...) {
        v[b] = 0;
      }
    }
    // Both ends count: a range of 3 to 12 has 10 indices, and a reversed one such as 9 to 2 is
    // held at 0 instead of going negative.
    n[a] = std::max<hxint>(v[1] - v[0] + 1, 0);
  }
  return true;
}

}  // namespace

// Reads the gluing table as records of 17 words: words 0 to 2 and 3 to 5 are the low and high i,
// j, k of a region in the grid numbered by word 6, and w1 may match either word 6 or word 13.
void drwgluings(const Itemctx& x, hxint w1, hxint w2, hxint mode) {
  if (mode == 2) {
    const Itemframe f(x);
    f.heading("Hexmaker display gluing between grids " + fmti(w1, 4) + " and " + fmti(w2, 4));
  }
  if (x.c == nullptr) return;
  const Mrgctx& c = *x.c;
  pencolor(itemcolor(3));
  const hxint len = walen(wa::cfxglue);
  const std::int64_t* g17 = len > 0 ? wordptr(wabase(wa::cfxglue)) : nullptr;
  hxint counted = 0, ordinal = 0;
  // Only whole records are read: a length of 40 words gives two. The pointer stays null for an
  // empty table, which ends the loop at once.
  for (hxint e = 0; g17 != nullptr && 17 * (e + 1) <= len; ++e) {
    const std::int64_t* w = g17 + 17 * e;
    if (w1 != 0 && w[6] != w1 && w[13] != w1) continue;
    // Counts only the gluings that passed the w1 test, so w1 3 with w2 2 means the second gluing
    // that grid 3 takes part in.
    ++ordinal;
    if (w2 != 0 && ordinal != w2) continue;
    const hxint g = w[6];
    if (g < 1) continue;
    // The nodes of the grids before g come first.
    hxint before = 0, n[3] = {0, 0, 0};
    for (hxint q = 1; q < g; ++q) {
      // Without this grid's size the numbers of all later nodes are unknown, so the whole walk
      // ends, and without the warning at the end.
      if (!gridranges(q, n)) return;
      before += n[0] * n[1] * n[2];
    }
    if (!gridranges(g, n)) return;
    // The region, within its grid; the node numbers grow along the walk, so
    // it ends at the first beyond the node table.
    bool past = false;
    for (hxint k = std::max<hxint>(w[2], 1); !past && k <= std::min<hxint>(w[5], n[2]); ++k)
      for (hxint j = std::max<hxint>(w[1], 1); !past && j <= std::min<hxint>(w[4], n[1]); ++j)
        for (hxint i = std::max<hxint>(w[0], 1); i <= std::min<hxint>(w[3], n[0]); ++i) {
          // i runs fastest, then j, then k. If the grids before hold 60 nodes and this one is 5
          // wide, i 2, j 3, k 1 is node 60 + 2 + 10 = 72.
          const hxint node = before + i + n[0] * (j - 1) + n[0] * n[1] * (k - 1);
          if (node > c.n) {
            // The break leaves only the i loop; past stops the two outer ones. It is reset for the
            // next gluing.
            past = true;
            break;
          }
          // Counted before the merged test, so the warning means that no gluing node was reached,
          // not that none could be drawn.
          ++counted;
          if (c.merged(node) < 1) continue;
          const Nodeat p = nodeat(x, node);
          if (mode == 0) drawhexmark(p.x, p.y, x.tokenscale);
          else if (p.inside) drawoctmark(p.x, p.y, x.tokenscale);
        }
  }
  if (counted == 0) itemwarning(" warning - no gluings found");
}

}  // namespace hx::hl
