// The merged mesh as the drawers of the merge picture read it: see mrgctx.h.
#include "graphics/wireframe/mrgctx.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "core/nodetable.h"
#include "core/parchunks.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/view/viewstate.h"
#include "input/message.h"
#include "part/meshcounts.h"

namespace hx {

namespace {
std::vector<hxint> spare;  // the first-row storage of an ended context
double realword(const std::int64_t* a, hxint k) { return std::bit_cast<double>(a[k - 1]); }

// The first row of every merged number m of the n rows of col, at first[m]
// (0 for a number no row has). The merge numbers its nodes in node order,
// each new number one above the highest before it: the rows where the
// highest number so far grows are then the table. They are found over
// slices of rows on the work threads and written straight into the table,
// each slice starting from the highest number before it. That number is
// first taken from the 16384 rows before the slice: the highest of them is
// it, unless all of them repeat numbers of rows further back, which the
// slices' own highest numbers show afterwards; the table is then made again
// from the exact numbers, found by a pass of their own. The storage and the
// size of the table are kept from the last picture, so an unchanged mesh's
// table costs no fresh pages. A number out of that order sends the table to
// the general two passes.
void firstrows(const std::int64_t* col, hxint n, std::vector<hxint>& first) {
  constexpr hxint slice = 65536, look = 16384;
  const hxint nslices = (n + slice - 1) / slice;
  const hxint threads = workthreads();
  auto rows = [&](hxint s) { return std::pair<hxint, hxint>(s * slice + 1, std::min(n, (s + 1) * slice)); };
  const auto ns = static_cast<std::size_t>(nslices);
  std::vector<hxint> before(ns + 1, 0);  // the highest number before slice s
  std::vector<hxint> high(ns, 0);        // the highest number up to the end of slice s
  std::vector<char> sliceok(ns, 0);
  // One slice in node order from t, the highest number before it.
  auto inorder = [&](hxint s, hxint t) {
    const auto [from, to] = rows(s);
    for (hxint r = from; r <= to; ++r) {
      const hxint m = col[r - 1];
      if (m <= t) continue;
      if (m != t + 1 || m >= static_cast<hxint>(first.size())) return false;
      // Where a guessed number before a slice is short of the true one, two
      // slices may both write the entries between: such a table is made
      // again, and the stores are atomic so that the overlap is defined.
      std::atomic_ref<hxint>(first[static_cast<std::size_t>(m)]).store(r, std::memory_order_relaxed);
      t = m;
    }
    high[static_cast<std::size_t>(s)] = t;
    return true;
  };
  struct Noslot {};
  first.resize(static_cast<std::size_t>(n) + 1);
  first[0] = 0;
  orderedchunks<Noslot>(
      nslices, threads,
      [&](hxint s, Noslot&) {
        const hxint from = rows(s).first;
        hxint t = 0;
        for (hxint r = std::max<hxint>(1, from - look); r < from; ++r) t = std::max(t, col[r - 1]);
        before[static_cast<std::size_t>(s)] = t;
        sliceok[static_cast<std::size_t>(s)] = inorder(s, t) ? 1 : 0;
      },
      [](hxint, Noslot&) {});
  bool guessed = true;
  hxint prior = 0;  // the highest number before slice s
  for (std::size_t s = 0; s < ns && guessed; ++s) {
    guessed = sliceok[s] != 0 && before[s] == prior;
    prior = high[s];
  }
  if (guessed) {
    std::fill(first.begin() + prior + 1, first.end(), 0);
    return;
  }
  before[0] = 0;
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
  bool ok = highest <= n;  // each new number takes a row of its own
  if (ok) {
    first.resize(static_cast<std::size_t>(highest) + 1);
    orderedchunks<Noslot>(
        nslices, threads,
        [&](hxint s, Noslot&) {
          sliceok[static_cast<std::size_t>(s)] = inorder(s, before[static_cast<std::size_t>(s)]) ? 1 : 0;
        },
        [](hxint, Noslot&) {});
    ok = std::all_of(sliceok.begin(), sliceok.end(), [](char k) { return k != 0; });
  }
  if (ok) return;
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
  if (!has(node)) return 0.0;
  checkviews();
  return realword(table, nodecolpos(n, coordcol(a), node));
}

hxint Mrgctx::code(hxint node) const {
  if (!has(node)) return 0;
  checkviews();
  return table[nodecolpos(n, Nodecol::code, node) - 1];
}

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
  c.projwork8 = c.nproj > 0;
  c.first.swap(spare);
  firstrows(c.table + nodecolpos(c.n, Nodecol::merged, 1) - 1, c.n, c.first);
  return c;
}

void drawtitle(const Mrgctx& c, const std::string& text) { drawtitle(c.title, c.ch, text); }
void drawtitle(bool on, double ch, const std::string& text) {
  if (!on) return;
  pencolor(1);
  picdrawtext(0.01, 1.0 - 2.0 * ch, text, 0);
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
