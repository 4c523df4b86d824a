// The work-space manager: see workspace.h.
//
// The arrays lie one after another in the order of the order list, each
// base the previous base plus the previous capacity, the first at word 1.
// Capacities are even, so double data keeps 16-byte alignment relative to
// the block. Words above the top are zero up to the high-water mark, which
// runs 20,000 words ahead of the top. The block is mapped memory: a page
// reads as zero until it is first written, and a larger block is the old one
// remapped (its pages are not copied), so no word above the mark ever needs
// clearing and no page is touched before an array uses it. Every size is checked for 64-bit
// overflow before it is used: an overflowing request ends the run with the
// overflow report instead of wrapping around.
#include "core/workspace.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/msghook.h"
#include "core/ossvc.h"
#include "core/parchunks.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"

namespace hx {

namespace {

constexpr hxint margin = 20000;  // reserved and cleared words kept above the top
constexpr hxint nodesettop = wa::nodesets;  // first of the node sets kept at the top

Arraydir& dir = core::arraydir;

// Position of each array in the order list (0-based); -1 when absent.
hxint orderpos[wamaxarrays + 1];
bool orderpos_ready = false;

void readyorderpos() {
  if (orderpos_ready) return;
  for (hxint& p : orderpos) p = -1;
  for (hxint i = 0; i < dir.norder; ++i) orderpos[dir.order[i]] = i;
  orderpos_ready = true;
}

// The line to standard output, then through the message printer.
void reportline(const std::string& line) {
  termline(line);
  coremsg(line);
}

std::string field20(__int128 v) {
  if (v > INT64_MAX || v < INT64_MIN) return std::string(20, '*');
  return fmti(static_cast<hxint>(v), 20);
}

void adviselines() {
  reportline("   Re-execute Hexmaker using the len=m option on the");
  reportline("   execution line, where m is the number of megabytes");
  reportline("   for Hexmaker to use as work space.");
}

// The summed growth does not fit 64 bits: report and end the run.
[[noreturn]] void waoverflow(__int128 newtop) {
  wareport(0);
  reportline(" error - integer overflow, too much memory requested");
  reportline("   Words of memory in use = " + field20(wainuse()) + ".");
  reportline("   Words of additional memory requested = " +
             field20(newtop + margin - dir.hwm) + ".");
  adviselines();
  endrun(2);
}

[[noreturn]] void badarray(hxint n) {
  const std::string line =
      " Hexmaker ( Internal Error ) : work array number " + fmti(n, 12) + " out of range";
  termline(line);
  coremsg(line);
  endrun(2);
}

void checkarray(hxint n) {
  if (n < 1 || n > wamaxarrays) badarray(n);
}

// Smallest even number not below x (x > 0), or the overflow report.
hxint even(hxint x, hxint top) {
  if (x >= INT64_MAX) waoverflow(static_cast<__int128>(top) + x);
  return (x + 1) & ~hxint{1};
}

hxint addchecked(hxint a, hxint b) {
  hxint r = 0;
  if (__builtin_add_overflow(a, b, &r)) waoverflow(static_cast<__int128>(a) + b);
  return r;
}

// Clears and moves of this many words or more run on the work threads, in
// spans of spanwords: the fresh pages they write are faulted in by several
// threads at once, not by the caller alone.
constexpr hxint spreadwords = hxint{1} << 20;  // 8 megabytes
constexpr hxint spanwords = hxint{1} << 18;    // 2 megabytes

bool spread(hxint c) { return c >= spreadwords && workthreads() > 1; }

// Moves go a piece at a time, a piece being a small page of words, and
// copy only the pieces that hold something.
constexpr hxint piecewords = 512;

bool zeroat(const std::int64_t* p, hxint c) {
  std::int64_t any = 0;
  for (hxint i = 0; i < c; ++i) any |= p[i];
  return any == 0;
}

// The c words at p read as zero, written only where one holds something:
// reading a page never written costs no fresh memory, writing even one word
// of it faults a whole page in.
void clearheld(std::int64_t* p, hxint c) {
  if (!zeroat(p, c)) std::memset(p, 0, static_cast<std::size_t>(c) * 8);
}

// The page map's entries of count pages from page number first, read into
// entry: how many could be read.
std::size_t pagemapread(hxint fd, std::uintptr_t first, std::uint64_t* entry, std::size_t count) {
  std::size_t got = 0;
  (void)preadall(static_cast<int>(fd), reinterpret_cast<char*>(entry), count * sizeof(std::uint64_t),
                 static_cast<hxint>(first * sizeof(std::uint64_t)), got);
  return got / sizeof(std::uint64_t);
}

// The process's page map, open for one clear. It is trusted where it shows
// the page of the stack just written in memory; where it cannot be read or
// is not to be trusted, every page is cleared (clearresident). Opened and
// tested once a clear, not once a span of one.
class Pagemap {
 public:
  Pagemap() : map_("/proc/self/pagemap"), page_(static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE))) {
    std::uint64_t entry = 0;
    const auto stackpage = reinterpret_cast<std::uintptr_t>(&entry) / page_;
    trusted_ = map_.fd() >= 0 && pagemapread(map_.fd(), stackpage, &entry, 1) == 1 && (entry >> 63) != 0;
  }
  bool trusted() const { return trusted_; }
  hxint fd() const { return map_.fd(); }
  std::uintptr_t page() const { return page_; }

 private:
  Sysfd map_;
  std::uintptr_t page_;
  bool trusted_ = false;
};

// The c words at p read as zero, written only where they hold something.
// A page of private anonymous memory that the process's page map shows
// neither in memory nor swapped out was never written or was given back: it
// reads as zero and is not even read, which would map it. (Residence alone
// would not do: a page swapped out holds its words and is not resident.) On
// the other pages a small page at a time is cleared where it holds
// something (clearheld); where the map is not trusted, on every page. The
// entries are read a few at a time into the stack: a buffer taken from the
// heap on each work thread would bring pages in itself.
void clearresident(std::int64_t* p, hxint c, const Pagemap& map) {
  const std::uintptr_t page = map.page();
  const auto from = reinterpret_cast<std::uintptr_t>(p), to = from + static_cast<std::uintptr_t>(c) * 8;
  const std::uintptr_t first = from / page * page;
  const std::size_t count = (to - first + page - 1) / page;
  constexpr std::size_t batch = 64;
  std::uint64_t entry[batch];
  for (std::size_t i0 = 0; i0 < count; i0 += batch) {
    const std::size_t m = std::min(batch, count - i0);
    const std::size_t got = map.trusted() ? pagemapread(map.fd(), first / page + i0, entry, m) : 0;
    for (std::size_t i = 0; i < m; ++i) {
      // Bit 63 of an entry: in memory; bit 62: swapped out.
      if (i < got && (entry[i] >> 62) == 0) continue;
      const std::uintptr_t a = std::max(from, first + (i0 + i) * page), b = std::min(to, first + (i0 + i + 1) * page);
      clearheld(reinterpret_cast<std::int64_t*>(a), static_cast<hxint>((b - a) / 8));
    }
  }
}

// Clears words w..w+c-1; where held is set and they are many, only where
// they hold something (clearresident: a few words are cleared at once, the
// page they lie on most likely in memory or about to be filled).
constexpr hxint heldwords = 8192;  // 64 kilobytes

void clearwords(hxint w, hxint c, bool held = false) {
  if (c <= 0) return;
  std::int64_t* at = core::workcom.block + (w - 1);
  std::optional<Pagemap> map;
  if (held && c >= heldwords) map.emplace();
  auto clear = [at, &map](hxint from, hxint to) {
    if (map) clearresident(at + from, to - from, *map);
    else std::memset(at + from, 0, static_cast<std::size_t>(to - from) * 8);
  };
  if (!spread(c)) clear(0, c);
  else spanchunks(c, spanwords, workthreads(), clear);
}

// Clears the words of w..w+c-1 that lie at or below the old top; the words
// above it are zero already (they lie above the top and below the mark),
// and clearing them again would touch every gained page twice. Below it
// too, only where they hold something: room given back just before (the
// shed room a commit gives back ahead of its growth) stays out of memory.
void clearstale(hxint w, hxint c, hxint oldtop) {
  const hxint upto = w + c - 1 < oldtop ? w + c - 1 : oldtop;
  if (upto >= w) clearwords(w, upto - w + 1, true);
}

// Copies the c words at src up by s words (the ranges may overlap), a
// piece at a time from the highest down. A piece that reads as zero is not
// copied: its destination is cleared only if it holds something. Room never
// written (its pages read as zero without being in memory) thus brings no
// fresh page in at its destination, where a copy would fault one in for
// every page moved; nor does a near-empty array holding only zeros that a
// commit moves far up, whose few words would take a whole large page there.
// The destination from clean on reads as zero and is not even read (reading
// a page never written maps it, and writing it later faults it again).
void copyup(std::int64_t* src, hxint c, hxint s, const std::int64_t* clean) {
  for (hxint hi = c; hi > 0;) {
    const hxint lo = std::max<hxint>(0, hi - piecewords);
    std::int64_t* to = src + lo + s;
    if (!zeroat(src + lo, hi - lo))
      std::memmove(to, src + lo, static_cast<std::size_t>(hi - lo) * 8);
    else if (to < clean)
      clearheld(to, std::min<hxint>(hi - lo, clean - to));
    hi = lo;
  }
}

// Moves words from..to (inclusive) up by s; the ranges may overlap. Words
// from clean on read as zero (they lay above the top before the growth that
// makes the move).
void moveup(hxint from, hxint to, hxint s, hxint clean) {
  if (to < from || s == 0) return;
  std::int64_t* block = core::workcom.block;
  const std::int64_t* cleanat = block + (clean - 1);
  if (!spread(to - from + 1) || s < spanwords) {
    copyup(block + (from - 1), to - from + 1, s, cleanat);
    return;
  }
  // Strips of at most s words from the top down: a strip lands above every
  // word still to be moved, so its spans are copied in any order.
  for (hxint hi = to; hi >= from;) {
    const hxint lo = std::max(from, hi - s + 1);
    std::int64_t* src = block + (lo - 1);
    spanchunks(hi - lo + 1, spanwords, workthreads(), [src, s, cleanat](hxint a, hxint b) {
      copyup(src + a, b - a, s, cleanat);
    });
    hi = lo - 1;
  }
}

// Moves the words in use of the arrays at order positions from..norder-1 up
// by s, the highest first: their unused room holds nothing that must be
// kept, so it is neither moved nor touched. oldtop: the top before the
// growth.
void movearraysup(hxint from, hxint s, hxint oldtop) {
  for (hxint i = dir.norder - 1; i >= from; --i) {
    const hxint a = dir.order[i];
    moveup(dir.base[a], dir.base[a] + dir.len[a] - 1, s, oldtop + 1);
    dir.base[a] += s;
  }
}

// Room that arrays shed: the words of an array beyond its length (room it
// keeps but holds nothing in), listed when they are many. Their pages go
// back to the system (they read as zero again, and count no more) at the
// next growth that takes new words, after its clearing: the words that
// growth takes again are cleared while still in memory instead of being
// faulted in afresh, as when the end of a part sheds the node arrays and
// the merge's arrays grow over them at once. A commit gives back what it
// does not take again before it clears, so that the pages it brings in can
// be those just freed.
struct Shed {
  hxint lo, hi;  // words lo .. hi - 1
};
std::vector<Shed> shed;

void droproom(hxint n) {
  constexpr hxint least = hxint{1} << 18;  // 2 megabytes
  if (dir.cap[n] - dir.len[n] < least || core::workcom.block == nullptr) return;
  shed.push_back({dir.base[n] + dir.len[n], dir.base[n] + dir.cap[n]});
}

// The words lo .. hi - 1 as addresses from .. to - 1, and the whole pages
// a .. b - 1 inside them (none when b <= a).
struct Pagespan {
  std::uintptr_t from, to, a, b;
};
Pagespan innerpages(hxint lo, hxint hi) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto from = reinterpret_cast<std::uintptr_t>(core::workcom.block + (lo - 1));
  const auto to = reinterpret_cast<std::uintptr_t>(core::workcom.block + (hi - 1));
  return {from, to, (from + page - 1) / page * page, to / page * page};
}

// Gives back the whole pages of words lo .. hi - 1.
void giveback(hxint lo, hxint hi) {
  const Pagespan p = innerpages(lo, hi);
  if (p.b > p.a) (void)::madvise(reinterpret_cast<void*>(p.a), p.b - p.a, MADV_DONTNEED);
}

// The words at from .. to - 1 (addresses; less than a page or two) read as
// zero, written only where they hold something (clearheld): a whole large
// page faulted in for one word may be one the caller never uses.
void zerospan(std::uintptr_t from, std::uintptr_t to) {
  if (to > from) clearheld(reinterpret_cast<std::int64_t*>(from), static_cast<hxint>((to - from) / 8));
}

// The words the arrays hold now, in the order of their places.
std::vector<Shed> usedwords() {
  std::vector<Shed> used;
  used.reserve(static_cast<std::size_t>(2 * dir.norder));
  for (hxint i = 0; i < dir.norder; ++i) {
    const hxint a = dir.order[i];
    if (dir.len[a] > 0) used.push_back({dir.base[a], dir.base[a] + dir.len[a]});
  }
  return used;
}

// The shed room goes back to the system less the words of used (ranges
// in the order of their starts, which may overlap).
void giveshedless(const std::vector<Shed>& used) {
  for (const Shed& r : shed) {
    hxint from = r.lo;
    for (const Shed& u : used) {
      if (u.hi <= from) continue;
      if (u.lo >= r.hi) break;
      if (u.lo > from) giveback(from, u.lo);
      from = std::max(from, u.hi);
      if (from >= r.hi) break;
    }
    if (from < r.hi) giveback(from, r.hi);
  }
}

// The shed room goes back to the system, less every word in use now (the
// arrays may have moved or grown over it since it was shed): only words no
// array holds anything in, which read as zero once given back.
void giveshed() {
  if (shed.empty()) return;
  giveshedless(usedwords());
  shed.clear();
}

// Minimum growth: the increment h (already even) adjusted by the rule of
// array n. deferred selects the table of wacommit; d is the requested growth
// and newlen the length after the request (immediate growth only).
hxint minimumgrowth(hxint n, hxint h, bool deferred, hxint d, hxint newlen) {
  const hxint cap = dir.cap[n];
  auto atleast = [&h](hxint m) {
    if (h < m) h = m;
  };
  switch (n) {
    case wa::command:
    case wa::distrib55:
    case wa::histtable:
    case wa::compcurves: atleast(1000); break;
    case wa::nurbsparm:
    case wa::springdamp: atleast(1200); break;
    case wa::c3dptr: atleast(1400); break;
    case wa::c3ddata: atleast(10000); break;
    case wa::lcsystems: atleast(1300); break;
    case wa::blockinfo: atleast(800); break;
    case wa::mergemoved: atleast(700); break;
    case wa::ptmass116:
    case wa::ptmass117: atleast(20); break;
    case wa::nodeset118: atleast(30); break;
    case wa::nodeset119: atleast(200); break;
    case wa::nodecond: atleast(100); break;
    case wa::surffit:
      if (!deferred) atleast(100);
      break;
    case wa::mergepartid: atleast(500); break;
    case wa::iges64:
    case wa::iges65: atleast(2 * (cap / 4)); break;
    // Materials are defined one at a time, each adding its record: half the
    // room again, so that the arrays above them move a number of times that
    // grows with the logarithm of the materials, not with their number.
    case wa::matheader:
    case wa::matparams: atleast(2 * (cap / 4)); break;
    // A named set's header is made by the set commands one at a time, and
    // the large entry arrays above move with each growth: room for ten more
    // headers (of 8 and 6 words), or half the room again.
    case wa::elemsetname: atleast(std::max<hxint>(80, 2 * (cap / 4))); break;
    case wa::faceset: atleast(std::max<hxint>(60, 2 * (cap / 4))); break;
    case wa::compsurf: h = (h % 1000) * 2000 + 4000; break;
    case wa::surfaces:
    case wa::igesbindir:
      if (!deferred) {
        // The smaller of 2 cap and 8 d, without forming 8 d when it is the larger.
        atleast(d > cap / 4 ? 2 * cap : 8 * d);
      }
      break;
    case wa::facesetlist:
      if (!deferred) {
        const hxint q = newlen / 4 > 8000 ? newlen / 4 : 8000;
        atleast((q + 1) & ~hxint{1});
      }
      break;
    case wa::elemsetmass:
      if (!deferred) {
        const hxint q = newlen / 3 > 3000 ? newlen / 3 : 3000;
        atleast((q + 1) & ~hxint{1});
      }
      break;
    default: break;
  }
  return h;
}

// Large pages where the system offers them: a kernel walking a block of
// nodes across its planes (a wire frame's faces, a relaxation's k lines)
// touches a page for nearly every node on small pages. Only advice: the
// block works the same without it.
void hugepages(void* p, hxint bytes) { (void)::madvise(p, static_cast<std::size_t>(bytes), MADV_HUGEPAGE); }

// The block's mapping: words of 8 bytes, nullptr when the system has none.
std::int64_t* blockmap(hxint words) {
  hxint bytes = 0;
  if (words < 1 || __builtin_mul_overflow(words, hxint{8}, &bytes)) return nullptr;
  void* p = ::mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  hugepages(p, bytes);
  return static_cast<std::int64_t*>(p);
}
std::int64_t* blockremap(std::int64_t* old, hxint oldwords, hxint words) {
  if (old == nullptr || oldwords < 1) return blockmap(words);
  hxint bytes = 0;
  if (__builtin_mul_overflow(words, hxint{8}, &bytes)) return nullptr;
  void* p = ::mremap(old, static_cast<std::size_t>(oldwords) * 8, static_cast<std::size_t>(bytes), MREMAP_MAYMOVE);
  if (p == MAP_FAILED) return nullptr;
  hugepages(p, bytes);
  return static_cast<std::int64_t*>(p);
}
void blockunmap() {
  if (core::workcom.block != nullptr)
    ::munmap(core::workcom.block, static_cast<std::size_t>(core::workcom.size) * 8);
}

void warealloc(hxint r) {
  double f = 0.5;
  for (;;) {
    const double want = (1.0 + f) * static_cast<double>(r);
    // A size beyond 64 bits of words cannot be asked for at all.
    if (want < 9.2e18) {
      const auto words = static_cast<hxint>(want);
      if (std::int64_t* p = blockremap(core::workcom.block, core::workcom.size, words); p != nullptr) {
        // The words gained read as zero.
        core::workcom.block = p;
        core::workcom.size = words;
        dir.allocated = words;
        ++dir.moves;
        return;
      }
    }
    if (f <= 0.01) return;
    f *= 0.5;
  }
}

// Raises the top to t and keeps the space reserved and cleared 20,000 words
// beyond it; n names the array being grown for the report.
void waroom(hxint t, hxint n) {
  if (dir.hwm == 0) dir.hwm = 1;
  dir.top = t;
  if (t >= dir.hwm) {
    const hxint newmark = addchecked(t, margin);
    wareserve(dir.hwm, newmark - dir.hwm, n);
    dir.hwm = newmark;
  }
}

// The length of n rises to newlen: the words between the old length and the
// capacity may hold data from before a shortening (or slack handed over by
// wacompact), so they are cleared, only where they hold something: room
// given back or never written stays out of memory until it is filled. Words
// beyond the capacity are cleared where they are gained.
void lengthen(hxint n, hxint newlen) {
  const hxint oldlen = dir.len[n] > 0 ? dir.len[n] : 0;
  const hxint upto = newlen < dir.cap[n] ? newlen : dir.cap[n];
  if (upto > oldlen) clearwords(dir.base[n] + oldlen, upto - oldlen, true);
  dir.len[n] = newlen;
}

void createarray(hxint n, hxint d) {
  readyorderpos();
  const hxint cap = even(d, dir.top);
  const hxint oldtop = dir.top;
  const hxint newtop = addchecked(oldtop, cap);
  dir.len[n] = d;
  dir.cap[n] = cap;
  dir.base[n] = oldtop + 1;
  dir.order[dir.norder] = n;
  orderpos[n] = dir.norder;
  ++dir.norder;
  ++dir.moves;
  waroom(newtop, n);
  if (dir.base[nodesettop] != 0 && n != wa::nodeset118 && n != wa::nodeset119 && n != nodesettop) {
    // The node sets and whatever lies above them move up by the new array's
    // capacity; the new array takes their old place.
    const hxint from = dir.base[nodesettop];
    const hxint first = orderpos[nodesettop];
    --dir.norder;  // the new array is not among those that move
    movearraysup(first, cap, oldtop);
    ++dir.norder;
    for (hxint i = dir.norder - 1; i > first; --i) {
      dir.order[i] = dir.order[i - 1];
      orderpos[dir.order[i]] = i;
    }
    dir.order[first] = n;
    orderpos[n] = first;
    dir.base[n] = from;
    clearstale(from, cap, oldtop);
  }
  giveshed();
}

}  // namespace

void wacheckfail(const char* what, hxint a, hxint b) {
  std::string text = " Hexmaker ( Internal Error ) : ";
  text += what;
  text += ": " + std::to_string(a) + ", " + std::to_string(b) + "\n";
  (void)!::write(2, text.data(), text.size());
  std::abort();
}

void wasetlen(hxint n, hxint len) {
  checkarray(n);
  if (dir.base[n] == 0) {
    wagrow(n, len);
    return;
  }
  if (len < 0) len = 0;
  if (len <= dir.cap[n]) {
    const bool shorter = len < dir.len[n];
    lengthen(n, len);
    if (dir.pend[n] > 0) {
      dir.pend[n] = 0;
      --dir.pendcount;
    }
    if (shorter) droproom(n);
    return;
  }
  if (dir.pend[n] == 0) ++dir.pendcount;
  lengthen(n, dir.cap[n]);
  dir.pend[n] = len - dir.cap[n];
}

void wacommit() {
  if (dir.pendcount == 0) return;
  // First pass: each array's growth, by its place in the order, and the
  // total increment, summed wide so that a wrap is seen.
  const auto norder = static_cast<std::size_t>(dir.norder);
  std::vector<hxint> grow(norder, 0);
  __int128 total128 = 0;
  for (std::size_t i = 0; i < norder; ++i) {
    const hxint n = dir.order[i];
    if (dir.pend[n] <= 0) continue;
    const hxint h = minimumgrowth(n, even(dir.pend[n], dir.top), true, 0, 0);
    grow[i] = h;
    total128 += h;
  }
  const hxint oldtop = dir.top;
  if (oldtop + total128 > INT64_MAX) waoverflow(oldtop + total128);
  const auto total = static_cast<hxint>(total128);

  // Where each array lies after the growth, by its place in the order: it
  // moves up by the growth of every array below it and holds its length and
  // its pending growth there. Both walks below read these places.
  std::vector<Shed> after(norder);
  hxint below = 0;
  for (std::size_t i = 0; i < norder; ++i) {
    const hxint n = dir.order[i];
    const hxint lo = dir.base[n] + below;
    after[i] = {lo, lo + dir.len[n] + std::max<hxint>(dir.pend[n], 0)};
    below += grow[i];
  }
  auto moving = [&](std::size_t i) { return after[i].lo != dir.base[dir.order[i]] || grow[i] > 0; };

  ++dir.moves;
  waroom(oldtop + total, 0);
  if (!shed.empty()) {
    // Shed room that holds no array's words, neither now nor after the
    // growth, goes back before the growth moves and clears: the pages it
    // frees are at hand for those the growth brings in, instead of the
    // system making new ones (large ones by compacting its memory).
    std::vector<Shed> used = usedwords();
    for (std::size_t i = 0; i < norder; ++i)
      if (moving(i) && after[i].hi > after[i].lo) used.push_back(after[i]);
    std::sort(used.begin(), used.end(), [](const Shed& a, const Shed& b) { return a.lo < b.lo; });
    giveshedless(used);
  }

  // Second pass, from the highest array down: every word in use moves at
  // most once (an array with pending growth uses its whole capacity).
  for (std::size_t i = norder; i-- > 0 && moving(i);) {
    const hxint n = dir.order[i];
    const hxint held = grow[i] > 0 ? dir.cap[n] : dir.len[n];
    if (grow[i] > 0) {
      // The gained words lie after the old capacity at the new place.
      clearstale(after[i].lo + dir.cap[n], grow[i], oldtop);
      dir.len[n] += dir.pend[n];
      dir.cap[n] += grow[i];
      dir.pend[n] = 0;
    }
    moveup(dir.base[n], dir.base[n] + held - 1, after[i].lo - dir.base[n], oldtop + 1);
    dir.base[n] = after[i].lo;
  }
  dir.pendcount = 0;
  giveshed();
}

void waensure(hxint n, hxint len) {
  checkarray(n);
  // A length below 0 shortens to 0; it asks for no memory and cannot wrap.
  wagrow(n, (len > 0 ? len : 0) - dir.len[n]);
}

void wagrow(hxint n, hxint d) {
  checkarray(n);
  if (dir.base[n] == 0) {
    if (d > 0) createarray(n, d);
    return;
  }
  if (d < 0) {
    const hxint l = dir.len[n] + d;  // len >= 0 and d < 0: no overflow
    dir.len[n] = l > 0 ? l : 0;
    droproom(n);
    return;
  }
  const hxint slack = dir.cap[n] - dir.len[n];
  const hxint newlen = addchecked(dir.len[n], d);
  if (d <= slack) {
    lengthen(n, newlen);
    return;
  }
  const hxint oldcap = dir.cap[n];
  const hxint h = minimumgrowth(n, even(d - slack, dir.top), false, d, newlen);
  const hxint newcap = addchecked(oldcap, h);
  const hxint oldtop = dir.top;
  const hxint newtop = addchecked(oldtop, h);
  lengthen(n, newlen);
  dir.cap[n] = newcap;
  ++dir.moves;
  waroom(newtop, n);
  const hxint end = dir.base[n] + oldcap;
  if (oldtop >= end) {
    readyorderpos();
    movearraysup(orderpos[n] + 1, h, oldtop);
    clearstale(end, h, oldtop);
  }
  giveshed();
}

void wabringin(hxint n, hxint from, hxint count, double slow) {
  checkarray(n);
  if (count <= 0 || dir.base[n] == 0 || from < 1 || from - 1 > dir.cap[n] - count) return;
#if defined(MADV_POPULATE_WRITE) && defined(MADV_NOHUGEPAGE)
  constexpr std::uintptr_t span = std::uintptr_t{2} << 20;
  const auto lo = reinterpret_cast<std::uintptr_t>(core::workcom.block + (dir.base[n] + from - 2));
  const std::uintptr_t a = (lo + span - 1) & ~(span - 1), b = (lo + static_cast<std::uintptr_t>(count) * 8) & ~(span - 1);
  auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
  };
  std::uintptr_t at = a;
  while (at < b) {
    const double t0 = cpu();
    if (::madvise(reinterpret_cast<void*>(at), span, MADV_POPULATE_WRITE) != 0) return;
    at += span;
    if (cpu() - t0 > slow) break;
  }
  if (at >= b) return;
  void* p = reinterpret_cast<void*>(at);
  if (::madvise(p, b - at, MADV_NOHUGEPAGE) != 0) return;
  (void)::madvise(p, b - at, MADV_POPULATE_WRITE);
  // The advice given back makes the range one mapping with the rest again.
  hugepages(p, static_cast<hxint>(b - at));
#else
  (void)slow;
#endif
}

void wazeroat(std::int64_t* p, hxint count) { wazerowords(p - core::workcom.block + 1, count); }

void wazerowords(hxint w, hxint count) {
  if (count <= 0 || w < 1 || w + count - 1 > core::workcom.size) return;
  const Pagespan p = innerpages(w, w + count);
  if (p.b <= p.a) {
    zerospan(p.from, p.to);
    return;
  }
  zerospan(p.from, p.a);
  zerospan(p.b, p.to);
  if (::madvise(reinterpret_cast<void*>(p.a), p.b - p.a, MADV_DONTNEED) != 0)
    std::memset(reinterpret_cast<void*>(p.a), 0, p.b - p.a);
}

void walistpush(hxint n, hxint pos, hxint v) {
  if (core::walisthead.reset) {
    for (hxint& h : core::walisthead.head) h = -1;
    core::walisthead.reset = false;
  }
  wasetint(n, pos + 1, core::walisthead.head[n]);
  core::walisthead.head[n] = pos;
  wasetint(n, pos + 2, v);
}

bool walisttake(hxint n, hxint len, hxint& pos) {
  if (core::walisthead.reset || n < 1 || n > wamaxarrays) return false;
  hxint prev = -1;
  for (hxint at = core::walisthead.head[n], steps = 0; at >= 0 && steps <= walen(n); ++steps) {
    if (at + 2 > walen(n)) return false;  // a list that runs outside its array
    const hxint next = waint(n, at + 1);
    if (waint(n, at + 2) >= len) {
      if (prev < 0) core::walisthead.head[n] = next;
      else wasetint(n, prev + 1, next);
      pos = at;
      return true;
    }
    prev = at;
    at = next;
  }
  return false;
}

void wacompact() {
  hxint slack = 0;
  for (hxint n = wa::xcoord; n <= wa::nodecons; ++n) slack += dir.cap[n] - dir.len[n];
  if (slack <= 10000) return;
  // Sound only when the node arrays (coordinates, node numbers and node
  // constraints) lie one after another in that order above some other
  // array, which then takes the freed words; any other layout is left alone.
  readyorderpos();
  const hxint p1 = orderpos[wa::xcoord];
  if (p1 < 1) return;
  for (hxint n = wa::xcoord + 1; n <= wa::nodecons; ++n)
    if (orderpos[n] != p1 + n - wa::xcoord) return;
  const hxint below = dir.order[p1 - 1];
  hxint s = 0;
  for (hxint n = wa::nodecons; n >= wa::xcoord; --n) {
    // Capacities stay even and at least 2.
    hxint keep = (dir.len[n] + 1) & ~hxint{1};
    if (keep < 2) keep = 2;
    s += dir.cap[n] - keep;
    if (s > 0) {
      moveup(dir.base[n], dir.base[n] + dir.len[n] - 1, s, dir.top + 1);
      dir.base[n] += s;
    }
    dir.cap[n] = keep;
  }
  dir.cap[below] += s;
  if (s > 0) ++dir.moves;
}

hxint wafreewords() {
  const hxint mem = physmembytes() / 8;
  return mem > wainuse() ? mem - wainuse() : 0;
}

hxint waroomwords() { return dir.allocated > wainuse() ? dir.allocated - wainuse() : 0; }

namespace {

// The exhaustion report of c words asked for beyond the before in use.
[[noreturn]] void exhausted(hxint before, hxint c, hxint n) {
  wareport(n);
  reportline(" error - too much memory requested");
  reportline("   Words of memory in use = " + fmti(before, 20) + ".");
  reportline("   Words of additional memory requested = " + fmti(c, 20) + ".");
  adviselines();
  coremsg("");
  endrun(2);
}

}  // namespace

void waexhausted(hxint c, hxint n) { exhausted(wainuse(), c, n); }

namespace {

// The words in use grown by c: the block grown to hold them all, or the
// report of before and c.
void holdinuse(hxint before, hxint c, hxint n) {
  if (wainuse() <= dir.allocated) return;
  warealloc(wainuse());
  if (wainuse() > dir.allocated) exhausted(before, c, n);
}

}  // namespace

void wacharge(hxint c, hxint n) {
  if (c <= 0) return;
  const hxint before = wainuse();
  (void)addchecked(before, c);
  dir.charged += c;
  if (dir.allocated > 0) holdinuse(before, c, n);
}

void wadischarge(hxint c) { dir.charged -= std::min(std::max<hxint>(c, 0), dir.charged); }

void* wachargednew(hxint words, std::size_t bytes) {
  wacharge(words, 0);
  void* p = ::operator new(bytes, std::nothrow);
  if (p == nullptr) {
    // The work space had the words, the system not the block.
    wadischarge(words);
    waexhausted(words, 0);
  }
  return p;
}

void wachargeddelete(void* p, hxint words) noexcept {
  ::operator delete(p);
  wadischarge(words);
}

void waroomfor(hxint c, hxint n) {
  if (c > waroomwords()) exhausted(wainuse(), c, n);
}

void wareserve(hxint s, hxint c, hxint n) {
  const hxint before = wainuse();
  dir.requested = addchecked(dir.requested, c);
  holdinuse(before, c, n);
  // Words s + 1 .. s + c lie above every mark so far: no array has held
  // them, and the mapping reads them as zero.
  (void)s;
}

void waalign(std::string_view name, const void* a) {
  const auto off = reinterpret_cast<std::uintptr_t>(a) - reinterpret_cast<std::uintptr_t>(core::workcom.block);
  if ((off / 8) % 2 == 0) return;
  std::string line = " Hexmaker ( Internal Error ) : ";
  line += name;
  termline(line);
  termline(" MISALLIGNED DOUBLE PRECISION DATA");
  endrun(2);
}

void* memalloc(hxint count, hxint size) {
  hxint bytes = 0;
  if (count < 0 || size < 0 || __builtin_mul_overflow(count, size, &bytes)) return nullptr;
  return std::malloc(bytes > 0 ? static_cast<std::size_t>(bytes) : 1);
}

void* memresize(void* block, hxint count, hxint size) {
  hxint bytes = 0;
  if (count < 0 || size < 0 || __builtin_mul_overflow(count, size, &bytes)) return nullptr;
  return std::realloc(block, bytes > 0 ? static_cast<std::size_t>(bytes) : 1);
}

bool wainit(hxint words) {
  blockunmap();
  core::workcom = Workcom{};
  core::arraydir = Arraydir{};
  core::walisthead = Walisthead{};
  orderpos_ready = false;
  shed.clear();
  if (words < 1) return false;
  std::int64_t* p = blockmap(words);
  if (p == nullptr) return false;
  core::workcom.block = p;
  core::workcom.size = words;
  core::arraydir.allocated = words;
  return true;
}

}  // namespace hx
