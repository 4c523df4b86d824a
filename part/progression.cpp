// Index progressions: see progression.h.
#include "part/progression.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/textfmt.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Turns three lists of signed reduced indices into boxes for volumes, faces, edges or points, and
// tells whether a given box lies in such lists. readprog fills part::progtab, either from typed
// numbers or from a saved copy that progoffset then shifts. progkind picks the shape from signs
// and rising pairs, and progregions expands the lists to match for progcount and progstore. These
// calls may rewrite progtab on the way, so they are not pure queries. inprog, inprog2 and progtext
// work only on the lists passed to them.
hxint mag(hxint v) { return v < 0 ? -v : v; }

bool repeatis(const char* w) { return wordis(picstate.repeatword, w); }

// Keeps a code the caller has already set: readprog passes 1 to 3 or 5 to 7, while progoffset
// passes 0 and gets 1.
void progerror(hxint& status) {
  putmsgtext(" error - index progression out of range");
  inputerr(1);
  if (status == 0) status = 1;
}

// The directions of a word "i", "j", "k", "ij", "jk", "ki", "ijk" (with the
// other orders of the same letters); false for any other word.
bool shiftdirs(const char* w8, bool dirs[3]) {
  std::string w(trimmed(w8, 8));
  if (w == "ji") w = "ij";
  if (w == "kj") w = "jk";
  if (w == "ik") w = "ki";
  // Sorting accepts all six orders of ijk in one test. The two-letter words are settled above
  // because ki is not in sorted order.
  std::string sorted = w;
  std::sort(sorted.begin(), sorted.end());
  if (sorted == "ijk") w = "ijk";
  dirs[0] = dirs[1] = dirs[2] = false;
  if (w == "i" || w == "ij" || w == "ki" || w == "ijk") dirs[0] = true;
  if (w == "j" || w == "ij" || w == "jk" || w == "ijk") dirs[1] = true;
  if (w == "k" || w == "jk" || w == "ki" || w == "ijk") dirs[2] = true;
  return dirs[0] || dirs[1] || dirs[2];
}

// Per direction: N, some entry is negative; A, some unbroken pair rises in magnitude; P, some
// unbroken pair of positive entries rises. -2 5 gives N and A but not P.
struct Facts {
  bool N[3];
  bool A[3];
  bool P[3];
};

Facts facts() {
  Facts f{};
  for (int d = 0; d < 3; ++d) {
    const hxint* l = part::progtab.list[d];
    const hxint n = part::progtab.n[d];
    for (hxint e = 0; e < n; ++e) f.N[d] = f.N[d] || l[e] < 0;
    for (hxint e = 0; e + 1 < n; ++e) {
      if (l[e] != 0 && l[e + 1] != 0 && mag(l[e + 1]) > mag(l[e])) f.A[d] = true;
      if (l[e] > 0 && l[e + 1] > 0 && l[e + 1] > l[e]) f.P[d] = true;
    }
  }
  return f;
}

void putbox(std::vector<Progregion>& out, const hxint lo[3], const hxint hi[3]) {
  Progregion r{};
  for (int d = 0; d < 3; ++d) {
    r.box[d] = lo[d];
    r.box[d + 3] = hi[d];
  }
  out.push_back(r);
}

void progvols(std::vector<Progregion>& out) {
  const Progtab& p = part::progtab;
  for (hxint a = 0; a + 1 < p.n[0]; ++a) {
    // Both ends must be positive, which rejects pairs touching a break as well as pairs with a
    // face entry. 1 3 0 5 8 gives 1 to 3 and 5 to 8, nothing from 3 to 5.
    if (p.list[0][a] <= 0 || p.list[0][a + 1] <= 0) continue;
    for (hxint b = 0; b + 1 < p.n[1]; ++b) {
      if (p.list[1][b] <= 0 || p.list[1][b + 1] <= 0) continue;
      for (hxint c = 0; c + 1 < p.n[2]; ++c) {
        if (p.list[2][c] <= 0 || p.list[2][c + 1] <= 0) continue;
        const hxint lo[3] = {p.list[0][a], p.list[1][b], p.list[2][c]};
        const hxint hi[3] = {p.list[0][a + 1], p.list[1][b + 1], p.list[2][c + 1]};
        putbox(out, lo, hi);
      }
    }
  }
}

// A pair of consecutive entries spanning an interval: first magnitude
// non-zero and smaller than the second.
bool spans(const hxint* l, hxint e) { return l[e] != 0 && mag(l[e]) < mag(l[e + 1]); }

void progfaces(int d, std::vector<Progregion>& out) {
  const Progtab& p = part::progtab;
  const int e = (d + 1) % 3;
  const int f = (d + 2) % 3;
  for (hxint a = 0; a < p.n[d]; ++a) {
    if (p.list[d][a] >= 0) continue;
    for (hxint b = 0; b + 1 < p.n[e]; ++b) {
      // Magnitudes count here, so a face entry can still bound the extent of a face; a following 0
      // fails because no magnitude is below it. i = -2, j = 1 4, k = -3 5 gives the box 2 1 3 to 2
      // 4 5.
      if (!spans(p.list[e], b)) continue;
      for (hxint c = 0; c + 1 < p.n[f]; ++c) {
        if (!spans(p.list[f], c)) continue;
        hxint lo[3];
        hxint hi[3];
        lo[d] = hi[d] = -p.list[d][a];
        lo[e] = mag(p.list[e][b]);
        hi[e] = mag(p.list[e][b + 1]);
        lo[f] = mag(p.list[f][c]);
        hi[f] = mag(p.list[f][c + 1]);
        putbox(out, lo, hi);
      }
    }
  }
}

// Makes an edge along d for each positive pair there, at every combination of negative entries in
// the other two directions. i = -2, j = -3, k = 1 5 gives 2 3 1 to 2 3 5 when d is k.
void progedges(int d, std::vector<Progregion>& out) {
  const Progtab& p = part::progtab;
  const int e = (d + 1) % 3;
  const int f = (d + 2) % 3;
  for (hxint a = 0; a + 1 < p.n[d]; ++a) {
    if (p.list[d][a] <= 0 || p.list[d][a + 1] <= 0) continue;
    for (hxint b = 0; b < p.n[e]; ++b) {
      if (p.list[e][b] >= 0) continue;
      for (hxint c = 0; c < p.n[f]; ++c) {
        if (p.list[f][c] >= 0) continue;
        hxint lo[3];
        hxint hi[3];
        lo[d] = p.list[d][a];
        hi[d] = p.list[d][a + 1];
        lo[e] = hi[e] = -p.list[e][b];
        lo[f] = hi[f] = -p.list[f][c];
        putbox(out, lo, hi);
      }
    }
  }
}

void progpoints(std::vector<Progregion>& out) {
  const Progtab& p = part::progtab;
  for (int d = 0; d < 3; ++d) {
    if (p.n[d] <= 1) continue;
    for (hxint e = 0; e < p.n[d]; ++e) {
      // A list longer than one entry must have no positive entry and must alternate between
      // non-zero entries and breaks, otherwise no point at all is made: -1 0 -3 passes, -1 -3 does
      // not.
      if (p.list[d][e] > 0) return;
      if (e > 0 && (p.list[d][e] == 0) == (p.list[d][e - 1] == 0)) return;
    }
  }
  for (hxint a = 0; a < p.n[0]; ++a) {
    if (p.list[0][a] == 0) continue;
    for (hxint b = 0; b < p.n[1]; ++b) {
      if (p.list[1][b] == 0) continue;
      for (hxint c = 0; c < p.n[2]; ++c) {
        if (p.list[2][c] == 0) continue;
        const hxint pt[3] = {mag(p.list[0][a]), mag(p.list[1][b]), mag(p.list[2][c])};
        putbox(out, pt, pt);
      }
    }
  }
}

// One direction of inprog: whether the index range [x, x+ext] passes.
// marked: the covering group holds a face entry; onface: the entry -x was met.
bool covered(hxint mode, hxint x, hxint ext, const hxint* l, hxint n, bool& marked, bool& onface) {
  marked = false;
  onface = false;
  // An empty list leaves its direction unrestricted for cells, faces and edges, but holds no
  // nodes.
  if (n <= 0) return mode != 1;
  if (mode == 1) {
    if (ext != 0) return false;
    for (hxint e = 0; e < n; ++e)
      if (l[e] != 0 && mag(l[e]) == x) return true;
    return false;
  }
  // For cells, a list that opens with a face entry has no thickness: only a zero extent at the
  // magnitude of one of its entries passes.
  if (mode == 2 && l[0] < 0) {
    if (ext != 0) return false;
    for (hxint e = 0; e < n; ++e)
      if (l[e] != 0 && mag(l[e]) == x) return true;
    return false;
  }
  for (hxint s = 0; s < n; ++s) {
    if (l[s] == 0) continue;
    // Relies on magnitudes never falling along the list, as readprog enforces: past x, no later
    // entry can start a range that holds it.
    if (mag(l[s]) > x) return false;
    if (l[s] == -x) onface = true;
    if (mode == 2 && s == n - 1) return false;
    // Follow the group from this entry to its end.
    bool neg = false;
    hxint t = s;
    for (; t < n && l[t] != 0; ++t) {
      neg = neg || l[t] < 0;
      if (l[t] == -x) onface = true;
      if (mode == 2 && mag(l[t]) >= x + ext) return true;
    }
    if (mode == 2) {
      if (t >= n) return false;
      continue;
    }
    // The group's last entry has its largest magnitude, so it alone decides. In 1 4 0 6 9, x = 3
    // with ext 1 passes as 4 >= 4; x = 4 with ext 1 fails, and the entry 6 then ends the search.
    if (mag(l[t - 1]) >= x + ext) {
      marked = neg;
      return true;
    }
  }
  return false;
}

hxint inside(hxint mode, int ndir, const hxint* x, const hxint* ext, const hxint* const* l,
             const hxint* n) {
  bool marked[3] = {};
  bool onface[3] = {};
  bool anymark = false;
  for (int d = 0; d < ndir; ++d) {
    if (!covered(mode, x[d], ext[d], l[d], n[d], marked[d], onface[d])) return 0;
    anymark = anymark || marked[d];
  }
  // Nodes and cells are settled by covered alone, and so is a box whose groups hold no face entry.
  // One marked direction is enough to require the test below.
  if (mode == 1 || mode == 2 || !anymark) return -1;
  // A box on a face group is inside only where it lies flat on a face entry.
  for (int d = 0; d < ndir; ++d)
    if (ext[d] == 0 && onface[d]) return -1;
  return 0;
}

}  // namespace

// Scans every slot, so list must have maxprogentries slots with the unused ones zero. Inner breaks
// stay and trailing ones drop: 1 5 0 9 0 0 gives count 4. An entry out of range does not stop the
// scan, so count is complete either way.
void progrange(hxint& count, const hxint* list, hxint nred, hxint& status) {
  count = 0;
  status = 0;
  for (hxint e = 0; e < maxprogentries; ++e) {
    if (list[e] == 0) continue;
    count = e + 1;
    // Compared without negation: an entry may be any integer typed.
    if (list[e] > nred || list[e] < -nred) status = 1;
  }
}

void progoffset(hxint& status) {
  status = 0;
  char w[8];
  if (readword(" offset i,j,k,ij,jk,ki,ijk,sij,sjk,ski:", w) != Status::ok) return void(status = 1);
  Progtab& p = part::progtab;
  auto swap = [&](int a, int b) {
    std::swap(p.n[a], p.n[b]);
    std::swap(p.list[a], p.list[b]);
  };
  if (wordis(w, "sij") || wordis(w, "sji")) return swap(0, 1);
  if (wordis(w, "sjk") || wordis(w, "skj")) return swap(1, 2);
  if (wordis(w, "ski") || wordis(w, "sik")) return swap(2, 0);
  bool dirs[3];
  // An unknown word is no error: the lists stay as they are and status stays 0.
  if (!shiftdirs(w, dirs)) return;
  static const char* const prompts[3] = {" i-index offset:", " j-index offset:", " k-index offset:"};
  hxint off[3] = {0, 0, 0};
  for (int d = 0; d < 3; ++d) {
    if (!dirs[d]) continue;
    double r = 0.0;
    if (readreal(prompts[d], r, off[d]) != Status::ok) return void(status = 1);
  }
  // A shift that takes an entry to or past 0, or beyond the part, would
  // name regions outside it: refused, the lists left as they were.
  for (int d = 0; d < 3; ++d) {
    const hxint nr = part::idxtab.nred[d];
    // Bounding the offset by nred first keeps the sum below from overflowing on a huge typed
    // number.
    if (p.n[d] > 0 && (off[d] > nr || off[d] < -nr)) return progerror(status);
    for (hxint e = 0; e < p.n[d]; ++e) {
      const hxint v = p.list[d][e];
      if (v == 0) continue;
      // The offset moves the magnitude, so a face entry remains one: with nred 10, -3 and an
      // offset of 2 give 5 here and -5 in the loop below.
      const hxint s = mag(v) + off[d];
      if (s < 1 || s > part::idxtab.nred[d]) return progerror(status);
    }
  }
  for (int d = 0; d < 3; ++d) {
    for (hxint e = 0; e < p.n[d]; ++e) {
      hxint& v = p.list[d][e];
      if (v > 0) v += off[d];
      else if (v < 0) v -= off[d];
    }
  }
}

void readprog(hxint& status) {
  if (repeatis("+") || repeatis("+o")) {
    // "+" goes on from the last shifted lists, "+o" starts again from the typed ones. After 1 3,
    // two "+" with offset 2 give 3 5 and then 5 7, while "+o" with offset 2 gives 3 5 again.
    part::progtab = repeatis("+") ? part::progsave.lastused : part::progsave.entered;
    progoffset(status);
    if (status == 0) part::progsave.lastused = part::progtab;
    return;
  }
  // Set ahead of the reads, so that the early return after a failed list reports failure.
  status = 1;
  // progrange looks at all slots, so entries left from an earlier command would be counted without
  // this clearing.
  part::progtab = Progtab{};
  static const char* const prompts[3] = {" i-index in progression:", " j-index in progression:",
                                         " k-index in progression:"};
  for (int d = 0; d < 3; ++d) {
    hxint n = 0;
    hxint st = 0;
    readnumlist(prompts[d], part::progtab.list[d], maxprogentries, n, st);
    if (st != 0) return;
    part::progtab.n[d] = n;
  }
  hxint bad = 0;
  for (int d = 0; d < 3 && bad == 0; ++d) {
    hxint st = 0;
    // Replaces the typed count by the position of the last non-zero entry. This must come before
    // mag is used on the entries, since negating the most negative integer would overflow.
    progrange(part::progtab.n[d], part::progtab.list[d], part::idxtab.nred[d], st);
    if (st != 0) bad = 5 + d;
  }
  if (bad == 0) {
    for (int d = 0; d < 3; ++d) {
      hxint* l = part::progtab.list[d];
      hxint& n = part::progtab.n[d];
      if (n == 0 || (n == 1 && l[0] == 0)) {
        // The whole part in this direction.
        const hxint nr = part::idxtab.nred[d];
        const hxint* red = part::idxtab.red[d];
        n = 0;
        // With nr 1 the list becomes -1 1, a face entry followed by its own magnitude, which
        // progkind can shorten to -1.
        l[n++] = nr == 1 ? -1 : 1;
        for (hxint r = 2; r <= nr; ++r) {
          // A 0 in red closes the group at the number before it, and the next non-zero number
          // opens a new one. With nr 5 and only red[2] equal to 0, the list is 1 2 0 4 5.
          if (red[r - 1] == 0) {
            l[n++] = r - 1;
            l[n++] = 0;
          } else if (red[r - 2] == 0) {
            l[n++] = r;
          }
        }
        l[n++] = nr;
      }
    }
    for (int d = 0; d < 3 && bad == 0; ++d) {
      hxint prev = 0;
      for (hxint e = 0; e < part::progtab.n[d]; ++e) {
        const hxint v = mag(part::progtab.list[d][e]);
        if (v == 0) continue;
        // Magnitudes may repeat but not fall, and prev carries over breaks: 1 4 0 4 6 passes, 1 4
        // 0 3 6 is refused.
        if (v < prev) {
          bad = 1 + d;
          break;
        }
        prev = v;
      }
    }
  }
  if (bad != 0) {
    status = bad;
    return progerror(status);
  }
  // Saved only after every check, so a refused progression leaves both copies as they were for the
  // next repeat.
  part::progsave.entered = part::progtab;
  part::progsave.lastused = part::progtab;
  status = 0;
}

void progkind(hxint& points, hxint& edges, hxint& faces, hxint& volumes) {
  const Facts f = facts();
  points = edges = faces = volumes = 0;
  volumes = f.P[0] && f.P[1] && f.P[2];
  faces = (f.N[0] && f.A[1] && f.A[2]) || (f.A[0] && f.N[1] && f.A[2]) ||
          (f.A[0] && f.A[1] && f.N[2]);
  // Volumes and faces may both be set; edges are tried only when neither is, and points only when
  // nothing else fits.
  if (volumes || faces) return;
  int negdirs = 0;
  bool onefact = true;
  for (int d = 0; d < 3; ++d) {
    negdirs += f.N[d] ? 1 : 0;
    onefact = onefact && (f.N[d] != f.A[d]);
  }
  // Two directions must have face entries and no rise, and the third a rise and no face entry, as
  // in -2, -3 and 1 5.
  edges = negdirs == 2 && onefact;
  if (edges) return;
  points = f.N[0] && f.N[1] && f.N[2];
  if (points) {
    for (int d = 0; d < 3; ++d) {
      // Shortens -x x to -x in the shared table itself. progpoints rejects a longer list with a
      // positive entry, so the -1 1 that readprog makes for a single number would otherwise yield
      // no points.
      if (part::progtab.n[d] == 2 && part::progtab.list[d][1] == -part::progtab.list[d][0]) part::progtab.n[d] = 1;
    }
  }
}

void progregions(std::vector<Progregion>& regions) {
  regions.clear();
  hxint points = 0;
  hxint edges = 0;
  hxint faces = 0;
  hxint volumes = 0;
  progkind(points, edges, faces, volumes);
  if (points) return progpoints(regions);
  if (edges) {
    // One direction has no face entries, so progedges adds nothing when called for either of the
    // other two.
    for (int d = 0; d < 3; ++d) progedges(d, regions);
    return;
  }
  for (int d = 0; d < 3; ++d) {
    hxint* l = part::progtab.list[d];
    hxint& n = part::progtab.n[d];
    // A lone -2 becomes -2 2 and then gets its closing 0. A second pass changes nothing more, so
    // progcount followed by progstore sees the same regions.
    if (n == 1) {
      l[1] = mag(l[0]);
      n = 2;
    }
    // A break after the last entry, so that no pair runs past the end.
    if (n > 0 && n < maxprogentries && l[n - 1] != 0) l[n++] = 0;
  }
  progvols(regions);
  for (int d = 0; d < 3; ++d) progfaces(d, regions);
}

void progcount(hxint& count) {
  std::vector<Progregion> regions;
  progregions(regions);
  count = static_cast<hxint>(regions.size());
}

void progstore(Plist list, hxint nwords, hxint& before) {
  std::vector<Progregion> regions;
  progregions(regions);
  for (const Progregion& r : regions) {
    // Runs ahead of the first record only, and not at all when there are no regions. A caller that
    // carries before over several calls gets one announcement for them all.
    if (before == 0) precregion(Regform::progression);
    pbsetregion(r.box);
    precadd(list, nwords);
    ++before;
  }
}

hxint inprog(hxint mode, hxint i, hxint j, hxint k, hxint di, hxint dj, hxint dk,
             const hxint* il, hxint ni, const hxint* jl, hxint nj, const hxint* kl, hxint nk) {
  const hxint x[3] = {i, j, k};
  const hxint ext[3] = {di, dj, dk};
  const hxint* l[3] = {il, jl, kl};
  const hxint n[3] = {ni, nj, nk};
  return inside(mode, 3, x, ext, l, n);
}

hxint inprog2(hxint mode, hxint i, hxint j, hxint di, hxint dj, const hxint* il, hxint ni,
              const hxint* jl, hxint nj) {
  const hxint x[2] = {i, j};
  const hxint ext[2] = {di, dj};
  const hxint* l[2] = {il, jl};
  const hxint n[2] = {ni, nj};
  return inside(mode, 2, x, ext, l, n);
}

void progtext(const hxint* full, const hxint* list, hxint count, char* text, hxint width,
              hxint& pos) {
  if (width < 1) {
    pos = 0;
    return;
  }
  if (count == 0) {
    pos = 1;
    text[0] = ';';
    return;
  }
  pos = 0;
  for (hxint r = 0; r < count; ++r) {
    std::string item;
    if (list[r] == 0) {
      item = "0 ";
    } else {
      const hxint f = mag(full[mag(list[r]) - 1]);
      std::string digits = std::to_string(f);
      if (digits.size() > 8) digits = std::string(8, '*');
      item = (list[r] < 0 ? "-" : "") + digits + " ";
    }
    // The blank after an item needs room too. With full 1 5 9 and list 1 -3, width 6 gives "1 -9
    // ;", width 5 drops the semicolon, and width 4 gives "1  *". No terminating null is written.
    if (pos + static_cast<hxint>(item.size()) > width) {
      for (hxint c = pos + 1; c <= width; ++c) text[c - 1] = ' ';
      text[width - 1] = '*';
      pos = width;
      return;
    }
    std::memcpy(text + pos, item.data(), item.size());
    pos += static_cast<hxint>(item.size());
  }
  if (pos + 1 <= width) text[pos++] = ';';
}

void progressionreset() {
  // Both saved copies go as well, so a repeat after the reset starts from empty lists.
  part::progtab = Progtab{};
  part::progsave = Progsave{};
}

}  // namespace hx
