// The failure nodes of the merged mesh: see failnodes.h.
//
// The nodes are rows of the merged node table (column merged gives a row's
// merged number). Bit field A of work array zbuffer has a bit per merged
// number, set where a row that is no failure node has it; field B a bit per
// row, set where the row carries a failure condition. So a failure node
// that no other node shares keeps its number for the first element met,
// and one that a plain node shares gives every element a new node.
#include "analysis/features/failnodes.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/codetable.h"
#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"

namespace hx {

namespace {

hxint& count(Failw w) { return analysis::failcounts.words[static_cast<std::size_t>(w) - 1]; }

// The merged number of each row (index 0 unused), the table's rows N.
std::vector<hxint> nodemap() {
  const hxint n = parmget(parm::nodesize);
  std::vector<hxint> map(1, 0);
  if (n < 1 || walen(wa::work7) < nodecols * n) return map;
  map.resize(static_cast<std::size_t>(n + 1));
  for (hxint i = 1; i <= n; ++i) map[static_cast<std::size_t>(i)] = waint(wa::work7, nodecolpos(n, Nodecol::merged, i));
  return map;
}

// The bit fields of zbuffer: field A from word 1, field B after it.
struct Fields {
  hxint words = 0;
  const std::int64_t* base() const { return wordptr(wabase(wa::zbuffer)); }
  bool a(hxint m) const { return bfget1(base(), m - 1) != 0; }
  bool b(hxint i) const { return bfget1(base() + words, i - 1) != 0; }
};
Fields fields(hxint n) { return {(std::max<hxint>(n, 1) - 1) / 64 + 1}; }

// Whether solids take copies of their own: the code writes them so, and
// the mesh has bricks.
bool withsolids() { return codehas(parmget(parm::outcode), Cap::failsolids) && scrstate.br8.count > 0; }

// Each shell of the face file in order, as the writers count them: f(its
// ordinal, its four rows; a triangle's fourth 0).
template <class F>
void eachshell(F&& f) {
  hxint rec[17];
  hxint e = 0;
  for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
    scrfc4getn(r, rec);
    if (rec[Fc4w::mat] <= 0 || rec[Fc4w::kind] == -1) continue;
    f(++e, rec + Fc4w::nodes, 4);
  }
}
// Each solid of the brick file, as the keyword writer counts them (the
// bricks of a thick-shell material are not solids there): f(its ordinal,
// its eight rows).
template <class F>
void eachsolid(F&& f) {
  constexpr hxint chunk = 4096;
  std::vector<hxint> recs(static_cast<std::size_t>(10 * chunk));
  hxint e = 0;
  const hxint total = scrstate.br8.count;
  for (hxint first = 1; first <= total; first += chunk) {
    const hxint n = std::min(chunk, total - first + 1);
    scrbr8copy(first, n, recs.data());
    for (hxint q = 0; q < n; ++q) {
      const hxint* rec = recs.data() + 10 * q;
      const hxint mat = rec[Br8w::mat];
      if (mat <= 0 || rec[Br8w::nodes] == 0) continue;
      if (matrecorded(mat) && matint(mat, Matint::elclass) == matclass::tshell) continue;
      f(++e, rec + Br8w::nodes, 8);
    }
  }
}

// The distinct merged numbers of an element's rows, each with the first
// row that has it (rows outside the table and 0 dropped).
struct Distinct {
  hxint merged[8] = {};
  hxint row[8] = {};
  int n = 0;
};
Distinct distinct(const std::vector<hxint>& map, const hxint* rows, int count) {
  Distinct d;
  const auto last = static_cast<hxint>(map.size()) - 1;
  for (int q = 0; q < count; ++q) {
    const hxint i = rows[q];
    if (i < 1 || i > last) continue;
    const hxint m = map[static_cast<std::size_t>(i)];
    if (m <= 0 || std::find(d.merged, d.merged + d.n, m) != d.merged + d.n) continue;
    d.merged[d.n] = m;
    d.row[d.n++] = i;
  }
  return d;
}

// The failure nodes as failnodelist found them: their entries in array
// failnodes, found by merged number.
struct Failnodes {
  std::unordered_map<hxint, hxint> entry;  // merged number: entry (from 1)
  hxint of(hxint m) const {
    const auto it = entry.find(m);
    return it == entry.end() ? 0 : it->second;
  }
};
Failnodes failnodesfound() {
  Failnodes f;
  const hxint n = std::min(failcounts[Failw::nodes], walen(wa::failnodes) / failnodewords);
  for (hxint g = 1; g <= n; ++g)
    f.entry.emplace(waint(wa::failnodes, failnodewords * (g - 1) + static_cast<hxint>(Failnodew::merged)), g);
  return f;
}
hxint entryword(hxint g, Failnodew w) { return waint(wa::failnodes, failnodewords * (g - 1) + static_cast<hxint>(w)); }
void setentryword(hxint g, Failnodew w, hxint v) {
  wasetint(wa::failnodes, failnodewords * (g - 1) + static_cast<hxint>(w), v);
}

// The entries an element's distinct nodes meet at failure nodes: for each
// slot q the entry of its node (0: none), a node counting where its row
// carries a failure condition.
int failslots(const Distinct& d, const Fields& bits, const Failnodes& found, hxint out[8]) {
  int any = 0;
  for (int q = 0; q < d.n; ++q) {
    out[q] = bits.b(d.row[q]) ? found.of(d.merged[q]) : 0;
    any += out[q] > 0 ? 1 : 0;
  }
  return any;
}

}  // namespace

Failsections failsections() {
  const hxint t = failcounts[Failw::incidences], s = failcounts[Failw::shells], b = failcounts[Failw::solids];
  Failsections f;
  const hxint lengths[8] = {t, t, s, 4 * s, 4 * s, b, 8 * b, 8 * b};
  f.start[1] = 1;
  for (std::size_t k = 1; k <= 8; ++k) f.start[k + 1] = f.start[k] + lengths[k - 1];
  return f;
}

void setfailconditions(hxint n) {
  analysis::failcounts = Failcounts{};
  count(Failw::conditions) = std::max<hxint>(n, 0);
}

void failnodelist() {
  const std::vector<hxint> map = nodemap();
  const hxint n = static_cast<hxint>(map.size()) - 1;
  const Fields bits = fields(n);
  waensuremin(wa::zbuffer, 2 * bits.words);
  wazerowords(wabase(wa::zbuffer), 2 * bits.words);
  const hxint conds = failcounts[Failw::conditions];
  waensuremin(wa::failnodes, failnodewords * conds);
  waensuremin(wa::failstrain52, conds);
  wazerowords(wabase(wa::failnodes), failnodewords * conds);
  for (Failw w : {Failw::nodes, Failw::incidences, Failw::shells, Failw::splitnodes, Failw::solids, Failw::newnodes})
    count(w) = 0;

  // The failure nodes in the order of their first condition.
  Failnodes found;
  hxint rec[10];
  for (hxint r = 1; r <= scrstate.nc.count; ++r) {
    scrncgetn(r, rec);
    const hxint i = rec[Ncw::node];
    if (rec[Ncw::kind] != nckind::failnode || i < 1 || i > n) continue;
    bfput1(wordptr(wabase(wa::zbuffer)) + bits.words, i - 1, 1);
    const hxint m = map[static_cast<std::size_t>(i)];
    if (m <= 0 || found.of(m) != 0) continue;
    const hxint g = ++count(Failw::nodes);
    found.entry.emplace(m, g);
    // More failure nodes than the conditions counted get their room too.
    waensuremin(wa::failnodes, failnodewords * g);
    waensuremin(wa::failstrain52, g);
    setentryword(g, Failnodew::merged, m);
    wasetint(wa::failstrain52, g, rec[5]);
  }
  for (hxint i = 1; i <= n; ++i) {
    const hxint m = map[static_cast<std::size_t>(i)];
    if (m >= 1 && m <= n && !bits.b(i)) bfput1(wordptr(wabase(wa::zbuffer)), m - 1, 1);
  }
  const hxint f = failcounts[Failw::nodes];
  if (f == 0) return;

  // The incidences: counted, given their starts, then filled.
  const bool solids = withsolids();
  auto each = [&](auto&& g) {
    eachshell([&](hxint e, const hxint* rows, int c) { g(e, rows, c); });
    if (solids) eachsolid([&](hxint e, const hxint* rows, int c) { g(-e, rows, c); });
  };
  std::vector<hxint> k(static_cast<std::size_t>(f + 1), 0);
  each([&](hxint, const hxint* rows, int c) {
    hxint slots[8];
    const Distinct d = distinct(map, rows, c);
    if (failslots(d, bits, found, slots) == 0) return;
    for (int q = 0; q < d.n; ++q)
      if (slots[q] > 0) ++k[static_cast<std::size_t>(slots[q])];
  });
  std::vector<hxint> next(static_cast<std::size_t>(f + 1), 0);
  hxint t = 0;
  for (hxint g = 1; g <= f; ++g) {
    next[static_cast<std::size_t>(g)] = t + 1;
    setentryword(g, Failnodew::first, t + 1);
    setentryword(g, Failnodew::count, k[static_cast<std::size_t>(g)]);
    t += k[static_cast<std::size_t>(g)];
  }
  std::vector<hxint> incid(static_cast<std::size_t>(t), 0);
  hxint s = 0, b = 0;
  each([&](hxint e, const hxint* rows, int c) {
    hxint slots[8];
    const Distinct d = distinct(map, rows, c);
    if (failslots(d, bits, found, slots) == 0) return;
    for (int q = 0; q < d.n; ++q) {
      const hxint g = slots[q];
      if (g <= 0) continue;
      incid[static_cast<std::size_t>(next[static_cast<std::size_t>(g)]++ - 1)] = e;
      setentryword(g, Failnodew::kind, e > 0 ? failshell : failsolid);
    }
    ++(e > 0 ? s : b);
  });
  count(Failw::incidences) = t;
  count(Failw::shells) = s;
  count(Failw::solids) = b;
  const Failsections sec = failsections();
  waensure(wa::failstrain53, std::max<hxint>(sec.start[9] - 1, 1));
  wazerowords(wabase(wa::failstrain53), sec.start[9] - 1);
  for (hxint j = 1; j <= t; ++j) wasetint(wa::failstrain53, j, incid[static_cast<std::size_t>(j - 1)]);
}

void failnodesplit() {
  const hxint f = failcounts[Failw::nodes];
  if (f == 0) return;
  const std::vector<hxint> map = nodemap();
  const hxint n = static_cast<hxint>(map.size()) - 1;
  const Fields bits = fields(n);
  const Failnodes found = failnodesfound();
  const Failsections sec = failsections();
  if (walen(wa::failstrain53) < sec.start[9] - 1 || walen(wa::zbuffer) < 2 * bits.words) return;

  // The deck node of every incidence: the first element keeps a failure
  // node that no plain node shares, every other gets the next new number.
  const hxint h = n > 0 ? *std::max_element(map.begin(), map.end()) : 0;
  for (hxint g = 1; g <= f; ++g) {
    const hxint m = entryword(g, Failnodew::merged), k = entryword(g, Failnodew::count);
    const hxint first = entryword(g, Failnodew::first);
    const hxint keep = m >= 1 && m <= n && bits.a(m) ? 0 : 1;
    if (k > keep) ++count(Failw::splitnodes);
    for (hxint j = 1; j <= k; ++j) {
      hxint node = m;
      if (j != keep) node = h + 1 + count(Failw::newnodes)++;
      wasetint(wa::failstrain53, sec.start[2] + first + j - 2, node);
    }
  }
  // The deck node that incidence e of failure node g uses (0: e is none of
  // its incidences).
  auto decknode = [&](hxint g, hxint e) {
    const hxint first = entryword(g, Failnodew::first), k = entryword(g, Failnodew::count);
    for (hxint j = first; j < first + k; ++j)
      if (waint(wa::failstrain53, sec.start[1] + j - 1) == e) return waint(wa::failstrain53, sec.start[2] + j - 1);
    return hxint{0};
  };
  // The elements that touch failure nodes, their distinct nodes and the
  // deck nodes of those slots.
  hxint ns = 0, nb = 0;
  // (A solid's incidences hold its negated ordinal.)
  auto put = [&](hxint e, hxint key, const hxint* rows, int c, int width, int s3, hxint& at) {
    hxint slots[8];
    const Distinct d = distinct(map, rows, c);
    if (failslots(d, bits, found, slots) == 0 || at >= sec.length(s3)) return;
    wasetint(wa::failstrain53, sec.start[static_cast<std::size_t>(s3)] + at, e);
    for (int q = 0; q < d.n; ++q) {
      const hxint w = width * at + q;
      wasetint(wa::failstrain53, sec.start[static_cast<std::size_t>(s3) + 1] + w, d.merged[q]);
      const hxint g = found.of(d.merged[q]);
      if (g > 0) wasetint(wa::failstrain53, sec.start[static_cast<std::size_t>(s3) + 2] + w, decknode(g, key));
    }
    ++at;
  };
  eachshell([&](hxint e, const hxint* rows, int c) { put(e, e, rows, c, 4, 3, ns); });
  if (failcounts[Failw::solids] > 0 && withsolids())
    eachsolid([&](hxint e, const hxint* rows, int c) { put(e, -e, rows, c, 8, 6, nb); });
}

void failview(Mergedfail& view) {
  view = Mergedfail{};
  const hxint f = failcounts[Failw::nodes];
  if (f <= 0 || walen(wa::failnodes) < failnodewords * f || walen(wa::failstrain52) < f) return;
  const Failsections sec = failsections();
  if (walen(wa::failstrain53) < sec.start[9] - 1) return;
  auto section = [&](int k) {
    if (sec.length(k) <= 0) return std::span<const hxint>();
    return std::span<const hxint>(wordptr(wabase(wa::failstrain53) + sec.start[static_cast<std::size_t>(k)] - 1),
                                  static_cast<std::size_t>(sec.length(k)));
  };
  view.count = failcounts[Failw::newnodes];
  view.groups = std::span<const hxint>(wordptr(wabase(wa::failnodes)), static_cast<std::size_t>(failnodewords * f));
  view.strains = std::span<const std::int64_t>(wordptr(wabase(wa::failstrain52)), static_cast<std::size_t>(f));
  view.list = section(2);
  view.shells = section(3);
  view.shellnodes = section(4);
  view.shellsubs = section(5);
  view.solids = section(6);
  view.solidnodes = section(7);
  view.solidsubs = section(8);
}

void failnodesreset() { analysis::failcounts = Failcounts{}; }

}  // namespace hx
