// The set editor's lasso in the physical window: see setlasso.h.
#include "gui/tools/setlasso.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/signals.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/picknode.h"
#include "gui/tools/setelems.h"
#include "gui/tools/setfaces.h"
#include "gui/tools/seteditor.h"
#include "gui/tools/seteditpanel.h"
#include "gui/tools/setedit.h"
#include "gui/tools/setvis.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// The rows of a bit map as horizontal lines, each maximal run one line.
void bitmapdraw(const Lassomap& m) {
  // The inner loop stretches a run as far as it goes and the column then resumes at its end: set
  // cells 3, 4 and 5 of a row give one line from 3 to 5 and the scan goes on at 6. Each set pixel
  // is thus drawn once per call, so a second call in XOR takes the first one off again.
  for (hxint r = 0; r < m.h; ++r)
    for (hxint c = 0; c < m.w; ++c) {
      if (!m.get(c, r)) continue;
      hxint e = c;
      while (e + 1 < m.w && m.get(e + 1, r)) ++e;
      xpixelline({{c, r}, {e, r}});
      c = e;
    }
}

// The segments of the path from point 1 to point n.
void pathdraw(const Setlasso& l, hxint n) {
  // The path is a flat list x, y, x, y, so point k starts at index 2(k - 1): n = 3 draws the
  // segments that start at indexes 0 and 2. With n below 2 nothing is drawn.
  for (hxint k = 1; k < n; ++k) {
    const auto a = static_cast<std::size_t>(2 * (k - 1));
    xpixelline({{static_cast<hxint>(l.pts[a]), static_cast<hxint>(l.pts[a + 1])},
                {static_cast<hxint>(l.pts[a + 2]), static_cast<hxint>(l.pts[a + 3])}});
  }
}


// XOR drawing in the highlight colour for the scope of a guard.
struct Xorscope {
  Xorscope() {
    xormode(2);
    xorcolor(1, 4);
  }
  // Leaving the scope puts the drawing mode back and flushes, on early returns too. Blocks that
  // only seem to group statements therefore decide when their marks are sent out.
  ~Xorscope() {
    xormode(0);
    xflush();
  }
  Xorscope(const Xorscope&) = delete;
  Xorscope& operator=(const Xorscope&) = delete;
};

}  // namespace

Nodepixels mrgnodepixels() {
  Nodepixels r;
  const hxint n = parmget(parm::nodesize);
  // Coordinates come as three columns of n values each, and the shown flags as one bit per node in
  // 64-bit words: 64 nodes need one word, 65 need two. When either array is too short, or there
  // are no nodes, the result is empty and nothing is read.
  if (n < 1 || walen(wa::work8) < 3 * n || walen(wa::bitarrays) < (n - 1) / 64 + 1) return r;
  // Without a full node table each row stands for itself, so no rows are merged.
  const bool numbered = walen(wa::work7) >= nodecols * n;
  const std::int64_t* shown = wordptr(wabase(wa::bitarrays));
  const Realarr wx(wordptr(wabase(wa::work8))), wy(wordptr(wabase(wa::work8)) + n),
      wz(wordptr(wabase(wa::work8)) + 2 * n);
  const Depthraster raster = pickraster();
  std::unordered_set<hxint> seen;
  for (hxint q = 1; q <= n; ++q) {
    if (bfget1(shown, q - 1) == 0) continue;
    // Nodes merged into one are drawn and selected once.
    const hxint m = numbered ? waint(wa::work7, nodecolpos(n, Nodecol::merged, q)) : q;
    // The merged number is claimed before the depth test, so once its first shown row is found
    // hidden, later rows of the same number are not tried.
    if (!seen.insert(m).second) continue;
    if (!rastvisible(wx(q), wy(q), wz(q), raster)) continue;
    hxint px = 0, py = 0;
    fractionpixel(wx(q), wy(q), px, py);
    // The three lists grow together, so one index k serves the row and its pixel; rows come out
    // ascending.
    r.rows.push_back(q);
    r.px.push_back(px);
    r.py.push_back(py);
  }
  return r;
}

hxint selnodes(const Lassomap& map, const Nodepixels& nodes, hxint mode, std::vector<hxint>& changed) {
  changed.clear();
  for (std::size_t k = 0; k < nodes.rows.size(); ++k) {
    // The map is asked first, so the editor's mode is applied only to nodes inside the fill, and
    // only those that really changed are listed.
    if (map.get(nodes.px[k], nodes.py[k]) && setedapply(nodes.rows[k], mode)) changed.push_back(nodes.rows[k]);
  }
  return static_cast<hxint>(changed.size());
}

void nodemarker(hxint px, hxint py) {
  for (const hxint s : {1, 2})
    xpixelline({{px - s, py - s}, {px + s, py - s}, {px + s, py + s}, {px - s, py + s}, {px - s, py - s}});
}

void seteditshow() {
  const hxint win = winsel(9);
  const hxint kind = setedit().kind;
  // Tested before any drawing state is touched, so a call with no window, no display or another
  // kind of set leaves everything as it was.
  if (win == 0 || !xdisplayopen() || seteditpanel(0) == 0) return;
  if (kind != setkind::nodes && !setedelemkind(kind) && !setedfacekind(kind)) return;
  winset(win);
  if (setedfacekind(kind)) {
    const Xorscope xor_;
    setfacesmarks();
    return;
  }
  if (kind != setkind::nodes) {
    const std::vector<Elempixel> elems = mrgelempixels(kind);
    const Xorscope xor_;
    for (const Elempixel& e : elems)
      if (seteditget(e.number)) elemmarker(e);
    return;
  }
  const Nodepixels nodes = mrgnodepixels();
  const Xorscope xor_;
  for (std::size_t k = 0; k < nodes.rows.size(); ++k)
    if (seteditget(nodes.rows[k])) nodemarker(nodes.px[k], nodes.py[k]);
}

bool seteditlasso(hxint x, hxint y, bool bykey) {
  const hxint win = winsel(9);
  if (win == 0 || !xdisplayopen()) return false;
  winset(win);
  hxint w = 0, h = 0;
  winsize(w, h);
  if (w < 1 || h < 1) return false;
  // The members are marked while the editor's window is open: it opens
  // with the lasso.
  if (seteditpanel(0) == 0 && seteditpanel(1) == 0) return false;
  // Selected again because the panel call in between may have made another window current.
  winset(win);
  setedgrow(setedcountsnow());
  Setlasso l;
  hxint px = x, py = y;
  winlocal(win, px, py);
  setlassopress(l, px, py, 0, 0, w, h);
  bool closed = false;
  while (xdisplayopen()) {
    hxint d = 0, ex = 0, ey = 0;
    const hxint code = xnextevent(d, ex, ey);
    if (!xdisplayopen()) return false;
    // A lasso begun by key ends at a press (d = 1) of any button, a dragged one at the left
    // button's release (d = 0).
    if (bykey ? anybutton(code) && d == 1 : leftbutton(code) && d == 0) {
      closed = true;
      break;
    }
    if (code == evcode::motionx || code == evcode::motiony) {
      winlocal(win, ex, ey);
      // True means a point was appended, so only the newest segment is drawn, between the last two
      // points: with 3 points there are 6 values and a is 2.
      if (setlassomove(l, ex, ey)) {
        winset(win);
        const Xorscope xor_;
        const auto a = l.pts.size() - 4;
        xpixelline({{static_cast<hxint>(l.pts[a]), static_cast<hxint>(l.pts[a + 1])},
                    {static_cast<hxint>(l.pts[a + 2]), static_cast<hxint>(l.pts[a + 3])}});
      }
      // A full path closes by itself and goes on to the selection as if the button had been
      // released.
      if (setlassofull(l)) {
        closed = true;
        break;
      }
    } else if ((code == evcode::closed || code == evcode::unmap) && d == win) {
      lassocancel(l);
      return false;  // the window and its drawing are gone
    } else if (code == evcode::key && d == 27) {
      // Leaves closed false, so the code after the loop erases the path and cancels.
      break;
    } else if (code == evcode::redraw) {
      winexposemark(d);
    } else {
      unhandledev(code, d, ex, ey);
    }
  }
  // The physical window may have been replaced during the loop; the old path is then not erased in
  // the new one.
  if (winsel(9) != win) return false;
  winset(win);
  // Taken before lassorelease, so that erasing retraces just the segments drawn during the drag.
  // Retracing one that was not drawn would leave it on the screen.
  const hxint drawn = l.count();
  if (!closed || !lassorelease(l)) {
    const Xorscope xor_;
    pathdraw(l, drawn);
    lassocancel(l);
    return false;
  }
  Lassomap map = lassomap(w, h);
  scanfill(map, l.pts);
  {
    const Xorscope xor_;
    bitmapdraw(map);
  }
  // The kind of set decides which of the three selections does anything: elements here, faces
  // next, nodes last.
  if (setedelemkind(setedit().kind)) {
    const std::vector<Elempixel> elems = mrgelempixels(setedit().kind);
    std::vector<std::size_t> hit;
    (void)selelems(map, elems, setedit().required, setedit().mode, hit);
    const Xorscope xor_;
    for (const std::size_t k : hit) elemmarker(elems[k]);
  }
  if (setedfacekind(setedit().kind)) {
    const Xorscope xor_;
    setfacesselect(map);
  }
  std::vector<hxint> changed;
  // For the other kinds the node list stays empty, so the steps below change and mark nothing.
  const Nodepixels nodes = setedit().kind == setkind::nodes ? mrgnodepixels() : Nodepixels{};
  (void)selnodes(map, nodes, setedit().mode, changed);
  {
    const Xorscope xor_;
    std::size_t k = 0;
    // changed keeps the order of nodes.rows, so k only moves forward: with rows 2, 5, 9 and
    // changes 5, 9 it stops at indexes 1 and 2.
    for (const hxint q : changed) {
      while (k < nodes.rows.size() && nodes.rows[k] != q) ++k;
      if (k < nodes.rows.size()) nodemarker(nodes.px[k], nodes.py[k]);
    }
  }
  // The fill and the marks were flushed when their scopes closed, so they are on view during the
  // wait.
  timerwait(800000);
  // The same fill and segments drawn a second time cancel the first drawing; the node markers are
  // not redrawn and stay.
  const Xorscope xor_;
  bitmapdraw(map);
  pathdraw(l, drawn);
  return true;
}

}  // namespace hx
