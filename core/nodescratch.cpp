// The node scratch file: see nodescratch.h.
#include "core/nodescratch.h"

#include <algorithm>
#include <limits>

#include "core/ioerr.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/units.h"

namespace hx {

namespace {

bool placeholder(const Nodeentry& e) { return nodeisplaceholder(e); }

// The pages behind into the file, in one call; with overlap, on several
// processors, the write goes on while the next pages collect in a second
// buffer. Whatever reads or rewrites the file drains without overlap.
void drain(bool overlap = false) {
  std::vector<Nodepage>& b = core::scrnodes.behind;
  // A read or rewrite of the file waits for a write still in flight, also
  // when no page is behind.
  if (b.empty()) {
    if (!overlap) scrsettle();
    return;
  }
  scrsettle();
  const auto n = static_cast<hxint>(b.size());
  const hxint first = core::scrnodes.pages - n + 1;
  hxint st = 0;
  if (overlap && workthreads() > 1) {
    std::vector<Nodepage>& spare = core::scrnodes.spare;
    std::swap(b, spare);
    st = unitwriterecsstart(nodeunit, first, spare.data(), n);
  } else {
    st = unitwriterecs(nodeunit, first, b.data(), n);
    if (st == 0) scrsettle();
  }
  b.clear();
  if (st != 0) ioerrwrite(nodeunit, st, true);
}

// Pages a batch: about what one call of the element records moves.
constexpr std::size_t batchpages = scrbatchbytes / sizeof(Nodepage);

// pg as the next page; into the file at once (with the pages behind it)
// when now, else when it fills the batch.
void putpage(const Nodepage& pg, bool now) {
  std::vector<Nodepage>& b = core::scrnodes.behind;
  if (b.capacity() < batchpages) b.reserve(batchpages);
  b.push_back(pg);
  ++core::scrnodes.pages;
  if (now || b.size() == batchpages) drain(!now);
}

// Rewrites page p, which is in the file.
void writepage(const Nodepage& pg, hxint p) {
  drain();
  if (const hxint st = unitwriterec(nodeunit, p, &pg, sizeof pg); st != 0)
    ioerrwrite(nodeunit, st, true);
}

// Each page of the file from page first on, read a batch of pages a call:
// f(page, its number), which may change the page (the file keeps it unless
// f writes it back).
template <class F>
void eachpage(hxint first, F&& f) {
  drain();
  const hxint pages = core::scrnodes.pages;
  if (first < 1) first = 1;
  if (first > pages) return;
  std::vector<Nodepage> batch(std::min<std::size_t>(batchpages, static_cast<std::size_t>(pages - first + 1)));
  for (hxint p = first; p <= pages;) {
    const hxint n = std::min(static_cast<hxint>(batch.size()), pages - p + 1);
    if (const hxint st = unitreadrecs(nodeunit, p, batch.data(), n); st != 0) {
      ioerrread(nodeunit, st, true);
      for (hxint i = 0; i < n; ++i) batch[static_cast<std::size_t>(i)].count = 0;
    }
    for (hxint i = 0; i < n; ++i) f(batch[static_cast<std::size_t>(i)], p + i);
    p += n;
  }
}

// Entries of a page that hold nodes; a count outside 0..128 is not trusted.
hxint used(const Nodepage& pg) {
  return pg.count < 0 ? 0 : (pg.count > nodepagesize ? nodepagesize : pg.count);
}

void emptybox(Realout box) {
  for (hxint i = 1; i <= 3; ++i) {
    box.set(i, nodeplaceholder);
    box.set(3 + i, -nodeplaceholder);
  }
}

// A box as two corners held apart from its array while a page grows it, or
// grown from nothing (the box of a run of pages). A coordinate replaces a
// bound only when below or above it: of equal values the first stays, so
// that a run's box joined to a part's gives what its nodes would have
// given one by one.
struct Box {
  static constexpr double inf = std::numeric_limits<double>::infinity();
  double lo[3] = {inf, inf, inf}, hi[3] = {-inf, -inf, -inf};
  Box() = default;
  explicit Box(Realout b) {
    for (hxint i = 0; i < 3; ++i) lo[i] = b(1 + i), hi[i] = b(4 + i);
  }
  void grow(const Nodeentry& e) {
    const double c[3] = {e.x, e.y, e.z};
    for (hxint i = 0; i < 3; ++i) {
      if (c[i] < lo[i]) lo[i] = c[i];
      if (c[i] > hi[i]) hi[i] = c[i];
    }
  }
  void join(const Box& o) {
    for (hxint i = 0; i < 3; ++i) {
      if (o.lo[i] < lo[i]) lo[i] = o.lo[i];
      if (o.hi[i] > hi[i]) hi[i] = o.hi[i];
    }
  }
  void store(Realout b) const {
    for (hxint i = 0; i < 3; ++i) b.set(1 + i, lo[i]), b.set(4 + i, hi[i]);
  }
};

Nodeplacer placer = nullptr;

}  // namespace

void setnodeplacer(Nodeplacer p) { placer = p; }

void nodeplacermissing(Hooknames& m) { hookneed(m, "nodeplacer", placer); }

namespace {

// The first n entries of page pg placed, the box b grown with the nodes.
void placepage(Nodepage& pg, hxint n, Box& b) {
  // A placeholder is known by its x before the nodes are placed, and keeps
  // its mark.
  bool held[nodepagesize];
  for (hxint i = 0; i < n; ++i) held[i] = placeholder(pg.entry[i]);
  if (placer != nullptr) placer(pg.entry, n);
  // The box grown as a local and stored once: a store to the caller's box
  // might otherwise be any coordinate of the page.
  Box g = b;
  for (hxint i = 0; i < n; ++i)
    if (!held[i] && !placeholder(pg.entry[i])) g.grow(pg.entry[i]);
  b = g;
}

// The pending page placed, its box grown, as the next page.
void flushpage(Realout box, bool now) {
  Nodepage& pg = core::scrnodes.page;
  Box b(box);
  placepage(pg, used(pg), b);
  b.store(box);
  putpage(pg, now);
  pg.count = 0;
}

void flushpageraw(bool now) {
  if (core::scrnodes.page.count <= 0) return;
  putpage(core::scrnodes.page, now);
  core::scrnodes.page.count = 0;
}

}  // namespace

void scrndflush(Realout box) { flushpage(box, true); }

void scrndadd(double x, double y, double z, hxint code, Realout box) {
  const Nodeentry e{x, y, z, code};
  scrndaddmany(&e, 1, box);
}

namespace {

// Pages of whole batches at a time, at least: below that, the pages are made
// one by one.
constexpr hxint manypages = 2 * static_cast<hxint>(batchpages);

// The full pages of the entries, placed and counted in the box, made on the
// work threads a run of pages each and joined in order to the pages behind,
// which go to the file a batch at a time as page by page: the same pages
// and the same box. Two threads at most (with the caller, three make runs)
// and runs of a quarter of a megabyte: the file's write bounds the step at
// that, and the runs in flight (two a thread) hold a megabyte.
constexpr hxint runpages = 64;
constexpr hxint runthreads = 2;
void addpages(const Nodeentry* entries, hxint pages, Realout box) {
  struct Slot {
    std::vector<Nodepage> pages;
    Box box;
  };
  Box whole(box);
  orderedchunks<Slot>(
      (pages + runpages - 1) / runpages, std::min(workthreads(), runthreads),
      [&](hxint k, Slot& s) {
        const hxint first = k * runpages, n = std::min(runpages, pages - first);
        s.pages.resize(static_cast<std::size_t>(n));
        s.box = Box{};
        for (hxint q = 0; q < n; ++q) {
          Nodepage& pg = s.pages[static_cast<std::size_t>(q)];
          const Nodeentry* from = entries + (first + q) * nodepagesize;
          pg.count = nodepagesize;
          std::copy(from, from + nodepagesize, pg.entry);
          placepage(pg, nodepagesize, s.box);
        }
      },
      [&](hxint, Slot& s) {
        whole.join(s.box);
        for (const Nodepage& pg : s.pages) putpage(pg, false);
      });
  whole.store(box);
}

}  // namespace

void scrndaddmany(const Nodeentry* entries, hxint n, Realout box) {
  Nodepage& p = core::scrnodes.page;
  while (n > 0) {
    if (used(p) == 0 && n / nodepagesize >= manypages) {
      const hxint pages = n / nodepagesize;
      addpages(entries, pages, box);
      entries += pages * nodepagesize;
      n -= pages * nodepagesize;
      continue;
    }
    const hxint at = used(p), take = std::min(n, nodepagesize - at);
    std::copy(entries, entries + take, p.entry + at);
    p.count = at + take;
    entries += take;
    n -= take;
    if (p.count == nodepagesize) flushpage(box, false);
  }
}

void scrndaddraw(double x, double y, double z, hxint code) {
  Nodepage& p = core::scrnodes.page;
  p.entry[used(p)] = {x, y, z, code};
  p.count = used(p) + 1;
  if (p.count == nodepagesize) flushpageraw(false);
}

void scrndflushraw() { flushpageraw(true); }

void scrndreset() { core::scrnodes.page.count = 0; }

void scrndreadall(Realout x, Realout y, Realout z, hxint* code, hxint first) {
  hxint k = 0;
  eachpage(first, [&](const Nodepage& pg, hxint) {
    const hxint c = used(pg);
    for (hxint i = 0; i < c; ++i) {
      const Nodeentry& e = pg.entry[i];
      ++k;
      x.set(k, e.x);
      y.set(k, e.y);
      z.set(k, e.z);
      code[k - 1] = e.code;
    }
  });
}

void scrndreadcode(hxint* code, hxint first) {
  hxint k = 0;
  eachpage(first, [&](const Nodepage& pg, hxint) {
    const hxint c = used(pg);
    for (hxint i = 0; i < c; ++i) code[k++] = pg.entry[i].code;
  });
}

void scrndpartbox(Realout x, Realout y, Realout z, hxint first, hxint last,
                  const double matrix[9], const double shift[3], Realout box) {
  if (core::scrnodes.pages < 1) return;
  emptybox(box);
  Box b(box);
  const double* m = matrix;
  hxint k = 0;
  eachpage(1, [&](Nodepage& pg, hxint p) {
    const hxint c = used(pg);
    bool changed = false;
    for (hxint i = 0; i < c; ++i) {
      Nodeentry& e = pg.entry[i];
      ++k;
      // Placeholders stay where they are and out of the box.
      if (k < first || k > last || placeholder(e)) continue;
      const double px = e.x, py = e.y, pz = e.z;
      e.x = m[0] * px + m[1] * py + m[2] * pz + shift[0];
      e.y = m[3] * px + m[4] * py + m[5] * pz + shift[1];
      e.z = m[6] * px + m[7] * py + m[8] * pz + shift[2];
      x.set(k, e.x);
      y.set(k, e.y);
      z.set(k, e.z);
      b.grow(e);
      changed = true;
    }
    if (changed) writepage(pg, p);
  });
  b.store(box);
}

void nodescratchreset() {
  scrsettle();
  core::scrnodes = Scrnodes{};
}

}  // namespace hx
