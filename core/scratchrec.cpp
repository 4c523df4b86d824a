// Paged scratch-record files: see scratchrec.h.
#include "core/scratchrec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <mutex>

#include "core/elemgeom.h"
#include "core/ioerr.h"
#include "core/parchunks.h"
#include "core/units.h"

namespace hx {

namespace {

constexpr hxint markbit = hxint{1} << 6;

// Slot s (from 1) of a buffer: the buffers hold whole pages one after the
// other, so slots run on across their pages.
hxint* slot(std::vector<hxint>& buf, const Scrpaged& k, hxint s) {
  return buf.data() + (s - 1) * k.store;
}

std::size_t pagewords(const Scrpaged& k) { return static_cast<std::size_t>(k.store * k.perpage); }

// How the records of a kind are stored: put stores a record of words
// words into its slot of store words, get takes it back.
// putfit stores as put does and returns non-zero when a word did not fit
// (the slot then holds nothing of use).
template <hxint nw>
struct Plain {  // as given
  static constexpr hxint words = nw, store = nw;
  static void put(hxint* s, const hxint* rec) { std::memcpy(s, rec, nw * 8); }
  static std::uint64_t putfit(hxint* s, const hxint* rec) {
    put(s, rec);
    return 0;
  }
  static void get(hxint* rec, const hxint* s) { std::memcpy(rec, s, nw * 8); }
};
// Four-byte integers as the packed words hold them, read in place.
using aint32 = std::int32_t __attribute__((may_alias));

// n four-byte integers widened to words, in vector lanes (the wide ones
// where the processor has them). out may lie over from as long as word q
// never reaches past the bytes of integer q + 1 still to read.
__attribute__((target_clones("avx2", "default"))) void widenwords(hxint* out, const aint32* from,
                                                                  hxint n) {
#pragma omp simd
  for (hxint q = 0; q < n; ++q) out[q] = from[q];
}

// Ten integers in four bytes each (the 8-node bricks): word 2j in the low
// half of slot word j, word 2j + 1 in its high half. get takes the whole
// slot before it stores a word, so a record may be unpacked over its own
// slot's bytes.
struct Narrow10 {
  static constexpr hxint words = 10, store = 5;
  static hxint low(std::uint64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }
  static hxint high(std::uint64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v >> 32)); }
  static void put(hxint* s, const hxint* rec) { (void)scrbr8pack(rec, s); }
  static std::uint64_t putfit(hxint* s, const hxint* rec) { return scrbr8pack(rec, s); }
  static void get(hxint* rec, const hxint* s) {
    std::uint64_t v[5];
#pragma GCC unroll 5
    for (int j = 0; j < 5; ++j) v[j] = static_cast<std::uint64_t>(s[j]);
#pragma GCC unroll 5
    for (int j = 0; j < 5; ++j) {
      rec[2 * j] = low(v[j]);
      rec[2 * j + 1] = high(v[j]);
    }
  }
  // n records one after the other, as n gets take them. On a little-endian
  // machine the packed words are the records' words as four-byte integers
  // in order, widened in vector lanes. The packed records may lie in the
  // back half of out's room (s == rec + 5 n): word q goes out over bytes
  // 8q to 8q + 7, never past the four-byte word q + 1 still to read, so
  // no word is written over before it is read.
  static void getmany(hxint* rec, const hxint* s, hxint n) {
    if constexpr (std::endian::native == std::endian::little) {
      widenwords(rec, reinterpret_cast<const aint32*>(s), words * n);
    } else {
      for (hxint i = 0; i < n; ++i) get(rec + i * words, s + i * store);
    }
  }
};

// Records packed narrow (five words each), stored as they stand in a
// narrow file (Plain<5>) or unpacked into a wide one (Unpack10).
struct Unpack10 {
  static constexpr hxint words = Narrow10::store, store = Narrow10::words;
  static std::uint64_t putfit(hxint* s, const hxint* rec) {
    Narrow10::get(s, rec);
    return 0;
  }
};

void settle() { scrsettle(); }

// Writes the full pages of the write buffer as the next records of the file.
// On several processors the write goes on while the records that follow
// fill the other buffer.
void flushpages(Scrpaged& k) {
  const hxint n = k.pages - k.flushed;
  if (n <= 0) return;
  if (workthreads() > 1) {
    settle();
    std::swap(k.wbuf, k.spare);
    k.wbuf.resize(k.spare.size());
    if (const hxint st = unitwriterecsstart(k.unit, k.flushed + 1, k.spare.data(), n); st != 0)
      ioerrwrite(k.unit, st, true);
  } else if (const hxint st = unitwriterecs(k.unit, k.flushed + 1, k.wbuf.data(), n); st != 0) {
    ioerrwrite(k.unit, st, true);
  }
  k.flushed = k.pages;
}

// Writes page p of the read buffer back to the file.
void writeback(Scrpaged& k, hxint p) {
  settle();
  const hxint* page = k.rbuf.data() + static_cast<std::size_t>(p - k.loaded) * pagewords(k);
  if (const hxint st = unitwriterec(k.unit, p, page, k.pagebytes()); st != 0) ioerrwrite(k.unit, st, true);
}

bool inread(const Scrpaged& k, hxint p) { return k.loaded > 0 && p >= k.loaded && p < k.loaded + k.nloaded; }

// Brings written page p into the read buffer unless it is there already,
// with up to ahead - 1 written pages after it.
void loadpage(Scrpaged& k, hxint p, hxint ahead) {
  if (inread(k, p)) return;
  settle();
  if (k.rbuf.empty()) k.rbuf.resize(static_cast<std::size_t>(k.batch) * pagewords(k));
  const hxint n = std::min(ahead, k.flushed - p + 1);
  if (const hxint st = unitreadrecs(k.unit, p, k.rbuf.data(), n); st != 0) {
    k.loaded = k.nloaded = 0;
    ioerrread(k.unit, st, true);
    return;
  }
  k.loaded = p;
  k.nloaded = n;
}

// Where record n (1 <= n <= count) lies: its buffer and slot, after loading
// its page (and for get-next the written pages after it) when it is in the
// file; p is its page number when written.
struct Where {
  std::vector<hxint>* buf;
  hxint s, p;
  bool written;
};
Where locate(Scrpaged& k, hxint n, hxint ahead = 1) {
  const hxint ondisk = k.flushed * k.perpage;
  if (n > ondisk) return {&k.wbuf, n - ondisk, 0, false};
  // A pass stays inside the read buffer for many records: no division then.
  const hxint first = (k.loaded - 1) * k.perpage;
  if (k.loaded > 0 && n > first && n <= first + k.nloaded * k.perpage) {
    const hxint s = n - first;
    return {&k.rbuf, s, k.loaded + (s - 1) / k.perpage, true};
  }
  const hxint p = (n - 1) / k.perpage + 1;
  loadpage(k, p, ahead);
  return {&k.rbuf, n - (k.loaded - 1) * k.perpage, p, true};
}

// The 8-node bricks: narrow (ten 4-byte words, 250 a page) until a word
// outside that range is put, wide (as given, 125 a page: the same page
// length) from then on; f is called with the storing of the layout.
template <class F>
decltype(auto) br8as(F f) {
  if (core::scrstate.br8.store == Narrow10::store) return f(Narrow10{});
  return f(Plain<10>{});
}

// The flag word of a stored brick, and a check mark set in it.
// (The flag word is odd: the high half of slot word flags / 2.)
static_assert(Br8w::flags % 2 == 1);
template <class C>
hxint br8storedflags(const hxint* s) {
  if constexpr (C::store == C::words)
    return s[Br8w::flags];
  else
    return C::high(static_cast<std::uint64_t>(s[Br8w::flags / 2]));
}
template <class C>
void br8storemark(hxint* s) {
  if constexpr (C::store == C::words)
    s[Br8w::flags] |= markbit;
  else
    s[Br8w::flags / 2] |= static_cast<hxint>(static_cast<std::uint64_t>(markbit) << 32);
}

// Turns the narrow brick file wide, the records keeping their numbers:
// written page p becomes pages 2p - 1 and 2p (from the last page back, so
// that no page is written over before it is read), and the full pages of
// the write buffer's records are written at once.
void br8widen() {
  Scrpaged& k = core::scrstate.br8;
  using N = Narrow10;
  using W = Plain<10>;
  settle();
  const hxint narrowper = k.perpage, wideper = k.perpage * N::store / W::store;
  std::vector<hxint> page(pagewords(k)), wide(2 * pagewords(k));
  for (hxint p = k.flushed; p >= 1; --p) {
    if (const hxint st = unitreadrecs(k.unit, p, page.data(), 1); st != 0) ioerrread(k.unit, st, true);
    for (hxint i = 0; i < narrowper; ++i) N::get(wide.data() + i * W::store, page.data() + i * N::store);
    if (const hxint st = unitwriterecs(k.unit, 2 * p - 1, wide.data(), 2); st != 0)
      ioerrwrite(k.unit, st, true);
  }
  const hxint held = k.count - k.flushed * narrowper;
  std::vector<hxint> rest(static_cast<std::size_t>(held * W::store));
  for (hxint i = 0; i < held; ++i) N::get(rest.data() + i * W::store, k.wbuf.data() + i * N::store);
  k.store = W::store;
  k.perpage = wideper;
  k.flushed *= 2;
  const hxint full = held / wideper;
  if (full > 0) {
    if (const hxint st = unitwriterecs(k.unit, k.flushed + 1, rest.data(), full); st != 0)
      ioerrwrite(k.unit, st, true);
    k.flushed += full;
  }
  k.pages = k.flushed;
  if (k.wbuf.size() < static_cast<std::size_t>(k.batch) * pagewords(k))
    k.wbuf.resize(static_cast<std::size_t>(k.batch) * pagewords(k));
  std::copy(rest.begin() + full * wideper * W::store, rest.end(), k.wbuf.begin());
  k.loaded = k.nloaded = 0;
}

// A brick record is to be stored: the file turns wide first when one of
// its words lies outside the narrow range. The words are tested all at
// once, without a branch.
void br8fit(const hxint rec[10]) {
  if (core::scrstate.br8.store != Narrow10::store) return;
  std::uint64_t over = 0;
#pragma GCC unroll 10
  for (int i = 0; i < 10; ++i) over |= br8over(rec[i]);
  if (over != 0) br8widen();
}

// The record functions take the kind's storing as a constant, so that
// each copy is a fixed-size move.
template <class C>
void pput(Scrpaged& k, const hxint* rec) {
  if (k.wbuf.empty()) k.wbuf.resize(static_cast<std::size_t>(k.batch) * pagewords(k));
  const hxint s = k.count - k.flushed * k.perpage + 1;
  C::put(slot(k.wbuf, k, s), rec);
  ++k.count;
  if (k.count == (k.pages + 1) * k.perpage) {
    ++k.pages;
    if (k.pages - k.flushed == k.batch) flushpages(k);
  }
}

// n records one after the other, as n puts store them: each run up to
// the next full write buffer in one pass. Returns the records stored: all
// of them, or those before the run in which a word did not fit.
template <class C>
hxint pputmany(Scrpaged& k, const hxint* recs, hxint n) {
  if (k.wbuf.empty()) k.wbuf.resize(static_cast<std::size_t>(k.batch) * pagewords(k));
  hxint stored = 0;
  while (n > 0) {
    const hxint s = k.count - k.flushed * k.perpage + 1;
    const hxint m = std::min(n, (k.flushed + k.batch) * k.perpage - k.count);
    hxint* to = slot(k.wbuf, k, s);
    std::uint64_t over = 0;
    for (hxint i = 0; i < m; ++i) over |= C::putfit(to + i * C::store, recs + i * C::words);
    if (over != 0) return stored;
    stored += m;
    recs += m * C::words;
    n -= m;
    k.count += m;
    k.pages = k.count / k.perpage;
    if (k.pages - k.flushed == k.batch) flushpages(k);
  }
  return stored;
}

template <class C>
void pfetch(Scrpaged& k, hxint n, hxint* out, hxint ahead = 1) {
  // The slot of a record held in the read buffer, found without the page
  // number: a sequential pass takes this way for all but a batch's first.
  const hxint first = (k.loaded - 1) * k.perpage;
  if (k.loaded > 0 && n > first && n <= first + k.nloaded * k.perpage) {
    C::get(out, slot(k.rbuf, k, n - first));
    return;
  }
  const Where w = locate(k, n, ahead);
  C::get(out, slot(*w.buf, k, w.s));
}

template <class C>
bool pnext(Scrpaged& k, hxint* out) {
  if (k.cursor >= k.count) return false;
  ++k.cursor;
  pfetch<C>(k, k.cursor, out, k.batch);
  return true;
}

template <class C>
void pgetn(Scrpaged& k, hxint n, hxint* out) {
  if (n < 1 || n > k.count) return;
  // Record n just behind the read buffer: a pass by record numbers, which
  // reads a batch ahead as get-next does.
  const bool next = k.loaded > 0 && n == (k.loaded - 1 + k.nloaded) * k.perpage + 1;
  pfetch<C>(k, n, out, next ? k.batch : 1);
}

template <class C>
void pupd(Scrpaged& k, hxint n, const hxint* rec) {
  if (n < 1 || n > k.count) return;
  const Where w = locate(k, n);
  C::put(slot(*w.buf, k, w.s), rec);
  if (w.written) writeback(k, w.p);
}

// A record of 27 or 28 words followed by its group of 3 in one page slot.
template <hxint nw>
void putgrp(Scrpaged& k, const hxint* rec, const hxint grp[3]) {
  hxint buf[nw + 3];
  std::memcpy(buf, rec, nw * 8);
  std::memcpy(buf + nw, grp, 3 * 8);
  pput<Plain<nw + 3>>(k, buf);
}

template <hxint nw>
void getgrp(Scrpaged& k, hxint* rec, hxint grp[3]) {
  hxint buf[nw + 3];
  if (!pnext<Plain<nw + 3>>(k, buf)) return;
  std::memcpy(rec, buf, nw * 8);
  std::memcpy(grp, buf + nw, 3 * 8);
}

template <hxint nw>
void updgrp(Scrpaged& k, hxint n, const hxint* rec, const hxint grp[3]) {
  hxint buf[nw + 3];
  std::memcpy(buf, rec, nw * 8);
  std::memcpy(buf + nw, grp, 3 * 8);
  pupd<Plain<nw + 3>>(k, n, buf);
}

void uput(Scrunpaged& k, const hxint* rec) {
  ++k.count;
  if (const hxint st = unitwriterec(k.unit, k.count, rec, k.recbytes()); st != 0)
    ioerrwrite(k.unit, st, true);
}

void uread(Scrunpaged& k, hxint n, hxint* out) {
  hxint buf[29];
  if (const hxint st = unitreadrec(k.unit, n, buf, k.recbytes()); st != 0) {
    ioerrread(k.unit, st, true);
    return;
  }
  std::memcpy(out, buf, static_cast<std::size_t>(k.recbytes()));
}

void unext(Scrunpaged& k, hxint* out) {
  if (k.cursor >= k.count) return;
  ++k.cursor;
  uread(k, k.cursor, out);
}

void ugetn(Scrunpaged& k, hxint n, hxint* out) {
  if (n >= 1 && n <= k.count) uread(k, n, out);
}

// Records first to first + count - 1 that exist, in one read where the
// file's records are as long as their words, else one by one.
void ucopy(const Scrunpaged& k, hxint first, hxint count, hxint* out) {
  if (first < 1) return;
  count = std::min(count, k.count - first + 1);
  if (count <= 0) return;
  if (unitinquire(k.unit).recl == k.recbytes()) {
    if (const hxint st = unitreadrecs(k.unit, first, out, count); st != 0) ioerrread(k.unit, st, true);
    return;
  }
  for (hxint r = 0; r < count; ++r)
    if (const hxint st = unitreadrec(k.unit, first + r, out + r * k.words, k.recbytes()); st != 0) {
      ioerrread(k.unit, st, true);
      return;
    }
}

void uupd(Scrunpaged& k, hxint n, const hxint* rec) {
  if (n < 1 || n > k.count) return;
  if (const hxint st = unitwriterec(k.unit, n, rec, k.recbytes()); st != 0)
    ioerrwrite(k.unit, st, true);
}

void swapwords(hxint* rec, int a, int b, int n) {
  for (int i = 0; i < n; ++i) {
    const hxint t = rec[a - 1 + i];
    rec[a - 1 + i] = rec[b - 1 + i];
    rec[b - 1 + i] = t;
  }
}

// Drops the records after the first n: the page that record n ends, when
// it is in the file, comes back into the write buffer, so that the next
// put goes on from it; the read buffer is forgotten.
void ptruncate(Scrpaged& k, hxint n) {
  if (n < 0 || n >= k.count) return;
  settle();
  const hxint full = n / k.perpage;
  if (full < k.flushed) {
    if (n > full * k.perpage) {
      if (k.wbuf.empty()) k.wbuf.resize(static_cast<std::size_t>(k.batch) * pagewords(k));
      if (const hxint st = unitreadrecs(k.unit, full + 1, k.wbuf.data(), 1); st != 0) ioerrread(k.unit, st, true);
    }
    k.flushed = full;
  }
  k.count = n;
  k.pages = full;
  k.cursor = std::min(k.cursor, n);
  k.loaded = k.nloaded = 0;
}

void utruncate(Scrunpaged& k, hxint n) {
  if (n < 0 || n >= k.count) return;
  k.count = n;
  k.cursor = std::min(k.cursor, n);
}

}  // namespace

void scrsettle() {
  hxint unit = 0;
  const hxint st = unitwritewait(unit);
  {
    // No write is under way now: the runs held for theirs are let go. The
    // copies of ranges wait here on several threads at once.
    static std::mutex heldmu;
    const std::lock_guard<std::mutex> lock(heldmu);
    core::scrstate.br8held.clear();
    core::scrstate.br8heldnext = 0;
  }
  if (st != 0) ioerrwrite(unit, st, true);
}

void scrreset() {
  settle();
  for (Scrpaged* k : {&core::scrstate.fc4, &core::scrstate.br8, &core::scrstate.bm2, &core::scrstate.nc, &core::scrstate.bm3})
    k->count = k->cursor = k->pages = k->flushed = k->loaded = k->nloaded = 0;
  // The bricks narrow again (their page length stays).
  Scrpaged& b = core::scrstate.br8;
  if (b.store != Narrow10::store) {
    b.perpage = b.perpage * b.store / Narrow10::store;
    b.store = Narrow10::store;
  }
  for (Scrunpaged* k : {&core::scrstate.fc8, &core::scrstate.br20}) k->count = k->cursor = 0;
  core::scrstate.br8mark = false;
  core::scrstate.br8measure = 1.0;
  core::scrstate.br20measure = 1.0;
  core::scrstate.br8orient.clear();
}

Scrmark scrmarknow() {
  const Scrstate& s = core::scrstate;
  return {s.fc4.count, s.br8.count, s.fc8.count, s.bm2.count, s.br20.count, s.nc.count, s.bm3.count, s.br8mark};
}

void scrrollback(const Scrmark& m) {
  Scrstate& s = core::scrstate;
  ptruncate(s.fc4, m.fc4);
  ptruncate(s.br8, m.br8);
  ptruncate(s.bm2, m.bm2);
  ptruncate(s.nc, m.nc);
  ptruncate(s.bm3, m.bm3);
  utruncate(s.fc8, m.fc8);
  utruncate(s.br20, m.br20);
  if (static_cast<hxint>(s.br8orient.size()) > s.br8.count) s.br8orient.resize(static_cast<std::size_t>(s.br8.count));
  s.br8mark = m.br8mark;
}

void scrfc4put(const hxint rec[17]) { pput<Plain<17>>(core::scrstate.fc4, rec); }
void scrfc4get(hxint rec[17]) { pnext<Plain<17>>(core::scrstate.fc4, rec); }
void scrfc4getn(hxint n, hxint rec[17]) { pgetn<Plain<17>>(core::scrstate.fc4, n, rec); }
void scrfc4upd(hxint n, const hxint rec[17]) { pupd<Plain<17>>(core::scrstate.fc4, n, rec); }
void scrfc4rew() { core::scrstate.fc4.cursor = 0; }

namespace {

// Stores a brick that fits the file's layout, with the one-shot mark if one
// is set.
[[gnu::always_inline]] inline void br8store(const hxint rec[10]) {
  if (!core::scrstate.br8mark) return br8as([&](auto c) { pput<decltype(c)>(core::scrstate.br8, rec); });
  hxint marked[10];
  std::memcpy(marked, rec, sizeof marked);
  marked[9] |= markbit;
  core::scrstate.br8mark = false;
  br8as([&](auto c) { pput<decltype(c)>(core::scrstate.br8, marked); });
}

[[gnu::always_inline]] inline void br8keeporient(std::uint8_t orient) {
  std::vector<std::uint8_t>& o = core::scrstate.br8orient;
  if (const auto n = static_cast<std::size_t>(core::scrstate.br8.count); o.size() != n) o.resize(n, 0);
  o.push_back(orient);
}

}  // namespace

void scrbr8put(const hxint rec[10], std::uint8_t orient) {
  br8fit(rec);
  br8keeporient(orient);
  br8store(rec);
}

void scrbr8putmany(const hxint* recs, const std::uint8_t* orients, hxint n) {
  if (n < 1) return;
  // The first takes the one-shot mark, if one is set.
  scrbr8put(recs, orients[0]);
  std::vector<std::uint8_t>& o = core::scrstate.br8orient;
  o.insert(o.end(), orients + 1, orients + n);
  // The others are checked as they are stored: from the run that does not
  // fit on, they go to the file turned wide.
  Scrpaged& k = core::scrstate.br8;
  const hxint done = br8as([&](auto c) { return pputmany<decltype(c)>(k, recs + 10, n - 1); });
  if (done == n - 1) return;
  br8widen();
  pputmany<Plain<10>>(k, recs + 10 * (done + 1), n - 1 - done);
}

void scrbr8putpacked(const hxint* packed, const std::uint8_t* orients, hxint n, hxint firstflags) {
  if (n < 1) return;
  // The first goes as a record of its own: it takes the one-shot mark, if
  // one is set, and the caller's flags.
  hxint first[10];
  Narrow10::get(first, packed);
  first[Br8w::flags] |= firstflags;
  scrbr8put(first, orients[0]);
  std::vector<std::uint8_t>& o = core::scrstate.br8orient;
  o.insert(o.end(), orients + 1, orients + n);
  Scrpaged& k = core::scrstate.br8;
  if (k.store == Narrow10::store)
    pputmany<Plain<Narrow10::store>>(k, packed + Narrow10::store, n - 1);
  else
    pputmany<Unpack10>(k, packed + Narrow10::store, n - 1);
}

namespace {

// The buffer whose turn it is to hold a run while it is written, its
// former run's write waited for.
Scrheld& heldturn() {
  std::vector<Scrheld>& h = core::scrstate.br8held;
  if (h.size() < scrheldmost) return h.emplace_back();
  Scrheld& x = h[core::scrstate.br8heldnext];
  core::scrstate.br8heldnext = (core::scrstate.br8heldnext + 1) % scrheldmost;
  unitwriteawait(x.ticket);
  return x;
}

}  // namespace

void scrbr8putpacked(std::vector<hxint>& packed, const std::uint8_t* orients, hxint n, hxint firstflags,
                     hxint coming) {
  using N = Narrow10;
  Scrpaged& k = core::scrstate.br8;
  // The records of a file that will not fill a write buffer stay in
  // memory, as put records do (a small mesh never writes its file).
  const bool direct = k.store == N::store && n >= k.perpage &&
                      (k.flushed > 0 || k.count + std::max(n, coming) >= k.batch * k.perpage);
  if (!direct) return scrbr8putpacked(packed.data(), orients, n, firstflags);
  // The first takes the caller's flags and the one-shot mark, if one is
  // set: low bits or'd into a word of the narrow range leave it there.
  hxint first[10];
  N::get(first, packed.data());
  first[Br8w::flags] |= firstflags | (core::scrstate.br8mark ? markbit : 0);
  (void)scrbr8pack(first, packed.data());
  core::scrstate.br8mark = false;
  br8keeporient(orients[0]);
  std::vector<std::uint8_t>& o = core::scrstate.br8orient;
  o.insert(o.end(), orients + 1, orients + n);
  // The records the write buffer holds and those of the run up to the
  // last whole page go to the file in one write; the rest of the run, less
  // than a page, waits in the write buffer as put records do. Whole pages
  // held (the first records of the file, or puts one by one) go first, on
  // their own.
  if (const hxint whole = k.pages - k.flushed; whole > 0) {
    if (const hxint st = unitwriterecs(k.unit, k.flushed + 1, k.wbuf.data(), whole); st != 0)
      ioerrwrite(k.unit, st, true);
    std::memmove(k.wbuf.data(), k.wbuf.data() + static_cast<std::size_t>(whole) * pagewords(k),
                 static_cast<std::size_t>(k.count - k.pages * k.perpage) * sizeof(hxint) * N::store);
    k.flushed = k.pages;
  }
  const hxint held = k.count - k.flushed * k.perpage;
  const hxint pages = (k.count + n) / k.perpage;
  const hxint rest = k.count + n - pages * k.perpage;
  if (rest > 0 && k.wbuf.empty()) k.wbuf.resize(static_cast<std::size_t>(k.batch) * pagewords(k));
  const hxint recbytes = 8 * N::store;
  const hxint* from = packed.data();
  hxint st = 0;
  if (workthreads() > 1) {
    Scrheld& h = heldturn();
    h.edge.assign(k.wbuf.data(), k.wbuf.data() + held * N::store);
    std::swap(h.recs, packed);
    if (packed.size() < h.recs.size()) packed.resize(h.recs.size());
    from = h.recs.data();
    st = unitwriterecsstart(k.unit, k.flushed + 1, h.edge.data(), held * recbytes, from, pages - k.flushed, h.ticket);
  } else {
    st = unitwriterecs(k.unit, k.flushed + 1, k.wbuf.data(), held * recbytes, from, pages - k.flushed);
  }
  // A start that fails gives the status of an earlier write, perhaps of
  // another file: the wait reports it with its own unit.
  if (st != 0) {
    settle();
    ioerrwrite(k.unit, st, true);
  }
  if (rest > 0) std::memcpy(k.wbuf.data(), from + (n - rest) * N::store, static_cast<std::size_t>(rest * recbytes));
  k.count += n;
  k.pages = k.flushed = pages;
}

void scrbr8setorient(hxint n, std::uint8_t orient) {
  std::vector<std::uint8_t>& o = core::scrstate.br8orient;
  if (n < 1 || n > core::scrstate.br8.count) return;
  if (static_cast<hxint>(o.size()) < n) o.resize(static_cast<std::size_t>(n), 0);
  o[static_cast<std::size_t>(n - 1)] = orient;
}

void scrbr8put(const hxint rec[10]) {
  br8fit(rec);
  br8store(rec);
}

void scrbr8getraw(hxint rec[10]) {
  br8as([&](auto c) { pnext<decltype(c)>(core::scrstate.br8, rec); });
}

double br8checkmeasure(const hxint rec[10], Realarr x, Realarr y, Realarr z) {
  double m = 0;
  hxint net = 0;
  hexmeasures.hex8(1, x, y, z, rec, m, net, 1);
  return m * static_cast<double>(net);
}

void scrbr8get(hxint rec[10], hxint& reordered, Realarr x, Realarr y, Realarr z) {
  hxint r[10];
  if (!br8as([&](auto c) { return pnext<decltype(c)>(core::scrstate.br8, r); })) return;
  const bool flip = br8check(r, core::scrstate.br8measure, x, y, z);
  if (flip) swapwords(r, 1, 5, 4);
  reordered = flip ? 1 : 0;
  std::memcpy(rec, r, sizeof r);
}

namespace {

// Records first to first + count - 1 (those that exist) of a paged kind
// into out, in one read of the file and a copy of the write buffer: the
// records lie one after the other in the file, a page a file record. Reads
// nothing of the read buffer, so passes on several threads may copy at once.
// Packed records are read into the back of their room in out and unpacked
// from the front: a record's words go out only over records already taken.
template <class C>
void pcopy(const Scrpaged& k, hxint first, hxint count, hxint* out) {
  const hxint last = std::min(first + count - 1, k.count);
  first = std::max<hxint>(first, 1);
  if (first > last) return;
  const hxint ondisk = k.flushed * k.perpage;
  const hxint bytes = 8 * C::store;
  if (first <= ondisk) {
    settle();
    const hxint n = std::min(last, ondisk) - first + 1;
    hxint* in = out + n * (C::words - C::store);
    if (const hxint st = unitpread(k.unit, (first - 1) * bytes, in, n * bytes); st != 0)
      ioerrread(k.unit, st, true);
    if constexpr (C::store != C::words) C::getmany(out, in, n);
    out += n * C::words;
    first += n;
  }
  if (first > last) return;
  const hxint* from = k.wbuf.data() + (first - ondisk - 1) * C::store;
  if constexpr (C::store == C::words)
    std::memcpy(out, from, static_cast<std::size_t>((last - first + 1) * bytes));
  else
    C::getmany(out, from, last - first + 1);
}

}  // namespace

void scrbr8copy(hxint first, hxint count, hxint* out) {
  br8as([&](auto c) { pcopy<decltype(c)>(core::scrstate.br8, first, count, out); });
}
void scrfc4copy(hxint first, hxint count, hxint* out) {
  pcopy<Plain<17>>(core::scrstate.fc4, first, count, out);
}
void scrfc8copy(hxint first, hxint count, hxint* out) { ucopy(core::scrstate.fc8, first, count, out); }

void scrbr8getn(hxint n, hxint rec[10]) {
  br8as([&](auto c) { pgetn<decltype(c)>(core::scrstate.br8, n, rec); });
}

namespace {

template <class C>
void br8upd(hxint n, const hxint rec[10]) {
  Scrpaged& k = core::scrstate.br8;
  const Where w = locate(k, n);
  hxint* s = slot(*w.buf, k, w.s);
  const bool oldmark = (br8storedflags<C>(s) & markbit) != 0;
  C::put(s, rec);
  if (n == k.count) {
    // The last record: a mark it held goes to the next brick put.
    if (w.written) writeback(k, w.p);
    if (oldmark) core::scrstate.br8mark = true;
    return;
  }
  // A mark it held moves to record n + 1: in the same buffer when that
  // holds its page, else on its own page (the first of the next page, read
  // from the file or in the write buffer).
  const hxint q = n / k.perpage + 1;  // the page of record n + 1
  const bool along = !w.written || inread(k, q);
  if (oldmark && along) br8storemark<C>(slot(*w.buf, k, w.s + 1));
  if (w.written) writeback(k, w.p);
  if (oldmark && along && w.written && q != w.p) writeback(k, q);
  if (oldmark && !along) {
    const Where w1 = locate(k, n + 1);
    br8storemark<C>(slot(*w1.buf, k, w1.s));
    if (w1.written) writeback(k, w1.p);
  }
  core::scrstate.br8mark = false;
}

}  // namespace

void scrbr8upd(hxint n, const hxint rec[10]) {
  if (n < 1 || n > core::scrstate.br8.count) return;
  br8fit(rec);
  std::vector<std::uint8_t>& o = core::scrstate.br8orient;
  if (n <= static_cast<hxint>(o.size())) o[static_cast<std::size_t>(n - 1)] = 0;
  br8as([&](auto c) { br8upd<decltype(c)>(n, rec); });
}

void scrbr8rew() {
  core::scrstate.br8.cursor = 0;
  // A new pass decides afresh: unmarked bricks before the first checked one
  // must not take the orientation of whichever brick a former pass ended on.
  core::scrstate.br8measure = 1.0;
}

void scrbr8restart() {
  settle();
  Scrpaged& k = core::scrstate.br8;
  k.count = k.cursor = k.pages = k.flushed = 0;
  k.loaded = k.nloaded = 0;
  core::scrstate.br8orient.clear();
  core::scrstate.br8mark = false;
  core::scrstate.br8measure = 1.0;
}

void scrfc8put(const hxint rec[26]) { uput(core::scrstate.fc8, rec); }
void scrfc8get(hxint rec[26]) { unext(core::scrstate.fc8, rec); }
void scrfc8getn(hxint n, hxint rec[26]) { ugetn(core::scrstate.fc8, n, rec); }
void scrfc8upd(hxint n, const hxint rec[26]) { uupd(core::scrstate.fc8, n, rec); }
void scrfc8rew() { core::scrstate.fc8.cursor = 0; }

void scrbm2put(const hxint rec[27], const hxint grp[3]) { putgrp<27>(core::scrstate.bm2, rec, grp); }
void scrbm2get(hxint rec[27], hxint grp[3]) { getgrp<27>(core::scrstate.bm2, rec, grp); }
void scrbm2upd(hxint n, const hxint rec[27], const hxint grp[3]) {
  updgrp<27>(core::scrstate.bm2, n, rec, grp);
}
void scrbm2rew() { core::scrstate.bm2.cursor = 0; }
void scrbm2getn(hxint n, hxint rec[30]) {
  std::fill(rec, rec + 30, 0);
  if (n >= 1 && n <= core::scrstate.bm2.count) pgetn<Plain<30>>(core::scrstate.bm2, n, rec);
}

void scrbr20put(const hxint rec[29]) { uput(core::scrstate.br20, rec); }

void scrbr20putgen(hxint rec[29], const hxint flags[6], bool mirrored) {
  const hxint* f = flags;
  // The orientation-check mode in bits 6-7 stays as the caller set it.
  const hxint mode = rec[21] & (3 * markbit);
  if (mirrored) {
    hxint r[29];
    std::memcpy(r, rec, sizeof r);
    br20turn(r);
    r[21] = mode | (32 * f[1] + 16 * f[0] + 8 * f[2] + 4 * f[3] + 2 * f[4] + f[5]);
    uput(core::scrstate.br20, r);
    return;
  }
  rec[21] = mode | brickfaceword(f);
  uput(core::scrstate.br20, rec);
}

void scrbr20get(hxint rec[29]) { unext(core::scrstate.br20, rec); }
void scrbr20getn(hxint n, hxint rec[29]) { ugetn(core::scrstate.br20, n, rec); }
void scrbr20copy(hxint first, hxint count, hxint* out) {
  const Scrunpaged& k = core::scrstate.br20;
  const hxint last = std::min(first + count - 1, k.count);
  first = std::max<hxint>(first, 1);
  if (first > last) return;
  if (const hxint st = unitpread(k.unit, (first - 1) * k.recbytes(), out, (last - first + 1) * k.recbytes()); st != 0)
    ioerrread(k.unit, st, true);
}
void scrbr20upd(hxint n, const hxint rec[29]) { uupd(core::scrstate.br20, n, rec); }
void scrbr20rew() {
  core::scrstate.br20.cursor = 0;
  core::scrstate.br20measure = 1.0;
}
void scrbr20restart() {
  core::scrstate.br20.count = core::scrstate.br20.cursor = 0;
  core::scrstate.br20measure = 1.0;
}

void br20fixorient(hxint rec[29], hxint& reordered, Realarr x, Realarr y, Realarr z) {
  const bool flip = scrcheckturned(rec[21], core::scrstate.br20measure, [&] {
    double m = 0;
    hxint net = 0;
    hexmeasures.hex20(1, x, y, z, rec, m, net, 1);
    return m * static_cast<double>(net);
  });
  if (flip) br20turn(rec);
  reordered = flip ? 1 : 0;
}

void br20turn(hxint rec[29]) {
  swapwords(rec, 1, 5, 4);
  swapwords(rec, 9, 13, 4);
  swapwords(rec, 27, 28, 1);
}

void scrncput(const hxint rec[10]) { pput<Plain<10>>(core::scrstate.nc, rec); }
void scrncget(hxint rec[10]) { pnext<Plain<10>>(core::scrstate.nc, rec); }
void scrncgetn(hxint n, hxint rec[10]) { pgetn<Plain<10>>(core::scrstate.nc, n, rec); }
void scrncupd(hxint n, const hxint rec[10]) { pupd<Plain<10>>(core::scrstate.nc, n, rec); }
void scrncrew() { core::scrstate.nc.cursor = 0; }

void scrbm3put(const hxint rec[28], const hxint grp[3]) { putgrp<28>(core::scrstate.bm3, rec, grp); }
void scrbm3get(hxint rec[28], hxint grp[3]) { getgrp<28>(core::scrstate.bm3, rec, grp); }
void scrbm3upd(hxint n, const hxint rec[28], const hxint grp[3]) {
  updgrp<28>(core::scrstate.bm3, n, rec, grp);
}
void scrbm3rew() { core::scrstate.bm3.cursor = 0; }
void scrbm3getn(hxint n, hxint rec[31]) {
  std::fill(rec, rec + 31, 0);
  if (n >= 1 && n <= core::scrstate.bm3.count) pgetn<Plain<31>>(core::scrstate.bm3, n, rec);
}

namespace {

// The chunk buffer keeps what it last held: a short last chunk is written
// with the words after it as they stand.
hxint snapbuf[snapchunk];

void snapwrite(const void* a, hxint n) {
  const auto* p = static_cast<const unsigned char*>(a);
  hxint left = n;
  do {
    const hxint k = left < snapchunk ? (left > 0 ? left : 0) : snapchunk;
    if (k > 0) std::memcpy(snapbuf, p, static_cast<std::size_t>(k) * 8);
    if (const hxint st = unitwritebin(snapunit, snapbuf, snapchunk * 8); st != 0)
      ioerrwrite(snapunit, st, true);
    p += k * 8;
    left -= k;
  } while (left > 0);
}

void snapread(void* a, hxint n) {
  auto* p = static_cast<unsigned char*>(a);
  hxint left = n;
  do {
    hxint got = 0;
    hxint st = unitreadbin(snapunit, snapbuf, snapchunk * 8, got);
    if (st == 0 && got != snapchunk * 8) st = iostat_short;
    if (st != 0) {
      ioerrread(snapunit, st, true);
      return;
    }
    const hxint k = left < snapchunk ? (left > 0 ? left : 0) : snapchunk;
    if (k > 0) std::memcpy(p, snapbuf, static_cast<std::size_t>(k) * 8);
    p += k * 8;
    left -= k;
  } while (left > 0);
}

void snaprewind() {
  if (const hxint st = unitrewind(snapunit); st != 0) ioerrrewind(snapunit, st, false);
}

}  // namespace

void scrsnapput(const void* a1, const void* a2, const void* a3, const void* a4, hxint n,
                const void* b1, const void* b2, const void* b3, hxint m) {
  if (n <= 0) return;
  snaprewind();
  for (const void* a : {a1, a2, a3, a4}) snapwrite(a, n);
  for (const void* b : {b1, b2, b3}) snapwrite(b, m);
}

void scrsnapget(void* a1, void* a2, void* a3, void* a4, hxint n, void* b1, void* b2, void* b3,
                hxint m) {
  if (n <= 0) return;
  snaprewind();
  for (void* a : {a1, a2, a3, a4}) snapread(a, n);
  for (void* b : {b1, b2, b3}) snapread(b, m);
}

void scrplsnapput(const void* a1, const void* a2, const void* a3, hxint n, const void* b1,
                  const void* b2, hxint m) {
  if (n <= 0) return;
  snaprewind();
  for (const void* a : {a1, a2, a3}) snapwrite(a, n);
  for (const void* b : {b1, b2}) snapwrite(b, m);
}

void scrplsnapget(void* a1, void* a2, void* a3, hxint n, void* b1, void* b2, hxint m) {
  if (n <= 0) return;
  snaprewind();
  for (void* a : {a1, a2, a3}) snapread(a, n);
  for (void* b : {b1, b2}) snapread(b, m);
}

}  // namespace hx
