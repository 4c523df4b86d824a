// The LS-DYNA keyword deck reader: see lsdyread.h.
//
// READ reads the deck in passes, each from its first line: the nodes (their
// pairs of file id and position sorted afterwards), the elements when the
// deck has element keywords, the sets when it has set keywords. A node is
// numbered after the mesh's nodes in file order, an element reference goes
// through the pairs; a reference that names no node fails the read.
#include "readers/lsdyna/lsdyread.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <string_view>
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
#include "readers/frame/quadcentres.h"
#include "readers/frame/readframe.h"
#include "readers/frame/readstate.h"
#include "readers/lsdyna/lsdycards.h"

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

struct Lsdyread {
  hxint part = 0;
  Lsdymesh m;  // what the sets pass needs
  hxint base = 0, added = 0;
  hxint matlo = 0, mathi = 0;
  bool anyelem = false, anyset = false;
  hxint n27 = 0;  // of the quadratic bricks, the 27-node ones
  hxint centres = 0;  // the centre nodes made for the others (rdcentres), after the deck's
  hxint kept = 0;     // the deck's nodes that stay nodes (its tied sets joined)
  hxint status = 0;  // of a failed read
  std::vector<Nodeentry> pending;  // nodes on their way to the node page
};

// A solid keyword whose cards are laid out in a way the reader does not
// take, refused by its name: read as another form, its elements would get
// the wrong nodes.
void solidunread(const Lsdypass& p) {
  putmsgtext(" error - *" + std::string(trimmed(p.kw().data(), lsdykwlen)) + " at line " + std::to_string(p.line()) +
             " is not read: the LS-DYNA reader takes *ELEMENT_SOLID (and _ORTHO), _H20 and _27");
  inputerr(1);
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
    lsdyillegal(p.line());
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
    if (!v.free() && cardblank(cardcols(p.card(), col, 10))) break;
    if (!v.i(j + 1, col, 10, id)) return false;
    if (id > 0) ties.member(id);
  }
  return true;
}

Pass nodepass(Lsdyread& r) {
  Lsdypass p(lsdyfile.file);
  bool innode = false;  // the current keyword is *NODE (found once a keyword)
  int tie = 0;          // 1 "*SET_NODE_LIST", 2 "*CONSTRAINED_TIED_NODES_FAILURE"
  bool title = false;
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
      tie = p.kwis("SET_NODE_LIST") ? 1 : p.kwis("CONSTRAINED_TIED_NODES_FAILURE") ? 2 : 0;
      title = p.kw().find("_TITLE") != std::string_view::npos;
      cards = 0;
      if (lsdysolidnodes(p) == 0) {
        solidunread(p);
        return Pass::illegal;
      }
      continue;
    }
    if (tie != 0 && !tiecard(p, r.m.ties, ++cards, title, tie == 2)) return Pass::illegal;
    if (!innode) continue;
    hxint id = 0;
    Nodeentry node{};
    if (!nodecard(p, id, node)) return Pass::illegal;
    r.m.nodes.add(id, p.line());
    r.pending.push_back(node);
    if (r.pending.size() == 4096) flushpending(r);
  }
  return Pass::done;
}

// Each "*NODE" card of the deck from its first line, f(its position from
// 1, its node); false after a failed read (its status kept) or a card that
// does not read.
template <class F>
bool eachnode(Lsdyread& r, F&& f) {
  Lsdypass p(lsdyfile.file);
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

// The deck's tied sets joined: where a node joins an earlier one, the
// nodes placed again (the node file back at mark) without those.
bool jointies(Lsdyread& r, const Nodemark& mark) {
  const auto n = static_cast<hxint>(r.m.nodes.pairs.size());
  r.kept = r.m.ties.join(r.m.nodes, n);
  if (r.kept == n) {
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
        r.pending.push_back(e);
        if (r.pending.size() == 4096) flushpending(r);
      }))
    return false;
  flushpending(r);
  r.m.ties.report(apart);
  return true;
}

// The deck's nodes in file order, as the node pass read them.
struct Deckxyz final : Nodexyz {
  hxint n0 = 0;
  std::vector<double> xyz;
  void at(hxint node, double p[3]) const override {
    const auto k = 3 * static_cast<std::size_t>(node - n0 - 1);
    p[0] = xyz[k], p[1] = xyz[k + 1], p[2] = xyz[k + 2];
  }
};

// The read's 20-node solids in a model of 27-node bricks given their
// centre nodes (their coordinates from the deck's nodes, read again: the
// node pass keeps none), written after the deck's nodes.
bool centrenodes(Lsdyread& r) {
  Deckxyz d;
  d.n0 = r.m.n0;
  d.xyz.reserve(3 * static_cast<std::size_t>(r.kept));
  if (!eachnode(r, [&](hxint k, const Nodeentry& e) {
        if (!r.m.ties.joins(k)) d.xyz.insert(d.xyz.end(), {e.x, e.y, e.z});
      }))
    return false;
  std::vector<Nodeentry> added;
  rdcentres(r.m.q0, r.m.nquad, d, r.m.n0 + r.kept + 1, added);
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

class Elempass {
 public:
  explicit Elempass(Lsdyread& r) : r_(r), p_(lsdyfile.file) {}
  Pass run();

 private:
  // The mesh node of file node id, 0 after the message when there is none.
  hxint node(hxint id);
  bool nodes(hxint* n, int count);
  hxint mat(hxint pid, hxint kind);
  // A card that follows the element's first: 1 read, else how the pass
  // ends or 0 for a keyword that took over.
  Pass after(int got) { return got == -1 ? Pass::cut : Pass::failed; }
  Pass solid(bool tshell);
  Pass quadsolid(int count);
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
  bool ortho_ = false, thick_ = false, thickoff_ = false, offonly_ = false, beamthick_ = false;
  int solidnodes_ = 8;  // of the current solid keyword
};

void Elempass::classify() {
  const Lsdypass& p = p_;
  kw_ = p.kwis("ELEMENT_SOLID")    ? Kw::solid
        : p.kwis("ELEMENT_SHELL")  ? Kw::shell
        : p.kwis("ELEMENT_BEAM")   ? Kw::beam
        : p.kwis("ELEMENT_TSHELL") ? Kw::tshell
                                   : Kw::other;
  ortho_ = p.kwis("ELEMENT_SOLID_ORTHO");
  solidnodes_ = lsdysolidnodes(p);
  thick_ = p.kwis("ELEMENT_SHELL_THICKNESS") || p.kwis("ELEMENT_SHELL_BETA");
  thickoff_ = p.kwis("ELEMENT_SHELL_THICKNESS_OFFSET");
  offonly_ = !thick_ && p.kwis("ELEMENT_SHELL_OFFSET");
  beamthick_ = p.kwis("ELEMENT_BEAM_THICKNESS");
}

hxint Elempass::node(hxint id) {
  const hxint k = r_.m.nodes.find(id);
  if (k == 0) {
    rdundefnode(id, p_.line());
    inputerr(1);
    return 0;
  }
  return r_.m.node(k);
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
  return m;
}

// A free-format card of more values than its fields is laid out in a way
// of another writer's (the nodes of one element run over into the next
// card): refused as a card of an illegal format rather than cut.
bool fits(const Lsdyvalues& v, hxint fields, hxint line) {
  if (v.values() <= fields) return true;
  lsdyillegal(line);
  return false;
}

Pass Elempass::solid(bool tshell) {
  hxint e = 0, pid = 0, n[8] = {};
  {
    Lsdyvalues v(p_);
    if (!fits(v, 10, p_.line())) return Pass::illegal;
    if (!v.i(1, 1, 8, e) || !v.i(2, 9, 8, pid)) return Pass::illegal;
    for (int j = 0; j < 8; ++j)
      if (!v.i(3 + j, 17 + 8 * static_cast<std::size_t>(j), 8, n[j])) return Pass::illegal;
  }
  const hxint line = p_.line();
  // The two-card form: a first card of the id and the part alone, the
  // nodes on the next. A first card that names some nodes is the one-card
  // form whatever its first node is (a node 0 is refused with its line).
  if (!tshell && std::all_of(n, n + 8, [](hxint v) { return v == 0; })) {
    const int got = follow(p_);
    if (got <= 0) return got == 0 ? Pass::done : after(got);
    Lsdyvalues v(p_);
    if (!fits(v, 10, p_.line())) return Pass::illegal;
    hxint t[10] = {};
    for (int j = 0; j < 10; ++j)
      if (!v.i(1 + j, 1 + 8 * static_cast<std::size_t>(j), 8, t[j])) return Pass::illegal;
    if (t[8] != 0 || t[9] != 0) {
      // A ten-node tetrahedron: its corners, then the mid-sides of its
      // edges 1-2, 2-3, 3-1, 1-4, 2-4 and 3-4, as a 20-node brick of its
      // base 1-2-3 and its apex 4.
      if (std::find(t, t + 10, 0) != t + 10) {
        putmsgtext(" error - LS-DYNA solid " + std::to_string(e) + " at line " + std::to_string(p_.line()) +
                   " has nine or ten nodes, a node 0 among them: a ten-node tetrahedron names ten");
        inputerr(1);
        return Pass::illegal;
      }
      if (!nodes(t, 10)) return Pass::illegal;
      const hxint q[20] = {t[0], t[1], t[2], t[2], t[3], t[3], t[3], t[3], t[4], t[5],
                           t[2], t[6], t[3], t[3], t[3], t[3], t[7], t[8], t[9], t[9]};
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
    for (int c = 0; c < 2; ++c)
      if (const int got = follow(p_); got <= 0) return got == 0 ? Pass::done : after(got);
  }
  return Pass::done;
}

// A 20- or 27-node brick as hx's quadratic keyword decks write it: a
// card of its id and part, then its nodes ten a card in the order of the
// brick record (the corners, the mid-sides of the edges 1-2, 2-3, 3-4,
// 4-1, 5-6, 6-7, 7-8, 8-5, 1-5, 2-6, 3-7, 4-8, then a 27-node brick's
// centres of the faces 1-4-8-5, 2-3-7-6, 1-2-6-5, 3-4-8-7, 1-2-3-4,
// 5-6-7-8 and of its body).
Pass Elempass::quadsolid(int count) {
  hxint e = 0, pid = 0;
  {
    Lsdyvalues v(p_);
    if (!fits(v, 10, p_.line())) return Pass::illegal;
    if (!v.i(1, 1, 8, e) || !v.i(2, 9, 8, pid)) return Pass::illegal;
    // Nodes on the first card belong to a layout of another writer.
    for (int j = 3; j <= 10; ++j) {
      hxint more = 0;
      if (!v.i(j, 1 + 8 * static_cast<std::size_t>(j - 1), 8, more)) return Pass::illegal;
      if (more != 0) {
        lsdyillegal(p_.line());
        return Pass::illegal;
      }
    }
  }
  const hxint line = p_.line();
  hxint n[27] = {};
  for (int at = 0; at < count; at += 10) {
    // An element cut short by a keyword or the file's end is refused: its
    // nodes cannot be had.
    const int got = follow(p_);
    if (got == -2) return Pass::failed;
    if (got <= 0) {
      putmsgtext(" error - LS-DYNA solid " + std::to_string(e) + " at line " + std::to_string(line) + " has " +
                 std::to_string(at) + " of its " + std::to_string(count) + " nodes");
      inputerr(1);
      return Pass::illegal;
    }
    Lsdyvalues v(p_);
    if (!fits(v, std::min(10, count - at), p_.line())) return Pass::illegal;
    for (int j = 0; j < std::min(10, count - at); ++j)
      if (!v.i(1 + j, 1 + 8 * static_cast<std::size_t>(j), 8, n[at + j])) return Pass::illegal;
  }
  if (!nodes(n, count)) return Pass::illegal;
  return quadput(n, count, pid, e, line);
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
  hxint e = 0, pid = 0, n[4] = {};
  {
    Lsdyvalues v(p_);
    if (!v.i(1, 1, 8, e) || !v.i(2, 9, 8, pid)) return Pass::illegal;
    for (int j = 0; j < 4; ++j)
      if (!v.i(3 + j, 17 + 8 * static_cast<std::size_t>(j), 8, n[j])) return Pass::illegal;
  }
  const hxint line = p_.line();
  double t[4] = {}, offset = 0.0;
  const bool thick = thick_, thickoff = thickoff_, offonly = offonly_;
  if (thick) {
    if (const int got = follow(p_); got <= 0) return got == 0 ? Pass::done : after(got);
    Lsdyvalues v(p_);
    for (int j = 0; j < 4; ++j)
      if (!v.r(1 + j, 1 + 16 * static_cast<std::size_t>(j), 16, t[j])) return Pass::illegal;
  }
  if (thickoff || offonly) {
    // The offset card is read by its columns, whatever it holds.
    if (const int got = follow(p_); got <= 0) return got == 0 ? Pass::done : after(got);
    Lsdyvalues v(p_, true);
    if (!v.r(1, 1, 16, offset)) return Pass::illegal;
  }
  if (!nodes(n, 4)) return Pass::illegal;
  const hxint m = mat(pid, kindshell);
  if (m == 0) return Pass::illegal;
  rdshellput(n, t, m, offset);
  ++r_.m.nshell;
  if (r_.m.elemids) r_.m.shells.add(e, line);
  return Pass::done;
}

Pass Elempass::beam() {
  hxint e = 0, pid = 0, n[3] = {};
  const hxint line = p_.line();
  {
    Lsdyvalues v(p_);
    if (!v.i(1, 1, 8, e) || !v.i(2, 9, 8, pid)) return Pass::illegal;
    for (int j = 0; j < 3; ++j)
      if (!v.i(3 + j, 17 + 8 * static_cast<std::size_t>(j), 8, n[j])) return Pass::illegal;
    // The release and local-system fields are not used, but must read.
    for (int j = 3; j < 8; ++j) {
      hxint unused = 0;
      if (!v.i(3 + j, 17 + 8 * static_cast<std::size_t>(j), 8, unused)) return Pass::illegal;
    }
  }
  double s[4] = {};
  if (beamthick_) {
    if (const int got = follow(p_); got <= 0) return got == 0 ? Pass::done : after(got);
    Lsdyvalues v(p_);
    for (int j = 0; j < 4; ++j)
      if (!v.r(1 + j, 1 + 16 * static_cast<std::size_t>(j), 16, s[j])) return Pass::illegal;
  }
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
  // Without an orientation node the beam has no orientation point either
  // (words 18-20 unset), so that no writer makes one at the origin.
  if (n[2] == 0)
    for (int w = 17; w <= 19; ++w) rec[w] = std::bit_cast<hxint>(unsetreal);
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
      case Kw::solid: got = solidnodes_ == 8 ? solid(false) : quadsolid(solidnodes_); break;
      case Kw::shell: got = shell(); break;
      case Kw::beam: got = beam(); break;
      case Kw::tshell: got = solid(true); break;
      case Kw::other: break;
    }
    if (got == Pass::failed) r_.status = p_.status();
    if (got != Pass::done) return got;
  }
}

// The summary lines and the counts, the materials' header words.
void finish(Lsdyread& r) {
  const Lsdymesh& m = r.m;
  const hxint n = r.kept + r.centres;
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
  if (r.n27 > 0) setelemkind(3);
  rdadded(" Shells from ", m.s0, m.nshell, &Meshcounts::nshell4);
  rdadded(" Beams from ", m.e0, m.nbeam, &Meshcounts::nbeam2);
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
  r.base = rdmatbase();
  const Nodemark mark = nodemarknow();
  Pass got = nodepass(r);
  flushpending(r);
  if (got == Pass::failed) {
    status = r.status != 0 ? r.status : 1;
    return;
  }
  if (Pairtable::Twice t; !r.m.nodes.sort(t)) return rdtwice("node", t.id, t.first, t.second);
  r.kept = static_cast<hxint>(r.m.nodes.pairs.size());
  if (got == Pass::done && r.m.ties.any() && (!rewound(status) || !jointies(r, mark))) {
    status = r.status != 0 ? r.status : 1;
    return;
  }
  if (got == Pass::done && r.anyelem) {
    if (!rewound(status)) return;
    got = Elempass(r).run();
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
    for (Pairtable* t : {&r.m.solidids, &r.m.bricks, &r.m.quads, &r.m.shells, &r.m.beams})
      if (Pairtable::Twice tw; !t->sort(tw)) return rdtwice("element", tw.id, tw.first, tw.second);
    if (!rewound(status)) return;
    Lsdypass p(lsdyfile.file);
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
