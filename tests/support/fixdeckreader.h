// A reader of the fixed-column DYNA3D and LS-DYNA decks for the tests,
// written apart from their writers and sharing no code with them: it reads
// the control cards in their columns, then exactly as many material, node
// and element cards as the control cards announce, each field in the
// columns of its card layout, and reports every card that does not read
// and every card left over.
#pragma once

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fixdeck {

struct Node {
  double x = 0, y = 0, z = 0;
  long tc = 0, rc = 0;
};
struct Element {
  long mat = 0;
  std::vector<long> nodes;
};
struct Material {
  long model = 0, eos = 0, hourglass = 0, cls = 0, formulation = 0;
  double density = 0;
  std::string title;
  // The fixed-format LS-DYNA deck: the values of its property cards, card
  // by card (a blank field 0, "NULL" a NaN).
  std::vector<std::vector<double>> props;
};

struct Load {
  long node = 0, dir = 0, curve = 0;
  double value = 0;
  std::vector<long> followers;
};

struct Pressure {
  long curve = 0;
  std::vector<long> nodes;
  std::vector<double> values;
};

// A nodal constraint set: its direction code and its nodes.
struct Constraint {
  long code = 0;
  std::vector<long> nodes;
};

// A base acceleration (dir 0 to 2, x to z) or angular velocity (3 to 5):
// its curve, scale factor, and (LS-DYNA) the text of its relaxation curve
// and its centre of rotation.
struct Bodyload {
  int dir = 0;
  long curve = 0;
  double sf = 0;
  std::string relaxation;
  std::array<double, 3> centre{};
};

// A discrete element of the LS-DYNA deck: its nodes, material, scale
// factor and orientation vector; a lumped mass: its node and mass.
struct Discrete {
  long n1 = 0, n2 = 0, mat = 0, vector = 0;
  double scale = 0;
};
struct Lumped {
  long node = 0;
  double mass = 0;
};
// A prescribed motion: node (minus a rigid material), curve, freedom,
// value, the three reals and the type (0 velocity, 1 acceleration, 2
// displacement).
struct Motion {
  long node = 0, curve = 0, dof = 0;
  double value = 0;
  std::array<double, 3> d{};
  long type = 0;
};

// A rigid wall: its tail and head, its flags and slide code, the values of
// its limited and moving cards, its slave nodes.
struct Wall {
  std::array<double, 6> points{};
  long moving = 0, limited = 0;
  double slide = 0;
  std::vector<double> limit, move;
  std::vector<long> nodes;
};

// A sliding interface: its header's counts and type, and its slave and
// master lists (the nodes of a segment, or one node).
struct Slide {
  long slaves = 0, masters = 0, type = 0;
  std::vector<std::vector<long>> slaveitems, masteritems;
};

// A tied node set with failure: its strain and its nodes; a detonation
// point: its time, material and place.
struct Tiedset {
  double strain = 0;
  std::vector<long> nodes;
};
struct Detonation {
  double time = 0;
  long mat = 0;
  std::array<double, 3> x{};
};

// A user-defined integration rule: its points (s, t, weight of a beam
// rule; s, weight, part of a shell rule), its area or spacing flag.
struct Intrule {
  long points = 0;
  double third = 0;
  std::vector<std::array<double, 3>> at;
};

// A symmetry plane with failure: its point and the end of its normal, its
// segments' nodes and failure stresses.
struct Failplane {
  std::array<double, 6> points{};
  std::vector<std::array<long, 4>> segments;
  std::vector<double> stresses;
};

struct Deck {
  std::string title;                                // columns 1-72 of the title card
  std::string titletag;                             // columns 73-80
  std::map<int, std::vector<std::string>> control;  // control card n: its fields in its columns
  std::map<long, Material> mats;
  std::map<long, Node> nodes;
  std::map<long, Element> solids, beams, shells, tshells;
  std::map<long, std::vector<std::array<double, 2>>> curves;
  std::vector<Load> loads;
  std::vector<Pressure> pressures;  // load curve: its (abscissa, ordinate) points
  std::vector<Motion> motions;
  std::vector<Wall> walls;
  std::vector<Slide> slides;
  std::vector<Intrule> beamrules, shellrules;
  std::vector<std::array<long, 4>> savesegs, nonrefl;  // the segments' nodes
  // The single point constraints: node, system and the six flags; the
  // local systems: number, type (LS-DYNA; DYNA3D 0) and their six or nine
  // reals.
  struct Spc {
    long node = 0, sys = 0;
    std::string flags;
  };
  std::vector<Spc> spcs;
  std::map<long, std::pair<long, std::vector<double>>> systems;
  // The rigid body merges (master, slave), the extra nodes of each rigid
  // material and the joints (penalty, type, six nodes).
  std::vector<std::array<long, 2>> rbmerges;
  std::map<long, std::vector<long>> rbextras;
  struct Joint {
    double penalty = 0;
    long type = 0;
    std::vector<long> nodes;
  };
  std::vector<Joint> joints;
  // The sliding boundary planes: the direction and the line flag.
  std::vector<std::array<double, 4>> slideplanes;
  std::vector<Failplane> failplanes;
  // The cross sections for forces: their nodes and elements.
  struct Xsection {
    std::vector<long> nodes, elems;
  };
  std::vector<Xsection> xsections;
  // The DYNA3D momentum depositions: solid, three components and time; the
  // one-dimensional slidelines: their slave and master nodes.
  std::vector<std::pair<long, std::array<double, 4>>> momenta;
  struct Slideline {
    std::vector<long> slaves, masters;
  };
  std::vector<Slideline> slidelines;
  // The LS-DYNA rigid bodies on node sets: their nodes; the inertial
  // properties: the body's number, the flag and the reals of the cards.
  std::vector<std::vector<long>> nodalrigids;
  struct Rigidinertia {
    long body = 0, flag = 0;
    std::vector<double> values;
  };
  std::vector<Rigidinertia> inertias;
  // The nodal temperatures of the DYNA3D deck by node: option I's two
  // values and curve, or option II's temperature (the curve 0).
  std::map<long, std::array<double, 3>> temperatures;
  // The gravity stress initialization: acceleration, direction, materials
  // and the (density, depth) points.
  double gravity = 0;
  long gravitydir = 0;
  std::vector<long> gravitymats;
  std::vector<std::array<double, 2>> densitypoints;
  std::vector<Tiedset> tied;
  std::vector<Detonation> detonations;
  std::vector<Constraint> constraints;
  std::vector<Bodyload> bodyloads;
  std::map<long, std::array<double, 3>> velocities;  // the initial velocity of each node
  std::vector<double> brode;  // the nine reals of the Brode function (none without it)
  // The LS-DYNA discrete groups: the discrete materials (number: deck
  // kind), the orientation vectors' kinds, the elements and the masses.
  std::map<long, long> discretemats;
  std::vector<long> sdvectors;
  std::map<long, Discrete> discretes;
  std::vector<Lumped> lumped;
  // The temperatures of option II (control card #13 field 8 -2): a card of
  // every node.
  std::map<long, double> lstemperatures;
  // The LS-DYNA user integration rules that card #12 announces: each
  // beam rule's point count (-1 a standard section) and each shell rule's
  // (-1 the default card).
  std::vector<long> lsbeamrules, lsshellrules;
  // The LS-DYNA gravity stress initialization: the acceleration, the
  // direction, the material count and the materials; the pairs.
  std::vector<double> lsgravity;
  std::vector<std::array<double, 2>> densitydepth;
  std::array<long, 2> brodecurves{};
  // The time-history blocks (0 nodes, 1 hexahedra or solids, 2 beams, 3
  // shells, 4 solid shells; LS-DYNA card #20 fields 4 to 8, DYNA3D card #3
  // fields 1 to 5): their (first, last) pairs.
  std::map<int, std::vector<std::array<long, 2>>> thblocks;
  // The blocks of kind k (none when the deck has none).
  const std::vector<std::array<long, 2>>& thblocksof(int k) const {
    static const std::vector<std::array<long, 2>> none;
    const auto i = thblocks.find(k);
    return i == thblocks.end() ? none : i->second;
  }
  // The LS-DYNA momentum depositions (element: three components and the
  // time), ALE smoothing constraints, tracer particles (time, option,
  // point) and shell parts tied to solid parts (shells, solids).
  std::vector<std::pair<long, std::array<double, 4>>> momentum;
  std::vector<std::array<long, 3>> alesmooth;
  std::vector<Detonation> tracers;
  std::vector<std::pair<std::vector<long>, std::vector<long>>> ties;
  // The LS-DYNA thermal groups of card #27: the initial temperatures by
  // node, the heat generations and the boundary temperatures (number,
  // curve, multiplier), the flux faces (four nodes, curve, four
  // multipliers) and the convection and radiation faces (four nodes, two
  // curves and their multipliers).
  bool thermal = false;
  std::map<long, double> inittemps;
  std::vector<std::pair<std::array<long, 2>, double>> heatgens, bndtemps;
  struct Face {
    std::array<long, 4> nodes{};
    std::vector<long> curves;
    std::vector<double> values;
  };
  std::vector<Face> fluxes, convections, radiations;
  std::vector<std::string> errors;
};

// The fields of a line in the given widths (blank-trimmed; past the end empty).
inline std::vector<std::string> columns(const std::string& line, const std::vector<int>& widths) {
  std::vector<std::string> f;
  std::size_t p = 0;
  for (int w : widths) {
    std::string s = p < line.size() ? line.substr(p, static_cast<std::size_t>(w)) : std::string();
    p += static_cast<std::size_t>(w);
    const auto a = s.find_first_not_of(' ');
    f.push_back(a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1));
  }
  return f;
}

class Reader {
 public:
  Reader(const std::string& text, char comment) : comment_(comment) {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines_.push_back(l);
  }

  Deck read() {
    if (lines_.empty()) {
      d_.errors.push_back("empty deck");
      return d_;
    }
    const std::string& t = lines_[at_++];
    if (t.size() != 80) d_.errors.push_back("title card of " + std::to_string(t.size()) + " columns");
    d_.title = t.substr(0, std::min<std::size_t>(72, t.size()));
    d_.titletag = t.size() > 72 ? t.substr(72) : "";
    control();
    materials();
    if (comment_ != '*') rules();
    if (comment_ == '*') intrules();
    // The sizes stand on card #2 of the DYNA3D deck, #1 of the LS-DYNA deck.
    const int z = comment_ == '*' ? 2 : 1;
    const long nodes = num(z, 2);
    for (long k = 0; k < nodes; ++k) {
      const auto f = card({8, 5, 20, 20, 20, 5}, "node");
      Node n{real(f[2]), real(f[3]), real(f[4]), integer(f[1]), integer(f[5])};
      if (!d_.nodes.emplace(integer(f[0]), n).second) d_.errors.push_back("node " + f[0] + " twice");
    }
    elements(d_.solids, num(z, 3), {8, 5, 8, 8, 8, 8, 8, 8, 8, 8}, 8, "solid");
    elements(d_.beams, num(z, 4), {8, 5, 8, 8, 8, 8, 8, 8, 8, 8}, 3, "beam");
    shells(num(z, 5));
    elements(d_.tshells, num(z, 6), {8, 5, 8, 8, 8, 8, 8, 8, 8, 8}, 8, "thick shell");
    // The interface save segments of the DYNA3D deck: card #2 field 7.
    if (comment_ == '*') segments(d_.savesegs, num(2, 7), "interface save segment");
    // The single point constraints and the local systems: DYNA3D card #8
    // fields 1 and 2, LS-DYNA card #2 fields 1 and 2.
    for (long k = 0, n = comment_ == '*' ? num(8, 1) : num(2, 1); k < n; ++k) {
      const auto f = card({8, 5, 4, 6, 16}, "single point constraint");
      if (!f[2].empty() || f[3].size() != 6 || f[3].find_first_not_of("01") != std::string::npos ||
          f[4] != "0       0")
        d_.errors.push_back("single point constraint card of node " + f[0]);
      d_.spcs.push_back({integer(f[0]), integer(f[1]), f[3]});
    }
    for (long k = 0, n = comment_ == '*' ? num(8, 2) : num(2, 2); k < n; ++k) {
      const auto f = comment_ == '*' ? card({5, 10, 10, 10, 10, 10, 10}, "local system")
                                     : card({1, 4, 10, 10, 10, 10, 10, 10}, "local system");
      const std::size_t o = comment_ == '*' ? 1 : 2;
      const long type = comment_ == '*' ? 0 : integer(f[0]);
      std::vector<double> v;
      for (std::size_t q = 0; q < 6; ++q) v.push_back(real(f[o + q]));
      if (type == 2)
        for (const std::string& x : card({10, 10, 10}, "local system")) v.push_back(real(x));
      if (!d_.systems.emplace(integer(f[o - 1]), std::pair{type, v}).second)
        d_.errors.push_back("local system " + f[o - 1] + " twice");
    }
    // The sliding boundary planes: DYNA3D card #4 field 1 (after the blank
    // columns), LS-DYNA card #2 field 5.
    for (long k = 0, n = comment_ == '*' ? num(4, 2) : num(2, 5); k < n; ++k) {
      const auto f = card({10, 10, 10, 10}, "sliding boundary plane");
      d_.slideplanes.push_back({real(f[0]), real(f[1]), real(f[2]), real(f[3])});
    }
    // The symmetry planes with failure: DYNA3D card #4 field 2 (after the
    // blank columns), LS-DYNA card #2 field 6; a plane card of its segment
    // count, then the segments numbered from 1.
    for (long k = 0, n = comment_ == '*' ? num(4, 3) : num(2, 6); k < n; ++k) {
      const auto f = card({5, 10, 10, 10, 10, 10, 10}, "symmetry plane with failure");
      Failplane p;
      for (std::size_t q = 0; q < 6; ++q) p.points[q] = real(f[1 + q]);
      const long segs = integer(f[0]);
      if (segs < 1 || segs > 1000000) {
        d_.errors.push_back("symmetry plane with failure of " + f[0] + " segments");
        break;
      }
      for (long q = 1; q <= segs; ++q) {
        const auto g = comment_ == '*' ? card({8, 8, 8, 8, 8, 10}, "failure segment")
                                       : card({5, 5, 5, 5, 5, 10}, "failure segment");
        if (integer(g[0]) != q) d_.errors.push_back("failure segment " + g[0] + " where " + std::to_string(q) + " was due");
        p.segments.push_back({integer(g[1]), integer(g[2]), integer(g[3]), integer(g[4])});
        p.stresses.push_back(real(g[5]));
      }
      d_.failplanes.push_back(p);
    }
    if (comment_ != '*') {
      // The LS-DYNA time-history blocks, five pairs a card, then the
      // gravity stress initialization: its card, then as many density-depth
      // pairs as card #3 field 8 says.
      for (int kind = 0; kind < 5; ++kind)
        for (long k = 0, n = num(20, 4 + kind); k < n; k += 5) {
          const auto f = card(std::vector<int>(10, 8), "time history block");
          for (long q = 0; q < 5 && k + q < n; ++q)
            d_.thblocks[kind].push_back({integer(f[static_cast<std::size_t>(2 * q)]), integer(f[static_cast<std::size_t>(2 * q + 1)])});
        }
      if (num(3, 8) > 0) {
        const auto f = card(std::vector<int>{10, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, "gravity");
        d_.lsgravity = {real(f[0]), static_cast<double>(integer(f[1])), static_cast<double>(integer(f[2]))};
        for (long k = 0; k < integer(f[2]); ++k) d_.lsgravity.push_back(static_cast<double>(integer(f[3 + static_cast<std::size_t>(k)])));
        for (long k = 0; k < num(3, 8); ++k) {
          const auto p = card({10, 10}, "density and depth");
          d_.densitydepth.push_back({real(p[0]), real(p[1])});
        }
      }
    }
    // The DYNA3D time-history blocks: card #3 fields 1 to 5, five pairs a
    // card.
    for (std::size_t q = 0; q < 5 && comment_ == '*'; ++q) {
      const long n = num(3, static_cast<int>(q) + 1);
      for (long k = 0; k < n; k += 5) {
        const auto f = card(std::vector<int>(10, 8), "time history blocks");
        for (long b = k; b < n && b < k + 5; ++b) {
          const std::size_t at = static_cast<std::size_t>(2 * (b - k));
          d_.thblocks[static_cast<int>(q)].push_back({integer(f[at]), integer(f[at + 1])});
        }
        for (std::size_t at = static_cast<std::size_t>(2 * std::min<long>(n - k, 5)); at < 10; ++at)
          if (!f[at].empty()) d_.errors.push_back("time history card past its blocks");
      }
    }
    // The gravity stress initialization of the DYNA3D deck: card #4 field
    // 3 the points (the fourth columns of five, after the blank ones).
    if (comment_ == '*' && num(4, 4) > 0) {
      std::vector<int> w{10, 1};
      for (int k = 0; k < 13; ++k) w.push_back(5);
      const auto f = card(w, "gravity");
      d_.gravity = real(f[0]);
      d_.gravitydir = integer(f[1]);
      const long n = integer(f[2]);
      if (n < 0 || n > 12) d_.errors.push_back("gravity card of " + f[2] + " materials");
      for (long k = 0; k < n && k < 12; ++k) d_.gravitymats.push_back(integer(f[3 + static_cast<std::size_t>(k)]));
      for (long k = 0; k < num(4, 4); ++k) {
        const auto p = card({10, 10}, "density point");
        d_.densitypoints.push_back({real(p[0]), real(p[1])});
      }
    }
    // The Brode function: DYNA3D card #4 field 4, LS-DYNA card #11 field 6.
    if ((comment_ == '*' ? num(4, 5) : num(11, 6)) == 1) {
      const auto a = card({10, 10, 10, 10, 10, 10, 5, 5}, "Brode");
      const auto b = card({10, 10, 10}, "Brode");
      for (int k = 0; k < 6; ++k) d_.brode.push_back(real(a[static_cast<std::size_t>(k)]));
      for (int k = 0; k < 3; ++k) d_.brode.push_back(real(b[static_cast<std::size_t>(k)]));
      d_.brodecurves = {integer(a[6]), integer(a[7])};
    }
    // The DYNA3D cross sections for forces: card #4 field 7 (after the
    // blank columns); a count card, the nodes and the elements eight a line.
    for (long k = 0, n = comment_ == '*' ? num(4, 8) : 0; k < n; ++k) {
      const auto f = card({5, 5, 5}, "cross section");
      Deck::Xsection x;
      const long nodes = integer(f[0]), elems = integer(f[2]);
      if (nodes < 0 || elems < 0 || nodes + elems > 1000000 || f[1] != "0") {
        d_.errors.push_back("cross section card " + f[0] + " " + f[1] + " " + f[2]);
        break;
      }
      for (auto [count, list] : {std::pair{nodes, &x.nodes}, std::pair{elems, &x.elems}})
        for (long q = 0; q < count; q += 8) {
          const auto l = card(std::vector<int>(8, 10), "cross section list");
          for (long r = q; r < count && r < q + 8; ++r) list->push_back(integer(l[static_cast<std::size_t>(r - q)]));
        }
      d_.xsections.push_back(x);
    }
    curves(comment_ == '*' ? num(5, 1) : num(3, 1));
    loads(comment_ == '*' ? num(5, 2) : num(3, 2));
    const long pressures = comment_ == '*' ? num(5, 3) : num(3, 3);
    for (long k = 0; k < pressures; ++k) {
      const auto f = card({5, 8, 8, 8, 8, 10, 10, 10, 10}, "pressure");
      Pressure pr{integer(f[0]), {}, {}};
      for (int q = 0; q < 4; ++q) {
        pr.nodes.push_back(integer(f[1 + static_cast<std::size_t>(q)]));
        pr.values.push_back(real(f[5 + static_cast<std::size_t>(q)]));
      }
      d_.pressures.push_back(pr);
    }
    // The prescribed motions: DYNA3D card #5 field 4, LS-DYNA card #2
    // field 3; the LS-DYNA card's freedom the literal 4.
    const long motions = comment_ == '*' ? num(5, 4) : num(2, 3);
    for (long k = 0; k < motions; ++k) {
      const auto f = card({8, 5, 5, 10, 10, 10, 10, 5}, "prescribed motion");
      d_.motions.push_back({integer(f[0]), integer(f[1]), integer(f[2]), real(f[3]),
                            {real(f[4]), real(f[5]), real(f[6])}, integer(f[7])});
      if (comment_ != '*' && f[2] != "4") d_.errors.push_back("prescribed motion freedom '" + f[2] + "'");
    }
    walls(comment_ == '*' ? num(5, 5) : num(4, 1));
    constraints(comment_ == '*' ? num(5, 6) : num(4, 7));
    // The initial conditions: DYNA3D card #5 field 7, LS-DYNA card #11
    // field 1; a card for every node.
    if ((comment_ == '*' ? num(5, 7) : num(11, 1)) == 1) {
      for (long k = 0; k < nodes; ++k) {
        const auto f = card({8, 10, 10, 10}, "initial velocity");
        if (!d_.velocities.emplace(integer(f[0]), std::array<double, 3>{real(f[1]), real(f[2]), real(f[3])}).second)
          d_.errors.push_back("initial velocity of node " + f[0] + " twice");
      }
    }
    slides(comment_ == '*' ? num(5, 8) : num(4, 2));
    tied(comment_ == '*' ? num(7, 5) : num(4, 5));
    // The rigid bodies: merges DYNA3D card #4 field 5, LS-DYNA #5 field 2;
    // bodies with extra nodes #7 field 2, #5 field 4; joints #7 field 1,
    // #5 field 3.
    for (long k = 0, n = comment_ == '*' ? num(4, 6) : num(5, 2); k < n; ++k) {
      const auto f = card({5, 5}, "rigid body merge");
      d_.rbmerges.push_back({integer(f[0]), integer(f[1])});
    }
    // The LS-DYNA rigid bodies on node sets: card #5 field 1; a card of the
    // node count, then the nodes ten a line.
    for (long k = 0, n = comment_ == '*' ? 0 : num(5, 1); k < n; ++k) {
      const auto f = card({15, 5, 5, 5, 10, 5, 5}, "nodal rigid body");
      const long count = integer(f[0]);
      std::vector<long> nodes;
      for (long q = 0; q < count && q < 1000000; q += 10) {
        const auto l = card(std::vector<int>(10, 8), "nodal rigid body nodes");
        for (long r = q; r < count && r < q + 10; ++r) nodes.push_back(integer(l[static_cast<std::size_t>(r - q)]));
      }
      d_.nodalrigids.push_back(nodes);
    }
    for (long k = 0, n = comment_ == '*' ? num(7, 2) : num(5, 4); k < n; ++k) {
      const auto f = card({5, 5}, "rigid body extra nodes");
      std::vector<long>& nodes = d_.rbextras[integer(f[0])];
      const long count = integer(f[1]);
      for (long q = 0; q < count; q += 10) {
        const auto l = card(std::vector<int>(10, 8), "rigid body extra nodes");
        for (long r = 0; r < 10 && q + r < count; ++r) nodes.push_back(integer(l[static_cast<std::size_t>(r)]));
      }
    }
    for (long k = 0, n = comment_ == '*' ? num(7, 1) : num(5, 3); k < n; ++k) {
      const auto f = card({10, 5, 8, 8, 8, 8, 8, 8}, "rigid body joint");
      Deck::Joint j{real(f[0]), integer(f[1]), {}};
      for (std::size_t q = 2; q < 8; ++q) j.nodes.push_back(integer(f[q]));
      d_.joints.push_back(j);
    }
    bodyloads();
    if (comment_ != '*') {
      lsmomentum();
      detonations(num(3, 6));
      discretegroups();
      // The LS-DYNA inertial properties: card #5 field 5; three cards, a
      // fourth of the axes when flagged.
      for (long k = 0, n = num(5, 5); k < n; ++k) {
        const auto f = card({2, 3, 10, 10, 10, 10, 10, 5}, "rigid body inertia");
        if (f[0] != "CS" || !f[1].empty()) d_.errors.push_back("rigid body inertia card without CS");
        Deck::Rigidinertia r{integer(f[6]), integer(f[7]), {}};
        for (std::size_t q = 2; q < 6; ++q) r.values.push_back(real(f[q]));
        for (int c = 0; c < (r.flag == 1 ? 3 : 2); ++c)
          for (const std::string& x : card(std::vector<int>(6, 10), "rigid body inertia")) r.values.push_back(real(x));
        d_.inertias.push_back(r);
      }
      segments(d_.nonrefl, num(2, 4), "nonreflecting segment");
      if (num(13, 8) == -2)
        for (long k = 0; k < nodes; ++k) {
          const auto f = card({8, 10}, "temperature");
          if (!d_.lstemperatures.emplace(integer(f[0]), real(f[1])).second)
            d_.errors.push_back("temperature of node " + f[0] + " twice");
        }
      if (num(13, 8) == -9999)
        for (long k = 0; k < nodes; ++k) {
          const auto f = card({8, 10, 10, 8}, "temperature");
          if (!d_.temperatures.emplace(integer(f[0]), std::array<double, 3>{real(f[1]), real(f[2]), double(integer(f[3]))}).second)
            d_.errors.push_back("temperature of node " + f[0] + " twice");
        }
      lsgroups();
      if (d_.thermal) lsthermal();
    }
    // The DYNA3D momentum depositions: card #5 field 15.
    for (long k = 0, n = comment_ == '*' ? num(5, 15) : 0; k < n; ++k) {
      const auto f = card({8, 10, 10, 10, 10}, "momentum deposition");
      d_.momenta.push_back({integer(f[0]), {real(f[1]), real(f[2]), real(f[3]), real(f[4])}});
    }
    // The detonation points: DYNA3D card #5 field 16.
    if (comment_ == '*') detonations(num(5, 16));
    // The discrete springs, dampers and masses of the DYNA3D deck: card #7
    // field 7 the flag, then a card of their three counts.
    if (comment_ == '*' && num(7, 7) == 1) d3discrete();
    else if (comment_ == '*' && num(7, 7) != 0) d_.errors.push_back("springs-dampers-masses flag " + std::to_string(num(7, 7)));
    // The nonreflecting boundary segments of the DYNA3D deck: card #7
    // field 15.
    if (comment_ == '*') segments(d_.nonrefl, num(7, 15), "nonreflecting segment");
    // The temperatures: card #6 field 8 -9999 (option I) or -2 (option
    // II), a card for every node.
    const long teo = comment_ == '*' ? num(6, 8) : 0;
    if (teo == -9999 || teo == -2) {
      for (long k = 0; k < nodes; ++k) {
        const auto f = card(teo == -2 ? std::vector<int>{8, 10} : std::vector<int>{8, 10, 10, 8}, "temperature");
        const std::array<double, 3> t = teo == -2 ? std::array<double, 3>{real(f[1]), 0, 0}
                                                  : std::array<double, 3>{real(f[1]), real(f[2]), double(integer(f[3]))};
        if (!d_.temperatures.emplace(integer(f[0]), t).second) d_.errors.push_back("temperature of node " + f[0] + " twice");
      }
    }
    // The DYNA3D one-dimensional slidelines: card #9 field 3; the header
    // cards (slave and master counts, six reals), then each one's slaves
    // and masters numbered from 1.
    if (comment_ == '*' && num(9, 3) > 0) {
      std::vector<std::array<long, 2>> counts;
      for (long k = 0; k < num(9, 3); ++k) {
        const auto f = card({5, 5, 10, 10, 10, 10, 10, 10}, "slideline");
        for (std::size_t q = 2; q < 8; ++q) real(f[q]);
        counts.push_back({integer(f[0]), integer(f[1])});
      }
      for (const auto& [slaves, masters] : counts) {
        Deck::Slideline l;
        for (auto [n, list] : {std::pair{slaves, &l.slaves}, std::pair{masters, &l.masters}})
          for (long q = 1; q <= n && q <= 1000000; ++q) {
            const auto f = card({8, 8}, "slideline node");
            if (integer(f[0]) != q) d_.errors.push_back("slideline node " + f[0] + " where " + std::to_string(q) + " was due");
            list->push_back(integer(f[1]));
          }
        d_.slidelines.push_back(l);
      }
    }
    // Nothing but comments after the groups this reader knows.
    for (; at_ < lines_.size(); ++at_)
      if (!iscomment(lines_[at_])) d_.errors.push_back("card left over: " + lines_[at_]);
    return d_;
  }

 private:
  bool iscomment(const std::string& l) const { return !l.empty() && l[0] == comment_; }
  // The next card that is no comment, in the widths given.
  std::vector<std::string> card(const std::vector<int>& widths, const char* what) {
    while (at_ < lines_.size() && iscomment(lines_[at_])) ++at_;
    if (at_ >= lines_.size()) {
      d_.errors.push_back(std::string("deck ends before a ") + what + " card");
      return std::vector<std::string>(widths.size());
    }
    const std::string& l = lines_[at_++];
    if (l.size() > 80) d_.errors.push_back(std::string(what) + " card past column 80: " + l);
    return columns(l, widths);
  }
  std::string raw() { return at_ < lines_.size() ? lines_[at_++] : std::string(); }
  long integer(const std::string& s) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0') d_.errors.push_back("not an integer: '" + s + "'");
    return v;
  }
  double real(const std::string& s) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0') d_.errors.push_back("not a real: '" + s + "'");
    return v;
  }
  long num(int card, int field) {
    const auto it = d_.control.find(card);
    if (it == d_.control.end() || field > static_cast<int>(it->second.size())) return 0;
    return std::strtol(it->second[static_cast<std::size_t>(field - 1)].c_str(), nullptr, 10);
  }

  void control() {
    const bool d3 = comment_ == '*';
    if (!d3) {
      // Cards #1 to #26 (no thermal analysis); the sizes of card #1 and the
      // literal of card #11 and the counts of cards #2, #3, #4 and #10 read,
      // the others taken as cards.
      d_.control[1] = card({10, 10, 10, 10, 10, 10, 10, 5, 5}, "control");
      for (int n = 2; n <= 26; ++n)
        d_.control[n] = card(n == 11  ? std::vector<int>{5, 5, 5, 5, 5, 5}
                             : n == 2 ? std::vector<int>(8, 5)
                             : n == 3 ? std::vector<int>(9, 5)
                             : n == 4 ? std::vector<int>(10, 5)
                             : n == 5 ? std::vector<int>(8, 5)
                             : n == 10 ? std::vector<int>(8, 5)
                             : n == 6 ? std::vector<int>(11, 5)
                             : n == 13 ? std::vector<int>{5, 10, 5, 10, 10, 5, 5, 5, 5}
                             : n == 12 ? std::vector<int>{10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}
                             : n == 20 ? std::vector<int>{10, 10, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5}
                                      : std::vector<int>{80},
                             "control");
      if (d_.control[11][3] != "E20.0") d_.errors.push_back("card #11 field 4 is '" + d_.control[11][3] + "'");
      // Cards #27 to #30 of a thermal analysis, known by the heading of
      // card #27 among the comments that follow.
      for (std::size_t l = at_; l < lines_.size() && iscomment(lines_[l]); ++l)
        if (lines_[l].find("CONTROL CARD #27") != std::string::npos) d_.thermal = true;
      if (d_.thermal) {
        d_.control[27] = card({10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, "control");
        for (int n = 28; n <= 30; ++n) d_.control[n] = card({80}, "control");
      }
      return;
    }
    const std::map<int, std::vector<int>> widths = {
        {2, {5, 10, 10, 10, 10, 10, 10, 10, 5}},
        {3, {5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {4, {5, 5, 5, 5, 5, 5, 5, 5, 10}},
        {5, std::vector<int>(16, 5)},
        {6, {10, 10, 10, 5, 5, 10, 10, 5, 5, 10}},
        {7, std::vector<int>(15, 5)},
        {8, {5, 5, 10, 5, 5, 5, 5, 5, 10, 10, 10, 5}},
        {9, {5, 5, 5, 5, 10, 5, 5, 5}},
    };
    for (const auto& [n, w] : widths) d_.control[n] = card(w, "control");
    if (d_.control[4][6] != "e20.0") d_.errors.push_back("card #4 field 6 is '" + d_.control[4][6] + "'");
    if (num(6, 9) == 1) d_.control[10] = card({5, 10, 5, 10, 10}, "control");
  }

  // The LS-DYNA material section: per material its control card (the
  // columns of the 930 layout), its title card, its property cards by the
  // type's layout, its section cards by the element code and formulation
  // (the title lines read as they stand), its equation-of-state cards.
  std::vector<double> lsreals(std::size_t n, const char* what) {
    const auto f = card(std::vector<int>(n, 10), what);
    std::vector<double> v;
    for (const std::string& s : f) v.push_back(s.empty() ? 0.0 : s == "NULL" ? std::nan("") : real(s));
    return v;
  }
  std::string titleline() {
    while (at_ < lines_.size() && iscomment(lines_[at_])) ++at_;
    return raw();
  }
  void lsmaterials(long count) {
    for (long m = 1; m <= count; ++m) {
      const auto f = card({5, 5, 10, 5, 5, 10, 5, 10, 10, 5, 5, 1, 4}, "material control");
      Material mat{integer(f[1]), integer(f[3]), integer(f[4]), integer(f[9]), integer(f[12]), 0.0, "", {}};
      mat.density = f[2] == "NULL" ? std::nan("") : real(f[2]);
      if (integer(f[0]) != m) d_.errors.push_back("material " + f[0] + " where " + std::to_string(m) + " was due");
      mat.title = raw();
      const long t = mat.model;
      if (t == 11) {
        for (std::size_t n : {5, 5, 5, 6, 5, 5}) mat.props.push_back(lsreals(n, "property"));
      } else if (t == 42) {
        for (int k = 0; k < 3; ++k) mat.props.push_back(lsreals(8, "property"));
      } else if ((t >= 41 && t <= 50 && t != 42 && t != 48)) {
        d_.errors.push_back("material " + std::to_string(m) + ": user-defined constants not read");
      } else {
        for (int k = 0; k < 6; ++k) mat.props.push_back(lsreals(8, "property"));
      }
      const long e = mat.formulation;
      if (mat.cls == 0 && (e == 5 || e == 6 || e == 7 || e == 11)) {
        if (titleline().find("Smoothing Properties") == std::string::npos)
          d_.errors.push_back("material " + std::to_string(m) + ": no smoothing title");
        lsreals(4, "smoothing");
        lsreals(3, "smoothing");
      } else if (mat.cls == 2) {
        if (e <= 11 || e == 16) titleline();
        lsreals(4, "shell rule");
        lsreals(5, "shell thickness");
      } else if (mat.cls == 3) {
        if (e <= 2) titleline();
        lsreals(4, "thick shell rule");
        if (raw() != "  ") d_.errors.push_back("material " + std::to_string(m) + ": no blank thick shell card");
      } else if (mat.cls == 1) {
        const std::size_t words[] = {6, 6, 5, 5, 4, 4, 8, 0, 0, 6};
        if (e >= 0 && e <= 9 && words[e] > 0) {
          if (titleline().find("Beam Section Properties") == std::string::npos)
            d_.errors.push_back("material " + std::to_string(m) + ": no beam section title");
          if (e == 2) raw();
          else lsreals(3, "beam rule");
          lsreals(words[e], "beam section");
        }
      }
      if (mat.eos > 0) {
        raw();  // its title
        const std::map<long, std::vector<std::size_t>> eos = {
            {1, {8, 1}}, {2, {7}}, {3, {7}}, {4, {8}}, {6, {8, 2}}, {12, {}}};
        const auto it = eos.find(mat.eos);
        if (it == eos.end()) d_.errors.push_back("material " + std::to_string(m) + ": equation of state not read");
        else for (std::size_t n : it->second) lsreals(n, "equation of state");
      }
      d_.mats[m] = mat;
    }
  }

  // The four discrete groups that control card #6 announces: two cards a
  // material, a card a vector, an element and a mass.
  void detonations(long n) {
    for (long k = 0; k < n; ++k) {
      const auto f = card({10, 5, 10, 10, 10}, "detonation point");
      d_.detonations.push_back({real(f[0]), integer(f[1]), {real(f[2]), real(f[3]), real(f[4])}});
    }
  }
  // The LS-DYNA momentum depositions: card #3 field 7.
  void lsmomentum() {
    for (long k = 0; k < num(3, 7); ++k) {
      const auto f = card({8, 10, 10, 10, 10}, "momentum deposition");
      d_.momentum.push_back({integer(f[0]), {real(f[1]), real(f[2]), real(f[3]), real(f[4])}});
    }
  }
  // The LS-DYNA ALE smoothing constraints (card #4 field 10), tracer
  // particles (card #1 field 9) and shell parts tied to solid parts (card
  // #1 field 8 groups: the counts, then each side's parts two a card, a
  // side of none an empty card).
  void lsgroups() {
    for (long k = 0; k < num(4, 10); ++k) {
      const auto f = card({8, 8, 8}, "ALE smoothing constraint");
      d_.alesmooth.push_back({integer(f[0]), integer(f[1]), integer(f[2])});
    }
    for (long k = 0; k < num(1, 9); ++k) {
      const auto f = card({10, 5, 10, 10, 10}, "tracer particle");
      d_.tracers.push_back({real(f[0]), integer(f[1]), {real(f[2]), real(f[3]), real(f[4])}});
    }
    for (long k = 0; k < num(1, 8); ++k) {
      const auto f = card({5, 5}, "shell-solid tie");
      std::pair<std::vector<long>, std::vector<long>> t;
      for (auto* side : {&t.first, &t.second}) {
        const long n = integer(f[side == &t.first ? 0 : 1]);
        if (n == 0) {
          if (!card({5, 5}, "shell-solid tie parts")[0].empty()) d_.errors.push_back("a side of no parts not empty");
        }
        for (long q = 0; q < n; q += 2) {
          const auto p = card({5, 5}, "shell-solid tie parts");
          side->push_back(integer(p[0]));
          if (q + 1 < n) side->push_back(integer(p[1]));
          else if (!p[1].empty()) d_.errors.push_back("shell-solid tie part past its count");
        }
      }
      d_.ties.push_back(t);
    }
  }
  // The LS-DYNA thermal groups that card #27 counts.
  void lsthermal() {
    for (long k = 0; k < num(27, 1); ++k) {
      const auto f = card({8, 10}, "initial temperature");
      if (!d_.inittemps.emplace(integer(f[0]), real(f[1])).second) d_.errors.push_back("initial temperature of " + f[0] + " twice");
    }
    for (auto* g : {&d_.heatgens, &d_.bndtemps})
      for (long k = 0, n = num(27, g == &d_.heatgens ? 2 : 3); k < n; ++k) {
        const auto f = card({8, 5, 10}, g == &d_.heatgens ? "heat generation" : "boundary temperature");
        g->push_back({{integer(f[0]), integer(f[1])}, real(f[2])});
      }
    for (long k = 0; k < num(27, 4); ++k) {
      const auto f = card({8, 8, 8, 8, 5, 10, 10, 10, 10}, "flux");
      Deck::Face face{{integer(f[0]), integer(f[1]), integer(f[2]), integer(f[3])}, {integer(f[4])}, {}};
      for (std::size_t q = 5; q < 9; ++q) face.values.push_back(real(f[q]));
      d_.fluxes.push_back(face);
    }
    for (auto* g : {&d_.convections, &d_.radiations})
      for (long k = 0, n = num(27, g == &d_.convections ? 5 : 6); k < n; ++k) {
        const auto f = card({8, 8, 8, 8, 5, 10, 5, 10}, g == &d_.convections ? "convection" : "radiation");
        g->push_back({{integer(f[0]), integer(f[1]), integer(f[2]), integer(f[3])},
                      {integer(f[4]), integer(f[6])},
                      {real(f[5]), real(f[7])}});
      }
  }
  void discretegroups() {
    for (long k = 0; k < num(6, 1); ++k) {
      const auto f = card({5, 5, 5, 10, 10, 10, 10, 10, 10}, "discrete material");
      card(std::vector<int>(6, 10), "discrete material");
      if (!d_.discretemats.emplace(integer(f[0]), integer(f[1])).second)
        d_.errors.push_back("discrete material " + f[0] + " twice");
    }
    for (long k = 0; k < num(6, 2); ++k) d_.sdvectors.push_back(integer(card({5, 10, 10, 10}, "orientation vector")[0]));
    for (long k = 0; k < num(6, 3); ++k) {
      const auto f = card({8, 8, 8, 8, 10, 5, 5, 10, 10}, "discrete element");
      Discrete e{integer(f[1]), integer(f[2]), integer(f[3]), integer(f[5]), real(f[4])};
      if (integer(f[0]) != k + 1) d_.errors.push_back("discrete element " + f[0] + " out of order");
      d_.discretes[integer(f[0])] = e;
    }
    for (long k = 0; k < num(6, 4); ++k) {
      const auto f = card({8, 10, 8}, "lumped mass");
      if (integer(f[2]) != k + 1) d_.errors.push_back("lumped mass " + f[2] + " out of order");
      d_.lumped.push_back({integer(f[0]), real(f[1])});
    }
  }

  // The DYNA3D discrete group: the counts card, two cards a material, a
  // card an element and a mass.
  void d3discrete() {
    const auto n = card({5, 5, 5}, "discrete counts");
    const long mats = integer(n[0]), elems = integer(n[1]), masses = integer(n[2]);
    if (mats < 0 || elems < 0 || masses < 0 || mats + elems + masses > 1000000) {
      d_.errors.push_back("discrete counts " + n[0] + " " + n[1] + " " + n[2]);
      return;
    }
    for (long k = 0; k < mats; ++k) {
      const auto f = card({5, 5}, "discrete material");
      reals(card(std::vector<int>(5, 10), "discrete material values"), 1);
      if (!d_.discretemats.emplace(integer(f[0]), integer(f[1])).second)
        d_.errors.push_back("discrete material " + f[0] + " twice");
    }
    for (long k = 0; k < elems; ++k) {
      const auto f = card({8, 8, 8, 8, 10}, "discrete element");
      if (integer(f[0]) != k + 1) d_.errors.push_back("discrete element " + f[0] + " out of order");
      d_.discretes[integer(f[0])] = Discrete{integer(f[1]), integer(f[2]), integer(f[3]), 0, real(f[4])};
    }
    for (long k = 0; k < masses; ++k) {
      const auto f = card({8, 10}, "point mass");
      d_.lumped.push_back({integer(f[0]), real(f[1])});
    }
  }

  void rules() {
    for (long k = 0; k < num(12, 7); ++k) {
      const auto f = card({5, 10, 5}, "beam rule");
      const long n = integer(f[0]);
      if (n == 0 && f[2] != "0") {
        d_.lsbeamrules.push_back(-1);  // a standard section: its dimensions follow
        card(std::vector<int>(6, 10), "beam section rule");
        continue;
      }
      d_.lsbeamrules.push_back(n);
      for (long q = 0; q < n; ++q) card({10, 10, 10}, "beam rule point");
    }
    for (long k = 0; k < num(12, 9); ++k) {
      const auto f = card({5, 5, 5}, "shell rule");
      const long n = integer(f[0]);
      if (f[1].empty()) {
        d_.lsshellrules.push_back(-1);
        continue;
      }
      d_.lsshellrules.push_back(n);
      if (f[1] == "0")
        for (long q = 0; q < n; ++q) card({10, 10, 5}, "shell rule point");
    }
  }

  void materials() {
    const long count = comment_ == '*' ? num(2, 1) : num(1, 1);
    if (comment_ != '*') return lsmaterials(count);
    for (long m = 1; m <= count; ++m) {
      const auto f = card({5, 5, 10, 5, 5, 10, 5, 10, 10, 5, 5, 5}, "material control");
      Material mat{integer(f[1]), integer(f[3]), integer(f[4]), integer(f[9]), integer(f[11]), real(f[2]), "", {}};
      if (integer(f[0]) != m) d_.errors.push_back("material " + f[0] + " where " + std::to_string(m) + " was due");
      mat.title = raw();
      // Property cards: six of eight reals (the models read here).
      for (int k = 0; k < 6; ++k) reals(card(std::vector<int>(8, 10), "property"), 8);
      if (mat.eos != 0) d_.errors.push_back("material " + std::to_string(m) + ": equation of state not read");
      if (mat.cls == 2) {
        // A heading line, the two shell cards.
        const std::string h = raw();
        if (h.find("Section Properties") == std::string::npos && h.find("(fully-integrated") == std::string::npos &&
            h.find("selective-reduced") == std::string::npos)
          d_.errors.push_back("shell section heading: " + h);
        reals(card(std::vector<int>(4, 10), "shell section"), 4);
        reals(card(std::vector<int>(5, 10), "shell section"), 5);
      } else if (mat.cls == 1) {
        // A heading by formulation, then its cards (none for a formulation
        // without a section layout).
        const std::string h = at_ < lines_.size() ? lines_[at_] : std::string();
        if (h.find("Hughes-Liu Beam") != std::string::npos) {
          ++at_;
          reals(card(std::vector<int>(3, 10), "beam section"), 3);
          reals(card(std::vector<int>(6, 10), "beam section"), 6);
        } else if (h.find("Beltyschko-Schwer Beam") != std::string::npos) {
          ++at_;
          reals(card(std::vector<int>(1, 10), "beam section"), 1);
          reals(card(std::vector<int>(5, 10), "beam section"), 5);
        } else if (h.find("Truss Section") != std::string::npos) {
          at_ += 2;  // the heading and its blank line
          reals(card(std::vector<int>(1, 10), "beam section"), 1);
        }
      } else if (mat.cls == 3) {
        d_.errors.push_back("material " + std::to_string(m) + ": thick shell sections not read");
      }
      d_.mats[m] = mat;
    }
  }
  void reals(const std::vector<std::string>& f, std::size_t n) {
    for (std::size_t k = 0; k < n && k < f.size(); ++k) real(f[k]);
  }

  void elements(std::map<long, Element>& out, long count, const std::vector<int>& widths, int nodes, const char* what) {
    for (long k = 0; k < count; ++k) {
      const auto f = card(widths, what);
      Element e{integer(f[1]), {}};
      for (int j = 0; j < nodes; ++j) e.nodes.push_back(integer(f[2 + static_cast<std::size_t>(j)]));
      if (!out.emplace(integer(f[0]), e).second) d_.errors.push_back(std::string(what) + " " + f[0] + " twice");
    }
  }
  // The load curves: a curve card, then as many point cards as it says.
  void curves(long count) {
    const bool d3 = comment_ == '*';
    for (long k = 0; k < count; ++k) {
      const auto f = card(d3 ? std::vector<int>{5, 5, 5} : std::vector<int>{5, 5, 5, 10, 10, 10, 10, 10}, "curve");
      const long n = integer(f[0]), points = integer(f[1]);
      if (n != k + 1) d_.errors.push_back("load curve " + f[0] + " where " + std::to_string(k + 1) + " was due");
      if (!d3 && f[3] != "2E10.0") d_.errors.push_back("load curve " + f[0] + " field 4 is '" + f[3] + "'");
      if (points < 1 || points > 100000) {
        d_.errors.push_back("load curve " + f[0] + " of " + f[1] + " points");
        return;
      }
      std::vector<std::array<double, 2>>& pts = d_.curves[n];
      for (long q = 0; q < points; ++q) {
        const auto p = card({10, 10}, "curve point");
        pts.push_back({real(p[0]), real(p[1])});
      }
    }
  }
  // The concentrated nodal loads: node, direction, curve, value (and the
  // three nodes of a DYNA3D follower force).
  void loads(long count) {
    const bool d3 = comment_ == '*';
    for (long k = 0; k < count; ++k) {
      const auto f = card(d3 ? std::vector<int>{8, 5, 5, 10, 8, 8, 8} : std::vector<int>{8, 5, 5, 10}, "nodal load");
      Load l{integer(f[0]), integer(f[1]), integer(f[2]), real(f[3]), {}};
      if (l.dir == 4)
        for (int q = 4; q < 7; ++q) l.followers.push_back(integer(f[static_cast<std::size_t>(q)]));
      d_.loads.push_back(l);
    }
  }
  // The rigid walls: a wall card (slave count, tail, head, flags), the
  // limited and the moving card where flagged, the slave cards numbered
  // from 1.
  void walls(long count) {
    for (long k = 0; k < count; ++k) {
      const auto f = card({8, 10, 10, 10, 10, 10, 10, 5, 5, 2}, "rigid wall");
      Wall w;
      const long slaves = integer(f[0]);
      for (std::size_t q = 0; q < 6; ++q) w.points[q] = real(f[1 + q]);
      w.moving = integer(f[7]);
      w.slide = real(f[8]);
      w.limited = integer(f[9]);
      if (w.limited == 1)
        for (const std::string& x : card(std::vector<int>(5, 10), "limited wall")) w.limit.push_back(real(x));
      if (w.moving == 1) {
        const auto m = card(std::vector<int>(5, 10), "moving wall");
        for (std::size_t q = 0; q < 2; ++q) w.move.push_back(real(m[q]));
        if (!m[2].empty()) d_.errors.push_back("moving wall card past its two values");
      }
      if (slaves < 0 || slaves > 1000000) {
        d_.errors.push_back("rigid wall of " + f[0] + " slaves");
        return;
      }
      for (long q = 1; q <= slaves; ++q) {
        const auto n = card({8, 8}, "rigid wall slave");
        if (integer(n[0]) != q) d_.errors.push_back("rigid wall slave " + n[0] + " where " + std::to_string(q) + " was due");
        w.nodes.push_back(integer(n[1]));
      }
      d_.walls.push_back(w);
    }
  }
  // The sliding interfaces: every header (DYNA3D: a SAND type's material
  // cards; LS-DYNA: its optional cards by their number and the cards of
  // types 27 to 29 and 31, no material sets), then each one's slave and
  // master lists, numbered from 1.
  void slides(long count) {
    const bool d3 = comment_ == '*';
    for (long k = 0; k < count; ++k) {
      Slide s;
      if (d3) {
        const auto f = card({8, 8, 5, 10, 10, 10, 5, 5, 5, 7, 7}, "sliding interface");
        s = Slide{integer(f[0]), integer(f[1]), integer(f[2]), {}, {}};
        if (s.type == 11) {
          const auto m = card({5, 5}, "SAND materials");
          for (long q = 0; q < integer(m[0]) + integer(m[1]); ++q) integer(card({5}, "SAND material")[0]);
        }
      } else {
        const auto f = card({8, 8, 2, 3, 10, 10, 10, 4, 1, 5, 5, 7, 7}, "sliding interface");
        const std::map<std::string, long> named = {{"p 1", 16}, {"a 3", 17}, {"a 5", 18},
                                                   {"a10", 19}, {"13", 20},  {"a13", 21}};
        const auto it = named.find(f[3]);
        const long v = it != named.end() ? it->second : integer(f[3]);
        s = Slide{integer(f[0]), integer(f[1]), it != named.end() || v <= 10 ? v : v + 8, {}, {}};
        const long opt = integer(f[2]);
        for (long q = 0; q < opt; ++q) card({80}, "sliding interface option");
        if ((s.type >= 27 && s.type <= 29) || s.type == 31) card({80}, "sliding interface type card");
      }
      d_.slides.push_back(s);
    }
    for (Slide& s : d_.slides) {
      const bool nodes = (s.type > 4 && s.type < 9) || (!d3 && (s.type == 18 || s.type == 24 || s.type == 26));
      for (int side = 0; side < 2; ++side) {
        const long n = side == 0 ? s.slaves : s.masters;
        if (n < 0 || n > 1000000) {
          d_.errors.push_back("interface side of " + std::to_string(n) + " entries");
          return;
        }
        for (long q = 1; q <= n; ++q) {
          const bool node = side == 0 && nodes;
          const auto f = card(node ? std::vector<int>{8, 8, 10, 10, 10, 10} : std::vector<int>{8, 8, 8, 8, 8, 10, 10},
                              "interface side");
          if (integer(f[0]) != q) d_.errors.push_back("interface entry " + f[0] + " where " + std::to_string(q) + " was due");
          std::vector<long> item;
          for (int j = 1; j <= (node ? 1 : 4); ++j) item.push_back(integer(f[static_cast<std::size_t>(j)]));
          (side == 0 ? s.slaveitems : s.masteritems).push_back(item);
        }
      }
    }
  }
  // The tied node sets with failure: the size cards (sets, nodes), then
  // for each size a zero card and its sets: the strain and six nodes, then
  // ten a line; a set that fills its line (6 or 16 nodes) followed by an
  // empty line.
  void tied(long count) {
    std::vector<std::array<long, 2>> sizes;
    for (long k = 0; k < count; ++k) {
      const auto f = card({5, 5}, "tied set size");
      sizes.push_back({integer(f[0]), integer(f[1])});
      if (sizes.back()[1] < 2 || sizes.back()[1] > 26 || sizes.back()[0] < 1 || sizes.back()[0] > 1000000) {
        d_.errors.push_back("tied set size card " + f[0] + " " + f[1]);
        return;
      }
    }
    for (const auto& [sets, size] : sizes) {
      if (real(card({10}, "tied set zero")[0]) != 0.0) d_.errors.push_back("tied set size not led by 0.0");
      for (long k = 0; k < sets; ++k) {
        const auto f = card({10, 6, 8, 8, 8, 8, 8, 8}, "tied set");
        Tiedset t{real(f[0]), {}};
        if (!f[1].empty()) d_.errors.push_back("tied set columns 11-16 not blank");
        for (long q = 0; q < size && q < 6; ++q) t.nodes.push_back(integer(f[2 + static_cast<std::size_t>(q)]));
        for (long q = 6; q < size || (q == size && (size == 6 || size == 16)); q += 10) {
          const auto l = card(std::vector<int>(10, 8), "tied set nodes");
          for (long r = q; r < size && r < q + 10; ++r) t.nodes.push_back(integer(l[static_cast<std::size_t>(r - q)]));
          if (q == size && !l[0].empty()) d_.errors.push_back("tied set's full line not followed by an empty line");
        }
        d_.tied.push_back(t);
      }
    }
  }
  // The integration rules of the DYNA3D deck: control card #8 fields 4 and
  // 6 the beam and shell rule counts; a rule card, then its point cards (a
  // shell rule of equal spacing has none).
  void intrules() {
    for (long k = 0, n = num(8, 4); k < n; ++k) {
      const auto f = card({5, 10}, "beam rule");
      Intrule r{integer(f[0]), real(f[1]), {}};
      for (long q = 0; q < r.points && q < 10000; ++q) {
        const auto p = card({10, 10, 10}, "beam rule point");
        r.at.push_back({real(p[0]), real(p[1]), real(p[2])});
      }
      d_.beamrules.push_back(r);
    }
    for (long k = 0, n = num(8, 6); k < n; ++k) {
      const auto f = card({5, 5}, "shell rule");
      Intrule r{integer(f[0]), static_cast<double>(integer(f[1])), {}};
      for (long q = 0; q < r.points && r.third == 0.0 && q < 10000; ++q) {
        const auto p = card({10, 10, 5}, "shell rule point");
        r.at.push_back({real(p[0]), real(p[1]), p[2].empty() ? 0.0 : static_cast<double>(integer(p[2]))});
      }
      d_.shellrules.push_back(r);
    }
  }
  // Segments numbered from 1, four nodes each.
  void segments(std::vector<std::array<long, 4>>& out, long count, const char* what) {
    for (long k = 1; k <= count; ++k) {
      const auto f = card({8, 8, 8, 8, 8}, what);
      if (integer(f[0]) != k) d_.errors.push_back(std::string(what) + " " + f[0] + " where " + std::to_string(k) + " was due");
      out.push_back({integer(f[1]), integer(f[2]), integer(f[3]), integer(f[4])});
    }
  }
  // The nodal constraint sets: a count card (count, code), then the nodes
  // ten a card.
  void constraints(long count) {
    for (long k = 0; k < count; ++k) {
      const auto f = card({8, 5}, "nodal constraint");
      Constraint c{integer(f[1]), {}};
      const long n = integer(f[0]);
      if (n < 1 || n > 1000000) {
        d_.errors.push_back("nodal constraint of " + f[0] + " nodes");
        return;
      }
      for (long q = 0; q < n; q += 10) {
        const auto l = card(std::vector<int>(10, 8), "nodal constraint nodes");
        for (long r = q; r < n && r < q + 10; ++r) c.nodes.push_back(integer(l[static_cast<std::size_t>(r - q)]));
        for (long r = n - q; r < 10; ++r)
          if (!l[static_cast<std::size_t>(r)].empty()) d_.errors.push_back("nodal constraint card past its nodes");
      }
      d_.constraints.push_back(c);
    }
  }
  // The base accelerations and angular velocities whose flags are set:
  // DYNA3D card #5 fields 9 to 14, LS-DYNA card #10 fields 1 to 6.
  void bodyloads() {
    const bool d3 = comment_ == '*';
    for (int q = 0; q < 6; ++q) {
      const long flag = d3 ? num(5, 9 + q) : num(10, 1 + q);
      if (flag == 0) continue;
      if (flag != 1) d_.errors.push_back("body load flag " + std::to_string(flag));
      const auto f = card(d3 ? std::vector<int>{5, 10} : std::vector<int>{5, 10, 5, 10, 10, 10}, "body load");
      Bodyload b{q, integer(f[0]), real(f[1]), d3 ? "" : f[2], {}};
      if (!d3 && q >= 3)
        for (int a = 0; a < 3; ++a)
          b.centre[static_cast<std::size_t>(a)] = f[3 + static_cast<std::size_t>(a)].empty() ? 0.0 : real(f[3 + static_cast<std::size_t>(a)]);
      if (!d3 && q < 3 && !(f[3].empty() && f[4].empty() && f[5].empty()))
        d_.errors.push_back("acceleration card past its fields");
      d_.bodyloads.push_back(b);
    }
  }
  void shells(long count) {
    for (long k = 0; k < count; ++k) {
      const auto f = card({8, 5, 8, 8, 8, 8}, "shell");
      Element e{integer(f[1]), {integer(f[2]), integer(f[3]), integer(f[4]), integer(f[5])}};
      reals(card({10, 10, 10, 10}, "shell thickness"), 4);
      d_.shells.emplace(integer(f[0]), e);
    }
  }

  char comment_;
  std::vector<std::string> lines_;
  std::size_t at_ = 0;
  Deck d_;
};

// The deck of text: '*' comments for DYNA3D, '$' for fixed LS-DYNA.
inline Deck read(const std::string& text, char comment = '*') { return Reader(text, comment).read(); }

}  // namespace fixdeck
