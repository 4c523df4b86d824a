// The merged mesh as the drawers of the merge picture read it: see mrgctx.h.
#include "graphics/mrgctx.h"

#include <algorithm>
#include <bit>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/hiddenline.h"
#include "graphics/picout.h"
#include "graphics/grafpar.h"
#include "graphics/viewstate.h"
#include "input/message.h"
#include "part/meshcounts.h"

namespace hx {

namespace {
std::vector<hxint> spare;  // the first-row storage of an ended context
double realword(const std::int64_t* a, hxint k) { return std::bit_cast<double>(a[k - 1]); }
}  // namespace

Mrgctx::~Mrgctx() {
  if (first.capacity() > spare.capacity()) spare.swap(first);
}

double Mrgctx::mx(hxint node) const { return has(node) ? realword(table, nodecolpos(n, Nodecol::x, lead(node))) : 0.0; }
double Mrgctx::my(hxint node) const { return has(node) ? realword(table, nodecolpos(n, Nodecol::y, lead(node))) : 0.0; }
double Mrgctx::mz(hxint node) const { return has(node) ? realword(table, nodecolpos(n, Nodecol::z, lead(node))) : 0.0; }

double Mrgctx::wx(hxint node) const {
  const hxint r = lead(node);
  return r >= 1 && r <= nproj ? realword(proj, r) : 0.0;
}
double Mrgctx::wy(hxint node) const {
  const hxint r = lead(node);
  return r >= 1 && r <= nproj ? realword(proj, nproj + r) : 0.0;
}
double Mrgctx::depth(hxint node) const {
  const hxint r = lead(node);
  return r >= 1 && r <= nproj ? realword(proj, 2 * nproj + r) : farmark;
}
bool Mrgctx::front(hxint node) const { return has(node) && depth(node) < depthset.cut; }

double Mrgctx::rowcoord(hxint node, int a) const {
  return has(node) ? realword(table, nodecolpos(n, coordcol(a), node)) : 0.0;
}

hxint Mrgctx::code(hxint node) const { return has(node) ? table[nodecolpos(n, Nodecol::code, node) - 1] : 0; }

Mrgctx mrgctx() {
  Mrgctx c;
  c.n = parmget(parm::nodesize);
  c.nparts = parmget(parm::nparts);
  c.title = (grafpar.captionsw & 1) != 0;
  piccharsize(c.cw, c.ch);
  if (c.n < 1 || walen(wa::work7) < nodecols * c.n) {
    c.n = 0;
    return c;
  }
  c.table = wordptr(wabase(wa::work7));
  c.nproj = std::min<hxint>(mesh.nnode, c.n);
  if (walen(wa::work8) < 3 * c.nproj) c.nproj = 0;
  if (c.nproj > 0) c.proj = wordptr(wabase(wa::work8));
  // The first row of every merged number. The merge numbers its nodes in
  // node order, each new number one above the highest before it, so one pass
  // appending rows as their numbers first appear gives the table; a number
  // that comes out of that order sends the table to the general two passes.
  const std::int64_t* col = c.table + nodecolpos(c.n, Nodecol::merged, 1) - 1;
  c.first.swap(spare);
  c.first.clear();
  c.first.reserve(static_cast<std::size_t>(c.n) + 1);
  c.first.push_back(0);
  hxint top = 0;
  bool inorder = true;
  for (hxint r = 1; r <= c.n && inorder; ++r) {
    const hxint m = col[r - 1];
    if (m <= top) continue;
    inorder = m == top + 1;
    if (inorder) {
      c.first.push_back(r);
      top = m;
    }
  }
  if (!inorder) {
    for (hxint r = 1; r <= c.n; ++r) top = std::max(top, col[r - 1]);
    c.first.assign(static_cast<std::size_t>(top + 1), 0);
    for (hxint r = 1; r <= c.n; ++r) {
      const hxint m = col[r - 1];
      if (m >= 1 && c.first[static_cast<std::size_t>(m)] == 0) c.first[static_cast<std::size_t>(m)] = r;
    }
  }
  return c;
}

void drawtitle(const Mrgctx& c, const std::string& text) {
  if (!c.title) return;
  pencolor(1);
  picdrawtext(0.01, 1.0 - 2.0 * c.ch, text, 0);
}

std::string fieldint(hxint v, int w) { return fmti(v, w); }

bool degencounting() { return parmget(parm::mergeadded) == 1; }

bool degenface(const Mrgctx& c, const hxint* r) {
  return edgesame(c.merged(r[0]), c.merged(r[1]), c.merged(r[2]), c.merged(r[3])) == 1;
}

void degenwarning(hxint count, const std::string& text) {
  if (count <= 0) return;
  putmsgtext(" warning - " + fmti(count, 4) + text);
}

}  // namespace hx
