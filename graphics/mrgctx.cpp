// The merged mesh as the drawers of the merge picture read it: see mrgctx.h.
#include "graphics/mrgctx.h"

#include <algorithm>
#include <bit>

#include "core/nodetable.h"
#include "core/parchunks.h"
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

// The first row of every merged number m of the n rows of col, at first[m].
// The merge numbers its nodes in node order, each new number one above the
// highest before it: the rows where the highest number so far grows are then
// the table. They are found over slices of rows on the work threads, each
// slice starting from the highest number of the slices before it (a first
// pass finds those), and written straight into the table; its storage and
// size are kept from the last picture, so an unchanged mesh's table costs no
// fresh pages and no clearing. A number out of that order sends the table to
// the general two passes.
void firstrows(const std::int64_t* col, hxint n, std::vector<hxint>& first) {
  constexpr hxint slice = 65536;
  const hxint nslices = (n + slice - 1) / slice;
  const hxint threads = workthreads();
  auto rows = [&](hxint s) { return std::pair<hxint, hxint>(s * slice + 1, std::min(n, (s + 1) * slice)); };
  std::vector<hxint> before(static_cast<std::size_t>(nslices) + 1, 0);  // the highest number before slice s
  orderedchunks<hxint>(
      nslices, threads,
      [&](hxint s, hxint& hi) {
        const auto [from, to] = rows(s);
        hi = 0;
        for (hxint r = from; r <= to; ++r) hi = std::max(hi, col[r - 1]);
      },
      [&](hxint s, hxint& hi) {
        before[static_cast<std::size_t>(s) + 1] = std::max(before[static_cast<std::size_t>(s)], hi);
      });
  const hxint highest = before.back();
  bool inorder = highest <= n;  // each new number takes a row of its own
  if (inorder) {
    first.resize(static_cast<std::size_t>(highest) + 1);
    first[0] = 0;
    std::vector<char> sliceok(static_cast<std::size_t>(nslices), 0);
    struct Noslot {};
    orderedchunks<Noslot>(
        nslices, threads,
        [&](hxint s, Noslot&) {
          const auto [from, to] = rows(s);
          hxint t = before[static_cast<std::size_t>(s)];
          bool ok = true;
          for (hxint r = from; r <= to && ok; ++r) {
            const hxint m = col[r - 1];
            if (m <= t) continue;
            ok = m == t + 1;
            if (ok) first[static_cast<std::size_t>(m)] = r;
            t = m;
          }
          sliceok[static_cast<std::size_t>(s)] = ok ? 1 : 0;
        },
        [](hxint, Noslot&) {});
    inorder = std::all_of(sliceok.begin(), sliceok.end(), [](char ok) { return ok != 0; });
  }
  if (inorder) return;
  // No number above the count of rows belongs to one (nor gets a table of
  // its size).
  const hxint top = std::min(highest, n);
  first.assign(static_cast<std::size_t>(top) + 1, 0);
  for (hxint r = 1; r <= n; ++r) {
    const hxint m = col[r - 1];
    if (m >= 1 && m <= top && first[static_cast<std::size_t>(m)] == 0) first[static_cast<std::size_t>(m)] = r;
  }
}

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
  c.first.swap(spare);
  firstrows(c.table + nodecolpos(c.n, Nodecol::merged, 1) - 1, c.n, c.first);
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
