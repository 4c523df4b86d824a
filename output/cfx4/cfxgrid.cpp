// The CFX-4 / FLOW3D grid file: see cfxgrid.h.
#include "output/cfx4/cfxgrid.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

#include "core/gensettings.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/blockglue.h"
#include "output/blockgrid.h"
#include "output/cardtext.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/patchmatch.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// A typed patch: a named region whose name is the escape character and a
// type letter, then perhaps a side byte, then the user's name.
struct Typed {
  int type = 0;  // 1 to 11
  hxint part = 0;
  hxint box[6] = {};
  int side = 0;       // 1 or 2, 0 without a side byte
  std::string rest;   // the name after its two leading characters
  std::string user;   // the user's name: rest after the side byte
  // number is the patch's place in the file, and 0 means that typedpatches has not placed the
  // entry yet. label counts the names within one type, so patches of the same type and name share
  // it.
  hxint number = 0, label = 0;
};

// A patch line pair of the file.
struct Patchline {
  std::string type, name;
  hxint number = 0;
  hxint cells[6] = {};
  hxint dir = 0, part = 0, label = 0;
};

// A glue record: the two patch numbers, the orientation codes, the pair.
struct Gluerec {
  hxint a = 0, b = 0;
  hxint codes[3] = {};
};

// The varying axes (0 i, 1 j, 2 k) of a box, in order, and its flat axis;
// false unless exactly two vary.
bool faceaxes(const hxint b[6], int& flat, int& u1, int& u2) {
  // A box with i 3 to 3, j 1 to 5 and k 1 to 9 gives flat 0, u1 1 and u2 2. An edge, with one
  // varying axis, fails, and so does a volume, with three.
  int vary[3], nv = 0;
  flat = -1;
  for (int a = 0; a < 3; ++a) {
    if (b[2 * a] != b[2 * a + 1]) vary[nv++] = a;
    else if (flat < 0) flat = a;
  }
  if (nv != 2 || flat < 0) return false;
  u1 = vary[0];
  u2 = vary[1];
  return true;
}

// The corner orderings of the patch match, as the partner's in-face codes
// of d's in-face directions and the copy's steps.
struct Orderrule {
  bool swapped;        // u1 runs along w2
  bool flip1, flip2;   // the code of u1, of u2, runs the opposite way
};
// Row order - 1 belongs to a match order of 1 to 8. Order 2, for instance, runs u1 backwards along
// w2 and u2 forwards along w1.
constexpr Orderrule orderrules[8] = {{false, false, false}, {true, true, false}, {true, false, true},
                                     {false, true, true},   {false, false, true}, {true, false, false},
                                     {false, true, false},  {true, true, true}};

// Holds the file's tables before any line is written: make fills them, and write may run only
// after make has returned true. blocks_[n - 1] must be the block of part n, because patches find
// their block by part number.
class Cfxgrid {
 public:
  Cfxgrid(const Mergedmesh& mesh, std::vector<Blockgrid> blocks) : mesh_(mesh), blocks_(std::move(blocks)) {}

  // The patches, pairs and numbers made; false with the message for a
  // number too wide for its field.
  bool make();
  void write();

 private:
  const Mergedmesh& mesh_;
  std::vector<Blockgrid> blocks_;
  bool patha_ = false;
  std::vector<Patch> ipatch_;  // path A: the block-boundary patches
  std::vector<Typed> typed_;
  std::vector<Patchline> lines_;
  std::vector<Gluerec> glue_;
  hxint pairs_ = 0;
  // Path A: the nodes of a glued face that take another node's coordinates.
  std::unordered_map<hxint, hxint> from_;

  // A node that no glued face replaced is its own source. The lookup takes a single step, as
  // gluecopy resolves d's node before storing it.
  hxint source(hxint t) const {
    const auto it = from_.find(t);
    return it == from_.end() ? t : it->second;
  }
  void gluecopy(const Patch& d, const Patch& e);
  void pathapairs();
  void pathbpairs();
  void typedpatches();
};

}  // namespace

void cfxglueorient(const Patch& d, const Patch& e, hxint codes[3]) {
  int h = 0, u1 = 0, u2 = 0, m = 0, w1 = 0, w2 = 0;
  codes[0] = codes[1] = codes[2] = 0;
  if (!faceaxes(d.box, h, u1, u2) || !faceaxes(e.box, m, w1, w2)) return;
  // Index 1 marks a first face; another constant index counts as a last face. With d at i = 1 and
  // e at i = 11 the two differ, so codes[0] is 1; were both first faces it would be 4.
  const bool hneg = d.box[2 * h] == 1, mneg = e.box[2 * m] == 1;
  codes[h] = (m + 1) + (hneg == mneg ? 3 : 0);
  const Orderrule& o = orderrules[std::clamp<hxint>(d.order, 1, 8) - 1];
  const int a1 = o.swapped ? w2 : w1, a2 = o.swapped ? w1 : w2;
  // For two faces of constant i, order 1 gives codes 2 and 3 for j and k. Order 2 gives 6 for j,
  // which runs backwards along the partner's k, and 2 for k.
  codes[u1] = (a1 + 1) + (o.flip1 ? 3 : 0);
  codes[u2] = (a2 + 1) + (o.flip2 ? 3 : 0);
}

std::vector<Gluecopy> cfxgluecopy(const Patch& d, const Patch& e) {
  std::vector<Gluecopy> out;
  int h = 0, u1 = 0, u2 = 0, m = 0, w1 = 0, w2 = 0;
  if (!faceaxes(d.box, h, u1, u2) || !faceaxes(e.box, m, w1, w2)) return out;
  auto lo = [](const hxint* b, int a) { return std::min(b[2 * a], b[2 * a + 1]); };
  auto hi = [](const hxint* b, int a) { return std::max(b[2 * a], b[2 * a + 1]); };
  // Extents are in steps, one less than the nodes along the axis. Under a swapped ordering u1 is
  // measured against w2 and u2 against w1, and a difference returns an empty copy, so no index can
  // leave the partner's face.
  const hxint e1 = hi(d.box, u1) - lo(d.box, u1), e2 = hi(d.box, u2) - lo(d.box, u2);
  const hxint f1 = hi(e.box, w1) - lo(e.box, w1), f2 = hi(e.box, w2) - lo(e.box, w2);
  const Orderrule& o = orderrules[std::clamp<hxint>(d.order, 1, 8) - 1];
  if (o.swapped ? (e1 != f2 || e2 != f1) : (e1 != f1 || e2 != f2)) return out;
  // The partner's steps along (w1, w2) for a step of d along u1 and u2.
  const hxint p = o.swapped ? 0 : (o.flip1 ? -1 : 1), r = o.swapped ? (o.flip1 ? -1 : 1) : 0;
  const hxint q = o.swapped ? (o.flip2 ? -1 : 1) : 0, t = o.swapped ? 0 : (o.flip2 ? -1 : 1);
  // A partner axis that runs backwards starts from its high end. Take order 2 with e1 = 4, e2 = 2,
  // w1 from 1 to 3 and w2 from 1 to 5: the start is (1, 5), and the last step, a = 4 and b = 2,
  // lands on (3, 1).
  const hxint s1 = (p < 0 || q < 0) ? hi(e.box, w1) : lo(e.box, w1);
  const hxint s2 = (r < 0 || t < 0) ? hi(e.box, w2) : lo(e.box, w2);
  out.reserve(static_cast<std::size_t>((e1 + 1) * (e2 + 1)));
  for (hxint a = 0; a <= e1; ++a)
    for (hxint b = 0; b <= e2; ++b) {
      Gluecopy c;
      c.from[h] = d.box[2 * h];
      c.from[u1] = lo(d.box, u1) + a;
      c.from[u2] = lo(d.box, u2) + b;
      c.to[m] = e.box[2 * m];
      c.to[w1] = s1 + p * a + q * b;
      c.to[w2] = s2 + r * a + t * b;
      out.push_back(c);
    }
  return out;
}

namespace {

void Cfxgrid::gluecopy(const Patch& d, const Patch& e) {
  if (d.part < 1 || d.part > static_cast<hxint>(blocks_.size()) || e.part < 1 ||
      e.part > static_cast<hxint>(blocks_.size()))
    return;
  const Blockgrid& bd = blocks_[static_cast<std::size_t>(d.part - 1)];
  const Blockgrid& be = blocks_[static_cast<std::size_t>(e.part - 1)];
  // The entry is keyed by e's node. If an earlier pair already replaced d's node, source passes on
  // that replacement, so coordinates carry over from one glued pair to the next.
  for (const Gluecopy& c : cfxgluecopy(d, e))
    from_[be.at(c.to[0], c.to[1], c.to[2])] = source(bd.at(c.from[0], c.from[1], c.from[2]));
}

void Cfxgrid::pathapairs() {
  for (const Regionrec& r : regionrecs(mesh_)) {
    // Records without an interface number are left to typedpatches, which takes the named regions.
    if (r.iface == 0) continue;
    Patch p;
    p.iface = p.copy = r.iface;
    p.part = r.part;
    std::copy(r.box, r.box + 6, p.box);
    if (r.part >= 1 && r.part <= static_cast<hxint>(blocks_.size())) {
      const Blockgrid& g = blocks_[static_cast<std::size_t>(r.part - 1)];
      p.firstnode = g.first;
      patchcorners(p, [&](hxint i, hxint j, hxint k, double c[3]) {
        const hxint node = g.at(i, j, k);
        for (int a = 0; a < 3; ++a) c[a] = mesh_.nodes.coord(node, a);
      });
    }
    // The patch is kept even when its part has no block, so a position in ipatch_, counted from 1,
    // is the place among the interface records. Those positions are what patchmatch returns and
    // what the patch names show.
    ipatch_.push_back(p);
  }
  const auto n = static_cast<hxint>(ipatch_.size());
  std::vector<std::pair<hxint, hxint>> pairs;
  for (hxint d = 1; d <= n; ++d) {
    double mismatch = 0.0;
    hxint order = 0;
    const hxint e = patchmatch(ipatch_, d, mismatch, order);
    if (e <= 0 || mismatch > cfxgluemismatch) continue;
    Patch& p = ipatch_[static_cast<std::size_t>(d - 1)];
    Patch& q = ipatch_[static_cast<std::size_t>(e - 1)];
    p.iface = q.iface = 0;
    // Both sides store e, so further down a nonzero partner tells only that a patch was paired;
    // pairs remembers which two belong together.
    p.partner = q.partner = e;
    // The order must be in place before gluecopy runs, because the copy reads it from the first
    // patch of the pair. It describes d against e, so the two cannot trade places here or in
    // cfxglueorient.
    p.order = order;
    pairs.emplace_back(d, e);
    gluecopy(p, q);
  }
  // The paired patches numbered in table order.
  hxint number = 0;
  for (hxint d = 1; d <= n; ++d) {
    Patch& p = ipatch_[static_cast<std::size_t>(d - 1)];
    if (p.partner == 0) continue;
    p.number = ++number;
    Patchline l;
    l.type = "BLKBDY";
    // The name carries the table position, not the patch number: if only patches 1 and 3 are
    // paired, they are GLUE-PATCH-1 and GLUE-PATCH-3 with the numbers 1 and 2.
    l.name = "GLUE-PATCH-" + std::to_string(d);
    l.number = l.label = p.number;
    l.part = p.part;
    cfxcells(p.box, 2, 0, l.cells, l.dir);
    lines_.push_back(l);
  }
  // The glue records need a pass of their own, since the patch numbers they quote exist only after
  // the loop above.
  for (const auto& [d, e] : pairs) {
    Gluerec g;
    const Patch& p = ipatch_[static_cast<std::size_t>(d - 1)];
    const Patch& q = ipatch_[static_cast<std::size_t>(e - 1)];
    g.a = p.number;
    g.b = q.number;
    cfxglueorient(p, q, g.codes);
    glue_.push_back(g);
  }
  pairs_ = static_cast<hxint>(pairs.size());
}

void Cfxgrid::pathbpairs() {
  std::vector<Gluepart> parts(blocks_.size());
  for (std::size_t n = 0; n < blocks_.size(); ++n) {
    const Blockgrid& b = blocks_[n];
    Gluepart& g = parts[n];
    g.ni = b.ni;
    g.nj = b.nj;
    g.nk = b.nk;
    g.merged.resize(static_cast<std::size_t>(b.nodes()));
    for (int a = 0; a < 3; ++a) {
      // Opposite extremes as starting values let the first node set both bounds.
      g.lo[a] = std::numeric_limits<double>::max();
      g.hi[a] = std::numeric_limits<double>::lowest();
    }
    for (hxint t = 0; t < b.nodes(); ++t) {
      g.merged[static_cast<std::size_t>(t)] = mesh_.nodes.merged(b.first + t);
      for (int a = 0; a < 3; ++a) {
        const double c = mesh_.nodes.coord(b.first + t, a);
        g.lo[a] = std::min(g.lo[a], c);
        g.hi[a] = std::max(g.hi[a], c);
      }
    }
  }
  std::vector<Gluepair> found;
  (void)blockglue(parts, std::max<hxint>(mesh_.lastnode, 0), mesh_.mergetol, std::numeric_limits<hxint>::max(),
                  found);
  hxint number = 0;
  for (const Gluepair& w : found) {
    Gluerec g;
    for (int side = 0; side < 2; ++side) {
      const hxint* s = w.data() + 7 * side;
      // A pair holds seven words for each side, the three low indices, the three high ones and the
      // part, then three orientation codes from word 14. The box wanted here has low and high side
      // by side for each axis.
      const hxint box[6] = {s[0], s[3], s[1], s[4], s[2], s[5]};
      Patchline l;
      l.type = "BLKBDY";
      // The two sides take successive numbers, so the first pair is patches 1 and 2 and the second
      // 3 and 4.
      l.number = l.label = ++number;
      l.name = "GLUE-PATCH-" + std::to_string(l.number);
      l.part = s[6];
      cfxcells(box, 2, 0, l.cells, l.dir);
      lines_.push_back(l);
      (side == 0 ? g.a : g.b) = l.number;
    }
    for (int k = 0; k < 3; ++k) g.codes[k] = w[static_cast<std::size_t>(14 + k)];
    glue_.push_back(g);
  }
  pairs_ = static_cast<hxint>(found.size());
}

void Cfxgrid::typedpatches() {
  for (const Regionrec& r : regionrecs(mesh_)) {
    if (r.iface != 0 || r.text.size() < 2 || r.text[0] != 27) continue;
    const int type = cfxtypeof(r.text[1]);
    if (type == 0) continue;
    Typed t;
    t.type = type;
    t.part = r.part;
    std::copy(r.box, r.box + 6, t.box);
    t.rest = r.text.substr(2);
    t.user = t.rest;
    // A leading byte of 1, 2 or 3 is not part of the user's name and is removed. Only 1 and 2
    // choose a side; 3 leaves side at 0, as if no byte had been given.
    if (!t.user.empty() && (t.user[0] == 1 || t.user[0] == 2 || t.user[0] == 3)) {
      if (t.user[0] != 3) t.side = t.user[0];
      t.user.erase(0, 1);
    }
    typed_.push_back(t);
  }
  // Each type in its order: an entry not numbered yet starts a label; the
  // later entries of its type and name take the same label.
  hxint next = 2 * pairs_;
  std::vector<std::size_t> order;
  for (int type = 1; type <= 11; ++type) {
    hxint labels = 0;
    for (std::size_t a = 0; a < typed_.size(); ++a) {
      Typed& t = typed_[a];
      if (t.type != type || t.number != 0) continue;
      t.label = ++labels;
      t.number = ++next;
      order.push_back(a);
      if (t.rest.empty()) continue;
      for (std::size_t b = a + 1; b < typed_.size(); ++b) {
        Typed& u = typed_[b];
        // Names are compared without the side byte. Inlets named a, b, a get the labels 1, 2, 1,
        // and both patches named a are numbered before b.
        if (u.type != type || u.number != 0 || u.user != t.user) continue;
        u.label = t.label;
        u.number = ++next;
        order.push_back(b);
      }
    }
  }
  // order lists the entries as they were numbered, so the patch lines come out in ascending
  // number.
  for (const std::size_t a : order) {
    const Typed& t = typed_[a];
    const Cfxtype& c = cfxtypes[static_cast<std::size_t>(t.type - 1)];
    Patchline l;
    l.type = c.name;
    // A patch without a user's name is called after its type and label, such as INLET-1.
    l.name = t.user.empty() ? std::string(c.name) + "-" + std::to_string(t.label) : t.user;
    l.number = t.number;
    l.label = t.label;
    l.part = t.part;
    cfxcells(t.box, c.dim, t.side, l.cells, l.dir);
    lines_.push_back(l);
  }
}

// A number too wide for its field (field of card) refuses the deck.
bool fits(hxint v, int w, const char* field, const char* card) { return deckint(v, w, field, card); }

bool Cfxgrid::make() {
  // Equal counts mean that the merge kept every node, so shared merged numbers cannot reveal
  // touching blocks and the patch corners have to be matched instead.
  patha_ = mesh_.lastnode == mesh_.nodes.n;
  if (patha_) pathapairs();
  else pathbpairs();
  typedpatches();
  if (!fits(static_cast<hxint>(blocks_.size()), 5, "the block count", "the count line")) return false;
  if (!fits(static_cast<hxint>(lines_.size()), 6, "the patch count", "the count line")) return false;
  // The count line has six columns for patches but a glue line has five for each patch number, so
  // the tighter limit applies only when there are glue lines.
  if (!glue_.empty() && !fits(static_cast<hxint>(lines_.size()), 5, "a patch number field", "the glue lines"))
    return false;
  // Each glue line ends with its running number in five columns, which makes five the limit
  // although the count line prints six.
  if (!fits(pairs_, 5, "the glue count", "the count line")) return false;
  for (const Blockgrid& b : blocks_)
    for (const hxint n : {b.ni, b.nj, b.nk})
      if (!fits(n - 1, 6, "a block size field", "the block lines")) return false;
  for (const Patchline& l : lines_)
    for (const hxint c : l.cells)
      if (!fits(c, 5, "a cell index field", "the patch lines")) return false;
  return true;
}

void Cfxgrid::write() {
  hxint cells = 0, nodes = 0;
  for (const Blockgrid& b : blocks_) {
    // A direction with a single node layer counts as one cell, so it does not bring the block's
    // product to zero: 11 by 6 by 1 nodes count as 50 cells.
    cells += std::max<hxint>(b.ni - 1, 1) * std::max<hxint>(b.nj - 1, 1) * std::max<hxint>(b.nk - 1, 1);
    nodes += b.nodes();
  }
  deckput("/* GRID FILE FOR FLOW 3D( REL 3 ) FROM Hexmaker */");
  deckput(fmti(static_cast<hxint>(blocks_.size()), 5) + " " + fmti(static_cast<hxint>(lines_.size()), 6) + " " +
          fmti(pairs_, 6) + " " + fmti(cells, 14) + " " + fmti(nodes, 14));
  deckput("/* BLOCK NAMES AND SIZE (NI,NJ,NK) */");
  for (std::size_t n = 0; n < blocks_.size(); ++n) {
    const Blockgrid& b = blocks_[n];
    std::string name = "BLOCK-" + std::to_string(n + 1);
    // resize pads a short name and cuts a long one, so the columns after it stay in place.
    name.resize(32, ' ');
    deckput(name + "  " + fmti(b.ni - 1, 6) + "  " + fmti(b.nj - 1, 6) + "  " + fmti(b.nk - 1, 6));
  }
  deckput("/* PATCH TYPE, NAME, NO., RANGE, DIREC, BLK NO, AND LABEL */");
  for (const Patchline& l : lines_) {
    std::string type = l.type, name = l.name;
    type.resize(6, ' ');
    name.resize(32, ' ');
    deckput(type + "  " + name + " " + deckfmti(l.number, 10, "the patch number field", "the patch lines"));
    std::string second = fmti(l.cells[0], 5);
    for (int k = 1; k < 6; ++k) second += " " + fmti(l.cells[k], 5);
    second += " " + fmti(l.dir, 5) + " " + deckfmti(l.part, 8, "the block field", "the patch lines") + " " +
              deckfmti(l.label, 7, "the label field", "the patch lines");
    deckput(second);
  }
  deckput("/* BLOCK TO BLOCK GLUEING INFORMATION */");
  for (std::size_t k = 0; k < glue_.size(); ++k) {
    const Gluerec& g = glue_[k];
    deckput(fmti(g.a, 5) + "     " + fmti(g.b, 5) + " " + fmti(g.codes[0], 5) + " " + fmti(g.codes[1], 5) + " " +
            fmti(g.codes[2], 5) + std::string(15, ' ') + fmti(static_cast<hxint>(k) + 1, 5));
  }
  // The coordinates: d digits in exponent form, each after two blanks.
  const int d = static_cast<int>(gensettings().ndigits);
  deckfigures(d);
  const double tol = coordtol.zerotol;
  Textbuf text;
  for (std::size_t n = 0; n < blocks_.size(); ++n) {
    // The buffered coordinates of the block before must reach the deck ahead of this block's
    // heading, which deckput writes directly. For the first block the buffer is empty.
    decktextput(text.text());
    text.clear();
    deckput("/* VERTEX CO-ORDS (X,Y,Z) FOR BLOCK " + fmti(static_cast<hxint>(n) + 1, 5) + " */");
    const Blockgrid& b = blocks_[n];
    for (hxint t = b.first; t < b.first + b.nodes(); ++t) {
      hxint s = t;
      // Either way both faces of a glued pair print the same coordinates: through the copies
      // recorded by gluecopy, or through the first node of the merged group.
      if (patha_) {
        s = source(t);
      } else {
        const hxint rep = mesh_.nodes.first(mesh_.nodes.merged(t));
        if (rep > 0) s = rep;
      }
      // Each coordinate takes two blanks and d + 6 columns, and the line end one more: 46
      // characters for d = 7.
      char* p = text.room(static_cast<std::size_t>(3 * (d + 8) + 1));
      for (int a = 0; a < 3; ++a) {
        *p++ = ' ';
        *p++ = ' ';
        p = putpe(p, tolcoord(mesh_.nodes.coord(s, a), tol), d + 6, d - 1);
      }
      *p++ = '\n';
      text.done(p);
      // Flushing here keeps the buffer from growing to the size of a whole block.
      if (text.len > Deck::directbytes) {
        decktextput(text.text());
        text.clear();
      }
    }
  }
  decktextput(text.text());
  deckput("/* *** LAST LINE OF GRID FILE *** */");
}

}  // namespace

// The result is the table position plus one, so W gives 5, and callers subtract one to index
// cfxtypes.
int cfxtypeof(char letter) {
  for (std::size_t t = 0; t < cfxtypes.size(); ++t)
    if (cfxtypes[t].letter == letter) return static_cast<int>(t) + 1;
  return 0;
}

void cfxcells(const hxint box[6], int dim, int side, hxint cells[6], hxint& dir) {
  hxint lo[3], hi[3];
  int flat = -1;
  for (int a = 0; a < 3; ++a) {
    lo[a] = std::min(box[2 * a], box[2 * a + 1]);
    hi[a] = std::max(box[2 * a], box[2 * a + 1]);
    // Only the first flat axis is kept; a second one is treated below as a varying range.
    if (lo[a] == hi[a] && flat < 0) flat = a;
  }
  if (dim == 3 || flat < 0) {
    for (int a = 0; a < 3; ++a) {
      cells[2 * a] = lo[a];
      cells[2 * a + 1] = hi[a] - 1;
    }
    dir = 0;
    return;
  }
  for (int a = 0; a < 3; ++a) {
    if (a == flat) continue;
    cells[2 * a] = lo[a];
    // With a side byte the range keeps at least one cell: an axis fixed at 3 gives 3 to 3 instead
    // of 3 to 2.
    cells[2 * a + 1] = side != 0 ? std::max(hi[a] - 1, lo[a]) : hi[a] - 1;
  }
  const hxint c = lo[flat];
  if (side == 0) {
    // Without a side byte the position decides. A face at i = 11 gives cell 10 and direction 1,
    // while one at i = 1 gives cell 1 and direction 4.
    cells[2 * flat] = cells[2 * flat + 1] = c == 1 ? 1 : c - 1;
    dir = c == 1 ? flat + 4 : flat + 1;
  } else {
    cells[2 * flat] = cells[2 * flat + 1] = side == 1 ? c - 1 : c;
    // For a face of constant j, flat is 1, so side 1 gives direction 2 and side 2 gives direction
    // 5.
    dir = 3 * side - 2 + flat;
  }
}

void cfx4write(const Mergedmesh& mesh, Deck& deck) {
  const Deckscope scope(deck, mesh);
  // Every block read and checked before the first line.
  std::vector<Blockgrid> blocks;
  for (hxint n = 1; n <= mesh.nparts(); ++n) {
    Blockgrid g;
    // One unreadable block ends the whole output, which also keeps blocks in step with the part
    // numbers.
    if (!blockgrid(mesh, n, g)) {
      putmsgcounted(badgridcount);
      setdeckfailed(1);
      return;
    }
    blocks.push_back(g);
  }
  Cfxgrid grid(mesh, std::move(blocks));
  if (!grid.make()) return;
  putmsgtext(" creating CFX4 output file");
  grid.write();
}

}  // namespace hx
