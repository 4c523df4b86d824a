// The LS-DYNA keyword deck reader: see lsdyread.h.
//
// READ reads the deck in passes, each from its first line (the files it
// includes read where they are named): the nodes (their pairs of file id
// and position sorted afterwards), the elements when the deck has element
// keywords, the sets when it has set keywords. A node is numbered after
// the mesh's nodes in file order, an element reference goes through the
// pairs; a reference that names no node fails the read. What the read
// passes over (the keywords of none it takes, the nodes of an element it
// does not hold) is counted and named in one warning at its end.
#include "readers/lsdyna/lsdyread.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/nodescratch.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/units.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "readers/frame/cardfields.h"
#include "readers/frame/idmaps.h"
#include "readers/frame/meshreaders.h"
#include "readers/frame/midsides.h"
#include "readers/frame/quadcentres.h"
#include "readers/frame/readframe.h"
#include "readers/frame/readstate.h"
#include "readers/frame/unheld.h"
#include "readers/lsdyna/lsdycards.h"
#include "readers/lsdyna/lsdysections.h"

namespace hx {

namespace {

// A free-format card may run past column 80 (writers put ten values of
// eight digits on one line): lines are kept to the command line's length.
struct Lsdyfile {
  std::string name;
  Cardfile file{linelen, cardwidth};
};
Lsdyfile lsdyfile;

// Element kinds of the part-id table.
constexpr hxint kindsolid = 0, kindtshell = 1, kindbeam = 2, kindshell = 3;

// How a pass ended.
enum class Pass { done, illegal, failed, cut };

// The deck's nodes in file order (those its tied sets keep), and after
// them the nodes the read makes, by their mesh numbers.
struct Deckxyz final : Nodexyz {
  hxint n0 = 0;
  std::vector<double> xyz;
  void at(hxint node, double p[3]) const override {
    const auto k = 3 * static_cast<std::size_t>(node - n0 - 1);
    p[0] = xyz[k], p[1] = xyz[k + 1], p[2] = xyz[k + 2];
  }
  bool loaded = false;
};

struct Lsdyread {
  hxint part = 0;
  Lsdymesh m;  // what the sets pass needs
  hxint base = 0, added = 0;
  hxint matlo = 0, mathi = 0;
  bool anyelem = false, anyset = false;
  // The deck holds solids whose nodes' places the element pass needs (the
  // centres of LS-DYNA's 27-node bricks checked, a ten-node tetrahedron's
  // mid-sides made).
  bool needxyz = false;
  // The deck holds solids run on over their cards (gmsh's), whose nodes
  // the reader may not take all of (an 18-node wedge's face centres).
  bool runon = false;
  Rdunheld unheld;
  Lsdysections sections;  // of the beams of "*ELEMENT_BEAM_SECTION"
  hxint n27 = 0;  // of the quadratic bricks, the 27-node ones
  hxint centres = 0;  // the centre nodes made for the others (rdcentres), after the deck's
  hxint kept = 0;     // the deck's nodes that stay nodes (its tied sets joined)
  hxint status = 0;  // of a failed read
  int nine = -1;      // 9-node shells as such (1) or in their 8-node form (0); -1 none yet
  std::vector<Nodeentry> pending;  // nodes on their way to the node page
  Deckxyz xyz;
  // The mid-side nodes made at the middles of edges (after the deck's
  // nodes, before the centres), by the edge's corner nodes.
  std::vector<Nodeentry> made;
  std::unordered_map<std::uint64_t, hxint> edgemids;
  hxint madeof = 0;  // the elements they were made for
  // The part ids and element kinds of the elements read (a part id of
  // elements of two kinds is two materials), and the last pair met.
  std::set<std::pair<hxint, hxint>> pidkinds;
  std::pair<hxint, hxint> lastpidkind{-1, -1};
};

// A solid keyword whose cards are laid out in a way the reader does not
// take, refused by its name: read as another form, its elements would get
// the wrong nodes.
void solidunread(const Lsdypass& p) {
  putmsgtext(" error - *" + std::string(trimmed(p.kw().data(), lsdykwlen)) + " at line " + p.lines().text(p.line()) +
             " is not read: the LS-DYNA reader takes *ELEMENT_SOLID (and _ORTHO), _H20, _27, _H27, _P15 and"
             " _TET4TOTET10");
  inputerr(1);
}

// The shell, beam or thick-shell keyword of the current one (none: no such
// keyword, or the elbow beams, which are passed over).
const char* elembase(const Lsdypass& p) {
  if (p.kwis("ELEMENT_BEAM_ELBOW")) return nullptr;
  for (const char* b : {"ELEMENT_SHELL", "ELEMENT_BEAM", "ELEMENT_TSHELL"})
    if (p.kwis(b)) return b;
  return nullptr;
}

// An element keyword of an option whose cards the reader does not know,
// refused by its name: its cards read as elements would make elements of
// its values.
void elemunread(const Lsdypass& p, std::string_view base) {
  const std::string_view takes = base == "ELEMENT_SHELL" ? " with its options THICKNESS, BETA, MCID and OFFSET"
                                 : base == "ELEMENT_BEAM"
                                     ? " with its options THICKNESS, SCALAR, SCALR, SECTION, PID, OFFSET, ORIENTATION"
                                       " and WARPAGE (and passes over _ELBOW)"
                                     : " without an option";
  putmsgtext(" error - *" + std::string(trimmed(p.kw().data(), lsdykwlen)) + " at line " + p.lines().text(p.line()) +
             " is not read: the LS-DYNA reader takes *" + std::string(base) + std::string(takes));
  inputerr(1);
}

// Whether the reader takes the cards of the current keyword (a pass after
// the node pass reads them); the others are counted among what the read
// passes over. The sets pass counts the set keywords of options it does
// not take; LS-DYNA's elbow beams, of three nodes, are no beams hx holds.
bool takes(const Lsdypass& p) {
  if (p.kwexact("NODE") || p.kwexact("INCLUDE") || p.kwexact("INCLUDE_PATH") || p.kwexact("INCLUDE_PATH_RELATIVE") ||
      p.kwis("KEYWORD") || p.kwexact("END") || p.kwexact("PARAMETER") || p.kwexact("PARAMETER_EXPRESSION"))
    return true;
  if (p.kwis("ELEMENT_BEAM_ELBOW")) return false;
  for (const std::string_view w : {"ELEMENT_SOLID", "ELEMENT_SHELL", "ELEMENT_BEAM", "ELEMENT_TSHELL", "SET_NODE",
                                   "SET_SEGMENT", "SET_BEAM", "SET_SHELL", "SET_SOLID", "SET_TSHELL",
                                   "CONSTRAINED_TIED_NODES_FAILURE"})
    if (p.kwis(w)) return true;
  return false;
}

void flushpending(Lsdyread& r) {
  if (r.pending.empty()) return;
  scrndaddmany(r.pending.data(), static_cast<hxint>(r.pending.size()), partbox(r.part));
  r.pending.clear();
}

// A data card of "*NODE": its id and its node; false after the message of
// a field that does not read or a constraint value outside the table.
bool nodecard(const Lsdypass& p, hxint& id, Nodeentry& node) {
  Lsdyvalues v(p);
  hxint tc = 0, rc = 0, code = 0;
  double x = 0.0, y = 0.0, z = 0.0;
  if (!v.i(1, 1, 8, id) || !v.r(2, 9, 16, x) || !v.r(3, 25, 16, y) || !v.r(4, 41, 16, z) ||
      !v.rounded(5, 57, 8, tc) || !v.rounded(6, 65, 8, rc))
    return false;
  if (!rdtcrc(tc, rc, code)) {
    lsdyillegal(p.lines(), p.line());
    return false;
  }
  node = {x, y, z, code};
  return true;
}

// A data card of "*SET_NODE_LIST" (the card-th of its keyword, title: of
// its _TITLE option) or of "*CONSTRAINED_TIED_NODES_FAILURE" (tied) into
// the tied sets; false after the message of a field that does not read.
bool tiecard(const Lsdypass& p, Rdties& ties, hxint card, bool title, bool tied) {
  Lsdyvalues v(p);
  hxint id = 0;
  if (tied || card == (title ? 2 : 1)) {
    if (!v.i(1, 1, 10, id)) return false;
    if (tied) ties.tied(id);
    else ties.set(id);
    return true;
  }
  if (title && card == 1) return true;
  for (int j = 0; j < 8; ++j) {
    const std::size_t col = 1 + 10 * static_cast<std::size_t>(j);
    if (!v.free() && v.blank(j + 1, col, 10)) break;
    if (!v.i(j + 1, col, 10, id)) return false;
    if (id > 0) ties.member(id);
  }
  return true;
}

// Whether a free-format card's text ends in a comma: gmsh runs the values
// of its longer elements on from one card to the next so.
bool runson(std::string_view text) {
  const std::size_t k = text.find_last_not_of(' ');
  return k != std::string_view::npos && text[k] == ',';
}

Pass nodepass(Lsdyread& r) {
  Lsdypass p(lsdyfile.file, lsdyfile.name, r.m.lines, &r.m.params);
  // The cards before the first keyword are those of none.
  Rdcount<std::string>* left = &rdcount(r.m.left, std::string(), 0);
  bool innode = false;  // the current keyword is *NODE (found once a keyword)
  int param = 0;        // 1 "*PARAMETER", 2 "*PARAMETER_EXPRESSION"
  int tie = 0;          // 1 "*SET_NODE_LIST", 2 "*CONSTRAINED_TIED_NODES_FAILURE"
  bool title = false;
  bool plainsolid = false;  // the current keyword is *ELEMENT_SOLID (or _ORTHO)
  bool idonly = false;      // its card before was of the id and part alone
  hxint cards = 0;      // the data cards of the keyword so far
  for (;;) {
    const Lsdypass::Next n = p.next();
    if (n == Lsdypass::end) break;
    if (n == Lsdypass::failed) {
      r.status = p.status();
      return Pass::failed;
    }
    if (n == Lsdypass::keyword) {
      r.anyelem = r.anyelem || p.kwis("ELEMENT_SOLID") || p.kwis("ELEMENT_SHELL") || p.kwis("ELEMENT_BEAM") ||
                  p.kwis("ELEMENT_TSHELL");
      r.anyset = r.anyset || p.kwis("SET_NODE") || p.kwis("SET_SEGMENT");
      r.m.elemids = r.m.elemids || p.kwis("SET_BEAM") || p.kwis("SET_SHELL") || p.kwis("SET_SOLID") ||
                    p.kwis("SET_TSHELL");
      r.anyset = r.anyset || r.m.elemids;
      innode = p.kwexact("NODE");
      param = p.kwexact("PARAMETER") ? 1 : p.kwexact("PARAMETER_EXPRESSION") ? 2 : 0;
      tie = p.kwis("SET_NODE_LIST") ? 1 : p.kwis("CONSTRAINED_TIED_NODES_FAILURE") ? 2 : 0;
      title = p.kw().find("_TITLE") != std::string_view::npos;
      cards = 0;
      const Lsdysolid form = lsdysolidform(p);
      if (form == Lsdysolid::unread) {
        solidunread(p);
        return Pass::illegal;
      }
      // The quadratic solids' nodes are checked against their edges, at
      // their places; a plain solid keyword's cards show whether it holds
      // any (its ten-node tetrahedra).
      r.needxyz = r.needxyz || (form != Lsdysolid::none && form != Lsdysolid::plain);
      plainsolid = form == Lsdysolid::plain;
      idonly = false;
      if (const char* base = elembase(p); base != nullptr) {
        const Lsdyopts o = lsdyelemopts(p, base);
        if (!o.known) {
          elemunread(p, base);
          return Pass::illegal;
        }
        r.needxyz = r.needxyz || o.has(lsdyopt::orientation);
      }
      left = takes(p) ? nullptr : &rdcount(r.m.left, std::string(trimmed(p.kw().data(), lsdykwlen)), 0);
      continue;
    }
    if (left != nullptr) {
      ++left->items;
      continue;
    }
    if (param != 0) {
      // Known from this card on, in every pass.
      if (!r.m.params.card(p.text(), p.line(), p.lines(), param == 2)) return Pass::illegal;
      continue;
    }
    if (tie != 0 && !tiecard(p, r.m.ties, ++cards, title, tie == 2)) return Pass::illegal;
    if (plainsolid && (!r.needxyz || !r.runon)) {
      const Lsdyvalues v(p);
      if (v.free()) {
        const bool on = v.values() > 10 && runson(p.text());
        r.needxyz = r.needxyz || on;
        r.runon = r.runon || on;
      } else if (!r.needxyz) {
        // The second card of the two-card form (after a card of the id and
        // part alone) of nine or ten nodes.
        r.needxyz = idonly && !(v.blank(9, 65, 8) && v.blank(10, 73, 8));
        idonly = true;
        for (int j = 3; j <= 10 && idonly; ++j) idonly = v.blank(j, 17 + 8 * static_cast<std::size_t>(j - 3), 8);
      }
    }
    if (!innode) continue;
    hxint id = 0;
    Nodeentry node{};
    if (!nodecard(p, id, node)) return Pass::illegal;
    r.m.nodes.add(id, p.line());
    r.pending.push_back(node);
    if (r.pending.size() == 4096) flushpending(r);
  }
  r.m.afterend = p.afterend();
  return Pass::done;
}

// Each "*NODE" card of the deck from its first line, f(its position from
// 1, its node); false after a failed read (its status kept) or a card that
// does not read.
template <class F>
bool eachnode(Lsdyread& r, F&& f) {
  Lsdypass p(lsdyfile.file, lsdyfile.name, r.m.lines, &r.m.params);
  bool innode = false;
  hxint k = 0;
  for (;;) {
    const Lsdypass::Next n = p.next();
    if (n == Lsdypass::end) return true;
    if (n == Lsdypass::failed) {
      r.status = p.status();
      return false;
    }
    if (n == Lsdypass::keyword) innode = p.kwexact("NODE");
    if (n != Lsdypass::data || !innode) continue;
    hxint id = 0;
    Nodeentry node{};
    if (!nodecard(p, id, node)) return false;
    f(++k, node);
  }
}

// The integers a card names, each to f: a free-format card's values; a
// fixed card's words and its fields of 8, 10, 16 and 20 columns from its
// first (those of every field form), so that every id it may name is
// among them.
template <class F>
void cardids(std::string_view text, bool free, F&& f) {
  auto whole = [&](std::string_view t) {
    const std::size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    if (a == std::string_view::npos) return;
    t = t.substr(a, b - a + 1);
    std::size_t k = t[0] == '-' || t[0] == '+' ? 1 : 0;
    if (k == t.size() || t.size() - k > 18) return;
    hxint v = 0;
    for (; k < t.size(); ++k) {
      if (t[k] < '0' || t[k] > '9') return;
      v = 10 * v + (t[k] - '0');
    }
    f(t[0] == '-' ? -v : v);
  };
  for (std::size_t a = 0; a < text.size();) {
    const std::size_t b = std::min(text.find_first_of(", ", a), text.size());
    whole(text.substr(a, b - a));
    a = b + 1;
  }
  if (free) return;
  for (const std::size_t w : {8, 10, 16, 20})
    for (std::size_t c = 0; c < text.size(); c += w) whole(text.substr(c, w));
}

// The values of a free-format card (or cards run on), split at its commas;
// a last comma ends the values.
std::vector<std::string_view> freevalues(std::string_view text) {
  std::vector<std::string_view> v;
  for (std::size_t a = 0;;) {
    const std::size_t b = text.find(',', a);
    v.push_back(text.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a));
    if (b == std::string_view::npos) break;
    a = b + 1;
  }
  if (v.back().find_first_not_of(' ') == std::string_view::npos) v.pop_back();
  return v;
}

// Each id the deck's cards name outside "*NODE" (f(id, false)) and the
// face centres of gmsh's 18-node wedges, run on over their cards, which
// the element pass does not take (f(id, true)); a wedge's own id and part
// are none. False after a failed read (its status kept).
template <class F>
bool eachnamed(Lsdyread& r, F&& f) {
  Lsdypass p(lsdyfile.file, lsdyfile.name, r.m.lines, &r.m.params);
  bool innode = false, plainsolid = false;
  std::string group;  // the cards of a solid run on so far
  auto endgroup = [&] {
    if (group.empty()) return;
    const std::vector<std::string_view> v = freevalues(group);
    const bool wedge = v.size() == 20;
    for (std::size_t j = wedge ? 2 : 0; j < v.size(); ++j)
      cardids(v[j], true, [&](hxint id) { f(id, wedge && j >= 17); });
    group.clear();
  };
  for (;;) {
    const Lsdypass::Next n = p.next();
    if (n == Lsdypass::end) {
      endgroup();
      return true;
    }
    if (n == Lsdypass::failed) {
      r.status = p.status();
      return false;
    }
    if (n == Lsdypass::keyword) {
      endgroup();
      innode = p.kwexact("NODE");
      plainsolid = lsdysolidform(p) == Lsdysolid::plain;
      continue;
    }
    if (n != Lsdypass::data || innode) continue;
    const std::string_view text = p.text();
    const bool free = text.substr(0, cardwidth).find(',') != std::string_view::npos;
    if (!group.empty() || (plainsolid && free && runson(text) && freevalues(text).size() > 10)) {
      group += text;
      if (!runson(text)) endgroup();
      continue;
    }
    cardids(text, free, [&](hxint id) { f(id, false); });
  }
}

bool rewound(hxint& status);

// The face centres of the deck's 18-node wedges that no other card names,
// by their positions among the file's nodes, sorted (none where the deck
// runs no solid on over its cards); false after a failed read.
bool unheldnodes(Lsdyread& r, hxint& status, std::vector<hxint>& at) {
  if (!r.runon) return true;
  if (!rewound(status) || !eachnamed(r, [&](hxint id, bool unread) {
        if (unread) r.unheld.unread(id);
      }))
    return false;
  if (!r.unheld.any()) return true;
  r.unheld.close();
  if (!rewound(status) || !eachnamed(r, [&](hxint id, bool unread) {
        if (!unread) r.unheld.hold(id);
      }))
    return false;
  for (const hxint id : r.unheld.unheld())
    if (const hxint k = r.m.nodes.find(id); k != 0) at.push_back(k);
  std::sort(at.begin(), at.end());
  return true;
}

// The deck's tied sets joined, and the nodes of gone (their positions in
// the file) left out: where a node joins an earlier one or is left out,
// the nodes placed again (the node file back at mark) without those.
bool jointies(Lsdyread& r, const Nodemark& mark, const std::vector<hxint>& gone) {
  const auto n = static_cast<hxint>(r.m.nodes.pairs.size());
  r.kept = r.m.ties.join(r.m.nodes, n);
  for (const hxint k : gone) r.m.gone.push_back(r.m.ties.kept(k));
  if (r.kept == n && gone.empty()) {
    r.m.ties.report(0.0);
    return true;
  }
  noderollback(mark);
  r.pending.clear();
  std::vector<Nodeentry> kept;  // the coordinates of the nodes that stay
  kept.reserve(static_cast<std::size_t>(r.kept));
  double apart = 0.0;
  if (!eachnode(r, [&](hxint k, const Nodeentry& e) {
        if (r.m.ties.joins(k)) {
          const Nodeentry& b = kept[static_cast<std::size_t>(r.m.ties.kept(k)) - 1];
          apart = std::max({apart, std::fabs(e.x - b.x), std::fabs(e.y - b.y), std::fabs(e.z - b.z)});
          return;
        }
        kept.push_back(e);
        if (std::binary_search(gone.begin(), gone.end(), k)) return;
        r.pending.push_back(e);
        if (r.pending.size() == 4096) flushpending(r);
      }))
    return false;
  flushpending(r);
  r.kept -= static_cast<hxint>(gone.size());
  r.m.ties.report(apart);
  return true;
}

// The places of the deck's nodes that stay nodes, read again (the node
// pass keeps none), once.
bool loadxyz(Lsdyread& r) {
  if (r.xyz.loaded) return true;
  r.xyz.n0 = r.m.n0;
  r.xyz.xyz.reserve(3 * static_cast<std::size_t>(r.kept));
  if (!eachnode(r, [&](hxint k, const Nodeentry& e) {
        if (!r.m.ties.joins(k) && r.m.node(k) != 0) r.xyz.xyz.insert(r.xyz.xyz.end(), {e.x, e.y, e.z});
      }))
    return false;
  r.xyz.loaded = true;
  return true;
}

// The read's 20-node solids in a model of 27-node bricks given their
// centre nodes, written after the deck's nodes and those the read made.
bool centrenodes(Lsdyread& r) {
  if (!loadxyz(r)) return false;
  for (const Nodeentry& e : r.made) r.xyz.xyz.insert(r.xyz.xyz.end(), {e.x, e.y, e.z});
  std::vector<Nodeentry> added;
  rdcentres(r.m.q0, r.m.nquad, r.xyz, r.m.n0 + r.kept + static_cast<hxint>(r.made.size()) + 1, added);
  r.pending = std::move(added);
  r.centres = static_cast<hxint>(r.pending.size());
  flushpending(r);
  return true;
}

// The data card after an element's first: 1 read, 0 a keyword came (it
// takes over, the element is dropped), -1 the end of the file, -2 a
// failed read.
int follow(Lsdypass& p) {
  switch (p.next()) {
    case Lsdypass::data: return 1;
    case Lsdypass::keyword: p.hold(); return 0;
    case Lsdypass::end: return -1;
    case Lsdypass::failed: return -2;
  }
  return -2;
}

std::uint64_t edgekey(hxint a, hxint b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) ^ static_cast<std::uint64_t>(b);
}

// The record of a 15-node wedge (corners 1-6, the mid-sides of the edges
// 1-2, 2-3, 3-1, 1-4, 2-5, 3-6, 4-5, 5-6, 6-4) as a 20-node brick of its
// triangles' third corners repeated, and of a ten-node tetrahedron
// (corners 1-4, the mid-sides of the edges 1-2, 2-3, 3-1, 1-4, 2-4, 3-4)
// as one of its base 1-2-3 and its apex 4.
constexpr int wedge20[20] = {1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 3, 9, 13, 14, 6, 15, 10, 11, 12, 12};
constexpr int tet20[20] = {1, 2, 3, 3, 4, 4, 4, 4, 5, 6, 3, 7, 4, 4, 4, 4, 8, 9, 10, 10};
// The positions in gmsh's 18-node wedge (its mid-sides edge by edge from
// each corner in turn: 1-2, 1-3, 1-4, 2-3, 2-5, 3-6, 4-5, 4-6, 5-6, then
// its three quadrilateral faces' centres) of the nodes of the 15-node one.
constexpr int gmshwedge18[15] = {1, 2, 3, 4, 5, 6, 7, 10, 8, 9, 11, 12, 13, 15, 14};
// The nodes 21-27 of LS-DYNA's 27-node brick, as gmsh writes it, are the
// centres of its body and of its faces 1-2-3-4, 5-6-7-8, 1-2-6-5, 2-3-7-6,
// 3-4-8-7 and 4-1-5-8; the record holds those of the faces 1-4-8-5,
// 2-3-7-6, 1-2-6-5, 3-4-8-7, 1-2-3-4, 5-6-7-8 and of the body: the node of
// each, by its position (from 21).
constexpr int h27centres[7] = {27, 25, 24, 26, 22, 23, 21};
// The corners (from 1) of each of LS-DYNA's 27 centres 21-27 (the body's:
// all eight).
constexpr int h27faces[7][8] = {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                {2, 3, 7, 6},             {3, 4, 8, 7}, {4, 1, 5, 8}};

class Elempass {
 public:
  explicit Elempass(Lsdyread& r) : r_(r), p_(lsdyfile.file, lsdyfile.name, r.m.lines, &r.m.params) {}
  Pass run();

 private:
  // The mesh node of file node id, 0 after the message when there is none.
  hxint node(hxint id);
  bool nodes(hxint* n, int count);
  hxint mat(hxint pid, hxint kind);
  // A card that follows the element's first: 1 read, else how the pass
  // ends or 0 for a keyword that took over.
  Pass after(int got) { return got == -1 ? Pass::cut : Pass::failed; }
  std::string at(hxint line) const { return r_.m.lines.text(line); }
  // The message of an element's nodes that cannot be read, and how the
  // pass ends.
  Pass refuse(hxint e, hxint line, const std::string& why);
  Pass solid(bool tshell);
  // gmsh's layout of a solid of more nodes than a card holds: the values
  // run on from its first card (at line) over the cards after it.
  Pass runon(hxint line);
  Pass quadsolid();
  // The nodes of an element of count nodes (a 20-, 27-, 15- or ten-node
  // solid) after its id and part: the first card's values past them (a
  // free-format card: gmsh's layout), then ten a card.
  Pass quadnodes(Lsdyvalues& first, hxint e, hxint line, int count, hxint* n);
  // The mid-side nodes of a quadratic solid of mesh nodes n (corners
  // first, then its mid-sides of the edges edge) checked against its edges
  // and put at those they lie at (rdplacemids), what was done counted.
  template <std::size_t M>
  void placemids(hxint* n, int corners, const std::uint8_t (&edge)[M][2]);
  // The beam section definition of an *ELEMENT_BEAM_SECTION beam's type
  // and dimensions d (Lsdysections), 0 for one the model does not hold,
  // counted among what the read takes in part.
  hxint sectionof(std::string_view stype, const double d[6]);
  // The mid-side nodes of a ten-node tetrahedron of mesh nodes n[0..3]
  // made at the middles of its edges, each edge's once.
  void makemids(hxint* n);
  // The centres of LS-DYNA's 27-node brick of mesh nodes n by where they
  // lie: at[f] the one of n[20..26] nearer the middle of the corners of
  // the body or face f of nodes 21-27 than of any other's (false when one
  // is not, or two are one's); in order when each is its own position's.
  bool placecentres(const hxint* n, int at[7], bool& inorder) const;
  // A 20- or 27-node brick record of nodes n (in the order of the record)
  // and part pid written and counted, of element id e at line.
  Pass quadput(const hxint* n, int count, hxint pid, hxint e, hxint line);
  Pass shell();
  Pass beam();
  // The current keyword's element kind and options, found once a keyword.
  void classify();
  Lsdyread& r_;
  Lsdypass p_;
  enum class Kw { other, solid, shell, beam, tshell } kw_ = Kw::other;
  bool ortho_ = false;
  Lsdyopts opts_;  // of the current shell or beam keyword
  Lsdysolid form_ = Lsdysolid::plain;  // of the current solid keyword
};

void Elempass::classify() {
  const Lsdypass& p = p_;
  kw_ = p.kwis("ELEMENT_SOLID")         ? Kw::solid
        : p.kwis("ELEMENT_SHELL")       ? Kw::shell
        : p.kwis("ELEMENT_BEAM_ELBOW")  ? Kw::other
        : p.kwis("ELEMENT_BEAM")        ? Kw::beam
        : p.kwis("ELEMENT_TSHELL")      ? Kw::tshell
                                        : Kw::other;
  ortho_ = p.kwis("ELEMENT_SOLID_ORTHO");
  form_ = lsdysolidform(p);
  opts_ = kw_ == Kw::shell ? lsdyelemopts(p, "ELEMENT_SHELL") : kw_ == Kw::beam ? lsdyelemopts(p, "ELEMENT_BEAM") : Lsdyopts{};
}

hxint Elempass::node(hxint id) {
  // (A node left out is one no card names: none that names it is read.)
  const hxint k = r_.m.nodes.find(id);
  const hxint n = k == 0 ? 0 : r_.m.node(k);
  if (n == 0) {
    rdundefnode(id, at(p_.line()));
    inputerr(1);
  }
  return n;
}

bool Elempass::nodes(hxint* n, int count) {
  for (int j = 0; j < count; ++j)
    if ((n[j] = node(n[j])) == 0) return false;
  return true;
}

hxint Elempass::mat(hxint pid, hxint kind) {
  const hxint m = lsdymatof(pid, kind, r_.base, r_.added);
  if (m == 0) {
    putmsgtext(matnumbertoolarge);
    inputerr(1);
    return 0;
  }
  if (r_.matlo == 0 || m < r_.matlo) r_.matlo = m;
  r_.mathi = std::max(r_.mathi, m);
  if (r_.lastpidkind != std::pair{pid, kind}) {
    r_.lastpidkind = {pid, kind};
    r_.pidkinds.insert(r_.lastpidkind);
  }
  return m;
}

Pass Elempass::refuse(hxint e, hxint line, const std::string& why) {
  putmsgtext(" error - LS-DYNA solid " + std::to_string(e) + " at line " + at(line) + " " + why);
  inputerr(1);
  return Pass::illegal;
}

// A free-format card of more values than its fields is laid out in a way
// of another writer's (the nodes of one element run over into the next
// card): refused as a card of an illegal format rather than cut.
bool fits(const Lsdyvalues& v, hxint fields, const Rdlines& lines, hxint line) {
  if (v.values() <= fields) return true;
  lsdyillegal(lines, line);
  return false;
}

Pass Elempass::solid(bool tshell) {
  hxint e = 0, pid = 0, n[8] = {};
  const hxint line = p_.line();
  {
    Lsdyvalues v(p_);
    if (!tshell && v.free() && v.values() > 10 && runson(p_.text())) return runon(line);
    if (!fits(v, 10, r_.m.lines, line)) return Pass::illegal;
    if (!v.i(1, 1, 8, e) || !v.i(2, 9, 8, pid)) return Pass::illegal;
    for (int j = 0; j < 8; ++j)
      if (!v.i(3 + j, 17 + 8 * static_cast<std::size_t>(j), 8, n[j])) return Pass::illegal;
  }
  // The two-card form: a first card of the id and the part alone, the
  // nodes on the next. A first card that names some nodes is the one-card
  // form whatever its first node is (a node 0 is refused with its line).
  if (!tshell && std::all_of(n, n + 8, [](hxint v) { return v == 0; })) {
    const int got = follow(p_);
    if (got <= 0) return got == 0 ? Pass::done : after(got);
    Lsdyvalues v(p_);
    if (!fits(v, 10, r_.m.lines, p_.line())) return Pass::illegal;
    hxint t[10] = {};
    for (int j = 0; j < 10; ++j)
      if (!v.i(1 + j, 1 + 8 * static_cast<std::size_t>(j), 8, t[j])) return Pass::illegal;
    if (t[8] != 0 || t[9] != 0) {
      // A ten-node tetrahedron: its corners, then the mid-sides of its
      // edges 1-2, 2-3, 3-1, 1-4, 2-4 and 3-4.
      if (std::find(t, t + 10, 0) != t + 10)
        return refuse(e, p_.line(), "has nine or ten nodes, a node 0 among them: a ten-node tetrahedron names ten");
      if (!nodes(t, 10)) return Pass::illegal;
      placemids(t, 4, rdtet10edges);
      hxint q[20];
      for (int k = 0; k < 20; ++k) q[k] = t[tet20[k] - 1];
      return quadput(q, 20, pid, e, line);
    }
    std::copy(t, t + 8, n);
  }
  if (!nodes(n, 8)) return Pass::illegal;
  const hxint m = mat(pid, tshell ? kindtshell : kindsolid);
  if (m == 0) return Pass::illegal;
  if (tshell) rdbrickput(n, m, false);
  else rdsolidput(n, m);
  ++(tshell ? r_.m.ntshell : r_.m.nsolid);
  if (r_.m.elemids) {
    r_.m.bricks.add(e, line);
    r_.m.solidids.add(e, line);
  }
  if (!tshell && ortho_) {
    // The material axes: the vectors A and D on two cards, which the
    // model's solids do not hold.
    for (int c = 0; c < 2; ++c) {
      if (const int got = follow(p_); got <= 0) return got == 0 ? Pass::done : after(got);
      Lsdyvalues v(p_);
      double a[3] = {};
      for (int j = 0; j < 3; ++j)
        if (!v.r(1 + j, 1 + 16 * static_cast<std::size_t>(j), 16, a[j])) return Pass::illegal;
    }
    rdcount(r_.m.part, std::string("ortho"), 0);
  }
  return Pass::done;
}

Pass Elempass::runon(hxint line) {
  std::string text(p_.text());
  while (runson(text) && static_cast<int>(text.size()) < 16 * Lsdyvalues::most) {
    const int got = follow(p_);
    if (got == -2) return Pass::failed;
    if (got <= 0) break;
    text += p_.text();
  }
  Lsdyvalues v(p_, text, line);
  hxint e = 0, pid = 0, t[18] = {};
  if (!v.i(1, 1, 8, e) || !v.i(2, 9, 8, pid)) return Pass::illegal;
  const hxint count = v.values() - 2;
  if (count != 10 && count != 18)
    return refuse(e, line, "has " + std::to_string(count) +
                               " nodes run on over its cards: the reader takes ten (a tetrahedron) and gmsh's 18 (a"
                               " wedge)");
  for (int j = 0; j < count; ++j)
    if (!v.i(3 + j, 1, 8, t[j])) return Pass::illegal;
  if (std::find(t, t + count, 0) != t + count) return refuse(e, line, "names a node 0");
  hxint q[20];
  if (count == 10) {
    if (!nodes(t, 10)) return Pass::illegal;
    placemids(t, 4, rdtet10edges);
    for (int k = 0; k < 20; ++k) q[k] = t[tet20[k] - 1];
    return quadput(q, 20, pid, e, line);
  }
  // gmsh's 18-node wedge: the 15-node one of its nodes in their places,
  // its faces' centres not read.
  hxint w[15];
  for (int k = 0; k < 15; ++k) w[k] = t[gmshwedge18[k] - 1];
  if (!nodes(w, 15)) return Pass::illegal;
  placemids(w, 6, rdwedge15edges);
  rdcount(r_.m.part, std::string("wedge18"), 0);
  for (int k = 0; k < 20; ++k) q[k] = w[wedge20[k] - 1];
  return quadput(q, 20, pid, e, line);
}

Pass Elempass::quadnodes(Lsdyvalues& first, hxint e, hxint line, int count, hxint* n) {
  int got = 0;
  if (first.free()) {
    // gmsh's layout: the nodes begin on the first card.
    if (first.values() - 2 > count) {
      lsdyillegal(r_.m.lines, line);
      return Pass::illegal;
    }
    for (; got < first.values() - 2; ++got)
      if (!first.i(3 + got, 1, 8, n[got])) return Pass::illegal;
  } else {
    // Nodes on the first fixed card belong to a layout of another writer.
    for (int j = 3; j <= 10; ++j) {
      hxint more = 0;
      if (!first.i(j, 1 + 8 * static_cast<std::size_t>(j - 1), 8, more)) return Pass::illegal;
      if (more != 0) {
        lsdyillegal(r_.m.lines, line);
        return Pass::illegal;
      }
    }
  }
  // A ten-node tetrahedron of LS-DYNA's may give its corners alone.
  const int least = form_ == Lsdysolid::tet10 ? 4 : count;
  while (got < least) {
    // An element cut short by a keyword or the file's end is refused: its
    // nodes cannot be had.
    const int c = follow(p_);
    if (c == -2) return Pass::failed;
    if (c <= 0)
      return refuse(e, line, "has " + std::to_string(got) + " of its " + std::to_string(count) + " nodes");
    Lsdyvalues v(p_);
    const int take = v.free() ? static_cast<int>(v.values()) : std::min(10, count - got);
    if (take > count - got || take > 10) {
      lsdyillegal(r_.m.lines, p_.line());
      return Pass::illegal;
    }
    for (int j = 0; j < take; ++j)
      if (!v.i(1 + j, 1 + 8 * static_cast<std::size_t>(j), 8, n[got + j])) return Pass::illegal;
    got += take;
  }
  std::fill(n + got, n + count, 0);
  const bool cornersonly =
      form_ == Lsdysolid::tet10 && std::all_of(n + 4, n + 10, [](hxint v) { return v == 0; });
  if (std::find(n, n + (cornersonly ? 4 : count), 0) != n + (cornersonly ? 4 : count))
    return refuse(e, line,
                  form_ == Lsdysolid::tet10 ? "names a node 0 among its corners, or gives some of its mid-sides alone"
                                            : "names a node 0 among its " + std::to_string(count) + " nodes");
  if (!nodes(n, cornersonly ? 4 : count)) return Pass::illegal;
  if (cornersonly) makemids(n);
  else if (form_ == Lsdysolid::tet10) placemids(n, 4, rdtet10edges);
  else if (form_ == Lsdysolid::p15) placemids(n, 6, rdwedge15edges);
  else placemids(n, 8, rdbrick20edges);
  return Pass::done;
}

template <std::size_t M>
void Elempass::placemids(hxint* n, int corners, const std::uint8_t (&edge)[M][2]) {
  // (The node pass found the places needed; a solid it could not tell
  // of stays as given.)
  if (!r_.xyz.loaded) return;
  const Rdmidplace p = rdplacemids(r_.xyz, n, corners, static_cast<int>(M), edge);
  if (p == Rdmidplace::inorder) return;
  const std::string kw(trimmed(p_.kw().data(), lsdykwlen));
  rdcount(r_.m.part, std::string(p == Rdmidplace::placed ? "placed " : "unplaced ") + kw, 0);
}

void Elempass::makemids(hxint* n) {
  static constexpr int edges[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};
  const hxint n0 = r_.m.n0;
  for (int k = 0; k < 6; ++k) {
    const hxint a = n[edges[k][0]], b = n[edges[k][1]];
    const auto [it, fresh] = r_.edgemids.try_emplace(edgekey(a, b), 0);
    if (fresh) {
      double p[3], q[3];
      r_.xyz.at(a, p);
      r_.xyz.at(b, q);
      r_.made.push_back({0.5 * (p[0] + q[0]), 0.5 * (p[1] + q[1]), 0.5 * (p[2] + q[2]), 0});
      it->second = n0 + r_.kept + static_cast<hxint>(r_.made.size());
    }
    n[4 + k] = it->second;
  }
  ++r_.madeof;
}

bool Elempass::placecentres(const hxint* n, int at[7], bool& inorder) const {
  double c[8][3];
  for (int k = 0; k < 8; ++k) r_.xyz.at(n[k], c[k]);
  double mid[7][3] = {};
  for (int f = 0; f < 7; ++f) {
    const int m = f == 0 ? 8 : 4;
    for (int k = 0; k < m; ++k)
      for (int d = 0; d < 3; ++d) mid[f][d] += c[h27faces[f][k] - 1][d] / m;
  }
  std::fill(at, at + 7, -1);
  inorder = true;
  for (int j = 0; j < 7; ++j) {
    double p[3];
    r_.xyz.at(n[20 + j], p);
    auto dist = [&](int g) {
      return (p[0] - mid[g][0]) * (p[0] - mid[g][0]) + (p[1] - mid[g][1]) * (p[1] - mid[g][1]) +
             (p[2] - mid[g][2]) * (p[2] - mid[g][2]);
    };
    int best = 0;
    for (int g = 1; g < 7; ++g)
      if (dist(g) < dist(best)) best = g;
    for (int g = 0; g < 7; ++g)
      if (g != best && !(dist(best) < dist(g))) return false;
    if (at[best] >= 0) return false;
    at[best] = j;
    inorder = inorder && best == j;
  }
  return true;
}

Pass Elempass::quadsolid() {
  const int count = lsdysolidnodes(form_);
  hxint e = 0, pid = 0;
  const hxint line = p_.line();
  hxint n[27] = {};
  {
    Lsdyvalues v(p_);
    if (!v.i(1, 1, 8, e) || !v.i(2, 9, 8, pid)) return Pass::illegal;
    if (const Pass got = quadnodes(v, e, line, count, n); got != Pass::done) return got;
  }
  hxint q[27];
  switch (form_) {
    case Lsdysolid::h27: {
      // Centres given in another order (gmsh's own, of its msh files) are
      // taken where they lie, and said; those that lie at no one centre's
      // place cannot be told apart.
      int at[7];
      bool inorder = true;
      if (!placecentres(n, at, inorder))
        return refuse(e, line,
                      "is no 27-node brick of *ELEMENT_SOLID_H27: its nodes 21 to 27 are not the centres of its"
                      " body and of its faces 1-2-3-4, 5-6-7-8, 1-2-6-5, 2-3-7-6, 3-4-8-7 and 4-1-5-8, one each");
      if (!inorder) rdcount(r_.m.part, std::string("h27order"), 0);
      std::copy(n, n + 20, q);
      for (int k = 0; k < 7; ++k) q[20 + k] = n[20 + at[h27centres[k] - 21]];
      return quadput(q, 27, pid, e, line);
    }
    case Lsdysolid::p15:
      for (int k = 0; k < 20; ++k) q[k] = n[wedge20[k] - 1];
      return quadput(q, 20, pid, e, line);
    case Lsdysolid::tet10:
      for (int k = 0; k < 20; ++k) q[k] = n[tet20[k] - 1];
      return quadput(q, 20, pid, e, line);
    default: return quadput(n, count, pid, e, line);
  }
}

Pass Elempass::quadput(const hxint* n, int count, hxint pid, hxint e, hxint line) {
  const hxint m = mat(pid, kindsolid);
  if (m == 0) return Pass::illegal;
  hxint rec[29] = {};
  std::copy(n, n + 20, rec + Br20w::nodes);
  std::copy(n + 20, n + count, rec + Br20w::flags + 1);  // words 23-29
  rec[Br20w::mat] = m;
  rec[Br20w::flags] = 255;
  scrbr20put(rec);
  meshadd(&Meshcounts::nquadface, 6);
  ++r_.m.nquad;
  if (count == 27) ++r_.n27;
  if (r_.m.elemids) {
    r_.m.quads.add(e, line);
    r_.m.solidids.add(e, line);
  }
  return Pass::done;
}

Pass Elempass::shell() {
  hxint e = 0, pid = 0, n[9] = {};
  const hxint line = p_.line();
  {
    Lsdyvalues v(p_);
    // gmsh's 9-node quadrilateral gives its centre after its mid-sides.
    if (!fits(v, 11, r_.m.lines, line)) return Pass::illegal;
    if (!v.i(1, 1, 8, e) || !v.i(2, 9, 8, pid)) return Pass::illegal;
    for (int j = 0; j < 8; ++j)
      if (!v.i(3 + j, 17 + 8 * static_cast<std::size_t>(j), 8, n[j])) return Pass::illegal;
    if (v.free() && !v.i(11, 1, 8, n[8])) return Pass::illegal;
  }
  // N5-N8 the mid-sides of the edges 1-2, 2-3, 3-4 and 4-1; a triangle (N4
  // its N3) gives those of 1-2, 2-3 and 3-1, N8 its N7 or none.
  const bool tri = n[3] == n[2];
  const int mids = static_cast<int>(std::count_if(n + 4, n + 8, [](hxint v) { return v != 0; }));
  const bool quadratic = mids > 0 || n[8] != 0;
  if (quadratic) {
    const bool whole = tri ? n[4] != 0 && n[5] != 0 && n[6] != 0 && (n[7] == n[6] || n[7] == 0) && n[8] == 0
                           : mids == 4;
    if (!whole) {
      putmsgtext(" error - LS-DYNA shell " + std::to_string(e) + " at line " + at(line) +
                 (tri ? " is a triangle that does not give the mid-sides of its edges 1-2, 2-3 and 3-1 (N5 to N7, N8"
                        " N7's or none)"
                      : " gives " + std::to_string(mids) + " of the 4 mid-sides of its edges (N5 to N8)"));
      inputerr(1);
      return Pass::illegal;
    }
    if (tri) n[7] = n[6];
  }
  double t[4] = {}, offset = 0.0, beta = 0.0;
  const Lsdyopts o = opts_;
  if (o.has(lsdyopt::thickness | lsdyopt::beta | lsdyopt::mcid)) {
    // The thicknesses at the corners, then the material angle (BETA) or
    // the material system (MCID), which the reader does not read.
    if (const int got = follow(p_); got <= 0) return got == 0 ? Pass::done : after(got);
    Lsdyvalues v(p_);
    for (int j = 0; j < 4; ++j)
      if (!v.r(1 + j, 1 + 16 * static_cast<std::size_t>(j), 16, t[j])) return Pass::illegal;
    if (o.has(lsdyopt::beta | lsdyopt::mcid) && !v.r(5, 65, 16, beta)) return Pass::illegal;
    if (o.has(lsdyopt::mcid)) {
      if (beta != 0.0) rdcount(r_.m.part, std::string("mcid"), 0);
      beta = 0.0;
    }
    if (quadratic) {
      // The thicknesses at the mid-sides, on a card of their own.
      if (const int got = follow(p_); got <= 0) return got == 0 ? Pass::done : after(got);
      Lsdyvalues m(p_);
      for (int j = 0; j < 4; ++j) {
        double unused = 0.0;
        if (!m.r(1 + j, 1 + 16 * static_cast<std::size_t>(j), 16, unused)) return Pass::illegal;
      }
      rdcount(r_.m.part, std::string("midthick"), 0);
    }
  }
  if (o.has(lsdyopt::offset)) {
    // The offset card is read by its columns, whatever it holds.
    if (const int got = follow(p_); got <= 0) return got == 0 ? Pass::done : after(got);
    Lsdyvalues v(p_, true);
    if (!v.r(1, 1, 16, offset)) return Pass::illegal;
  }
  const bool centre = n[8] != 0;
  if (!nodes(n, quadratic ? (centre ? 9 : 8) : 4)) return Pass::illegal;
  const hxint m = mat(pid, kindshell);
  if (m == 0) return Pass::illegal;
  if (!quadratic) {
    rdshellput(n, t, m, offset, beta);
    ++r_.m.nshell;
    if (r_.m.elemids) {
      r_.m.shells.add(e, line);
      r_.m.shellids.add(e, line);
    }
    return Pass::done;
  }
  if (tri) t[3] = t[2];
  if (offset != 0.0) rdcount(r_.m.part, std::string("offset8"), 0);
  if (beta != 0.0) rdcount(r_.m.part, std::string("beta8"), 0);
  // Shells of nine nodes make the model's quadratic elements those of the
  // 27-node mode, as 27-node bricks do; beside the 20-node bricks of a
  // model before they are read in their 8-node form.
  if (centre && r_.nine < 0) {
    r_.nine = elemorder.kind == 3 || r_.m.q0 == 0 ? 1 : 0;
    if (r_.nine == 1) rdtriquadratic();
  }
  if (centre && r_.nine == 0)
    rdcount(r_.m.part, std::string("centre9"), 0);
  rdshell8put(n, centre && r_.nine == 1 ? 9 : 8, t, m);
  ++r_.m.nshell8;
  if (r_.m.elemids) {
    r_.m.shells8.add(e, line);
    r_.m.shellids.add(e, line);
  }
  return Pass::done;
}

hxint Elempass::sectionof(std::string_view stype, const double d[6]) {
  const hxint n = r_.sections.take(stype, d);
  if (n == 0) rdcount(r_.m.part, std::string("beamsection"), 0);
  return n;
}

Pass Elempass::beam() {
  hxint e = 0, pid = 0, n[3] = {}, rel[4] = {}, local = 0;
  const hxint line = p_.line();
  {
    Lsdyvalues v(p_);
    if (!v.i(1, 1, 8, e) || !v.i(2, 9, 8, pid)) return Pass::illegal;
    for (int j = 0; j < 3; ++j)
      if (!v.i(3 + j, 17 + 8 * static_cast<std::size_t>(j), 8, n[j])) return Pass::illegal;
    // The releases of the ends' translations and rotations (RT1, RR1, RT2,
    // RR2: LS-DYNA's codes of freedoms) and the system they are in.
    for (int j = 0; j < 4; ++j)
      if (!v.i(6 + j, 41 + 8 * static_cast<std::size_t>(j), 8, rel[j])) return Pass::illegal;
    if (!v.i(10, 73, 8, local)) return Pass::illegal;
  }
  hxint code[2] = {};
  if (!rdtcrc(rel[0], rel[1], code[0]) || !rdtcrc(rel[2], rel[3], code[1])) {
    lsdyillegal(r_.m.lines, line);
    return Pass::illegal;
  }
  // The cards of the keyword's options, in LS-DYNA's order.
  const Lsdyopts o = opts_;
  double s[4] = {}, off[6] = {}, vec[3] = {};
  // Each card: true when read or not of the keyword; false when the pass
  // ends at it (how in ended, the beam dropped when a keyword came).
  Pass ended = Pass::done;
  auto card = [&](unsigned bits, auto&& read) {
    if (!o.has(bits)) return true;
    if (const int got = follow(p_); got <= 0) {
      ended = got == 0 ? Pass::done : after(got);
      return false;
    }
    Lsdyvalues v(p_);
    if (!read(v)) ended = Pass::illegal;
    return ended == Pass::done;
  };
  auto reals = [](Lsdyvalues& v, int count, std::size_t w, double* x) {
    for (int j = 0; j < count; ++j)
      if (!v.r(1 + j, 1 + w * static_cast<std::size_t>(j), w, x[j])) return false;
    return true;
  };
  auto ends = [](Lsdyvalues& v) {
    hxint x[2] = {};
    return v.i(1, 1, 8, x[0]) && v.i(2, 9, 8, x[1]);
  };
  // The thicknesses s and t at the ends; a fifth value (of the beam
  // formulations that take one) is not kept. A discrete beam's values, a
  // section type's name and dimensions D1 to D6, the parts of the ends and
  // the warpage nodes are read and not kept.
  double fifth = 0.0, x[6] = {};
  std::string stype;
  const bool whole =
      card(lsdyopt::thickness, [&](Lsdyvalues& v) { return reals(v, 4, 16, s) && v.r(5, 65, 16, fifth); }) &&
      card(lsdyopt::scalar, [&](Lsdyvalues& v) { return reals(v, 5, 16, x); }) &&
      card(lsdyopt::section,
           [&](Lsdyvalues& v) {
             for (int j = 0; j < 6; ++j)
               if (!v.r(2 + j, 11 + 10 * static_cast<std::size_t>(j), 10, x[j])) return false;
             stype = v.word(1, 1, 10);
             return true;
           }) &&
      card(lsdyopt::pid, ends) && card(lsdyopt::offset, [&](Lsdyvalues& v) { return reals(v, 6, 16, off); }) &&
      card(lsdyopt::orientation, [&](Lsdyvalues& v) { return reals(v, 3, 16, vec); }) &&
      card(lsdyopt::warpage, ends);
  if (!whole) return ended;
  // A beam of one node (N2 0, its first given) is a spot weld beam, which
  // hx's own deck writes at a weld's node: no beam of two ends, it is
  // passed over and named; its node stays a node of the deck.
  if (n[1] == 0 && n[0] != 0) {
    rdcount(r_.m.part, std::string("weld1"), 0);
    return Pass::done;
  }
  if (fifth != 0.0) rdcount(r_.m.part, std::string("beam5"), 0);
  for (const auto& [bit, name] : {std::pair{lsdyopt::scalar, "beamscalar"}, std::pair{lsdyopt::pid, "beampid"},
                                  std::pair{lsdyopt::warpage, "beamwarp"}})
    if (o.has(bit)) rdcount(r_.m.part, std::string(name), 0);
  const hxint section = o.has(lsdyopt::section) ? sectionof(stype, x) : 0;
  // An orientation node of 0 is none.
  if (!nodes(n, 2) || (n[2] != 0 && (n[2] = node(n[2])) == 0)) return Pass::illegal;
  const hxint m = mat(pid, kindbeam);
  if (m == 0) return Pass::illegal;
  hxint rec[27] = {}, grp[3] = {};
  rec[Bm2w::nodes] = n[0];
  rec[Bm2w::nodes + 1] = n[1];
  rec[Bm2w::orient] = n[2];
  rec[Bm2w::mat] = m;
  for (int j = 0; j < 4; ++j) rec[Bm2w::sect + j] = std::bit_cast<hxint>(s[j]);
  rec[Bm2w::release] = code[0];
  rec[Bm2w::release + 1] = code[1];
  if (local == 1 && (code[0] != 0 || code[1] != 0)) rdcount(r_.m.part, std::string("globalrelease"), 0);
  for (int j = 0; j < 6; ++j) rec[Bm2w::offset + j] = std::bit_cast<hxint>(off[j]);
  rec[21] = section;  // the beam section definition (0: none)
  const bool byvector = vec[0] != 0.0 || vec[1] != 0.0 || vec[2] != 0.0;
  if (n[2] == 0 && byvector) {
    // The orientation vector as the point it reaches from node 1.
    double a[3];
    r_.xyz.at(n[0], a);
    for (int q = 0; q < 3; ++q) rec[Bm2w::point + q] = std::bit_cast<hxint>(a[q] + vec[q]);
  } else {
    // Without an orientation node the beam has no orientation point either
    // (unset), so that no writer makes one at the origin; the node, where
    // the card gives both, orients the beam.
    if (byvector) rdcount(r_.m.part, std::string("vectorandnode"), 0);
    for (int q = 0; q < 3; ++q) rec[Bm2w::point + q] = std::bit_cast<hxint>(unsetreal);
  }
  scrbm2put(rec, grp);
  meshadd(&Meshcounts::nbeam2rec);
  ++r_.m.nbeam;
  if (r_.m.elemids) r_.m.beams.add(e, line);
  return Pass::done;
}

Pass Elempass::run() {
  for (;;) {
    const Lsdypass::Next n = p_.next();
    if (n == Lsdypass::end) return Pass::done;
    if (n == Lsdypass::failed) {
      r_.status = p_.status();
      return Pass::failed;
    }
    if (n == Lsdypass::keyword) classify();
    if (n != Lsdypass::data) continue;
    Pass got = Pass::done;
    switch (kw_) {
      case Kw::solid: got = form_ == Lsdysolid::plain ? solid(false) : quadsolid(); break;
      case Kw::shell: got = shell(); break;
      case Kw::beam: got = beam(); break;
      case Kw::tshell: got = solid(true); break;
      case Kw::other: break;
    }
    if (got == Pass::failed) r_.status = p_.status();
    if (got != Pass::done) return got;
  }
}

// The warning of what the read passed over and what it made.
void leftwarn(const Lsdyread& r) {
  std::vector<std::string> notread, made;
  for (const Rdcount<std::string>& c : r.m.left) {
    if (c.name.empty()) {
      if (c.items > 0) notread.push_back(counted(c.items, "card", "cards") + " before the first keyword");
      continue;
    }
    notread.push_back(counted(c.entries, "*" + c.name + " keyword", "*" + c.name + " keywords") +
                      (c.items > 0 ? " (" + counted(c.items, "card", "cards") + ")" : std::string()));
  }
  // LS-DYNA reads nothing of a file after its *END.
  for (const Lsdypass::Afterend& a : r.m.afterend) {
    std::vector<std::string> kws;
    for (const std::string& k : a.keywords) kws.push_back("*" + k);
    notread.push_back(counted(a.cards, "card", "cards") + " after *END" + (a.file.empty() ? "" : " in " + a.file) +
                      (kws.empty() ? std::string() : (kws.size() == 1 ? " (keyword " : " (keywords ") + andlist(kws) + ")"));
  }
  // What the read takes of an element in part, by the name it is counted
  // under: the words before its count, those of one and of many, those
  // after.
  static constexpr struct {
    std::string_view name, before, one, many, after;
  } parts[] = {
      {"wedge18", "the face centres (nodes 16 to 18) of ", "*ELEMENT_SOLID card of 18 nodes",
       "*ELEMENT_SOLID cards of 18 nodes", ""},
      {"midthick", "the mid-side thicknesses of ", "8- or 6-node shell", "8- and 6-node shells",
       " of *ELEMENT_SHELL_THICKNESS"},
      {"offset8", "the offsets of ", "8- or 6-node shell", "8- and 6-node shells", ""},
      {"centre9", "the centre nodes of ", "9-node *ELEMENT_SHELL card", "9-node *ELEMENT_SHELL cards",
       " (the model's quadratic bricks before have 20 nodes)"},
      {"ortho", "the material axes (A and D) of ", "*ELEMENT_SOLID_ORTHO solid", "*ELEMENT_SOLID_ORTHO solids", ""},
      {"mcid", "the material systems (MCID) of ", "*ELEMENT_SHELL_MCID shell", "*ELEMENT_SHELL_MCID shells", ""},
      {"beta8", "the material angles (BETA) of ", "8- or 6-node shell", "8- and 6-node shells", ""},
      {"beam5", "the fifth values of ", "*ELEMENT_BEAM_THICKNESS card", "*ELEMENT_BEAM_THICKNESS cards", ""},
      {"beamscalar", "the discrete beam values of ", "*ELEMENT_BEAM_SCALAR or _SCALR beam",
       "*ELEMENT_BEAM_SCALAR and _SCALR beams", ""},
      {"beamsection", "the sections (STYPE, D1 to D6) of ", "*ELEMENT_BEAM_SECTION beam",
       "*ELEMENT_BEAM_SECTION beams",
       " of a type other than SECTION_01 to SECTION_07 or with D5 or D6 given (the model's LS-DYNA standard"
       " sections)"},
      {"beampid", "the parts of the ends (PID1, PID2) of ", "*ELEMENT_BEAM_PID beam", "*ELEMENT_BEAM_PID beams", ""},
      {"beamwarp", "the warpage nodes of ", "*ELEMENT_BEAM_WARPAGE beam", "*ELEMENT_BEAM_WARPAGE beams", ""},
      {"vectorandnode", "the orientation vectors of ", "*ELEMENT_BEAM_ORIENTATION beam",
       "*ELEMENT_BEAM_ORIENTATION beams", " that give an orientation node (N3), which orients them"},
      {"segnone", "", "*SET_SEGMENT segment", "*SET_SEGMENT segments",
       " of no face of the deck's elements (a set keeps one such)"},
      {"setattrs", "the attributes (DA1 to DA4, SOLVER) of ", "set", "sets", ""},
      {"segattrs", "the attributes (A1 to A4) of ", "*SET_SEGMENT segment", "*SET_SEGMENT segments", ""},
      {"weld1", "", "one-node *ELEMENT_BEAM card (a spot weld beam, N2 0)",
       "one-node *ELEMENT_BEAM cards (spot weld beams, N2 0)", ""},
  };
  for (const Rdcount<std::string>& c : r.m.part)
    for (const auto& w : parts)
      if (c.name == w.name)
        notread.push_back(std::string(w.before) + counted(c.entries, w.one, w.many) + std::string(w.after));
  // A part id of elements of two kinds (LS-DYNA's part is of one section,
  // of one kind of element) is a material for each kind: the part they
  // share is not kept.
  hxint shared = 0;
  for (auto it = r.pidkinds.begin(); it != r.pidkinds.end();) {
    const auto next = r.pidkinds.upper_bound({it->first, std::numeric_limits<hxint>::max()});
    if (std::distance(it, next) > 1) ++shared;
    it = next;
  }
  if (shared > 0)
    notread.push_back("the parts of " + counted(shared, "part id", "part ids") +
                      " that elements of more than one kind share (each kind read as a material of its own)");
  // A tied set's nodes are read as one node: the failure of the tie (its
  // plastic strain) is lost.
  if (const hxint n = r.m.ties.joined(); n > 0)
    notread.push_back("the failure strains of " +
                      counted(n, "*CONSTRAINED_TIED_NODES_FAILURE set (its nodes read as one node)",
                              "*CONSTRAINED_TIED_NODES_FAILURE sets (the nodes of each read as one node)"));
  for (const Rdcount<std::string>& c : r.m.part)
    if (c.name == "h27order")
      made.push_back("the centres (nodes 21 to 27) of " +
                     counted(c.entries, "*ELEMENT_SOLID_H27 element", "*ELEMENT_SOLID_H27 elements") +
                     " given in an order not the body's and then the faces' 1-2-3-4, 5-6-7-8, 1-2-6-5, 2-3-7-6,"
                     " 3-4-8-7 and 4-1-5-8 taken where they lie");
  for (const Rdcount<std::string>& c : r.m.part)
    if (c.name == "globalrelease")
      made.push_back("the releases of " + counted(c.entries, "beam", "beams") +
                     " given in the global system (LOCAL 1) taken in the beam's own");
  for (const Rdcount<std::string>& c : r.m.part) {
    const bool placed = c.name.starts_with("placed "), unplaced = c.name.starts_with("unplaced ");
    if (!placed && !unplaced) continue;
    const std::string kw = "*" + c.name.substr(c.name.find(' ') + 1);
    made.push_back("the mid-side nodes of " + counted(c.entries, kw + " element", kw + " elements") +
                   (placed ? ", out of LS-DYNA's order, put at the edges they lie at"
                           : ", out of LS-DYNA's order and at no one edge's middle each, read as given"));
  }
  if (!r.made.empty())
    made.push_back("the mid-side nodes (" + std::to_string(r.made.size()) + ") of " +
                   counted(r.madeof, "*ELEMENT_SOLID_TET4TOTET10 element", "*ELEMENT_SOLID_TET4TOTET10 elements") +
                   " of " + (r.madeof == 1 ? "its" : "their") + " corners alone made at the middles of " +
                   (r.madeof == 1 ? "its" : "their") + " edges");
  rdleftwarn("LS-DYNA", lsdyfile.name, notread, made);
}

// The summary lines and the counts, the materials' header words.
void finish(Lsdyread& r) {
  const Lsdymesh& m = r.m;
  const hxint n = r.kept + static_cast<hxint>(r.made.size()) + r.centres;
  if (n > 0) {
    rdrange(" Nodes from ", m.n0 + 1, m.n0 + n);
    meshadd(&Meshcounts::nnode, n);
  }
  if (r.mathi > 0) {
    rdrange(" Materials from ", r.matlo, r.mathi, 6);
    if (raisemaxmatno(r.mathi)) {
      for (const Rdpartmat& e : rdrunstate.lsdyparts) {
        if (e.mat < r.matlo || e.mat > r.mathi) continue;
        // The element kind in the header's element-class word (the kinds
        // are its classes), and word 6 marking the material given.
        setmatint(e.mat, Matint::elclass, e.kind);
        setmatint(e.mat, Matint::nastid, 1);
      }
    }
  }
  rdadded(" Bricks and thick shells from ", m.b0, m.nsolid + m.ntshell, &Meshcounts::nbrick8);
  rdadded(" Quadratic bricks from ", m.q0, m.nquad, &Meshcounts::nbrick20);
  // The deck writers give a brick its 27 nodes in the 27-node mode only.
  if (r.n27 > 0) rdtriquadratic();
  rdadded(" Shells from ", m.s0, m.nshell, &Meshcounts::nshell4);
  rdadded(" Quadratic shells from ", m.t0, m.nshell8, &Meshcounts::nshell8);
  rdadded(" Beams from ", m.e0, m.nbeam, &Meshcounts::nbeam2);
  leftwarn(r);
}

// Every pass reads the deck from its first line.
bool rewound(hxint& status) {
  if (const hxint st = lsdyfile.file.rewind(); st != 0) {
    putmsgtext(" error - cannot read card " + fmti(1, 10) + " in LS-DYNA file");
    inputerr(1);
    status = st;
    return false;
  }
  return true;
}

}  // namespace

hxint lsdymatof(hxint pid, hxint kind, hxint base, hxint& added) {
  std::vector<Rdpartmat>& t = readers::rdrunstate.lsdyparts;
  // Elements of one part come together: the last match first.
  static thread_local std::size_t last = 0;
  if (last < t.size() && t[last].pid == pid && t[last].kind == kind) return t[last].mat;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i].pid == pid && t[i].kind == kind) {
      last = i;
      return t[i].mat;
    }
  const hxint m = base + added + 1;
  if (m > matnumbermax) return 0;
  ++added;
  last = t.size();
  t.push_back({pid, kind, m});
  return m;
}

void rdlsdynaopen(hxint& status) {
  rdopen({" LS-DYAN file name:", " LS-DYNA part:", " error - illegal LS-DYNA part command",
          " error - cannot open LS-DYNA file"},
         lsdyfile.name, &lsdyfile.file, status);
}

void rdlsdyna(hxint& status) {
  status = 1;
  if (!lsdyfile.file.isopen() || !rewound(status)) return;
  Lsdyread r;
  r.part = parmget(parm::nparts);
  r.m.n0 = mesh.nnode;
  r.m.b0 = mesh.nbrick8;
  r.m.s0 = mesh.nshell4;
  r.m.e0 = mesh.nbeam2;
  r.m.f0 = mesh.nface4rec;
  r.m.r0 = mesh.nbrick8b;
  r.m.q0 = mesh.nbrick20;
  r.m.t0 = mesh.nshell8;
  r.m.g0 = mesh.nface8rec;
  r.base = rdmatbase();
  const Nodemark mark = nodemarknow();
  Pass got = nodepass(r);
  flushpending(r);
  if (got == Pass::failed) {
    status = r.status != 0 ? r.status : 1;
    return;
  }
  if (Pairtable::Twice t; !r.m.nodes.sort(t))
    return rdtwice("node", t.id, r.m.lines.text(t.first), r.m.lines.text(t.second));
  r.kept = static_cast<hxint>(r.m.nodes.pairs.size());
  std::vector<hxint> gone;
  if (got == Pass::done && (!unheldnodes(r, status, gone) ||
                            ((r.m.ties.any() || !gone.empty()) && (!rewound(status) || !jointies(r, mark, gone))))) {
    status = r.status != 0 ? r.status : 1;
    return;
  }
  if (got == Pass::done && r.anyelem) {
    // The places of the deck's nodes, for the solids that need them.
    if (r.needxyz && (!rewound(status) || !loadxyz(r))) {
      status = r.status != 0 ? r.status : 1;
      return;
    }
    if (!rewound(status)) return;
    got = Elempass(r).run();
    // The mid-side nodes made, after the deck's.
    if (!r.made.empty()) scrndaddmany(r.made.data(), static_cast<hxint>(r.made.size()), partbox(r.part));
  }
  if (got == Pass::failed) {
    status = r.status != 0 ? r.status : 1;
    return;
  }
  if (!rdquadkinds(r.m.q0, r.m.nquad - r.n27, r.n27)) return;
  if (rdneedcentres(r.m.nquad - r.n27, r.n27)) {
    if (!rewound(status)) return;
    if (!centrenodes(r)) {
      status = r.status != 0 ? r.status : 1;
      return;
    }
  }
  if (got == Pass::done && r.anyset) {
    // A set names its elements by their ids among those of their kind.
    for (Pairtable* t : {&r.m.solidids, &r.m.bricks, &r.m.quads, &r.m.shellids, &r.m.shells, &r.m.shells8, &r.m.beams})
      if (Pairtable::Twice tw; !t->sort(tw))
        return rdtwice("element", tw.id, r.m.lines.text(tw.first), r.m.lines.text(tw.second));
    if (!rewound(status)) return;
    Lsdypass p(lsdyfile.file, lsdyfile.name, r.m.lines, &r.m.params);
    const int sets = lsdysets(p, r.m);
    if (sets == 2) {
      status = p.status() != 0 ? p.status() : 1;
      return;
    }
    if (sets == 1) got = Pass::illegal;
  }
  finish(r);
  // A deck that stopped at a card it could not read is not kept.
  status = got == Pass::illegal ? 1 : 0;
}

void rdlsdynaend() {
  lsdyfile.file.close();
  rdendarrays();
}

void lsdyreadreset() {
  lsdyfile.file.close();
  lsdyfile.name.clear();
}

}  // namespace hx
