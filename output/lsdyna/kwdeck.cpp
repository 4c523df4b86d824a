// The LS-DYNA keyword deck: see kwdeck.h.
//
// The driver calls every card group in the deck's fixed order, and after
// the last one the warnings of what no group writes (output/lsdyna/kwgroups).
// It owns the deck-wide counters and numbers the element kinds around their
// groups.
#include "output/lsdyna/kwdeck.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <span>
#include <string>

#include "core/gensettings.h"
#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/parchunks.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "analysis/deckdata.h"
#include "analysis/options/dynaopts.h"
#include "analysis/features/features.h"
#include "analysis/features/loadcurves.h"
#include "merge/loop/mergecmds.h"
#include "analysis/features/planes.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/alesmooth.h"
#include "output/lsdyna/beamcards.h"
#include "output/lsdyna/bodyloads.h"
#include "output/lsdyna/boxcards.h"
#include "output/lsdyna/boundcards.h"
#include "output/lsdyna/cohesive.h"
#include "output/cardtext.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/lsdyna/constrcards.h"
#include "output/lsdyna/contactcards.h"
#include "output/lsdyna/failnodes.h"
#include "output/lsdyna/kwcontrol.h"
#include "output/lsdyna/discretecards.h"
#include "output/lsdyna/fibreties.h"
#include "output/lsdyna/kwgroups.h"
#include "output/lsdyna/initvel.h"
#include "output/lsdyna/interpcards.h"
#include "output/lsdyna/intrules.h"
#include "output/lsdyna/kwmats.h"
#include "output/lsdyna/loadcards.h"
#include "output/lsdyna/motioncards.h"
#include "output/lsdyna/nodetexts.h"
#include "output/lsdyna/rigidwalls.h"
#include "output/lsdyna/segbounds.h"
#include "output/lsdyna/setcards.h"
#include "output/lsdyna/shellcards.h"
#include "output/lsdyna/solidcards.h"
#include "output/lsdyna/spclocal.h"
#include "output/lsdyna/stagedcards.h"
#include "output/symmtab.h"
#include "output/lsdyna/thermcards.h"
#include "output/lsdyna/thblocks.h"
#include "output/writers.h"
#include "output/lsdyna/xsections.h"
#include "output/writersvc.h"

namespace hx {

namespace {

void keywordline() {
  const hxint j = kwctl().lsnwds;
  deckput(j > 0 ? "*KEYWORD " + std::to_string(j) + "000000" : std::string("*KEYWORD"));
  const Titles& t = titles;
  const std::size_t len = trimlen(t.output, 80);
  if (len > 0) {
    deckput("*TITLE");
    deckheading(std::string_view(t.output, len));
  }
}

// The highest node and element identifiers against the eight digits their
// fields hold (the element cards' 10I8 columns, and the same identifiers in
// the set cards): one that does not fit refuses the deck before the first
// line, never a wider field. The offsets are bounded, so no sum leaves the
// integers.
bool idsfit(const Mergedmesh& mesh) {
  const Mergedcounts& c = mesh.counts;
  const Idoffsets& o = idoffsets;
  const hxint welds = static_cast<hxint>(mesh.spotwelds.size()) / Mergedmesh::spotweldwords;
  struct Top {
    const char* field;
    const char* card;
    hxint count, offset;
  };
  const Top tops[] = {{"the NID field", "the *NODE cards", mesh.lastnode, o.nodes},
                      {"the EID field", "the *ELEMENT_SOLID cards", c.brick8recs + c.brick20recs, o.bricks},
                      {"the EID field", "the *ELEMENT_SHELL cards", c.nshell4 + c.nshell8, o.shells},
                      {"the EID field", "the *ELEMENT_BEAM cards", c.nbeam2 + c.nbeam3 + welds, o.beams}};
  for (const Top& t : tops)
    if (t.count > 0 && !deckint(t.offset + t.count, 8, t.field, t.card)) return false;
  return true;
}

// A plane found by the node group: appended once, its node count raised.
void foundplane(hxint ord, bool first) {
  Kwdeck& k = output::kwstate;
  const hxint plane = symmplane(ord);
  const auto it = std::find(k.foundplanes.begin(), k.foundplanes.end(), ord);
  if (it == k.foundplanes.end()) {
    if (k.foundplanes.size() < 100) k.foundplanes.push_back(ord);
    if (plane > 0) setplanenodecount(plane, 1);
  } else if (plane > 0 && !first) {
    setplanenodecount(plane, planetable.plane[plane].nodecount + 1);
  }
}

// A coordinate's long text: up to digits significant digits, always with a
// point or an exponent, as the short texts.
char* putlongreal(char* q, double x, int digits) {
  if (x == 0.0 || !std::isfinite(x)) return putreal(q, x);
  char* const from = q;
  q = std::to_chars(q, q + 32, x, std::chars_format::general, digits).ptr;
  if (std::find_if(from, q, [](char ch) { return ch == '.' || ch == 'e'; }) == q) *q++ = '.';
  return q;
}

// The texts of the node lines kept from line to line: the short texts of
// the coordinates met lately on each axis (in the entries of Axismemo), the
// identifier, and the parts of the line that stay along a row of nodes (its
// first two coordinates, and its two codes).
struct Realtext {
  char text[realroom];
  int len;
};
// ",x,y" after the identifier, made for the bits of x and y.
struct Linehead {
  std::uint64_t x = 0, y = 0;
  bool set = false;
  int len = 0;
  char text[64];
};
// ",tc,rc" and the line end, made for the two codes.
struct Linecodes {
  hxint tc = 0, rc = 0;
  bool set = false;
  int len = 0;
  char text[64];
};
// The coordinates are given as the nodes hold them or as written (within
// zt of 0 made 0): the texts are those of the written values, and a value
// written is written the same again.
template <int entries>
struct Nodetexts {
  explicit Nodetexts(double zerotol) : zt(zerotol) {}
  char* put(char* q, int a, double x) {
    const Realtext& t = axes.at(a, x, [this](double v, Realtext& r) {
      r.len = static_cast<int>(putreal(r.text, tolcoord(v, zt)) - r.text);
    });
    std::memcpy(q, t.text, realroom);
    return q + t.len;
  }
  // The head and the codes of the line written at q, made again only where
  // they changed; whole blocks are copied (the line's room holds them).
  char* puthead(char* q, double x, double y) {
    const auto xb = std::bit_cast<std::uint64_t>(x), yb = std::bit_cast<std::uint64_t>(y);
    const Linehead& h = head.set && head.x == xb && head.y == yb ? head : makehead(x, y);
    std::memcpy(q, h.text, sizeof h.text);
    return q + h.len;
  }
  char* putcodes(char* q, hxint tc, hxint rc) {
    const Linecodes& c = codes.set && codes.tc == tc && codes.rc == rc ? codes : makecodes(tc, rc);
    if (c.len <= 16) std::memcpy(q, c.text, 16);
    else std::memcpy(q, c.text, sizeof c.text);
    return q + c.len;
  }
  // The two codes and the line end.
  static char* codetext(char* q, hxint tc, hxint rc) {
    *q++ = ',';
    q = putint(q, tc);
    *q++ = ',';
    q = putint(q, rc);
    *q++ = '\n';
    return q;
  }
  // Made again out of the line's way: along a row they stay.
  [[gnu::noinline]] const Linehead& makehead(double x, double y) {
    Linehead& h = head;
    char* e = h.text;
    *e++ = ',';
    e = put(e, 0, x);
    *e++ = ',';
    e = put(e, 1, y);
    h.len = static_cast<int>(e - h.text);
    h.x = std::bit_cast<std::uint64_t>(x);
    h.y = std::bit_cast<std::uint64_t>(y);
    h.set = true;
    return h;
  }
  [[gnu::noinline]] const Linecodes& makecodes(hxint tc, hxint rc) {
    Linecodes& c = codes;
    c.len = static_cast<int>(codetext(c.text, tc, rc) - c.text);
    c.tc = tc;
    c.rc = rc;
    c.set = true;
    return c;
  }
  double zt;
  int least = 16;  // the fewest significant digits a line's long texts kept
  Axismemo<Realtext, entries> axes;
  Intrun id;
  Linehead head;
  Linecodes codes;
};

// The node line from start in its wide forms, to the end of its third
// coordinate: the long texts (up to 16 significant digits, fewer where the
// line would pass the 80 columns: least takes the fewest), or the exponent
// form.
char* widenodeline(char* start, hxint id, const double given[3], double zt, bool longtexts, int& least) {
  const double p[3] = {tolcoord(given[0], zt), tolcoord(given[1], zt), tolcoord(given[2], zt)};
  char* q = start;
  if (longtexts) {
    int digits = 16;
    for (; digits >= 7; --digits) {
      q = putint(start, id);
      for (int a = 0; a < 3; ++a) {
        *q++ = ',';
        q = putlongreal(q, p[a], digits);
      }
      if (static_cast<std::size_t>(q - start) + 20 <= deckcols) break;
    }
    least = std::min(least, std::max(digits, 7));
    return q;
  }
  q = putint(start, id);
  for (int a = 0; a < 3; ++a) {
    *q++ = ',';
    fielde(q, 14, p[a], 7);
    q += 14;
  }
  return q;
}

// The node line: identifier, coordinates in free format (p as the nodes
// hold them or as written), the two codes; a line whose short texts would
// pass the 80 columns takes the exponent form, and the long texts replace
// the short ones where the deck needs them. Inline in the node group's
// loop: its words stay in registers from line to line.
template <class Texts>
[[gnu::always_inline]] inline void nodeline(Textbuf& text, Texts& texts, hxint id, const double p[3], hxint tc,
                                            hxint rc, bool longtexts) {
  char* const start = text.room(256);
  if (!longtexts) {
    char* q = texts.id.put(start, id);
    q = texts.puthead(q, p[0], p[1]);
    *q++ = ',';
    q = texts.put(q, 2, p[2]);
    if (static_cast<std::size_t>(q - start) + 20 <= deckcols) return text.done(texts.putcodes(q, tc, rc));
  }
  text.done(texts.putcodes(widenodeline(start, id, p, texts.zt, longtexts, texts.least), tc, rc));
}

// The two codes of a node line for the constraint flags f (six of them).
void linecodes(const hxint f[6], hxint& tc, hxint& rc) {
  tc = kwdof(f);
  rc = kwdof(f + 3);
}

// The constraint codes, written coordinates and symmetry planes of node j
// (merged number m): coordinates within the zero tolerance become 0, and a
// node on symmetry planes takes their combined codes; r: the planes kept at
// the front of list.
struct Nodeplanes {
  hxint f[6];
  double p3[3];
  hxint list[symmlistmax];
  hxint np = 0;
  hxint r = 0;
};
Nodeplanes nodeplanes(const Mergednodes& nodes, hxint j, hxint m, double zt, bool planes = true) {
  Nodeplanes n;
  octunpack6(n.f, nodes.code(m));
  double raw[3];
  for (int a = 0; a < 3; ++a) {
    raw[a] = nodes.coord(j, a);
    n.p3[a] = tolcoord(raw[a], zt);
  }
  if (!planes) return n;
  symmonplanes(raw[0], raw[1], raw[2], n.list, n.np);
  if (n.np > 0) n.r = symmcombine(n.p3[0], n.p3[1], n.p3[2], n.list, n.np, n.f);
  return n;
}

// The output order of the nodes of one part, node indices first to last,
// on from the c merged numbers ordered before it (see nodegroup): each
// merged number at its first node; isfirst kept true while those nodes are
// the view's first nodes of their numbers. On the work threads where the
// merged numbers first met go up by one, as the merge numbers them: a node
// is then new where its number passes the largest before it, which spans
// of the nodes find apart. Where they do not, the part is walked again on
// one thread. order has room for every node index.
void partorder(const Mergednodes& nodes, hxint first, hxint last, bool excluded, std::vector<hxint>& order,
               hxint& c, bool& isfirst) {
  const auto nfirsts = static_cast<hxint>(nodes.firsts.size());
  const hxint len = last - first + 1;
  const hxint threads = len >= (hxint{1} << 16) ? workthreads() : 1;
  auto serial = [&] {
    for (hxint j = first; j <= last; ++j) {
      if (nodes.merged(j) <= c) continue;
      order[static_cast<std::size_t>(++c)] = excluded ? -j : j;
      isfirst = isfirst && c <= nfirsts && nodes.firsts[static_cast<std::size_t>(c - 1)] == j;
    }
  };
  if (threads <= 1) return serial();
  const hxint span = (len + threads - 1) / threads, spans = (len + span - 1) / span;
  const hxint n = static_cast<hxint>(order.size()) - 1;
  // The largest number of each span, then the largest before each span.
  std::vector<hxint> before(static_cast<std::size_t>(spans + 1), c);
  spanchunks(len, span, threads, [&](hxint from, hxint to) {
    hxint most = 0;
    for (hxint j = first + from; j < first + to; ++j) most = std::max(most, nodes.merged(j));
    before[static_cast<std::size_t>(from / span + 1)] = most;
  });
  for (hxint q = 1; q <= spans; ++q)
    before[static_cast<std::size_t>(q)] = std::max(before[static_cast<std::size_t>(q)], before[static_cast<std::size_t>(q - 1)]);
  std::atomic<bool> stepped{true};
  std::vector<char> firsts(static_cast<std::size_t>(spans), 1);
  spanchunks(len, span, threads, [&](hxint from, hxint to) {
    const auto q = static_cast<std::size_t>(from / span);
    hxint top = before[q];
    bool own = true;
    for (hxint j = first + from; j < first + to; ++j) {
      const hxint m = nodes.merged(j);
      if (m <= top) continue;
      if (m != top + 1 || m > n) {
        stepped.store(false, std::memory_order_relaxed);
        return;
      }
      order[static_cast<std::size_t>(m)] = excluded ? -j : j;
      own = own && m <= nfirsts && nodes.firsts[static_cast<std::size_t>(m - 1)] == j;
      top = m;
    }
    firsts[q] = own ? 1 : 0;
  });
  if (stepped.load()) {
    c = before[static_cast<std::size_t>(spans)];
    for (const char f : firsts) isfirst = isfirst && f != 0;
    return;
  }
  // What the spans wrote past the numbers ordered before the part (no
  // further than the part's largest number) is cleared: the walk writes
  // only the entries it reaches.
  const hxint wrote = std::min(n, before[static_cast<std::size_t>(spans)]);
  if (wrote > c) std::fill(order.begin() + (c + 1), order.begin() + (wrote + 1), 0);
  serial();
}

// A chunk of the node group: its lines, and the symmetry planes that its
// nodes found, in order.
struct Nodechunk {
  Textbuf text;
  std::vector<hxint> planes;
  Nodetexts<1024> texts{coordtol.zerotol};  // the slots are made for one deck
};
constexpr hxint nodechunk = 8192;

void nodegroup() {
  Kwdeck& k = output::kwstate;
  const hxint n = k.n;
  kwheading("NODES");
  kwcomment(2, -1);
  deckput("*NODE");
  deckidstart(Idkind::node);
  // Room for every entry the walk can write: ranges taken from a deck's
  // comments may overlap, and a node is then met once for each range that
  // holds it, its merged number past the node count.
  const Mergedmesh& mesh = deckmesh();
  const hxint room = std::max({n, mesh.lastnode, rangenodes(n, mesh.nparts(), [&](hxint p) {
                                 return std::pair<hxint, hxint>{mesh.part(p).firstnode, mesh.part(p).lastnode};
                               })});
  spreadassign(k.order, static_cast<std::size_t>(room + 1), hxint{0});
  for (hxint p = 1; p <= planetable.count; ++p) setplanenodecount(p, 0);
  // The output order: each merged number once, at its first node in part
  // order; the nodes of an excluded part are numbered but not written
  // (their entries negative here).
  // The gathering's measures of the bricks hold where its first nodes are
  // those of the output order: that is found on the way.
  hxint c = 0;
  const Mergednodes& nodes = mesh.nodes;
  const auto nfirsts = static_cast<hxint>(nodes.firsts.size());
  bool isfirst = true, excluded = false;
  for (const Mergedpart& part : mesh.parts) {
    const hxint first = std::max<hxint>(part.firstnode, 1);
    const hxint last = std::min(part.lastnode, n);
    excluded = excluded || part.excluded;
    if (first <= last) partorder(nodes, first, last, part.excluded, k.order, c, isfirst);
  }
  k.nmerged = c;
  const bool rough = longnodetexts(mesh, std::span<const hxint>(k.order).first(static_cast<std::size_t>(c + 1)),
                                    coordtol.zerotol);
  // "ndigits" asking for more than seven figures gets them too: the node
  // line's fields hold up to 16.
  const bool longtexts = rough || (gensettings().digitsflag != 0 && gensettings().ndigits > 7);
  k.longtexts = longtexts;
  if (rough)
    putmsgtext(" warning - node coordinates are written with up to 16 significant digits: seven would move"
               " a node by more than 1e-3 of an element edge");
  // The lines are made in chunks, on several threads where nothing in them
  // depends on the lines before: no symmetry plane, no excluded part.
  const bool planes = planetable.count > 0;
  const bool parallel = !planes && deckmesh().excl.count == 0;
  const double zt = coordtol.zerotol;
  const hxint chunks = (c + nodechunk - 1) / nodechunk;
  int least = 16;
  orderedchunks<Nodechunk>(
      chunks, parallel ? slotthreads(chunks, workthreads()) : 1,
      [&](hxint q, Nodechunk& s) {
        s.text.clear();
        s.planes.clear();
        const hxint from = q * nodechunk + 1, to = std::min(c, from + nodechunk - 1);
        // The codes of the node met last: they mostly stay from node to node.
        hxint code = 0, tc = 0, rc = 0;
        bool coded = false;
        for (hxint i = from; i <= to; ++i) {
          const hxint j = k.order[i];
          if (j < 0) {
            (void)deckid(Idkind::node, i);
            continue;
          }
          if (planes) {
            const Nodeplanes np = nodeplanes(nodes, j, nodes.merged(j), zt);
            s.planes.insert(s.planes.end(), np.list, np.list + std::abs(np.r));
            linecodes(np.f, tc, rc);
            nodeline(s.text, s.texts, deckid(Idkind::node, i), np.p3, tc, rc, longtexts);
            continue;
          }
          const hxint now = nodes.code(nodes.merged(j));
          if (!coded || now != code) {
            hxint f[6];
            octunpack6(f, now);
            linecodes(f, tc, rc);
            code = now;
            coded = true;
          }
          const double p[3] = {nodes.x(j), nodes.y(j), nodes.z(j)};
          nodeline(s.text, s.texts, deckid(Idkind::node, i), p, tc, rc, longtexts);
        }
      },
      [&](hxint, Nodechunk& s) {
        for (const hxint ord : s.planes) foundplane(ord, false);
        decktextput(s.text.text());
        least = std::min(least, s.texts.least);
      });
  // The long texts keep every edge the doubles resolve; the check after
  // the writer says where even they do not keep one (an edge shorter than
  // their last digit).
  if (longtexts) {
    static std::string said;
    said = "the " + std::to_string(least) +
           " significant figures of the node lines change by more than a tenth: the model lies too far from the"
           " origin for its size";
    deckfigures(least, nullptr, said.c_str());
  }
  k.orderisfirst = isfirst && c == nfirsts;
  if (excluded)
    for (hxint i = 1; i <= c; ++i) k.order[i] = std::abs(k.order[i]);
}

// The node sets of the sliding boundary planes: one set for each plane that
// the node group found with at least two nodes on it.
void slidingplanesets() {
  Kwdeck& k = output::kwstate;
  if (k.foundplanes.empty()) return;
  kwheading("NODE SETS FOR SLIDING BOUNDARY PLANES");
  const std::vector<hxint> names = nsetnumnames();
  const double zt = coordtol.zerotol;
  for (hxint ord : k.foundplanes) {
    const hxint plane = symmplane(ord);
    if (plane <= 0 || planetable.plane[plane].nodecount < 2) continue;
    deckput("*SET_NODE_LIST");
    std::string line;
    intcol(line, nsetid(0, names), 8);
    for (int q = 0; q < 4; ++q) {
      line += ' ';
      realfield10(line, 0.0);
    }
    deckpacked(line);
    std::vector<hxint> batch;
    auto flush = [&] {
      if (batch.empty()) return;
      std::string card;
      for (std::size_t q = 0; q < batch.size(); ++q) {
        if (q > 0) card += ' ';
        intcol(card, deckid(Idkind::node, batch[q]), 8);
      }
      deckpacked(card);
      batch.clear();
    };
    hxint count = 0;
    for (hxint j = 1; j <= k.n; ++j) {
      const hxint m = kwmerged(j);
      if (m <= count) continue;
      ++count;
      const Nodeplanes np = nodeplanes(deckmesh().nodes, j, m, zt);
      const hxint* end = np.list + std::abs(np.r);
      if (np.np == 0 || std::find(np.list, end, ord) == end) continue;
      batch.push_back(m);
      if (batch.size() == 8) flush();
    }
    // The failure nodes whose parents lie on the plane.
    for (const hxint d : failplanenodes(ord)) {
      batch.push_back(d);
      if (batch.size() == 8) flush();
    }
    flush();
  }
}

// The thermal loads: the thermal-effects option decides; an option not
// given becomes the variable load when temperature profiles were given,
// else the constant load when temperatures were, and keeps that value for
// later decks.
void thermalloads() {
  Dynaopt& o = dynaoptset();
  if (o.teo == 0 && deckmesh().tempprofiles) o.teo = -9999;
  else if (o.teo == 0 && deckmesh().temperatures) o.teo = -2;
  if (o.teo == -9999) thermvarcards();
  else if (o.teo == -2) thermconstcards();
}

// The elements of a material without an LS-DYNA definition have no *PART card.
void undefinedmaterials() {
  const Kwdeck& k = output::kwstate;
  auto warn = [](hxint m) {
    putmsgtext(" warning - material " + msgi(m, 8) +
               " has no LS-DYNA material definition: its *PART card is not written");
  };
  for (hxint m = 1; m < static_cast<hxint>(k.matused.size()); ++m)
    if (k.matused[m] != 0 && kwmatmodel(m) < 1) warn(m);
  for (const hxint m : k.matsbeyond) warn(m);
}

}  // namespace

hxint kwmerged(hxint i) { return deckmesh().nodes.merged(i); }

void kwcopynode(Textbuf& text, hxint c, hxint j, hxint m) {
  const Nodeplanes np = nodeplanes(deckmesh().nodes, j, m, coordtol.zerotol, planetable.count > 0);
  for (hxint q = 0; q < std::abs(np.r); ++q) foundplane(np.list[q], false);
  hxint tc = 0, rc = 0;
  linecodes(np.f, tc, rc);
  Nodetexts<1> texts(coordtol.zerotol);  // one line
  nodeline(text, texts, deckid(Idkind::node, c), np.p3, tc, rc, output::kwstate.longtexts);
}
double kwcoord(hxint i, int a) { return deckmesh().nodes.coord(i, a); }

void kwmatused(hxint m) {
  Kwdeck& k = output::kwstate;
  if (m < 1) return;
  // The flags are kept by number up to the last material with records only,
  // so that an element's material typed large sizes nothing.
  if (!deckmesh().mats.has(m)) {
    k.matsbeyond.insert(m);
    return;
  }
  if (static_cast<hxint>(k.matused.size()) <= m) k.matused.resize(static_cast<std::size_t>(m + 1), 0);
  k.matused[m] = 1;
}

void kwdeck(const Mergedmesh& given, Deck& deck) {
  deckshellsjudged();  // its shells of no area are said by its own warnings
  // The records of the DYNA family's material commands only: another code's
  // material is a number with no LS-DYNA definition, which the deck says.
  const Ownmaterials own(given, dynamatcodes, Outcode::none);
  const Mergedmesh& mesh = own.mesh();
  const Deckscope scope(deck, mesh);
  mesh.check();
  if (!idsfit(mesh)) return;
  Kwdeck& k = output::kwstate;
  k = Kwdeck{};
  const hxint n = mesh.nodes.n;
  k.n = n;
  deckidreset();
  k.chz = chzprepass(mesh);
  // 1-5: set names and identifiers, discrete counts, constraints, body loads.
  setnamecount();
  const hxint ones[6] = {1, 1, 1, 1, 1, 1};
  setidreset(ones);
  const Dynaopt& o = dynaopt();
  const double body[6] = {o.gravx, o.gravy, o.gravz, o.avelx, o.avely, o.avelz};
  for (int q = 0; q < 6; ++q) k.bodyflags[q] = body[q] != 0.0 ? 1 : 0;
  k.beampartid = matnums.maxmatno;
  // The curve numbers that a load, follower force or moment, pressure,
  // motion, body load, thermal condition or written temperature profile
  // names: one of no points is a ramp (loadcurvecards), so that no such
  // card names a curve the deck lacks; the deck's own curves come after
  // them.
  const bool profiles = o.teo == -9999 || (o.teo == 0 && mesh.tempprofiles);
  (void)deckcurves(mesh, {.motions = d3motionkinds,
                          .followers = true,
                          .followmoments = true,
                          .profiles = profiles,
                          .thermal = true,
                          .named = &k.curvesnamed});
  k.curves = std::max(nlcrv, k.curvesnamed.empty() ? 0 : k.curvesnamed.back());
  // 6-16: header, controls, materials, verbatim lines, integration rules.
  putmsgtext(" creating LS-DYNA KEYWORD input deck");
  keywordline();
  kwcomment(34, -1);
  kwcontrol();
  kwdamping();
  kwdatabase();
  if (kwctl().stagecount != 0) stagedcards();
  kwmatsect(k.curves);
  decktext();
  integrationcards();
  // 17-26: nodes and what follows them.
  nodegroup();
  interpcards();
  failnodecards();
  k.nextextra = k.nmerged + mesh.fail.count;
  orientnodecards();
  chzcopynodes();
  deckidfreeze(Idkind::node);
  springbackcard();
  k.nodesets = static_cast<hxint>(k.foundplanes.size());
  slidingplanesets();
  boxcards();
  kwalesmooth();
  // 27-35: elements.
  deckidstart(Idkind::solid);
  solidcards(0);
  deckidfreeze(Idkind::solid);
  deckidstart(Idkind::shell);
  shellcards();
  deckidfreeze(Idkind::shell);
  deckidstart(Idkind::tshell);
  solidcards(1);
  deckidfreeze(Idkind::tshell);
  sphcards();
  spherecards();
  deckidstart(Idkind::beam);
  beamcards();
  deckidfreeze(Idkind::beam);
  ++k.beams;
  ++k.sections;
  deckidstart(Idkind::solid);
  solidcards(2);
  deckidfreeze(Idkind::solid);
  if (deckstate.failed != 0) return;
  savesegcards();
  // 36-60: boundaries, temperatures, loads, motions, walls, constraints.
  spclocalcards();
  fluxbccards();
  convbccards();
  radbccards();
  momentumcards();
  inittempcards();
  bndtempcards();
  heatgencards();
  sphsymmcards();
  slideplanecards();
  symmspcsets();
  symmspcnodes();
  syfcards();
  for (hxint which = 1; which <= 5; ++which) (void)thblocks(which);
  if (kwctl().gvstnpair > 0) densitydepthcards();
  brodecards();
  xsectioncards();
  loadcurvecards();
  nodeloadcards();
  pressurecards();
  motioncards();
  rigidwallcards();
  nodeconstrcards();
  spotweldcards();
  nodalrigidcards();
  initvelcards();
  // 61-79: contacts, constraints, body loads, discrete elements, sets.
  contactcards();
  rebarcontact();
  // The spot welds continue the beam numbering.
  deckidstart(Idkind::beam);
  spotweldbeams();
  deckidfreeze(Idkind::beam);
  tiedfailcards();
  rigidmergecards();
  extranodecards();
  jointcards();
  bodyloadcards(k.bodyflags);
  detonationcards();
  tracercards();
  discretecards();
  if (mesh.fibrenodes > 0) fibreties();
  nonreflcards();
  thermalloads();
  shelltosolidcards();
  hxint written = 0;
  std::vector<hxint> ids;
  nodesetcards(written, mesh.nodes.mergeds, ids);
  facesetcards(written, mesh.nodes.mergeds);
  elemsetcards(written, 5);
  elemsetcards(written, 1);
  solidsetcards(written, k.tshellmarks, 2);
  solidsetcards(written, k.tshellmarks, -2);
  tiebreakcards(ids);
  tractioncards();
  undefinedmaterials();
  kwunwritten();
  deckput("*END");
  mesh.check();
}

void kwdeckreset() {
  output::kwstate = Kwdeck{};
}

}  // namespace hx
