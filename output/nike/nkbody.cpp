// The base accelerations and angular velocities, the temperature profile,
// the initial velocities and the user-defined integration rules of the
// NIKE-family decks: see nksections.h.
#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "analysis/options/dynaopts.h"
#include "core/codetable.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/condsleft.h"
#include "output/deckreals.h"
#include "output/lsdyna/initvel.h"
#include "output/lsdyna/intrules.h"
#include "output/nike/nkcards.h"
#include "output/nike/nksections.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Turns the run's options and the mesh's condition records into card groups, and hands back with
// some of them the flags and sizes that control cards print. Short sections are formatted at once.
// The nodal ones first gather their values in a table indexed by deck node, zero where nothing is
// given, and leave a closure that formats the cards in chunks when the deck is written. Such a
// closure shares ownership of its table and copies the settings it needs, for the Nkdeck may be
// gone by then.
struct Bodyblock {
  const char* banner;
  hxint comment;
  char letter;
  bool angular;
};
// The rows stand in the order of factors and curves in nkbodyloads and of the flags it sets: three
// accelerations, then three angular velocities. A row moved here alone would put its banner over
// another axis's card.
constexpr Bodyblock bodyblocks[6] = {
    {"*------------------- BASE ACCELERATION IN X-DIRECTION --------------------*", 25, 'x', false},
    {"*------------------- BASE ACCELERATION IN Y-DIRECTION --------------------*", 26, 'y', false},
    {"*------------------- BASE ACCELERATION IN Z-DIRECTION --------------------*", 27, 'z', false},
    {"*--------------------- ANGULAR VELOCITY ABOUT X-AXIS ---------------------*", 28, 'x', true},
    {"*--------------------- ANGULAR VELOCITY ABOUT Y-AXIS ---------------------*", 29, 'y', true},
    {"*--------------------- ANGULAR VELOCITY ABOUT Z-AXIS ---------------------*", 30, 'z', true},
};

// The load curve of a block, warned of when it is not defined; one below 1
// the deck's own constant curve.
hxint bodycurve(const Nkdeck& d, const Bodyblock& b, hxint c, hxint constant) {
  // With a constant curve of 3, a curve of 0 becomes 3 and nothing is said.
  if (c < 1 && constant > 0) return constant;
  const Mergedcurves& lc = d.m().curves;
  // The range is tested first, so defined() is asked only about curves 1 to count.
  if (c < 1 || c > lc.count || !lc.defined(c))
    putmsgtext(std::string(" warning - ") + b.letter + (b.angular ? "-angular velocity" : "-base acceleration") +
               " load curve " + msgi(c, 6) + " not defined");
  // A positive number is kept even when undefined: curve 9 of a model with 5 curves is warned of
  // and still written as 9. Only a number below 1 is replaced, with a second message.
  if (c > 0) return c;
  putmsgtext(d.ls() ? "           substituting load curve 1 for 0" : " warning   substituting load curve 1 for 0");
  return 1;
}

constexpr hxint profilechunk = 4096;

}  // namespace

Nkbody nkbodyloads(const Nkdeck& d, hxint constant) {
  Nkbody out;
  Cardgroup& g = out.cards;
  const Dynaopt& o = dynaopt();
  const double factors[6] = {o.gravx, o.gravy, o.gravz, o.avelx, o.avely, o.avelz};
  const hxint curves[6] = {o.gravlcx, o.gravlcy, o.gravlcz, o.avellcx, o.avellcy, o.avellcz};
  for (int k = 0; k < 6; ++k) {
    // A factor of exactly zero gives no flag and no card, and its curve is not checked.
    if (factors[k] == 0.0) continue;
    const Bodyblock& b = bodyblocks[k];
    out.flags[static_cast<std::size_t>(k)] = 1;
    hxint c = curves[k];
    // The NIKE3D decks check the curve after the block's banner, the others
    // before it (and write the banner in every case).
    if (!d.nike()) c = bodycurve(d, b, c, constant);
    if (d.comment || !d.nike()) {
      nkbanner(g, b.banner);
      nkcomment(g, b.comment, -1);
    }
    if (d.nike()) c = bodycurve(d, b, c, constant);
    // nkadd and nkbanner append lines without counting them, so each data card is counted here and
    // the banner lines stay out of the number.
    ++g.cards;
    if (d.nike())
      nkadd(g, "(i5,a10)", {c, r10(factors[k])});
    else
      nkadd(g, "(1p,i5,e10.3)", {c, factors[k]});
  }
  return out;
}

Cardgroup nktempprofile(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  // Entry 0 is unused, so that a deck node number is its own index. The table is shared because
  // the closure below reads it after this function has returned.
  auto values = std::make_shared<std::vector<std::array<double, 2>>>(static_cast<std::size_t>(d.nodes) + 1);
  bool any = false;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    // The record is made of integers; its real values are stored as their bits, hence the bit_cast
    // below in place of a conversion.
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::tempprofile) continue;
    // Mesh nodes merged into one deck node share an entry, and the last record read for it wins. A
    // node without a deck number gives 0 and is passed over.
    const hxint n = d.deck(rec[Ncw::node]);
    if (n < 1 || n > d.nodes) continue;
    (*values)[static_cast<std::size_t>(n)] = {std::bit_cast<double>(rec[2]), std::bit_cast<double>(rec[3])};
    any = true;
  }
  // Profiles on nodes the deck leaves out alone (counted where they are
  // left out) give no section: its every card would hold zeros.
  if (!any) return g;
  nkbanner(g, "*------------------------ TEMPERATURE PROFILE -------------------------*");
  // One card for each deck node, with or without a record. The orientation nodes (d.extra) get
  // none here, unlike in nkvelocities.
  g.cards = d.nodes;
  struct State {};
  const bool nike = d.nike(), wide = d.wide;
  nkchunks<State>(g, d.nodes, profilechunk,
                  [values, nike, wide](hxint from, hxint to, Textbuf& text, State&, std::vector<std::size_t>& over) {
                    const Fmtplan& plan = fmtplan(nike ? "(i8,2a10)" : wide ? "(i8,2a10)" : "(i5,2a10)");
                    for (hxint n = from; n <= to; ++n) {
                      const auto& v = (*values)[static_cast<std::size_t>(n)];
                      if (nike) {
                        const std::string a = r10(v[0], "temperature profile"), b = r10(v[1], "temperature profile");
                        const Fmtval items[] = {n, a, b};
                        fmttextto(text, plan, items, &over);
                      } else {
                        // The LS-NIKE3D card gives the second value first.
                        const std::string a = keptpe(v[1], 10, 3, "temperature profile"),
                                          b = keptpe(v[0], 10, 3, "temperature profile");
                        const Fmtval items[] = {n, a, b};
                        fmttextto(text, plan, items, &over);
                      }
                    }
                  });
  return g;
}

// The static counterpart of nkvelocities: it writes no card and only names, in one warning, the
// kinds of velocity the mesh holds.
void nkstaticvelocities(const Nkdeck& d) {
  const Mergedmesh& mesh = d.m();
  if (!mesh.velocities) return;
  const std::string held = condsheld(mesh, {Rec::velocities, Rec::partvelocities});
  if (held.empty()) return;
  const Codedesc* code = codedesc(d.kind == Nkkind::onike3d   ? Outcode::onike3d
                                  : d.kind == Nkkind::enike3d ? Outcode::enike3d
                                  : d.ls()                    ? Outcode::lsnike3d
                                                              : Outcode::nike3d);
  putmsgtext(" warning - the " + std::string(code != nullptr ? code->title : "NIKE3D") + " deck has no card for " + held +
             " in a static analysis: left out");
}

Cardgroup nkvelocities(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  if (!mesh.velocities) return g;
  if (d.comment) {
    nkbanner(g, "*------------------------- INITIAL VELOCITY DECK -------------------------*");
    nkcomment(g, 20, -1);
  }
  // Starts at zero, so a node that neither a part nor a record names is written at rest.
  auto v = std::make_shared<std::vector<std::array<double, 3>>>(static_cast<std::size_t>(d.nodes) + 1);
  // A velocity as the node's constraints let it move.
  auto store = [&](hxint n, const double w[3]) {
    if (n < 1 || n > d.nodes) return;
    const hxint code = mesh.nodes.code(n);
    auto& e = (*v)[static_cast<std::size_t>(n)];
    // The code holds three bits for each axis, x lowest, and a group equal to 1 zeroes that
    // component. Code 65 is 1 + 64, so the x and z groups are 1 and the y group 0: velocity (5, 6,
    // 7) is stored as (0, 6, 0).
    for (int a = 0; a < 3; ++a) e[static_cast<std::size_t>(a)] = ((code >> (3 * a)) & 7) == 1 ? 0.0 : w[a];
  };
  // Parts go first and node records after them, so a velocity given to a node replaces the one of
  // its part. Where parts share a deck node, the part with the highest number wins.
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    if (!part.hasvelocity || part.lastnode < part.firstnode) continue;
    for (hxint j = part.firstnode; j <= part.lastnode; ++j) {
      // The velocity is taken at the position of the mesh node that carries the deck node, not at
      // that of j, so the nodes of a part merged together all give the same value.
      const hxint n = d.deck(j), m = d.first(n);
      if (m < 1) continue;
      const double x[3] = {mesh.nodes.x(m), mesh.nodes.y(m), mesh.nodes.z(m)};
      double w[3];
      pointvelocity(x, p, w);
      store(n, w);
    }
  }
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nodevelocity) continue;
    const double w[3] = {std::bit_cast<double>(rec[2]), std::bit_cast<double>(rec[3]), std::bit_cast<double>(rec[4])};
    // All three components are replaced, even where the record holds zeros.
    store(d.deck(rec[Ncw::node]), w);
  }
  // This count must stay equal to the number of items given to nkchunks below, which include the
  // orientation nodes.
  g.cards = d.nodes + d.extra;
  struct State {};
  const bool nike = d.nike(), wide = d.widenumbers();
  // Copied because the closure must not refer to d; it marks where the table ends and the nodes at
  // rest begin.
  const hxint nodes = d.nodes;
  nkchunks<State>(g, d.nodes + d.extra, profilechunk,
                  [v, nike, wide, nodes](hxint from, hxint to, Textbuf& text, State&, std::vector<std::size_t>& over) {
                    const Fmtplan& plan = fmtplan(nike ? "(i8,3a10)" : wide ? "(i8,3a10)" : "(i5,3a10)");
                    for (hxint n = from; n <= to; ++n) {
                      // The orientation nodes after the deck nodes stand still.
                      const std::array<double, 3> w =
                          n <= nodes ? (*v)[static_cast<std::size_t>(n)] : std::array<double, 3>{};
                      std::string t[3];
                      for (int a = 0; a < 3; ++a)
                        t[a] = nike ? r10(w[a], "initial velocity") : keptpe(w[a], 10, 3, "initial velocity");
                      const Fmtval items[] = {n, t[0], t[1], t[2]};
                      fmttextto(text, plan, items, &over);
                    }
                  });
  return g;
}

Nkrules nkrules(const Nkdeck& d) {
  Nkrules out;
  Cardgroup& g = out.cards;
  const Mergedmesh& mesh = d.m();
  const bool texts = d.nike();
  const std::vector<Intrule> beams = intrulechain(mesh.beamrules, false), shells = intrulechain(mesh.shellrules, true);
  out.beams = intrulehighest(beams);
  out.shells = intrulehighest(shells);
  // Zero points, so no point cards follow it.
  auto empty = [&g] { nkadd(g, "(1p,i5,e10.3)", {hxint{0}, 1.0}); };
  if (out.beams > 0) nkbanner(g, "*-------------- USER-DEFINED INTEGRATION RULES for BEAMS --------------*");
  // A rule is known by its place in the list, so a gap in the numbers needs a card of its own.
  // With only rules 1 and 3 defined, the highest is 3 and rule 2 gets the empty card; without it
  // rule 3 would be read as rule 2.
  for (hxint k = 1; k <= out.beams; ++k) {
    const Intrule* r = intrulefind(beams, k);
    if (r == nullptr) {
      empty();
      continue;
    }
    // The largest point count of any rule, which the control cards announce beside the number of
    // rules.
    out.beampoints = std::max(out.beampoints, r->points);
    if (texts)
      nkadd(g, "(i5,a10)", {r->points, r10(r->third)});
    else
      nkadd(g, "(1p,i5,e10.3)", {r->points, r->third});
    for (hxint q = 0; q < r->points; ++q) {
      // The words of a point follow one another in threes and v counts from 1: for the second
      // point (q = 1), v = 2 reads word at + 5.
      auto w = [&](hxint v) { return mesh.ruleword(mesh.beamrules, r->at + 3 * q + v); };
      if (texts)
        nkadd(g, "(3a10)", {r10(w(1)), r10(w(2)), r10(w(3))});
      else
        nkadd(g, "(1p,3e10.3)", {w(1), w(2), w(3)});
    }
  }
  if (out.shells > 0) nkbanner(g, "*-------------- USER-DEFINED INTEGRATION RULES for SHELLS -------------*");
  for (hxint k = 1; k <= out.shells; ++k) {
    const Intrule* r = intrulefind(shells, k);
    if (r == nullptr) {
      empty();
      continue;
    }
    out.shellpoints = std::max(out.shellpoints, r->points);
    // For shells the third value serves as a switch. At exactly 1.0 a rule of 5 points is written
    // as 5 and 1 with no point cards; otherwise the flag is 0 and the five point cards must
    // follow.
    const bool equal = r->third == 1.0;
    nkadd(g, "(2i5)", {r->points, hxint{equal ? 1 : 0}});
    if (equal) continue;
    for (hxint q = 0; q < r->points; ++q) {
      // A shell point also takes three words in the table although only two are written, so the
      // step stays 3.
      auto w = [&](hxint v) { return mesh.ruleword(mesh.shellrules, r->at + 3 * q + v); };
      if (texts)
        nkadd(g, "(2a10)", {r10(w(1)), r10(w(2))});
      else
        nkadd(g, "(1p,2e10.3)", {w(1), w(2)});
    }
  }
  return out;
}

}  // namespace hx
