// The node cards, the beams' orientation nodes and the element sections of
// the NIKE-family decks: see nksections.h.
#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <string>

#include "core/brickshape.h"
#include "core/codetable.h"
#include "core/elemgeom.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/beamrecs.h"
#include "output/beamsleft.h"
#include "output/deckcheck.h"
#include "output/deckreals.h"
#include "output/degen.h"
#include "output/nike/nkcards.h"
#include "output/nike/nksections.h"
#include "output/nosection.h"

namespace hx {

namespace {

// A node card: the number, the two codes and the coordinates, in the
// deck's wide or narrow layout.
const Fmtplan& nodeplan(bool wide) { return fmtplan(wide ? "(i8,i5,3a20,i5)" : "(i5,i5,3a20,5x,i5)"); }

// The state a chunk of node cards keeps: the coordinate texts met lately
// and the card made last.
struct Nodestate {
  Coordtexts<20, 13> xyz;
  Fmtcard last;
};

constexpr hxint nodechunk = 2048;

bool unset(double v) { return v == unsetreal; }

// A beam record that is written, and one that needs an orientation node.
bool livebeam(const Beamrec& b) { return b.i(1) > 0 && b.i(4) > 0; }
bool pointbeam(const Beamrec& b) {
  return livebeam(b) && b.i(3) == 0 && !unset(b.r(18)) && !unset(b.r(19)) && !unset(b.r(20));
}

}  // namespace

Cardgroup nknodes(const Nkdeck& d) {
  deckfigures(14, nullptr, "the 14 significant figures of the node cards change by more than a tenth: the model lies too far from the origin for its size");
  Cardgroup g;
  g.cards = d.nodes;
  nkchunks<Nodestate>(g, d.nodes, nodechunk,
                      [d](hxint from, hxint to, Textbuf& text, Nodestate& s, std::vector<std::size_t>& over) {
                        const Fmtplan& plan = nodeplan(d.widenodes());
                        const Mergednodes& nd = d.m().nodes;
                        for (hxint g = from; g <= to; ++g) {
                          const hxint i = d.first(g);
                          const hxint w = nd.code(g);
                          const Fmtval items[] = {g, nodecode(w, 0), s.xyz.at(0, d.coord(i, 0)),
                                                  s.xyz.at(1, d.coord(i, 1)), s.xyz.at(2, d.coord(i, 2)),
                                                  nodecode(w, 3)};
                          if (g > 99999 && !d.widenodes()) over.push_back(1);
                          fmttextto(text, plan, items, s.last);
                        }
                      });
  return g;
}

hxint nkorientcount(const Mergedmesh& mesh) {
  hxint n = 0;
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) n += pointbeam(beamrec(mesh, 2, r)) ? 1 : 0;
  return n;
}

Cardgroup nkorientnodes(const Nkdeck& d) {
  Cardgroup g;
  g.card = {};  // node coordinates, as the node cards write them
  if (d.extra <= 0) return g;
  const Mergedmesh& mesh = d.m();
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    const Beamrec b = beamrec(mesh, 2, r);
    if (!pointbeam(b)) continue;
    ++g.cards;
    nkadd(g, d.widenodes() ? "(1p,i8,i5,3e20.13,i5)" : "(1p,i5,i5,3e20.13,5x,i5)",
          {d.nodes + g.cards, hxint{7}, b.r(18), b.r(19), b.r(20), hxint{7}});
  }
  return g;
}

namespace {

constexpr hxint brickchunk = 2048;

// The coordinates of deck nodes as the deck writes them (the zero
// tolerance applied), for the shape of a degenerate brick.
struct Deckxyz final : Nodexyz {
  explicit Deckxyz(const Nkdeck& deck) : d(deck) {}
  void at(hxint g, double p[3]) const override {
    const hxint i = d.first(g);
    for (int a = 0; a < 3; ++a) p[a] = i > 0 ? d.coord(i, a) : 0.0;
  }
  const Nkdeck& d;
};

// Whether material m is of the element class its elements need: a
// material past those defined has no class and is not.
bool rightclass(const Mergedmats& mats, hxint m, hxint cls) { return mats.has(m) && mats.elclass(m) == cls; }

// The corners of a brick of deck nodes in the NIKE arrangement: a proper
// brick turned over when its centre Jacobian is negative (ENIKE3D and
// LS-NIKE3D too: a mirrored block or a read brick inside out would go to
// their solvers with a negative volume), one collapsed edge, a face folded into an edge, a tetrahedron, a
// pyramid (base first, apex last, turned where it came inside out). False
// for a brick of one, two, three or five distinct corners (warned of: all
// but a pyramid written as read); a brick whose coinciding corners end no
// edge is written as read without a warning.
bool nikebrick(const Nkdeck& d, const Deckxyz& xyz, hxint r, const Brick8& b, hxint deck[8]) {
  if (eightdistinct(deck)) {
    bool known = false, flat = false;
    // The measure the gathering made holds for the coordinates as they
    // stand (no zero tolerance to move them).
    const bool turned = d.ztol == 0.0 ? d.m().turned(r, b.nodes, false, known, flat) : false;
    if (known ? turned : nodejac(xyz, deck) < 0.0)
      for (int c = 0; c < 4; ++c) std::swap(deck[c], deck[c + 4]);
    return true;
  }
  hxint firsts = 0;
  for (int k = 0; k < 8; ++k) {
    bool seen = false;
    for (int j = 0; j < k; ++j) seen = seen || deck[j] == deck[k];
    firsts += seen ? 0 : 1;
  }
  if (firsts != 4 && firsts != 5 && firsts != 6 && firsts != 7) return false;
  double x[8], y[8], z[8];
  nodecorners(xyz, deck, x, y, z);
  int perm[8];
  if (d3solidshape(0, deck, x, y, z, perm, Deckkind::lsfixed) != 0) {
    hxint out[8];
    for (int k = 0; k < 8; ++k) out[k] = deck[perm[k]];
    std::copy(out, out + 8, deck);
  }
  // A pyramid, written in its form, is still said to be degenerate.
  return firsts != 5;
}

// A brick of the section: a positive material.
bool brickwritten(const Brick8& b) { return b.mat > 0; }

void brickrecords(const Mergedmesh& mesh, hxint from, hxint to, std::vector<Brick8>& recs) {
  recs.resize(static_cast<std::size_t>(to - from + 1));
  mesh.bricks8(from, to - from + 1, recs.data());
}

}  // namespace

Cardgroup nkhexes(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  const bool twenty = d.nike();
  if (twenty ? mesh.brickgate + mesh.counts.nbrick20 == 0 : mesh.counts.nbrick8 == 0) return g;
  if (d.comment) {
    nkbanner(g, "*---------------------- HEXAHEDRON ELEMENT DECK -----------------------*");
    nkcomment(g, 3, -1);
  }
  Warnlimit bad;
  auto warn = [&bad](hxint number, int what, hxint = 0) {
    bad.warn(" warning - solid element " + msgi(number, 8) + (what == 0 ? " is degenerate" : " has incorrect material"));
  };
  const hxint total = mesh.counts.brick8recs;
  std::vector<hxint> before = nkcountchunks(
      total, brickchunk,
      [&d](hxint from, hxint to, std::vector<Cardwarning>& warnings) {
        const Mergedmesh& mesh = d.m();
        const Deckxyz xyz(d);
        std::vector<Brick8> recs;
        brickrecords(mesh, from, to, recs);
        hxint cards = 0;
        for (std::size_t k = 0; k < recs.size(); ++k) {
          Brick8 b = recs[k];
          if (!brickwritten(b)) continue;
          ++cards;
          hxint deck[8];
          for (int c = 0; c < 8; ++c) deck[c] = d.deck(b.nodes[c]);
          if (!nikebrick(d, xyz, from + static_cast<hxint>(k), b, deck)) warnings.push_back({cards, 0});
          if (!rightclass(mesh.mats, b.mat, matclass::brick)) warnings.push_back({cards, 1});
        }
        return cards;
      },
      warn);
  g.cards = before.back();
  struct Slot {
    std::vector<Brick8> recs;
    Intcard last;
  };
  const bool wide = d.widenumbers();
  g.blocks.push_back(Cardgroup::Block{g.lines.size(), {}, [d, total, wide, before = std::move(before)] {
    const hxint chunks = static_cast<hxint>(before.size()) - 1;
    struct Chunk {
      std::vector<Brick8> recs;
      Textbuf text;
      Intcard last;
    };
    orderedchunks<Chunk>(
        chunks, slotthreads(chunks, workthreads()),
        [&](hxint q, Chunk& k) {
          const Fmtplan& plan = fmtplan(wide ? "(i8,i5,8i8)" : "(i5,i5,5x,8i5)");
          const hxint from = q * brickchunk + 1, to = std::min(total, from + brickchunk - 1);
          const Deckxyz xyz(d);
          brickrecords(d.m(), from, to, k.recs);
          k.text.clear();
          hxint number = before[static_cast<std::size_t>(q)];
          for (std::size_t j = 0; j < k.recs.size(); ++j) {
            const Brick8& b = k.recs[j];
            if (!brickwritten(b)) continue;
            hxint card[10] = {++number, b.mat};
            for (int c = 0; c < 8; ++c) card[2 + c] = d.deck(b.nodes[c]);
            (void)nikebrick(d, xyz, from + static_cast<hxint>(j), b, card + 2);
            fmtintsto(k.text, plan, card, k.last);
          }
        },
        [](hxint, Chunk& k) {
          if (!nkrefused()) decktextput(k.text.text());
        });
  }});
  if (twenty && mesh.counts.nbrick20 > 0) {
    const Deckxyz xyz(d);
    hxint rec[29];
    for (hxint r = 1; r <= mesh.counts.brick20recs; ++r) {
      mesh.brick20(r, rec);
      const hxint mat = rec[Br20w::mat];
      if (mat <= 0) continue;
      hxint nd[20];
      for (int k = 0; k < 20; ++k) nd[k] = d.deck(rec[Br20w::nodes + k]);
      hxint o[20], flipped = 0;
      const hxint c = brickdegen(xyz, nd, 2, o, flipped);
      // The reduced shapes in the brick's positions.
      hxint card[20];
      collapsed20(c, o, nd, card);
      std::vector<Fmtval> items{++g.cards, mat};
      for (const hxint n : card) items.emplace_back(n);
      nkadd(g, "(i8,i5,20i8)", items);
      if (c != 20 && c != 15 && c != 13 && c != 10) warn(g.cards, 0);
      if (!rightclass(mesh.mats, mat, matclass::brick)) warn(g.cards, 1);
    }
  }
  bad.close(" there are " + msgi(bad.count(), 8) + " bad solid element conditions");
  return g;
}

namespace {

// A thickness of a beam card: the record's, else its section's, else 0.
double beamthick(const Mergedmesh& mesh, const Beamrec& b, int k) {
  double t = b.r(5 + k);
  const hxint s = b.i(22);
  if (unset(t) && s >= 1 && s <= mesh.nbeamsections) t = mesh.beamsection(s, 1 + k);
  return unset(t) ? 0.0 : t;
}

}  // namespace

Cardgroup nkbeams(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  sectionsbegin(d.code());
  if (d.ls() && mesh.counts.nbeam2 <= 0) return g;
  if (d.comment) {
    if (mesh.counts.nbeam2 > 0) nkbanner(g, "*------------------------ BEAM ELEMENT DECK -------------------------*");
    nkcomment(g, 4, -1);
  }
  Warnlimit bad;
  // The beams of no section values: by their section definition, else by
  // their material.
  Nosection bsdless = Nosection::beamsections(codedesc(d.code())->title);
  Nosection matless = Nosection::beams("their section and element cards give a section of 0.0");
  hxint oriented = 0;
  // The beams given section values that their thicknesses, all the cards
  // hold of a section, leave out: written with none (those of a defined
  // beam material said above by their section or material).
  hxint noneleft = 0;
  const bool wide = d.widenumbers(), texts = d.nike() || (d.ls() && d.wide);
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    const Beamrec b = beamrec(mesh, 2, r);
    if (!livebeam(b)) continue;
    const hxint number = ++g.cards;
    const hxint n1 = d.deck(b.i(1)), n2 = d.deck(b.i(2));
    hxint n3 = b.i(3) != 0 ? d.deck(b.i(3)) : 0;
    if (n1 == n2) bad.warn(" warning - beam element " + msgi(number, 8) + " is degenerate");
    if (!rightclass(mesh.mats, b.i(4), matclass::beam))
      bad.warn(" warning - beam element " + msgi(number, 8) + " has incorrect material");
    if (b.i(3) == 0) {
      if (pointbeam(b))
        n3 = d.nodes + ++oriented;
      else
        bad.warn(" warning - beam element " + msgi(number, 8) + " has no orientation node");
    }
    const double t[4] = {beamthick(mesh, b, 0), beamthick(mesh, b, 1), beamthick(mesh, b, 2), beamthick(mesh, b, 3)};
    // Neither the card, its section definition nor its material's section
    // gives a value (a material of no definition, or of another class, is
    // said apart).
    const bool none = std::none_of(t, t + 4, [](double x) { return x > 0.0; }) && !sectionthick(mesh.mats, b.i(4));
    const hxint s = b.i(22) >= 1 && b.i(22) <= mesh.nbeamsections ? b.i(22) : 0;
    const bool defined = mesh.mats.header(b.i(4), Matint::model) >= 1 && mesh.mats.elclass(b.i(4)) == matclass::beam;
    if (none && defined) {
      if (s > 0) bsdless.add(s);
      else matless.add(b.i(4));
    }
    bool named = false;
    if (none && !defined) {
      const double own[5] = {b.r(26), b.r(27), b.r(28), b.r(29), b.r(30)};
      const Sectiongiven given = sectiongivens(mesh, s, own);
      named = given.area || given.rest;
      if (named) ++noneleft;
    }
    sectionwritten(s, !std::none_of(t, t + 4, [](double x) { return x > 0.0; }), named);
    if (texts) {
      char f[4][8];
      for (int k = 0; k < 4; ++k) {
        realfmt8(f[k], t[k]);
        keepreal(f[k], 8, t[k], "beam");
      }
      nkadd(g, wide ? "(i8,i5,3i8,4a8)" : "(i5,i5,5x,3i5,4a8)",
            {number, b.i(4), n1, n2, n3, std::string_view(f[0], 8), std::string_view(f[1], 8),
             std::string_view(f[2], 8), std::string_view(f[3], 8)});
    } else {
      nkadd(g, "(1p,i5,i5,5x,3i5,4e10.3)", {number, b.i(4), n1, n2, n3, t[0], t[1], t[2], t[3]});
    }
  }
  bad.close(" there are " + msgi(bad.count(), 8) + " bad beam element conditions");
  bsdless.close();
  matless.close();
  sectionsleft(d.code(), noneleft, 0);
  return g;
}

namespace {

constexpr hxint shellchunk = 2048;
constexpr hxint face4words = 17;

// A face record that is a shell of the section.
bool shellwritten(const hxint* f) { return f[Fc4w::mat] > 0 && f[Fc4w::kind] != -1; }

// The turn of a shell that puts a coinciding pair of corners in corners 3
// and 4: order[k] the read corner (from 0) that corner k takes; false for a
// shell collapsed otherwise (written as read, warned of).
bool shellturn(const hxint c[4], int order[4]) {
  for (int k = 0; k < 4; ++k) order[k] = k;
  int distinct = 1;
  for (int k = 1; k < 4; ++k) {
    bool seen = false;
    for (int j = 0; j < k; ++j) seen = seen || c[j] == c[k];
    distinct += seen ? 0 : 1;
  }
  if (distinct == 4) return true;
  if (distinct < 3) return false;
  int start = 0;
  if (c[2] == c[3])
    start = 0;
  else if (c[3] == c[0])
    start = 1;
  else if (c[1] == c[2])
    start = 3;
  else if (c[0] == c[1])
    start = 2;
  else
    return false;
  for (int k = 0; k < 4; ++k) order[k] = (start + k) % 4;
  return true;
}

void shellrecords(const Mergedmesh& mesh, hxint from, hxint to, std::vector<hxint>& recs) {
  recs.resize(static_cast<std::size_t>((to - from + 1) * face4words));
  mesh.faces4(from, to - from + 1, recs.data());
}

}  // namespace

Cardgroup nkshells(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  if (d.comment) {
    if (mesh.counts.nshell4 > 0) nkbanner(g, "*----------------------- SHELL ELEMENT DECK ------------------------*");
    nkcomment(g, 5, -1);
  }
  Warnlimit bad;
  Nosection thickless = Nosection::shells("their section and element cards give a thickness of 0.0");
  const hxint total = mesh.counts.face4recs;
  std::vector<hxint> before = nkcountchunks(
      total, shellchunk,
      [&d](hxint from, hxint to, std::vector<Cardwarning>& warnings) {
        std::vector<hxint> recs;
        shellrecords(d.m(), from, to, recs);
        hxint cards = 0;
        for (hxint k = 0; k <= to - from; ++k) {
          const hxint* f = recs.data() + face4words * k;
          if (!shellwritten(f)) continue;
          ++cards;
          hxint c[4];
          for (int j = 0; j < 4; ++j) c[j] = d.deck(f[Fc4w::nodes + j]);
          int order[4];
          if (!shellturn(c, order)) warnings.push_back({cards, 0});
          if (!rightclass(d.m().mats, f[Fc4w::mat], matclass::shell)) warnings.push_back({cards, 1});
          // Neither the card nor its material's section gives a thickness (a
          // material of no definition, or of another class, is said apart).
          double t[4];
          for (int j = 0; j < 4; ++j) t[j] = std::bit_cast<double>(f[Fc4w::thick + j]);
          const hxint m = f[Fc4w::mat];
          if (nothickness(t) && (warnings.empty() || warnings.back().what != 2 || warnings.back().value != m) &&
              d.m().mats.header(m, Matint::model) >= 1 && d.m().mats.elclass(m) == matclass::shell &&
              !sectionthick(d.m().mats, m))
            warnings.push_back({cards, 2, m});
        }
        return cards;
      },
      [&bad, &thickless](hxint number, int what, hxint m) {
        if (what == 2) thickless.add(m);
        else bad.warn(" warning - shell element " + msgi(number, 8) + (what == 0 ? " is degenerate" : " has incorrect material"));
      });
  g.cards = before.back();
  const Nkkind kind = d.kind;
  const bool wide = d.wide;
  g.blocks.push_back(Cardgroup::Block{g.lines.size(), {}, [d, kind, wide, total, before = std::move(before)] {
    const hxint chunks = static_cast<hxint>(before.size()) - 1;
    struct Chunk {
      std::vector<hxint> recs;
      Textbuf text;
      bool over = false;
    };
    const bool nike = kind == Nkkind::nike3d || kind == Nkkind::onike3d;
    const bool two = nike || (kind == Nkkind::lsnike3d && wide);
    orderedchunks<Chunk>(
        chunks, slotthreads(chunks, workthreads()),
        [&](hxint q, Chunk& k) {
          const Fmtplan& plan =
              fmtplan(nike ? "(i8,i5,4i8,/,4a10)" : two ? "(i8,i5,4i8,/,4a10)" : "(i5,i5,5x,4i5,4a10)");
          const hxint from = q * shellchunk + 1, to = std::min(total, from + shellchunk - 1);
          shellrecords(d.m(), from, to, k.recs);
          k.text.clear();
          std::vector<std::size_t> over;
          hxint number = before[static_cast<std::size_t>(q)];
          for (hxint j = 0; j <= to - from; ++j) {
            const hxint* f = k.recs.data() + face4words * j;
            if (!shellwritten(f)) continue;
            hxint c[4];
            for (int a = 0; a < 4; ++a) c[a] = d.deck(f[Fc4w::nodes + a]);
            int order[4];
            (void)shellturn(c, order);
            double t[4];
            for (int a = 0; a < 4; ++a) t[a] = std::bit_cast<double>(f[Fc4w::thick + order[a]]);
            // The thicknesses as the deck's formatter writes them, kept to
            // the figures their fields hold.
            std::string tx[4];
            for (int a = 0; a < 4; ++a) tx[a] = nike ? r10(t[a], "shell") : keptpe(t[a], 10, 3, "shell");
            const Fmtval items[] = {++number, f[Fc4w::mat], c[order[0]], c[order[1]], c[order[2]], c[order[3]],
                                    tx[0], tx[1], tx[2], tx[3]};
            fmttextto(k.text, plan, items, &over);
          }
          k.over = !over.empty();
        },
        [](hxint, Chunk& k) {
          // A real too wide for its field: an integer has refused the deck.
          if (k.over && !deckintrefused()) cardover("a number of a shell element card");
          if (!nkrefused()) decktextput(k.text.text());
        });
  }});
  bad.close(" there are " + msgi(bad.count(), 8) + " bad shell element conditions");
  thickless.close();
  return g;
}

}  // namespace hx
