// The writers' shared services: see writersvc.h.
#include "output/writersvc.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "analysis/features/slideifs.h"
#include "core/codetable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/parchunks.h"
#include "core/realbest.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/foreignmats.h"
#include "part/bitfield.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

constexpr hxint slavenode = 43;   // nodal condition: a slave node of a sliding interface
constexpr hxint masternode = 44;  // ... a master node of a one-dimensional slide line
constexpr hxint nodetemp = 30;    // nodal condition: a nodal temperature

// The checks of contactnodes, for the whole run.
struct Contactchecks {
  hxint highest = 0;  // the highest interface number handled
  // Kept across calls, because the records are checked in the call for interface 1 and the closing
  // line is due only in the call for the last interface.
  Warnlimit invalid;  // slave-node records of an interface not defined
};
Contactchecks checks;

}  // namespace

// Marks the slave nodes of interface n, one bit for each merged node, with node m at bit m - 1.
// The checks run only when n passes the highest number handled so far, so a later pass over the
// same interfaces repeats no warning. They rely on calls in rising order from 1: if 2 came first,
// the call for 1 would no longer check.
void contactnodes(hxint n, std::vector<std::int64_t>& marks) {
  const Mergedmesh& mesh = deckmesh();
  const bool check = n > checks.highest;
  if (check) checks.highest = n;
  // One word holds 64 nodes: 64 merged nodes need 63 / 64 + 1 = 1 word, 65 need 64 / 64 + 1 = 2. A
  // mesh without nodes still gets one word.
  marks.assign(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged - 1, 0) / 64 + 1), 0);
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != slavenode) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m <= 0) continue;
    const hxint iface = rec[1];
    // The whole record list is read in every call, so testing it for n == 1 alone reports each bad
    // record once.
    if (check && n == 1 && iface > mesh.interfaces) {
      checks.invalid.warn(iface, "sliding interfaces", " warning - sliding interface " + msgi(iface, 10) + " not defined");
    }
    if (iface == n && m - 1 < 64 * static_cast<hxint>(marks.size())) bfput1(marks.data(), m - 1, 1);
  }
  if (check && n == mesh.interfaces && checks.invalid.count() != 0)
    checks.invalid.closeline(" warning - there were " + msgi(checks.invalid.count(), 6) + " nodes with invalid sliding interfaces");
}

// Returns a table indexed by interface number, with entry 0 unused, that is true for those named
// in a warning. Members are counted first, over the 4-node faces, 8-node faces and nodal
// conditions, so that an interface nothing belongs to is passed over. With no interfaces the table
// is the single entry 0.
std::vector<bool> uncarriedinterfaces(std::string_view deck, bool (*carried)(hxint type)) {
  const Mergedmesh& mesh = deckmesh();
  std::vector<bool> named(static_cast<std::size_t>(std::max<hxint>(mesh.interfaces, 0)) + 1, false);
  if (mesh.interfaces <= 0) return named;
  std::vector<hxint> members(static_cast<std::size_t>(mesh.interfaces) + 1, 0);
  auto count = [&](hxint n) {
    // The number comes straight from a record and may lie outside the table, so it is checked
    // before it is used as an index.
    if (n >= 1 && n <= mesh.interfaces) ++members[static_cast<std::size_t>(n)];
  };
  hxint f[26];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] == fc4slideseg) count(f[Fc4w::siface]);
  }
  for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
    mesh.face8(r, f);
    if (f[Fc8w::kind] == fc4slideseg) count(f[Fc8w::siface]);
  }
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, f);
    if (f[Ncw::kind] == slavenode || f[Ncw::kind] == masternode) count(f[Ncw::siface]);
  }
  for (hxint n = 1; n <= mesh.interfaces; ++n) {
    // The type is stored as a real word; rounding to the nearest integer keeps a value just below
    // a whole number from falling to the type before it.
    const hxint type = static_cast<hxint>(std::lround(mesh.interfaceword(n, 1)));
    if (type == 0 || members[static_cast<std::size_t>(n)] == 0 || carried(type)) continue;
    const std::string_view name = sidtypename(type);
    putmsgtext(" warning - sliding interface " + msgi(n, 8) + (name.empty() ? "" : " (" + std::string(name) + ")") +
               " is not written: the " + std::string(deck) + " deck has no card for it");
    named[static_cast<std::size_t>(n)] = true;
  }
  return named;
}

std::string warnnode(hxint merged, hxint number, int width) {
  if (merged > 0) return msgi(number, width);
  // The word is set flush right like the number it replaces: width 8 gives four blanks and "none".
  // A width below 4 still gives the whole word.
  return std::string(static_cast<std::size_t>(std::max(width - 4, 0)), ' ') + "none";
}

std::string unpackname8(const hxint* words, hxint n) {
  char name[9] = {};
  // The count is passed by reference and then clamped to 0 to 8, so the string never reads past
  // the eight characters of the buffer. Shorter names are filled with blanks.
  hxint chars = 8;
  unpacktext(words, n, name, chars);
  std::string name8(name, static_cast<std::size_t>(std::min<hxint>(std::max<hxint>(chars, 0), 8)));
  name8.resize(8, ' ');
  return name8;
}

// Fetches the description of a named set without its trailing blanks. When the name is blank or
// desc finds nothing, text keeps its old value; when the description is all blank, text becomes
// empty and the answer is false as well.
bool setlabel(const char* name8, bool (*desc)(const char*, char*), std::string& text) {
  if (name8[0] == ' ' || name8[0] == '\0') return false;
  char t[80];
  if (!desc(name8, t)) return false;
  // The buffer is taken as 80 characters with no terminator expected, so the end is found by
  // walking back over blanks and null characters.
  std::size_t n = 80;
  while (n > 0 && (t[n - 1] == ' ' || t[n - 1] == '\0')) --n;
  text.assign(t, n);
  return n > 0;
}

std::int64_t listword(std::span<const std::int64_t> list, hxint size, hxint r, hxint w) {
  // Records and words count from 1: with size 3, word 1 of record 2 is entry 3 * 1 + 1 - 1 = 3. A
  // bad r or w may wrap k to a huge value, but the tests on the next line reject it before the
  // list is read.
  const std::size_t k = static_cast<std::size_t>(size * (r - 1) + w - 1);
  return r >= 1 && w >= 1 && w <= size && k < list.size() ? list[k] : 0;
}

double listreal(std::span<const std::int64_t> list, hxint size, hxint r, hxint w) {
  // The word holds the bit pattern of a real, so it is reinterpreted and not converted. A word
  // outside the list is 0, which reads as 0.0.
  return std::bit_cast<double>(listword(list, size, r, w));
}

hxint listrecords(std::span<const std::int64_t> list, hxint size) {
  // An incomplete record at the end is not counted: 10 words of size 4 make 2 records.
  return size > 0 ? static_cast<hxint>(list.size()) / size : 0;
}

// Fills t with one temperature for each merged node, 0.0 where none is given. A later record for
// the same node replaces an earlier one. The marks tell a node given 0.0 from one not given, which
// t alone cannot; the result is true when at least one record reached a node.
bool nodetemps(std::vector<double>& t, std::vector<char>* marks) {
  const Mergedmesh& mesh = deckmesh();
  t.assign(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0)), 0.0);
  if (marks != nullptr) marks->assign(t.size(), 0);
  bool given = false;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nodetemp) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m <= 0 || m > static_cast<hxint>(t.size())) continue;
    t[static_cast<std::size_t>(m - 1)] = std::bit_cast<double>(rec[5]);
    if (marks != nullptr) (*marks)[static_cast<std::size_t>(m - 1)] = 1;
    given = true;
  }
  return given;
}

void pointvelocity(const double x[3], hxint p, double v[3]) {
  const Mergedmesh& mesh = deckmesh();
  v[0] = v[1] = v[2] = 0.0;
  // A point of no valid part, or a mesh without velocities, keeps the zero vector set above.
  if (!mesh.velocities || p < 1 || p > mesh.nparts()) return;
  rigidvelocity(mesh.part(p).velocity, x, v);
}

// Takes the collapsed 4-node segments of interface n off counts the caller already holds; master
// segments are taken off only when master is set.
void dropdegenseg(hxint n, bool master, hxint& slaves, hxint& masters) {
  const Mergedmesh& mesh = deckmesh();
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != fc4slideseg || f[Fc4w::siface] != n) continue;
    hxint c[4];
    for (int q = 0; q < 4; ++q) c[q] = mesh.nodes.merged(f[q]);
    // True when at most two different corners are left: two pairs coincide, or three corners do.
    // Nodes 5, 5, 7, 7 are dropped, while 5, 6, 7, 7 is a triangle and stays counted. The test
    // uses merged numbers, so corners joined by merging count as one.
    const bool degenerate = (c[0] == c[1] && c[2] == c[3]) || (c[0] == c[2] && c[1] == c[3]) ||
                            (c[0] == c[3] && c[1] == c[2]) || (c[0] == c[1] && c[1] == c[2]) ||
                            (c[0] == c[1] && c[1] == c[3]) || (c[0] == c[2] && c[2] == c[3]) ||
                            (c[1] == c[2] && c[2] == c[3]);
    if (!degenerate) continue;
    if (f[Fc4w::siside] == 0) --slaves;
    else if (f[Fc4w::siside] == 1 && master) --masters;
  }
}

bool facemerged(const Mergedmesh& mesh, const hxint* f, hxint c[4]) {
  bool indeck = true;
  // The loop does not stop at the first missing corner, so c is filled completely even when the
  // answer is false.
  for (int q = 0; q < 4; ++q) {
    c[q] = mesh.nodes.merged(f[q]);
    indeck = indeck && c[q] > 0;
  }
  return indeck;
}

bool facecorners(const Mergedmesh& mesh, const hxint* f, hxint c[4]) {
  const bool indeck = facemerged(mesh, f, c);
  // The face of a shell at failure nodes names the shell's duplicates.
  if (indeck) mesh.fail.facenodesub(c);
  return indeck;
}

// Turns the corners c so that the face's normal points out of its brick. c must already be filled
// in the corner order of f, since geometry is taken from f and only c is changed. A face with a
// nonzero orientation word, or without a valid brick, is left as it is.
void outwardface(const Mergedmesh& mesh, const hxint* f, hxint c[4], bool quadratic) {
  constexpr int orientword = 10, element = 15;
  const hxint e = f[element];
  if (f[orientword] != 0 || e < 1 || e > (quadratic ? mesh.counts.brick20recs : mesh.counts.brick8recs)) return;
  // The brick's corners: those of an 8-node record, or the first eight of
  // a 20-node one.
  hxint corners[8];
  if (quadratic) {
    hxint b[29];
    mesh.brick20(e, b);
    std::copy(b, b + 8, corners);
  } else {
    Brick8 b;
    mesh.bricks8(e, 1, &b);
    std::copy(b.nodes, b.nodes + 8, corners);
  }
  // The comparison is between mesh node indices, not merged numbers. A face with a corner that is
  // not among the brick's eight is left unturned.
  for (int q = 0; q < 4; ++q)
    if (std::find(corners, corners + 8, f[q]) == corners + 8) return;
  auto at = [&](hxint i, int a) { return mesh.nodes.coord(i, a); };
  double n[3], d[3];
  for (int a = 0; a < 3; ++a) {
    double mid = 0.0, centre = 0.0;
    for (int q = 0; q < 4; ++q) mid += at(f[q], a) / 4.0;
    for (int v = 0; v < 8; ++v) centre += at(corners[v], a) / 8.0;
    // The vector from the brick's centre to the middle of the face serves as the outward
    // direction.
    d[a] = mid - centre;
  }
  // The normal: the cross product of the two diagonals.
  const double u[3] = {at(f[2], 0) - at(f[0], 0), at(f[2], 1) - at(f[0], 1), at(f[2], 2) - at(f[0], 2)};
  const double v[3] = {at(f[3], 0) - at(f[1], 0), at(f[3], 1) - at(f[1], 1), at(f[3], 2) - at(f[1], 2)};
  n[0] = u[1] * v[2] - u[2] * v[1];
  n[1] = u[2] * v[0] - u[0] * v[2];
  n[2] = u[0] * v[1] - u[1] * v[0];
  // Swapping corners 2 and 4 reverses the turn and keeps corner 1 in place. On a unit cube the
  // bottom face (0,0,0), (1,0,0), (1,1,0), (0,1,0) has normal (0,0,2) and outward direction
  // (0,0,-0.5); the product is -1, so it is turned. A product of 0 changes nothing.
  if (n[0] * d[0] + n[1] * d[1] + n[2] * d[2] < 0.0) std::swap(c[1], c[3]);
}

namespace {

// The walk of risingfirsts: whether the merged numbers first met along the
// node indices rise by one from 1 (each in 1 .. limit), found on the work
// threads: the largest number of each span first, then each span walks on
// from the largest before it, and a node whose number passes the largest
// so far is the first of it, where it passes by one. made(largest) is told
// the largest number before that second walk; first(m, i) of each number
// m and its first node index i, false to end the walk (the answer is then
// false).
template <class Made, class First>
bool risingwalk(const Mergednodes& nodes, hxint limit, Made made, First first) {
  // For the merged numbers 1, 2, 2, 3, 1, 4 in two spans of three, the largest are 2 and 4. The
  // second span therefore starts from 2, takes 3 as new, passes over 1 and takes 4 as new, just as
  // a single walk would.
  const hxint n = nodes.n;
  if (n < 1) return made(0);
  const hxint threads = n >= (hxint{1} << 16) ? workthreads() : 1;
  // Both divisions round up, so the last span may be short but no node is left out.
  const hxint span = (n + threads - 1) / threads, spans = (n + span - 1) / span;
  // The largest number of each span, and whether each lies in range; then
  // the largest before each span.
  std::vector<hxint> before(static_cast<std::size_t>(spans) + 1, 0);
  // Characters and not a vector<bool>, whose neighbouring entries share a word and could not be
  // written from several threads.
  std::vector<char> ok(static_cast<std::size_t>(spans), 1);
  spanchunks(n, span, threads, [&](hxint from, hxint to) {
    hxint most = 0;
    bool inrange = true;
    for (hxint i = from + 1; i <= to; ++i) {
      const hxint m = nodes.mergedin(i);
      inrange &= m >= 1 && m <= limit;
      most = std::max(most, m);
    }
    before[static_cast<std::size_t>(from / span) + 1] = most;
    ok[static_cast<std::size_t>(from / span)] = inrange ? 1 : 0;
  });
  if (std::find(ok.begin(), ok.end(), 0) != ok.end()) return false;
  // Entry q becomes the largest number in the spans before span q; entry 0 stays 0 and the last
  // entry is the largest of all.
  for (std::size_t q = 1; q < before.size(); ++q) before[q] = std::max(before[q], before[q - 1]);
  // This runs before the second walk because the callers use it to size or check the table that
  // first then indexes from several threads.
  if (!made(before.back())) return false;
  std::atomic<bool> rising{true};
  spanchunks(n, span, threads, [&](hxint from, hxint to) {
    hxint most = before[static_cast<std::size_t>(from / span)];
    for (hxint i = from + 1; i <= to; ++i) {
      const hxint m = nodes.mergedin(i);
      if (m <= most) continue;
      // A gap ends the walk: after 1, a 3 is not 1 + 1. The numbers new to one span are above
      // those of the spans before it, so two threads never call first with the same m.
      if (m != most + 1 || !first(m, i)) {
        rising.store(false, std::memory_order_relaxed);
        return;
      }
      most = m;
    }
  });
  return rising.load();
}

}  // namespace

bool risingfirsts(const Mergednodes& nodes, hxint limit, std::vector<hxint>& first) {
  first.clear();
  const bool rising = risingwalk(
      nodes, limit,
      [&](hxint largest) {
        spreadassign(first, static_cast<std::size_t>(largest), hxint{0});
        return true;
      },
      [&](hxint m, hxint i) {
        first[static_cast<std::size_t>(m - 1)] = i;
        return true;
      });
  // The threads may have filled part of the table before a gap was found, so it is emptied and no
  // caller sees half a table.
  if (!rising) first.clear();
  return rising;
}

bool firstsrise(const Mergednodes& nodes) {
  const std::span<const hxint> f = nodes.firsts;
  // The size test comes first, so that f[m - 1] is within the table for each number the second
  // walk meets.
  return risingwalk(
      nodes, std::max<hxint>(nodes.nmerged, 0), [&](hxint largest) { return largest == static_cast<hxint>(f.size()); },
      [&](hxint m, hxint i) { return f[static_cast<std::size_t>(m - 1)] == i; });
}

// Brings a face with three different corners into the form with the repeated node last, and
// answers whether the face is usable. Four different corners pass unchanged. Two or fewer, or a
// repeated pair at opposite corners such as 5, 6, 5, 7, give false and leave the nodes as they
// were.
bool faceturnlast(hxint nodes[4]) {
  hxint distinct = 1;
  for (int q = 1; q < 4; ++q)
    if (std::find(nodes, nodes + q, nodes[q]) == nodes + q) ++distinct;
  if (distinct == 4) return true;
  if (distinct == 3) {
    // The pair of neighbouring corners that coincide goes to corners 3, 4.
    for (int q = 0; q < 4; ++q) {
      if (nodes[q] != nodes[(q + 1) % 4]) continue;
      const hxint old[4] = {nodes[0], nodes[1], nodes[2], nodes[3]};
      // A rotation keeps the direction of turn, and so the normal. For 5, 5, 6, 7 the pair is at q
      // = 0 and the shift is 2, which gives 6, 7, 5, 5; for 7, 5, 6, 7 it is at q = 3 and the
      // shift is 1, giving 5, 6, 7, 7.
      const int shift = (q + 2) % 4;  // old corner q becomes corner 3
      for (int c = 0; c < 4; ++c) nodes[c] = old[(c + shift) % 4];
      return true;
    }
  }
  return false;
}

void degenfacewarn(hxint nodes[4], Warnlimit& counter, std::string_view text) {
  // The face is turned here even when no warning follows, so callers get their nodes back
  // reordered. Because take() stands second, only faces that fail the turn are counted.
  if (faceturnlast(nodes) || !counter.take()) return;
  std::string msg = " warning - ";
  msg.append(text);
  if (msg.size() > 100) msg.resize(100);
  msg.erase(msg.find_last_not_of(' ') + 1);
  counter.say(msg);
  std::string line = "  ";
  for (int q = 0; q < 4; ++q) line += fmti(nodes[q], 9);
  counter.say(line);
}

bool tolcoords(const Mergednodes& nodes, double zerotol, std::vector<double>& x, std::vector<double>& y,
               std::vector<double>& z) {
  const std::size_t n = static_cast<std::size_t>(std::max<hxint>(nodes.n, 0));
  // The pages of the three tables brought in on the work threads first.
  spreadassign(x, n, 0.0);
  spreadassign(y, n, 0.0);
  spreadassign(z, n, 0.0);
  // In spans on the work threads: each node's three words its own.
  std::atomic<bool> moved{false};
  spanchunks(static_cast<hxint>(n), 65536, workthreads(), [&](hxint from, hxint to) {
    bool any = false;
    for (std::size_t k = static_cast<std::size_t>(from); k < static_cast<std::size_t>(to); ++k) {
      const hxint i = static_cast<hxint>(k) + 1;
      double* out[3] = {&x[k], &y[k], &z[k]};
      for (int a = 0; a < 3; ++a) {
        const double c = nodes.coord(i, a);
        *out[a] = tolcoord(c, zerotol);
        // Only a nonzero coordinate that became 0 counts as moved. It is gathered in a local flag,
        // so the shared one is written at most once for each span.
        any |= c != 0.0 && *out[a] == 0.0;
      }
    }
    if (any) moved.store(true, std::memory_order_relaxed);
  });
  return moved.load();
}

// Finds the power of ten in a written number by looking for the last sign, from the right. A sign
// in the first place belongs to the number itself and is not looked at, so "-3.5" gives 0.
// "1.5E-07" gives -7, and ".54205-9", written without its letter, gives -9.
int writtenpower(std::string_view text) {
  for (std::size_t s = text.size(); s-- > 1;) {
    if (text[s] != '+' && text[s] != '-') continue;
    if (text[s - 1] < '0' || text[s - 1] > '9') {
      if (s < 2 || (text[s - 1] != 'E' && text[s - 1] != 'e' && text[s - 1] != 'D' && text[s - 1] != 'd')) return 0;
    }
    int power = 0;
    // The bound on power stops the digits before the integer can overflow; the largest value
    // reached is 999999.
    for (std::size_t k = s + 1; k < text.size() && text[k] >= '0' && text[k] <= '9' && power < 100000; ++k)
      power = power * 10 + (text[k] - '0');
    return text[s] == '-' ? -power : power;
  }
  return 0;
}

double writtenreal(std::string_view text) {
  // As a reader takes the field ("20568.+7" and ".54205-9" too), 0 where
  // it holds no number.
  const double r = fieldvalue(text);
  return std::isnan(r) ? 0.0 : r;
}

namespace {
// A three-digit power written without its letter ("1.-100") takes it back
// (freeexponent), as a reader takes the field.
template <int w>
double realwback(double v) {
  // The value is written at width w and read again, which gives the number the deck's text really
  // stands for. The buffer leaves room beyond the widest field, 20, for the restored letter and
  // the terminator.
  char f[24];
  const int n = freeexponent(f, realwtext(w, f, v));
  f[n] = '\0';
  return std::strtod(f, nullptr);
}
template <int... w>
constexpr std::array<double (*)(double), sizeof...(w)> realwbacks(std::integer_sequence<int, w...>) {
  return {&realwback<w + 8>...};
}
}  // namespace

double (*realwreadback(hxint w))(double) {
  static constexpr auto backs = realwbacks(std::make_integer_sequence<int, 13>{});
  // The table holds the widths 8 to 20 at entries 0 to 12, so width 16 is entry 8. Widths outside
  // are clamped: 5 is treated as 8 and 30 as 20.
  return backs[static_cast<std::size_t>(std::clamp<hxint>(w, 8, 20) - 8)];
}

std::string coordnamed(int a, std::string_view text, std::string_view of) {
  const std::size_t b = text.find_first_not_of(' ');
  const std::size_t e = text.find_last_not_of(' ');
  // Text of blanks alone has no first character to cut from and becomes an empty view. The axis a
  // must be 0, 1 or 2, as it indexes "xyz" directly.
  const std::string_view t = b == std::string_view::npos ? std::string_view() : text.substr(b, e - b + 1);
  return std::string(1, "xyz"[a]) + "-coordinate " + std::string(t) + " of " + std::string(of);
}

std::string floatpast(int a, double c, std::string_view of) {
  char f[17];
  realfmt16(f, c);
  // Restoring the letter can lengthen the text, so the view is as long as the returned length and
  // not a fixed 16.
  return coordnamed(a, std::string_view(f, static_cast<std::size_t>(freeexponent(f, 16))), of);
}

// Gives the answer of tolcoords without building its three tables; the test in the loop must stay
// the same as the one there.
bool tolmoves(const Mergednodes& nodes, double zerotol) {
  // With no tolerance only a zero is made 0: nothing moves.
  if (!(zerotol > 0.0)) return false;
  std::atomic<bool> moved{false};
  spanchunks(std::max<hxint>(nodes.n, 0), 65536, workthreads(), [&](hxint from, hxint to) {
    bool any = false;
    for (hxint i = from + 1; i <= to; ++i)
      for (int a = 0; a < 3; ++a) {
        const double c = nodes.coord(i, a);
        any |= c != 0.0 && tolcoord(c, zerotol) == 0.0;
      }
    if (any) moved.store(true, std::memory_order_relaxed);
  });
  return moved.load();
}

// Puts the highest interface back to 0, so that contactnodes checks and warns anew in the next
// run.
void writersvcreset() { checks = Contactchecks{}; }

std::vector<Nodesetref> decknodesets() {
  std::vector<Nodesetref> out;
  // Numbers start at 2, so set 1 is never listed. Sets with a name that begins with a blank, or
  // without nodes, are passed over; the rest keep their rising order.
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    Nodesetref r{n, {}};
    nsetname(n, r.name);
    if (r.name[0] == ' ') continue;
    hxint count = 0;
    nsetcount(n, count);
    if (count > 0) out.push_back(r);
  }
  return out;
}

bool cardnameok(std::string_view name, std::string_view what) {
  for (const char ch : name) {
    // Converted first because a plain char may be signed: a byte above 127 would then be negative
    // and be taken for a control character. Blanks are accepted, and so is an empty name.
    const auto u = static_cast<unsigned char>(ch);
    if (ch == ',' || ch == '$' || ch == '!' || ch == '\'' || u < 32 || u == 127) {
      putmsgtext(" warning - " + std::string(what) + " " + std::string(name.substr(0, 16)) +
                 " not written: it contains a separator");
      return false;
    }
  }
  return true;
}

namespace {
// A material that no code has defined is not foreign; it takes a definition by a code outside own.
bool foreignto(const Mergedmats& mats, hxint m, std::span<const Outcode> own) {
  const Outcode c = mats.definedby(m);
  return c != Outcode::none && std::find(own.begin(), own.end(), c) == own.end();
}
}  // namespace

bool foreignslot(const Mergedmats& mats, hxint m, std::span<const Outcode> own) {
  return mats.owner(m) != Outcode::none && !mats.nastranread(m) && foreignto(mats, m, own);
}

void foreignmatwarn(const Mergedmats& mats, std::span<const Outcode> own, Outcode deck) {
  // One a material, ten and the closing line.
  Warnlimit w;
  for (hxint m = 1; m <= mats.count; ++m)
    if (foreignto(mats, m, own) && !foreignslot(mats, m, own))
      w.warn(m, "materials", " warning - material " + msgi(m, 8) + " not defined" + foreignmat(mats, m, deck));
  w.close(" warning - " + msgi(w.count(), 8) + " materials not defined: each defined for another code's deck");
  // A slot that a searching family's command placed is no number of the
  // model (elements name its identifier in that code's deck alone): those
  // are counted, with whose they are.
  if (const Codedesc* d = codedesc(deck); d != nullptr)
    (void)materialsleft(mats, d->title, [&](hxint m) { return !foreignslot(mats, m, own); }, "");
}

// Gives a deck a view of the mesh in which foreign materials are blank. The tables are copied only
// when the first foreign material is met, so a mesh without any costs no copy.
Ownmaterials::Ownmaterials(const Mergedmesh& given, std::span<const Outcode> own, Outcode warnfor) : given_(given) {
  const Mergedmats& mats = given.mats;
  if (warnfor != Outcode::none) foreignmatwarn(mats, own, warnfor);
  for (hxint m = 1; m <= mats.count; ++m) {
    if (!foreignto(mats, m, own)) continue;
    if (!copied_) {
      headers_.assign(mats.headers.begin(), mats.headers.end());
      params_.assign(mats.params.begin(), mats.params.end());
      copy_ = given;
      // The copied mesh is pointed at the private tables, so the zeros written below show in it
      // while the given mesh keeps its data. The vectors must not be resized after this.
      copy_.mats.headers = headers_;
      copy_.mats.params = params_;
      copied_ = true;
    }
    // Material m owns the block that starts at words * (m - 1). Its block is cleared and not
    // removed, so the numbers of the other materials stay as they are.
    std::fill_n(headers_.begin() + matheaderwords * (m - 1), matheaderwords, 0);
    std::fill_n(params_.begin() + matparamwords * (m - 1), matparamwords, 0);
  }
}

}  // namespace hx
