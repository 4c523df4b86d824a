// The node scratch file: see nodescratch.h.
#include "core/nodescratch.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>

#include "core/ioerr.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/units.h"

namespace hx {

namespace {

bool placeholder(const Nodeentry& e) { return nodeisplaceholder(e); }

// Entries of a page that hold nodes; a count outside 0..128 is not trusted.
hxint used(hxint count) { return count < 0 ? 0 : (count > nodepagesize ? nodepagesize : count); }
hxint used(const Nodepage& pg) { return used(pg.count); }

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
  core::scrnodes.counts.push_back(static_cast<std::uint8_t>(used(pg)));
  if (now || b.size() == batchpages) drain(!now);
}

// Rewrites page p, which is in the file.
void writepage(const Nodepage& pg, hxint p) {
  drain();
  if (const auto i = static_cast<std::size_t>(p - 1); i < core::scrnodes.counts.size())
    core::scrnodes.counts[i] = static_cast<std::uint8_t>(used(pg));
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

namespace {

// Pages a run of the file that one thread reads and places, and pages a
// read of it: a read lands in the thread's own cache before its nodes are
// placed. Below sixteen runs (a part of a quarter of a million nodes) a file
// is read on the caller: waking the work threads for a few runs, on a busy
// machine, costs more than the caller takes for them.
constexpr hxint spreadpages = 128, spreadread = 32, spreadruns = 16;

// The entries of the pages from page first on, on the work threads, a run
// of pages each: put(k, entries, c) for the c entries of a page (their bytes
// as the page holds them) that are the nodes k .. k + c - 1 (from 1) of the
// pages read, from as many threads at once. False when the file is not
// read so (one thread, a small file) or not wholly (a read failed, or a page
// holds another count than its record says): the caller then reads the
// pages one by one, as the file has them, and puts every entry again.
template <class F>
bool spreadeach(hxint first, F&& put) {
  drain();
  const Scrnodes& s = core::scrnodes;
  const hxint pages = s.pages, n = pages - first + 1;
  const hxint threads = workthreads();
  if (threads <= 1 || n < spreadruns * spreadpages || static_cast<hxint>(s.counts.size()) != pages) return false;
  // The node of each run's first entry, from the counts before it.
  std::vector<hxint> start(static_cast<std::size_t>((n + spreadpages - 1) / spreadpages));
  for (hxint p = 0, k = 1; p < n; ++p) {
    if (p % spreadpages == 0) start[static_cast<std::size_t>(p / spreadpages)] = k;
    k += s.counts[static_cast<std::size_t>(first + p - 1)];
  }
  constexpr auto pagebytes = static_cast<hxint>(sizeof(Nodepage));
  std::atomic<bool> failed{false};
  // The caller's last system error stays as it was: a report of a read that
  // fails again on the caller names it.
  const int syserr = errno;
  spanchunks(n, spreadpages, threads, [&](hxint from, hxint to) {
    const std::unique_ptr<unsigned char[]> buf(new unsigned char[spreadread * pagebytes]);
    hxint k = start[static_cast<std::size_t>(from / spreadpages)];
    for (hxint p = from; p < to && !failed.load(std::memory_order_relaxed);) {
      const hxint m = std::min(spreadread, to - p);
      if (unitpread(nodeunit, (first + p - 1) * pagebytes, buf.get(), m * pagebytes) != 0) {
        failed = true;
        return;
      }
      for (hxint q = 0; q < m; ++q, ++p) {
        const unsigned char* pg = buf.get() + q * pagebytes;
        hxint count = 0;
        std::memcpy(&count, pg + offsetof(Nodepage, count), sizeof count);
        const hxint c = used(count);
        if (c != s.counts[static_cast<std::size_t>(first + p - 1)]) {
          failed = true;
          return;
        }
        put(k, pg + offsetof(Nodepage, entry), c);
        k += c;
      }
    }
  });
  // The unit is left where a read page by page leaves it, past the last
  // page: its error reports name that record.
  if (!failed.load()) {
    Nodepage last;
    if (unitreadrec(nodeunit, pages, &last, sizeof last) != 0) failed = true;
  }
  errno = syserr;
  return !failed.load();
}

// The entries of the pages from page first on, put(k, entries, c) as
// spreadeach puts them: on the work threads, or page after page on the
// caller.
template <class F>
void readeach(hxint first, F&& put) {
  if (first < 1) first = 1;
  if (first > core::scrnodes.pages || spreadeach(first, put)) return;
  hxint k = 1;
  eachpage(first, [&](const Nodepage& pg, hxint) {
    const hxint c = used(pg);
    put(k, reinterpret_cast<const unsigned char*>(pg.entry), c);
    k += c;
  });
}

}  // namespace

void scrndreadall(Realout x, Realout y, Realout z, hxint* code, hxint first) {
  readeach(first, [x, y, z, code](hxint k, const unsigned char* from, hxint c) {
    // Entry after entry, its four words into the four columns (a column at
    // a time is slower on one thread).
    unsigned char* const px = x.bytes(k);
    unsigned char* const py = y.bytes(k);
    unsigned char* const pz = z.bytes(k);
    unsigned char* const pc = reinterpret_cast<unsigned char*>(code + k - 1);
    for (hxint i = 0; i < c; ++i, from += sizeof(Nodeentry)) {
      std::memcpy(px + 8 * i, from + offsetof(Nodeentry, x), 8);
      std::memcpy(py + 8 * i, from + offsetof(Nodeentry, y), 8);
      std::memcpy(pz + 8 * i, from + offsetof(Nodeentry, z), 8);
      std::memcpy(pc + 8 * i, from + offsetof(Nodeentry, code), 8);
    }
  });
}

void scrndreadcode(hxint* code, hxint first) {
  readeach(first, [code](hxint k, const unsigned char* from, hxint c) {
    for (hxint i = 0; i < c; ++i, from += sizeof(Nodeentry))
      std::memcpy(code + k - 1 + i, from + offsetof(Nodeentry, code), sizeof *code);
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

Nodemark nodemarknow() { return {core::scrnodes.pages, core::scrnodes.page}; }

void noderollback(const Nodemark& m) {
  Scrnodes& s = core::scrnodes;
  if (s.pages > m.pages) {
    // A write in flight ends first; the pages behind after the mark are
    // dropped, those written are written over by the pages to come.
    scrsettle();
    const auto drop = static_cast<std::size_t>(s.pages - m.pages);
    s.behind.resize(s.behind.size() > drop ? s.behind.size() - drop : 0);
    s.pages = m.pages;
    if (s.counts.size() > static_cast<std::size_t>(m.pages)) s.counts.resize(static_cast<std::size_t>(m.pages));
  }
  s.page = m.page;
}

void nodescratchreset() {
  scrsettle();
  core::scrnodes = Scrnodes{};
}

}  // namespace hx
