// The NASTRAN rigid elements: see nasrigid.h.
#include "output/nastran/nasrigid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"

namespace hx {

namespace {

// The numbers have to stay consecutive, since nastrigid tells a known type by the range from rrod
// to rbe3.
constexpr hxint rrod = 1, rbar = 2, rtrplt = 3, rbe2 = 4, rbe3 = 5;

// The eight columns carry no terminating zero, so the string is built with an explicit length.
std::string i8(hxint v) {
  char f[8];
  nasint(f, v, 8);
  return std::string(f, 8);
}

// A card of nine 8-column fields a line: the name, then data fields; a
// full line written and "+       " for the lines that follow.
struct Card9 {
  // The lines go into the caller's vector, which must outlive the card. nastrigid can therefore
  // still drop a whole RBE3 by not writing that vector out.
  std::vector<std::string>& lines;
  std::string line;
  int fields = 0;
  Card9(std::vector<std::string>& to, const char* name) : lines(to), line(name) { line.resize(8, ' '); }
  // f must be exactly eight columns wide, or the fields after it shift.
  void add(const std::string& f) {
    line += f;
    if (++fields == 8) {
      lines.push_back(line);
      line = "+       ";
      fields = 0;
    }
  }
  void end() {
    // After a multiple of eight fields the pending line is a bare continuation mark, and it is
    // dropped.
    if (fields > 0) lines.push_back(line);
  }
};

}  // namespace

// Kind 1 names the node directly and kind 2 takes the node nearest to p. In the other cases, also
// when no nearest node is found, node keeps the caller's value, which is why callers start it at
// 0.
void rigidnode(hxint kind, hxint value, const double p[3], hxint& node) {
  if (kind == 1) {
    node = value;
    return;
  }
  if (kind != 2) return;
  if (const hxint k = deckmesh().nodes.nearest(p); k > 0) node = k;
}

// Digits run from the highest freedom down and are set to the right: f[0] and f[2] set give six
// blanks and "31". A code with no freedoms gives eight blanks.
std::string dofdigits(hxint code) {
  hxint f[6] = {};
  octunpack6(f, code);
  std::string s;
  for (int k = 5; k >= 0; --k)
    if (f[k] != 0) s += static_cast<char>('1' + k);
  return std::string(8 - s.size(), ' ') + s;
}

// Writes the spot welds first and the "rbe" elements after them, both numbered on from d.elements.
// A weld or element that is left out takes no number, so the numbers written have no gaps.
void nastrigid(Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  auto number = [&](hxint slot) { return slot > 0 ? mesh.nodes.merged(slot) + idoffsets.nodes : 0; };
  // The spot welds of "spw".
  Warnlimit badprops, lost;
  // A weld or rigid element on a node the deck leaves out (the centre of a
  // 27-node brick in a deck of 20-node ones) is left out with it.
  auto held = [&](hxint slot) { return slot > 0 && mesh.nodes.merged(slot) > 0; };
  auto leftout = [&](const std::string& what, hxint node) {
    lost.warn(" warning - " + what + " is not written: its node " + msgi(node, 8) + " is not in the " + std::string(d.codename) + " deck");
  };
  std::vector<hxint> refs;
  for (hxint b = 1; b <= mesh.nwelds(); ++b) {
    const hxint prop = mesh.weldnodes(b, refs);
    if (refs.size() < 2) continue;
    // Positive references are node slots and are tested against the deck. A negative one is a node
    // number given outright and passes untested.
    if (const auto r = std::find_if(refs.begin(), refs.end(), [&](hxint q) { return q > 0 && !held(q); }); r != refs.end()) {
      leftout("spot weld " + msgi(b, 8), *r);
      continue;
    }
    std::string cm = "  123456";
    const std::size_t at = static_cast<std::size_t>(Mergedmesh::weldpropwords) * static_cast<std::size_t>(prop - 1);
    // The test of prop has to come first: for a prop of 0 the unsigned offset at has wrapped
    // round. The word read below is at + 3, hence the room for at + 4 words.
    if (prop < 1 || at + 4 > mesh.weldprops.size()) {
      badprops.warn(prop, "SWD", " warning - RBE2 " + msgi(b, 8) + " uses SWD " + msgi(prop, 8) + " which is not defined");
    } else {
      const double w = std::bit_cast<double>(mesh.weldprops[at + 3]);
      // The bound keeps huge values away from lround, and its negated form catches NaN as well.
      // These, an unset word and 0 all leave the six freedoms in place.
      const hxint code = w == unsetreal || !(std::fabs(w) < 1e9) ? 0 : static_cast<hxint>(std::lround(w));
      if (code != 0) cm = dofdigits(code);
    }
    std::vector<hxint> n;
    // A node number given outright, such as -250, becomes 250, or 1250 when a node offset of 1000
    // was given.
    for (const hxint r : refs) n.push_back(r > 0 ? number(r) : -r + (d.offsetgiven ? idoffsets.nodes : 0));
    std::string line = "RBE2    " + i8(++d.elements) + i8(n[0]) + cm;
    std::size_t k = 1;
    // Name, number, independent node and freedoms leave room for five dependent nodes. With 14 of
    // them the lines hold 5, 8 and 1.
    for (; k < n.size() && k <= 5; ++k) line += i8(n[k]);
    deckput(line);
    while (k < n.size()) {
      line = "+       ";
      for (int q = 0; q < 8 && k < n.size(); ++q, ++k) line += i8(n[k]);
      deckput(line);
    }
  }
  badprops.close(" warning - there were " + msgi(badprops.count(), 8) + " spotwelds with bad properties");
  // The elements of "rbe".
  const std::span<const hxint> data = mesh.rigiddata;
  // k counts from 1, and a position outside the data reads as 0, so a record cut short gives zeros
  // and no access past the end.
  auto word = [&](hxint k) { return k >= 1 && k <= static_cast<hxint>(data.size()) ? data[static_cast<std::size_t>(k - 1)] : 0; };
  auto real = [&](hxint k) { return std::bit_cast<double>(static_cast<std::int64_t>(word(k))); };
  // The node number of the end whose five words start at word k; the
  // first end of the element that the deck does not hold is kept.
  hxint missing = 0;
  auto end = [&](hxint k) {
    hxint slot = 0;
    const double p[3] = {real(k + 2), real(k + 3), real(k + 4)};
    rigidnode(word(k), word(k + 1), p, slot);
    // Whatever the node word holds, missing becomes nonzero here, since the test after the card
    // depends on that. An end that names no node directly is marked -1.
    if (!held(slot) && missing == 0) missing = word(k) == 1 ? std::max<hxint>(word(k + 1), 1) : -1;
    return number(slot);
  };
  // The coordinates of the end whose five words start at word k.
  auto endxyz = [&](hxint k, double p[3]) {
    hxint slot = 0;
    const double at[3] = {real(k + 2), real(k + 3), real(k + 4)};
    rigidnode(word(k), word(k + 1), at, slot);
    const bool in = slot >= 1 && slot <= mesh.nodes.n;
    p[0] = in ? mesh.nodes.x(slot) : 0.0;
    p[1] = in ? mesh.nodes.y(slot) : 0.0;
    p[2] = in ? mesh.nodes.z(slot) : 0.0;
  };
  std::vector<std::string> card;
  auto put = [&](const std::string& l) { card.push_back(l); };
  Warnlimit warnings;
  auto warn = [&](const std::string& t) { warnings.warn(t); };
  const hxint count = static_cast<hxint>(mesh.rigidelems.size()) / 2;
  for (hxint e = 1; e <= count; ++e) {
    const hxint type = mesh.rigidelems[static_cast<std::size_t>(2 * e - 2)];
    const hxint p = mesh.rigidelems[static_cast<std::size_t>(2 * e - 1)];
    if (type < rrod || type > rbe3) continue;
    // The number is provisional. d.elements is raised after the card is accepted, so an element
    // left out passes its number on to the next one.
    const hxint eid = d.elements + 1;
    missing = 0;
    card.clear();
    if (type == rrod) {
      // Each end takes five words and a freedom code: the first at p + 1 with its code at p + 6,
      // the second at p + 7 with its code at p + 12.
      const hxint ga = end(p + 1), gb = end(p + 7);
      // An RROD takes one translation of one end: the lowest of the first
      // end that has one, the others ignored.
      std::string cma(8, ' '), cmb(8, ' ');
      hxint fa[6] = {}, fb[6] = {};
      octunpack6(fa, word(p + 6));
      octunpack6(fb, word(p + 12));
      int given = 0;
      for (int k = 0; k < 6; ++k) given += (fa[k] != 0 ? 1 : 0) + (fb[k] != 0 ? 1 : 0);
      for (int k = 0; k < 3 && cma[7] == ' ' && cmb[7] == ' '; ++k)
        if (fa[k] != 0) cma[7] = static_cast<char>('1' + k);
      for (int k = 0; k < 3 && cma[7] == ' ' && cmb[7] == ' '; ++k)
        if (fb[k] != 0) cmb[7] = static_cast<char>('1' + k);
      // The warning also covers a single given freedom that is a rotation, for which no component
      // has been chosen. The block below then picks one from the geometry.
      if (given > 1 || (given == 1 && cma[7] == ' ' && cmb[7] == ' ')) warn(" warning - RROD with too many DOFs: some ignored");
      // None given: a rod is rigid along itself, and an RROD takes exactly
      // one component, the translation of its first end most nearly along
      // it (a blank pair is no card a solver reads).
      if (cma[7] == ' ' && cmb[7] == ' ') {
        double a[3], b[3];
        endxyz(p + 1, a);
        endxyz(p + 7, b);
        int k = 0;
        for (int q = 1; q < 3; ++q)
          if (std::fabs(b[q] - a[q]) > std::fabs(b[k] - a[k])) k = q;
        cma[7] = static_cast<char>('1' + k);
        warn(" warning - RROD " + msgi(eid, 6) + " names no component: its dependent one is " + std::string(1, "xyz"[k]) +
             " of its first end, the axis most nearly along it");
      }
      if (ga == gb) warn(" warning - identical nodes forming RROD " + msgi(eid, 6));
      put("RROD    " + i8(eid) + i8(ga) + i8(gb) + cma + cmb);
    } else if (type == rbar || type == rtrplt) {
      // Each end: its five words, the dependent and then the independent
      // freedoms.
      const int ends = type == rbar ? 2 : 3;
      hxint g[3] = {};
      std::string cm[3], cn[3];
      for (int k = 0; k < ends; ++k) {
        // An end takes seven words here, so the ends start at p + 1, p + 8 and p + 15.
        const hxint at = p + 1 + 7 * k;
        g[k] = end(at);
        cm[k] = dofdigits(word(at + 5));
        cn[k] = dofdigits(word(at + 6));
      }
      if (type == rbar) {
        if (g[0] == g[1]) warn(" warning - identical nodes forming RBAR " + msgi(eid, 6));
        // The data give the dependent freedoms first, but the card wants the independent ones of
        // both ends before them.
        put("RBAR    " + i8(eid) + i8(g[0]) + i8(g[1]) + cn[0] + cn[1] + cm[0] + cm[1]);
      } else {
        if (g[0] == g[1] || g[1] == g[2] || g[0] == g[2]) warn(" warning - identical nodes forming RTRPLT " + msgi(eid, 6));
        put("RTRPLT  " + i8(eid) + i8(g[0]) + i8(g[1]) + i8(g[2]) + cn[0] + cn[1] + cn[2]);
        put("+       " + cm[0] + cm[1] + cm[2]);
      }
    } else if (type == rbe2) {
      // Each dependent end takes five words, so a fifth of the data's size bounds the count and a
      // wild value cannot drive a huge loop.
      const hxint n = std::clamp<hxint>(word(p + 1), 0, static_cast<hxint>(data.size()) / 5);
      const hxint gn = end(p + 2);
      std::vector<hxint> dep;
      for (hxint k = 0; k < n; ++k) dep.push_back(end(p + 8 + 5 * k));
      // The duplicates are looked for in a sorted copy, so dep keeps the order in which the card
      // lists its nodes.
      std::vector<hxint> all = dep;
      all.push_back(gn);
      std::sort(all.begin(), all.end());
      if (std::adjacent_find(all.begin(), all.end()) != all.end())
        warn(" warning - identical nodes forming RBE2 " + msgi(eid, 6));
      std::string line = "RBE2    " + i8(eid) + i8(gn) + dofdigits(word(p + 7));
      std::size_t k = 0;
      for (; k < dep.size() && k < 5; ++k) line += i8(dep[k]);
      put(line);
      while (k < dep.size()) {
        line = "+       ";
        for (int q = 0; q < 8 && k < dep.size(); ++q, ++k) line += i8(dep[k]);
        put(line);
      }
    } else {
      const hxint groups = std::clamp<hxint>(word(p + 1), 0, static_cast<hxint>(data.size()));
      Card9 c(card, "RBE3    ");
      c.add(i8(eid));
      c.add(std::string(8, ' '));
      c.add(i8(end(p + 2)));
      c.add(dofdigits(word(p + 7)));
      hxint at = p + 8;
      for (hxint g = 0; g < groups && at <= static_cast<hxint>(data.size()); ++g) {
        const hxint m = std::clamp<hxint>(word(at), 0, static_cast<hxint>(data.size()) / 5);
        char w[8];
        nasreal(w, 8, real(at + 1), "RBE3");
        c.add(std::string(w, 8));
        c.add(dofdigits(word(at + 2)));
        for (hxint k = 0; k < m; ++k) c.add(i8(end(at + 3 + 5 * k)));
        // A group is its node count, weight and freedom code, then five words a node. With two
        // nodes the next group starts 13 words on.
        at += 3 + 5 * m;
      }
      c.end();
    }
    // The test waits until the card is complete, because missing is set while its ends are being
    // resolved. The message gives the element's place in the data, as it received no number in the
    // deck.
    if (missing != 0) {
      leftout("rigid element " + msgi(e, 8), missing);
      continue;
    }
    ++d.elements;
    for (const std::string& l : card) deckput(l);
  }
  lost.close(" warning - there were " + msgi(lost.count(), 8) + " welds and rigid elements on nodes not in the deck");
  warnings.close(" There were " + msgi(warnings.count(), 8) + " warnings writing rigid elements");
}

}  // namespace hx
