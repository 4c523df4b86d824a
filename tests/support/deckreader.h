// A reader of LS-DYNA keyword decks for the tests, written apart from the
// deck writer and sharing no code with it: it reads the cards back, checks
// the columns, the identifiers and the connectivity, and measures the
// volume of every solid element.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace hxtest {

struct Deck {
  struct Node {
    double x, y, z;
    int tc, rc;
  };
  std::map<long, Node> nodes;
  std::map<long, std::pair<long, std::vector<long>>> solids;  // id: part, nodes
  std::map<long, std::pair<long, std::vector<long>>> shells;  // id: part, nodes
  std::map<long, std::vector<std::string>> shellextra;        // id: its thickness and offset cards
  std::vector<std::pair<long, long>> particles;               // SPH and discrete spheres: node, part
  std::vector<long> partrefs;                                  // parts the staged-construction cards name
  std::map<long, std::vector<long>> nodesets;                  // *SET_NODE_LIST, *SET_NODE_COLUMN: id, members
  std::map<long, std::vector<long>> partsets;                  // *SET_PART_LIST: id, members
  std::vector<long> partsetrefs;                               // part sets the contact cards name
  std::vector<long> nodesetrefs;                               // node sets the constraint cards name
  std::set<long> csys;                                         // *DEFINE_COORDINATE_SYSTEM identifiers
  std::vector<long> csysrefs, noderefs;                        // systems and nodes the SPC and load cards name
  std::set<long> curves, segsets;                              // *DEFINE_CURVE and *SET_SEGMENT identifiers
  std::map<long, std::vector<std::array<long, 4>>> segments;  // *SET_SEGMENT: id, the segments' nodes
  std::map<long, std::vector<std::array<double, 2>>> curvepoints;  // *DEFINE_CURVE: id, (abscissa, value) pairs
  std::vector<long> curverefs, segsetrefs;                     // curves and segment sets the load cards name
  std::set<long> vectors;                                      // *DEFINE_VECTOR identifiers
  std::vector<long> vectorrefs;                                // vectors the motion cards name
  std::map<long, std::array<double, 6>> boxes;                 // *DEFINE_BOX...: id, x, y, z each min, max
  std::map<long, std::array<long, 8>> parts;                  // id: the part card's fields
  std::map<long, std::array<long, 5>> discretes;               // *ELEMENT_DISCRETE: id, part, nodes, vector
  std::map<long, std::pair<long, std::vector<long>>> beams;   // *ELEMENT_BEAM (_THICKNESS): id, part, nodes
  std::set<long> sdorients;                                    // *DEFINE_SD_ORIENTATION identifiers
  std::map<long, std::vector<double>> inertias;                // *PART_INERTIA: part, the values of its cards
  std::vector<std::array<long, 4>> rigidmotions;               // *BOUNDARY_PRESCRIBED_MOTION_RIGID: part, dof, vad, curve
  // *BOUNDARY_PRESCRIBED_MOTION_NODE: node, freedom, kind, curve, scale factor.
  std::vector<std::array<double, 5>> motions;
  std::vector<std::pair<std::string, std::vector<long>>> joints;  // *CONSTRAINED_JOINT_...: kind, nodes
  std::vector<std::vector<double>> walls;                      // *RIGIDWALL_PLANAR...: the values after card 1
  // *CONSTRAINED_SPOTWELD (_FILTERED_FORCE): the two nodes, not checked (a
  // weld may name a node by its number as typed, outside the deck).
  std::vector<std::array<long, 2>> spotwelds;
  std::set<long> mats, sections, hourglasses, eoss, therms;
  // The data cards of each *MAT_, *EOS_ and *MAT_THERMAL_ block: id, its
  // keyword after "*MAT_" or "*EOS_" and the fields of its cards (an empty
  // line a card of no fields; a card without a comma is read in fixed
  // fields of 10).
  struct Block {
    std::string key;
    std::vector<std::vector<std::string>> cards;
  };
  std::map<long, Block> matblocks, eosblocks, thermblocks;
  // *SECTION_BEAM: the section id, the fields of its cards in order (a
  // card without commas read in fixed fields of ten columns).
  std::map<long, std::vector<std::vector<std::string>>> beamsections;
  std::vector<std::string> keywords;  // in order
  std::vector<std::string> errors;    // what the checks found

  double volume(long id) const;
};

namespace deckread {

inline std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> f;
  if (line.find(',') == std::string::npos) {
    // Fixed columns of eight.
    for (std::size_t p = 0; p < line.size(); p += 8) f.push_back(line.substr(p, 8));
  } else {
    std::string cur;
    for (char c : line) {
      if (c == ',') {
        f.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    f.push_back(cur);
  }
  for (std::string& s : f) {
    const auto a = s.find_first_not_of(' ');
    s = a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
  }
  return f;
}

// The fields of a material or equation-of-state card; a card without a
// comma is read in fixed fields of width columns.
inline std::vector<std::string> matfields(const std::string& line, std::size_t width = 10) {
  if (line.find(',') != std::string::npos) return split(line);
  std::vector<std::string> f;
  for (std::size_t p = 0; p < line.size(); p += width) {
    std::string s = line.substr(p, width);
    const auto a = s.find_first_not_of(' ');
    f.push_back(a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1));
  }
  return f;
}

// The number of data cards of a keyword, by the layouts of the keyword
// format; 0 for a keyword not in the table (not checked).
inline std::size_t layoutcards(const std::string& key) {
  static const std::map<std::string, std::size_t> cards = {
      {"*MAT_ELASTIC", 1}, {"*MAT_SOIL_AND_FOAM", 6}, {"*MAT_SOIL_AND_FOAM_FAILURE", 6},
      {"*MAT_PSEUDO_TENSOR", 7}, {"*MAT_HIGH_EXPLOSIVE_BURN", 1}, {"*MAT_NULL", 1},
      {"*MAT_ELASTIC_PLASTIC_HYDRO", 5}, {"*MAT_ELASTIC_PLASTIC_HYDRO_SPALL", 6},
      {"*MAT_STEINBERG", 4}, {"*MAT_STEINBERG_LUND", 5}, {"*MAT_JOHNSON_COOK", 4},
      {"*MAT_BARLAT_ANISTROPIC_PLASTICITY", 5}, {"*MAT_BARLAT_YLD96", 6}, {"*MAT_FABRIC", 5},
      {"*MAT_PLASTIC_GREEN-NAGHDI_RATE", 2}, {"*MAT_3-PARAMETER_BARLAT", 5},
      {"*MAT_TRANSVERSELY_ANISOTROPIC_ELASTIC_PLASTIC", 1}, {"*MAT_BLATZ-KO_FOAM", 1},
      {"*MAT_FLD_TRANSVERSELY_ANISOTROPIC", 2}, {"*MAT_NONLINEAR_ORTHOTROPIC", 5}, {"*MAT_BAMMAN", 4},
      {"*MAT_BAMMAN_DAMAGE", 5}, {"*MAT_CLOSED_CELL_FOAM", 2},
      {"*MAT_ENHANCED_COMPOSITE_DAMAGE", 6}, {"*MAT_COMPOSITE_FAILURE_SHELL_MODEL", 6},
      {"*MAT_COMPOSITE_FAILURE_SOLID_MODEL", 6}, {"*MAT_LOW_DENSITY_FOAM", 2}, {"*MAT_VISCOUS_FOAM", 1},
      {"*MAT_CRUSHABLE_FOAM", 1}, {"*MAT_ELASTIC_WITH_VISCOSITY", 6}, {"*MAT_KELVIN-MAXWELL_VISCOELASTIC", 1},
      {"*MAT_RATE_SENSITIVE_POWERLAW_PLASTICITY", 2}, {"*MAT_MODIFIED_ZERILLI_ARMSTRONG", 3},
      {"*MAT_LINEAR_ELASTIC_DISCRETE_BEAM", 2}, {"*MAT_NONLINEAR_ELASTIC_DISCRETE_BEAM", 2},
      {"*MAT_NONLINEAR_PLASTIC_DISCRETE_BEAM", 5}, {"*MAT_HYDRAULIC_GAS_DAMPER_DISCRETE_BEAM", 2},
      {"*MAT_CABLE_DISCRETE_BEAM", 1},
      {"*EOS_LINEAR_POLYNOMIAL", 2}, {"*EOS_JWL", 1}, {"*EOS_SACK_TUESDAY", 1},
      {"*EOS_GRUNEISEN", 2}, {"*EOS_LINEAR_POLYNOMIAL_WITH_ENERGY_LEAK", 2},
      {"*EOS_RATIO_OF_POLYNOMIALS", 10}, {"*EOS_JWLB", 6}, {"*EOS_PROPELLANT_DEFLAGRATION", 5},
      {"*EOS_IGNITION_AND_GROWTH_OF_REACTION_IN_HE", 4}, {"*EOS_TABULATED_COMPACTION", 9},
      {"*EOS_TABULATED", 7},
      {"*MAT_THERMAL_ISOTROPIC", 2}, {"*MAT_THERMAL_ORTHOTROPIC", 4}, {"*MAT_THERMAL_ISOTROPIC_TD", 4},
      {"*MAT_THERMAL_ORTHOTROPIC_TD", 8}, {"*MAT_THERMAL_ISOTROPIC_PHASE_CHANGE", 5},
      {"*MAT_THERMAL_ISOTROPIC_TD_LC", 2},
      {"*MAT_ORTHOTROPIC_THERMAL", 4}, {"*MAT_COMPOSITE_DAMAGE", 5}, {"*MAT_HONEYCOMB", 5},
      {"*MAT_GEOLOGIC_CAP_MODEL", 3}, {"*MAT_MOONEY-RIVLIN_RUBBER", 2}, {"*MAT_SHAPE_MEMORY", 2},
      {"*MAT_FRAZER_NASH_RUBBER_MODEL", 3},
      {"*MAT_CONCRETE_DAMAGE_REL3", 7}, {"*MAT_BILKHU/DUBOIS_FOAM", 2}, {"*MAT_FU_CHANG_FOAM", 4},
      {"*MAT_ORTHOTROPIC_VISCOELASTIC", 5}, {"*MAT_CELLULAR_RUBBER", 3}, {"*EOS_TENSOR_PORE_COLLAPSE", 1},
      {"*MAT_SOIL_CONCRETE", 2}, {"*MAT_HYSTERETIC_SOIL", 4}, {"*MAT_RAMBERG_OSGOOD", 1},
      {"*MAT_PLASTICITY_WITH_DAMAGE", 4}, {"*MAT_MTS", 5}, {"*MAT_ACOUSTIC", 2}, {"*MAT_BRITTLE_DAMAGE", 2},
      {"*MAT_SPOTWELD", 2}, {"*MAT_ANISOTROPIC_VISCOPLASTIC", 6}, {"*MAT_ANISOTROPIC_PLASTIC", 6},
      {"*MAT_MODIFIED_HONEYCOMB", 5}};
  const auto it = cards.find(key);
  return it == cards.end() ? 0 : it->second;
}

// The keywords whose cards repeat: their fixed cards, then groups of per
// cards, at least least and at most most groups; null for any other.
struct Repeated {
  std::size_t fixed, per, least, most;
};
inline const Repeated* repeatedcards(const std::string& key) {
  static const std::map<std::string, Repeated> cards = {
      {"*MAT_TEMPERATURE_DEPENDENT_ORTHOTROPIC", {3, 2, 1, 48}},  // two cards a temperature point
      {"*MAT_LAMINATED_GLASS", {2, 1, 0, 4}},                      // the material list, eight a card
      // Card 1, the fit card or a blank card, then up to six relaxation terms.
      {"*MAT_GENERAL_VISCOELASTIC", {2, 1, 0, 6}},
      // Card 1, the specimen or coefficient card, then the terms.
      {"*MAT_HYPERELASTIC_RUBBER", {2, 1, 0, 6}},
      // Card 1, the specimen card or two coefficient cards, then the terms.
      {"*MAT_OGDEN_RUBBER", {2, 1, 0, 7}},
  };
  const auto it = cards.find(key);
  return it == cards.end() ? nullptr : &it->second;
}

// The card count of another layout of the same keyword, 0 for none: the
// ignition and growth of reaction has a three-card form of its own
// parameters, the fabric of form 4 a card of load curves more.
inline std::size_t oldlayoutcards(const std::string& key) {
  if (key == "*MAT_FABRIC") return 6;
  return key == "*EOS_IGNITION_AND_GROWTH_OF_REACTION_IN_HE" ? 3 : 0;
}

// The cards of a user-defined material, from its card 1: two, two more for
// the material axes where IORTHO (field 6) is 1, and the constants LMC
// (field 4) eight to a card.
inline std::size_t usermatcards(const std::vector<std::vector<std::string>>& cards) {
  if (cards.empty() || cards[0].size() < 6) return std::numeric_limits<std::size_t>::max();
  const long lmc = std::strtol(cards[0][3].c_str(), nullptr, 10);
  const long iortho = std::strtol(cards[0][5].c_str(), nullptr, 10);
  return 2 + (iortho == 1 ? 2 : 0) + static_cast<std::size_t>(lmc > 0 ? (lmc + 7) / 8 : 0);
}

// The cards of a keyword whose count follows its own fields, 0 for any
// other (a count that cannot be right: the maximum). The low density
// viscous foam has two cards and, when card 2 names no fitted curve (LCID2,
// field 5), its NT terms (field 8), at most six; the damper two cards and
// up to fifteen orifices, each a location and a radius, the first with
// the scale factor and the coefficient.
inline std::size_t fieldcards(const std::string& key, const std::vector<std::vector<std::string>>& cards) {
  constexpr std::size_t bad = std::numeric_limits<std::size_t>::max();
  if (key == "*MAT_LOW_DENSITY_VISCOUS_FOAM") {
    if (cards.size() < 2 || cards[1].size() != 8) return bad;
    // A curve id: the nearest whole number of the field.
    const long lcid2 = std::lround(std::strtod(cards[1][4].c_str(), nullptr));
    const long nt = std::strtol(cards[1][7].c_str(), nullptr, 10);
    return 2 + (lcid2 == 0 && nt > 0 ? static_cast<std::size_t>(std::min(nt, 6L)) : 0);
  }
  if (key == "*MAT_SID_DAMPER_DISCRETE_BEAM") {
    if (cards.size() < 2 || cards.size() > 17) return bad;
    for (std::size_t c = 2; c < cards.size(); ++c)
      if (cards[c].size() < 2 || cards[c].size() > (c == 2 ? 4u : 2u)) return bad;
    return cards.size();
  }
  return 0;
}

inline long num(const std::string& s, std::vector<std::string>& errors) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0') errors.push_back("not an integer: '" + s + "'");
  return v;
}

inline double real(const std::string& s, std::vector<std::string>& errors) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || *end != '\0') errors.push_back("not a real: '" + s + "'");
  return v;
}

}  // namespace deckread

// Reads the deck text; Deck::errors lists whatever broke the format. A
// dynain deck has no *KEYWORD and no *END, and no *PART (the deck it is
// included in has them).
inline Deck readdeck(const std::string& text, bool dynain = false) {
  using namespace deckread;
  Deck d;
  std::istringstream in(text);
  std::string line, key;
  std::vector<std::string> lines;
  while (std::getline(in, line)) lines.push_back(line);
  if (!dynain && (lines.empty() || lines.front() != "*KEYWORD")) d.errors.push_back("no *KEYWORD first");
  if (!dynain && (lines.empty() || lines.back() != "*END")) d.errors.push_back("no *END last");
  if (dynain && !lines.empty() && (lines.front() == "*KEYWORD" || lines.back() == "*END"))
    d.errors.push_back("a dynain deck with *KEYWORD or *END");
  long setid = 0, curveid = 0, inertiaid = 0, matblockid = 0, sectionid = 0, segsetid = 0;
  std::size_t partline = 0;
  bool segmids = false;  // a quadratic segment's card of mid-side nodes is due
  std::vector<long> pending;  // a 20-node element being read
  long pendid = 0, pendpart = 0;
  int shellcards = 0, shellleft = 0;  // the cards after a shell's element card, those still due
  long shellid = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (l.size() > 80) d.errors.push_back("line " + std::to_string(k + 1) + " passes column 80");
    // The added erosion and expansion cards are no block of a part; the
    // thermal materials are blocks of their own, named by a part's TMID.
    const bool therm = key.rfind("*MAT_THERMAL_", 0) == 0;
    const bool matblock = (key.rfind("*MAT_", 0) == 0 && key.rfind("*MAT_ADD_", 0) != 0) ||
                          key.rfind("*EOS_", 0) == 0;
    if (matblock && (l.empty() || l[0] != '*') && (l.empty() || l[0] != '$')) {
      // The polynomial coefficients have fields of 20 columns, the tables
      // of 16.
      const auto f = matfields(l, key == "*EOS_RATIO_OF_POLYNOMIALS" ? 20 : key.rfind("*EOS_TABULATED", 0) == 0 ? 16 : 10);
      const bool eos = key[1] == 'E';
      auto& blocks = therm ? d.thermblocks : eos ? d.eosblocks : d.matblocks;
      if (++partline == 1) {
        matblockid = f.empty() ? 0 : num(f[0], d.errors);
        auto& ids = therm ? d.therms : eos ? d.eoss : d.mats;
        if (!ids.insert(matblockid).second) d.errors.push_back(key + " " + std::to_string(matblockid) + " twice");
        blocks[matblockid].key = key.substr(5);
      }
      blocks[matblockid].cards.push_back(f);
      continue;
    }
    if (l.empty() || l[0] == '$') continue;
    if (l[0] == '*') {
      key = l;
      d.keywords.push_back(l);
      partline = 0;
      if (segmids) d.errors.push_back("a quadratic *LOAD_SEGMENT without its mid-side nodes");
      segmids = false;
      if (shellleft != 0) d.errors.push_back("shell " + std::to_string(shellid) + " without its cards");
      shellleft = 0;
      shellcards = key == "*ELEMENT_SHELL_THICKNESS_OFFSET"                 ? 2
                   : key == "*ELEMENT_SHELL_THICKNESS" || key == "*ELEMENT_SHELL_BETA" ||
                           key == "*ELEMENT_SHELL_OFFSET"                   ? 1
                                                                            : 0;
      continue;
    }
    const auto f = split(l);
    if (key == "*CONSTRAINED_NODE_SET") {
      // The node set, its degrees of freedom (1 to 7), a failure time.
      if (f.size() < 2 || f.size() > 3) d.errors.push_back("bad *CONSTRAINED_NODE_SET card");
      if (!f.empty()) d.nodesetrefs.push_back(num(f[0], d.errors));
      if (f.size() >= 2) {
        const long dof = num(f[1], d.errors);
        if (dof < 1 || dof > 7) d.errors.push_back("*CONSTRAINED_NODE_SET of freedom " + f[1]);
      }
      continue;
    }
    if (key.rfind("*ELEMENT_SHELL", 0) == 0) {
      if (shellleft > 0) {
        --shellleft;
        d.shellextra[shellid].push_back(l);
        for (const std::string& s : f)
          if (!s.empty()) (void)real(s, d.errors);
        continue;
      }
      if (f.size() != 6) {
        d.errors.push_back("shell card with " + std::to_string(f.size()) + " fields");
        continue;
      }
      std::vector<long> v;
      for (const std::string& s : f) v.push_back(num(s, d.errors));
      shellid = v[0];
      if (d.shells.count(shellid) != 0) d.errors.push_back("shell " + std::to_string(shellid) + " twice");
      d.shells[shellid] = {v[1], std::vector<long>(v.begin() + 2, v.end())};
      shellleft = shellcards;
      continue;
    }
    if (key == "*ELEMENT_SPH" || key.rfind("*ELEMENT_DISCRETE_SPHERE", 0) == 0) {
      if (f.size() != (key == "*ELEMENT_SPH" ? 3u : 5u)) d.errors.push_back("bad " + key + " card");
      for (std::size_t q = 2; q < f.size(); ++q) (void)real(f[q], d.errors);
      if (f.size() >= 2) d.particles.push_back({num(f[0], d.errors), num(f[1], d.errors)});
      continue;
    }
    if (key == "*SET_NODE_LIST" || key == "*SET_NODE_LIST_TITLE") {
      // The _TITLE form holds its title card first.
      const std::size_t idline = key == "*SET_NODE_LIST_TITLE" ? 2 : 1;
      if (++partline < idline) continue;
      if (partline == idline) {
        setid = num(f[0], d.errors);
        if (d.nodesets.count(setid) != 0) d.errors.push_back("node set " + std::to_string(setid) + " twice");
        d.nodesets[setid];
      } else {
        for (const std::string& s : f)
          if (!s.empty()) d.nodesets[setid].push_back(num(s, d.errors));
      }
      continue;
    }
    if (key == "*BOUNDARY_FLUX_SEGMENT" || key == "*BOUNDARY_CONVECTION_SEGMENT" ||
        key == "*BOUNDARY_RADIATION_SEGMENT") {
      // Two cards a face: its four nodes, then its curves and values (an
      // undefined curve is warned of, not an error).
      if (++partline % 2 == 1) {
        if (f.size() != 4) d.errors.push_back("bad " + key + " card 1");
        for (const std::string& s : f) d.noderefs.push_back(num(s, d.errors));
      } else {
        const std::size_t want = key == "*BOUNDARY_FLUX_SEGMENT" ? 5 : 4;
        if (f.size() != want) d.errors.push_back("bad " + key + " card 2");
      }
      continue;
    }
    if (key == "*ELEMENT_BEAM" || key == "*ELEMENT_BEAM_THICKNESS" || key == "*ELEMENT_BEAM_SECTION") {
      // A beam's card: identifier, part, the two ends and the orientation
      // node, four release codes; a spot weld's: identifier, part, node. A
      // thickness card follows each card of the second form, a section card
      // (its type SECTION_01 to _07, six dimensions) each of the third.
      const bool thick = key == "*ELEMENT_BEAM_THICKNESS";
      const bool section = key == "*ELEMENT_BEAM_SECTION";
      if ((thick || section) && partline++ % 2 == 1) {
        if (section) {
          if (f.size() != 7 || f[0].size() != 10 || f[0].rfind("SECTION_0", 0) != 0 || f[0][9] < '1' ||
              f[0][9] > '7')
            d.errors.push_back("bad beam section card");
          for (std::size_t q = 1; q < f.size(); ++q) (void)real(f[q], d.errors);
          continue;
        }
        if (f.empty() || f.size() > 5) d.errors.push_back("bad beam thickness card");
        for (const std::string& x : f) (void)real(x, d.errors);
        continue;
      }
      if (f.size() != 9 && (thick || f.size() != 3)) {
        d.errors.push_back("bad " + key + " card");
        continue;
      }
      std::vector<long> v;
      for (const std::string& x : f) v.push_back(num(x, d.errors));
      if (d.beams.count(v[0]) != 0) d.errors.push_back("beam " + std::to_string(v[0]) + " twice");
      d.beams[v[0]] = {v[1], std::vector<long>(v.begin() + 2, v.begin() + (v.size() == 9 ? 5 : 3))};
      continue;
    }
    if (key == "*CONTACT_SPOTWELD") {
      if (++partline == 1) {
        if (f.size() != 4) d.errors.push_back("bad *CONTACT_SPOTWELD card");
        for (std::size_t q = 0; q < 2 && q < f.size(); ++q) d.partsetrefs.push_back(num(f[q], d.errors));
      }
      continue;
    }
    if (key == "*CONSTRAINED_SPOTWELD" || key == "*CONSTRAINED_SPOTWELD_FILTERED_FORCE") {
      // The two nodes and up to six reals; the filtered form's second card
      // the count of force vectors and the time window.
      if (++partline == 1) {
        if (f.size() < 2 || f.size() > 8) d.errors.push_back("bad " + key + " card");
        if (f.size() >= 2) d.spotwelds.push_back({num(f[0], d.errors), num(f[1], d.errors)});
        for (std::size_t q = 2; q < f.size(); ++q)
          if (!f[q].empty()) (void)real(f[q], d.errors);
      } else if (partline == 2 && key != "*CONSTRAINED_SPOTWELD" && f.size() == 2) {
        (void)num(f[0], d.errors);
        (void)real(f[1], d.errors);
      } else {
        d.errors.push_back("a further card after " + key);
      }
      continue;
    }
    if (key == "*ELEMENT_DISCRETE") {
      if (f.size() != 8) {
        d.errors.push_back("bad *ELEMENT_DISCRETE card");
        continue;
      }
      std::array<long, 5> e{};
      for (std::size_t q = 0; q < 5; ++q) e[q] = num(f[q], d.errors);
      (void)real(f[5], d.errors);
      (void)num(f[6], d.errors);
      (void)real(f[7], d.errors);
      if (d.discretes.count(e[0]) != 0) d.errors.push_back("discrete element " + std::to_string(e[0]) + " twice");
      d.discretes[e[0]] = e;
      continue;
    }
    if (key == "*DEFINE_SD_ORIENTATION") {
      if (f.size() != 5 && f.size() != 7) {
        d.errors.push_back("bad *DEFINE_SD_ORIENTATION card");
        continue;
      }
      d.sdorients.insert(num(f[0], d.errors));
      if (f.size() == 7)
        for (std::size_t q = 5; q < 7; ++q) d.noderefs.push_back(num(f[q], d.errors));
      continue;
    }
    if (key == "*ELEMENT_MASS") {
      if (f.size() != 3) d.errors.push_back("bad *ELEMENT_MASS card");
      if (f.size() >= 2) d.noderefs.push_back(num(f[1], d.errors));
      continue;
    }
    if (key == "*ELEMENT_INERTIA") {
      // The element, its node and system; then the six terms of the tensor
      // and the mass.
      if (++partline % 2 == 1) {
        if (f.size() != 3) d.errors.push_back("bad *ELEMENT_INERTIA card");
        if (f.size() >= 2) d.noderefs.push_back(num(f[1], d.errors));
      } else {
        if (f.size() != 7) d.errors.push_back("bad *ELEMENT_INERTIA card of the tensor and mass");
        for (const std::string& x : f) (void)real(x, d.errors);
      }
      continue;
    }
    if (key == "*SET_NODE_COLUMN" || key == "*SET_PART_LIST") {
      auto& sets = key == "*SET_PART_LIST" ? d.partsets : d.nodesets;
      if (++partline == 1) {
        setid = num(f[0], d.errors);
        if (sets.count(setid) != 0) d.errors.push_back(key + " " + std::to_string(setid) + " twice");
        sets[setid];
      } else if (key == "*SET_PART_LIST") {
        for (const std::string& s : f)
          if (!s.empty()) sets[setid].push_back(num(s, d.errors));
      } else {
        // A member and its four values.
        if (f.size() != 5) d.errors.push_back("bad *SET_NODE_COLUMN card");
        if (!f.empty()) sets[setid].push_back(num(f[0], d.errors));
        for (std::size_t q = 1; q < f.size(); ++q) (void)real(f[q], d.errors);
      }
      continue;
    }
    if (key.rfind("*CONTACT_", 0) == 0 && key.find("_ID") != std::string::npos) {
      // The identifier card, then card 1: the two sides by identifier and type
      // (0 a segment set, 2 a part set, 3 a part, 4 a node set; 0, 0 none).
      if (++partline == 2) {
        if (f.size() != 8) d.errors.push_back("bad " + key + " card 1");
        for (std::size_t q = 0; q < 2 && q + 2 < f.size(); ++q) {
          const long id = num(f[q], d.errors), type = num(f[q + 2], d.errors);
          if (type == 0 && id != 0) d.segsetrefs.push_back(id);
          else if (type == 2) d.partsetrefs.push_back(id);
          else if (type == 3) d.partrefs.push_back(id);
          else if (type == 4) d.nodesetrefs.push_back(id);
          else if (type != 0) d.errors.push_back("a contact side of type " + std::to_string(type));
        }
      }
      continue;
    }
    if (key == "*DEFINE_COORDINATE_SYSTEM" || key == "*DEFINE_COORDINATE_VECTOR") {
      if (++partline == 1) d.csys.insert(num(f[0], d.errors));
      continue;
    }
    if (key == "*BOUNDARY_SPC_SET" || key == "*BOUNDARY_SPC_NODE") {
      if (f.size() != 8) d.errors.push_back("bad " + key + " card");
      if (f.size() >= 2) {
        (key == "*BOUNDARY_SPC_SET" ? d.nodesetrefs : d.noderefs).push_back(num(f[0], d.errors));
        d.csysrefs.push_back(num(f[1], d.errors));
      }
      continue;
    }
    if (key == "*DEFINE_CURVE" || key == "*SET_SEGMENT" || key == "*SET_SEGMENT_TITLE") {
      // The identifier card (after the title of a titled set), then data.
      const std::size_t idline = key == "*SET_SEGMENT_TITLE" ? 2 : 1;
      if (++partline == idline) (key == "*DEFINE_CURVE" ? d.curves : d.segsets).insert(num(f[0], d.errors));
      if (partline == idline && key != "*DEFINE_CURVE") segsetid = num(f[0], d.errors);
      if (key == "*DEFINE_CURVE" && partline == 1) {
        curveid = num(f[0], d.errors);
        if (d.curvepoints.count(curveid) != 0) d.errors.push_back("curve " + f[0] + " twice");
        d.curvepoints[curveid];
      } else if (key == "*DEFINE_CURVE") {
        if (f.size() != 2) d.errors.push_back("bad *DEFINE_CURVE point card");
        else d.curvepoints[curveid].push_back({real(f[0], d.errors), real(f[1], d.errors)});
      }
      else if (partline > idline && key == "*SET_SEGMENT") {
        std::array<long, 4> seg{};
        for (std::size_t q = 0; q < 4 && q < f.size(); ++q) d.noderefs.push_back(seg[q] = num(f[q], d.errors));
        d.segments[segsetid].push_back(seg);
      }
      continue;
    }
    if (key == "*LOAD_NODE_POINT") {
      // Node, degree of freedom, curve, scale; a follower's three nodes.
      if (f.size() != 4 && f.size() != 8) d.errors.push_back("bad *LOAD_NODE_POINT card");
      if (f.size() >= 3) {
        d.noderefs.push_back(num(f[0], d.errors));
        d.curverefs.push_back(num(f[2], d.errors));
      }
      for (std::size_t q = 5; q < f.size(); ++q) d.noderefs.push_back(num(f[q], d.errors));
      continue;
    }
    if (key == "*LOAD_SEGMENT") {
      // A segment of four corners; of a quadratic face, its first mid-side
      // node after them and a card of the other three.
      if (segmids) {
        segmids = false;
        if (f.size() != 3) d.errors.push_back("bad *LOAD_SEGMENT card of mid-side nodes");
        for (const std::string& v : f) d.noderefs.push_back(num(v, d.errors));
        continue;
      }
      if (f.size() != 7 && f.size() != 8) d.errors.push_back("bad *LOAD_SEGMENT card");
      segmids = f.size() == 8;
      if (!f.empty()) d.curverefs.push_back(num(f[0], d.errors));
      for (std::size_t q = 3; q < f.size(); ++q) d.noderefs.push_back(num(f[q], d.errors));
      continue;
    }
    // Cards whose first field is a node.
    if (key == "*BOUNDARY_PRESCRIBED_MOTION_NODE" || key == "*INITIAL_VELOCITY_NODE" ||
        key == "*INITIAL_TEMPERATURE_NODE" || key == "*BOUNDARY_TEMPERATURE_NODE" ||
        key == "*LOAD_THERMAL_CONSTANT_NODE") {
      // A motion about an axis has a second card of two offsets.
      if (key == "*BOUNDARY_PRESCRIBED_MOTION_NODE" && f.size() == 2) continue;
      if (!f.empty()) d.noderefs.push_back(num(f[0], d.errors));
      if (key == "*BOUNDARY_PRESCRIBED_MOTION_NODE" && f.size() >= 6) {
        d.curverefs.push_back(num(f[3], d.errors));
        if (const long v = num(f[5], d.errors); v != 0) d.vectorrefs.push_back(v);
        d.motions.push_back({static_cast<double>(num(f[0], d.errors)), static_cast<double>(num(f[1], d.errors)),
                             static_cast<double>(num(f[2], d.errors)), static_cast<double>(num(f[3], d.errors)),
                             real(f[4], d.errors)});
      }
      continue;
    }
    if (key == "*BOUNDARY_PRESCRIBED_MOTION_RIGID") {
      // Part, freedom, kind, curve, scale, vector, death, birth; a motion
      // about an axis has a second card of two offsets and three bodies.
      if (f.size() == 5) {
        for (const std::string& x : f) (void)real(x, d.errors);
        continue;
      }
      if (f.size() != 8) {
        d.errors.push_back("bad " + key + " card");
        continue;
      }
      std::array<long, 4> m{};
      for (std::size_t q = 0; q < 4; ++q) m[q] = num(f[q], d.errors);
      for (std::size_t q = 4; q < 8; ++q)
        if (q != 5) (void)real(f[q], d.errors);
      if (const long v = num(f[5], d.errors); v != 0) d.vectorrefs.push_back(v);
      d.curverefs.push_back(m[3]);
      d.rigidmotions.push_back(m);
      continue;
    }
    if (key.rfind("*CONSTRAINED_JOINT_", 0) == 0) {
      // The six nodes of the joint in columns of ten, blank where a kind
      // needs fewer, the scale of the penalty and the damping.
      std::vector<std::string> g;
      for (std::size_t p = 0; p < l.size(); p += 10) {
        const std::string c = l.substr(p, 10);
        const auto a = c.find_first_not_of(' ');
        g.push_back(a == std::string::npos ? "" : c.substr(a, c.find_last_not_of(' ') - a + 1));
      }
      if (l.find(',') != std::string::npos) g = f;
      if (g.size() < 2 || g.size() > 8) {
        d.errors.push_back("bad " + key + " card");
        continue;
      }
      std::vector<long> nodes;
      for (std::size_t q = 0; q < 6 && q < g.size(); ++q)
        if (!g[q].empty())
          if (const long n = num(g[q], d.errors); n != 0) nodes.push_back(n);
      for (std::size_t q = 6; q < g.size(); ++q)
        if (!g[q].empty()) (void)real(g[q], d.errors);
      if (nodes.size() < 2) d.errors.push_back(key + " with fewer than two nodes");
      d.noderefs.insert(d.noderefs.end(), nodes.begin(), nodes.end());
      const auto end = key.find_last_not_of(' ');
      d.joints.push_back({key.substr(0, end + 1), nodes});
      continue;
    }
    if (key == "*DEFINE_VECTOR") {
      if (!f.empty()) d.vectors.insert(num(f[0], d.errors));
      continue;
    }
    if (key.rfind("*DEFINE_BOX", 0) == 0) {
      // The box card: identifier, then the minimum and the maximum of x, y
      // and z (a coarsening box's flag, an SPH box's vector after them); an
      // adaptive box's material and level, an SPH box's curve and kind of
      // motion on a second card.
      if (++partline == 1) {
        if (f.size() < 7) {
          d.errors.push_back("bad " + key + " card");
          continue;
        }
        std::array<double, 6> b{};
        for (std::size_t q = 0; q < 6; ++q) b[q] = real(f[q + 1], d.errors);
        for (std::size_t q = 0; q < 6; q += 2)
          if (b[q] > b[q + 1]) d.errors.push_back("box " + f[0] + " with a minimum above its maximum");
        const long id = num(f[0], d.errors);
        if (d.boxes.count(id) != 0) d.errors.push_back("box " + f[0] + " twice");
        d.boxes[id] = b;
        if (key == "*DEFINE_BOX_SPH" && f.size() >= 8)
          if (const long v = num(f[7], d.errors); v != 0) d.vectorrefs.push_back(v);
      } else if (key == "*DEFINE_BOX_SPH" && !f.empty()) {
        if (const long c = num(f[0], d.errors); c != 0) d.curverefs.push_back(c);
      }
      continue;
    }
    // Cards whose first field is a node set, or a segment set.
    if (key.rfind("*RIGIDWALL_PLANAR", 0) == 0 || key == "*BOUNDARY_SLIDING_PLANE") {
      if (++partline == 1 && !f.empty()) d.nodesetrefs.push_back(num(f[0], d.errors));
      if (key.rfind("*RIGIDWALL_PLANAR", 0) != 0) continue;
      // The wall's tail, head, friction and speed; the finite wall's edge
      // and lengths; the moving wall's mass and speed.
      const bool finite = key.find("_FINITE") != std::string::npos;
      const std::size_t cards = 2 + (finite ? 1 : 0) + (key.find("_MOVING") != std::string::npos ? 1 : 0);
      const std::size_t want = partline == 2 ? 8 : partline == 3 && finite ? 5 : 2;
      if (partline == 1) d.walls.emplace_back();
      else if (partline > cards + 1 || f.size() != want) d.errors.push_back("bad " + key + " card " + std::to_string(partline));
      else
        for (const std::string& x : f) d.walls.back().push_back(real(x, d.errors));
      continue;
    }
    if (key == "*BOUNDARY_SYMMETRY_FAILURE" || key == "*INTERFACE_COMPONENT_SEGMENT" ||
        key == "*BOUNDARY_NON_REFLECTING") {
      if (!f.empty()) d.segsetrefs.push_back(num(f[0], d.errors));
      continue;
    }
    if (key == "*DATABASE_CROSS_SECTION_SET") {
      if (!f.empty() && f[0] != "0") d.nodesetrefs.push_back(num(f[0], d.errors));
      continue;
    }
    if (key == "*LOAD_SEGMENT_SET_NONUNIFORM") {
      if (f.empty()) continue;
      if (f[0] != "0") {
        d.segsetrefs.push_back(num(f[0], d.errors));
        if (f.size() >= 2) d.curverefs.push_back(num(f[1], d.errors));
      }
      continue;
    }
    if (key == "*CONSTRAINED_TIED_NODES_FAILURE") {
      if (!f.empty()) d.nodesetrefs.push_back(num(f[0], d.errors));
      for (std::size_t q = 1; q < f.size(); ++q) (void)real(f[q], d.errors);
      continue;
    }
    if (key == "*DEFINE_STAGED_CONSTRUCTION_PART" || key == "*LOAD_REMOVE_PART" ||
        key == "*LOAD_GRAVITY_PART" || key == "*LOAD_STIFFEN_PART") {
      if (!f.empty()) d.partrefs.push_back(num(f[0], d.errors));
      continue;
    }
    if (key == "*NODE") {
      if (f.size() != 6) {
        d.errors.push_back("node card with " + std::to_string(f.size()) + " fields");
        continue;
      }
      const long id = num(f[0], d.errors);
      if (d.nodes.count(id) != 0) d.errors.push_back("node " + std::to_string(id) + " twice");
      d.nodes[id] = {real(f[1], d.errors), real(f[2], d.errors), real(f[3], d.errors),
                     static_cast<int>(num(f[4], d.errors)), static_cast<int>(num(f[5], d.errors))};
    } else if (key == "*ELEMENT_SOLID" || key == "*ELEMENT_SOLID_H20" || key == "*ELEMENT_SOLID_H27") {
      const bool h20 = key != "*ELEMENT_SOLID";
      const std::size_t nodes = key == "*ELEMENT_SOLID_H27" ? 27 : 20;
      std::vector<long> v;
      for (const std::string& s : f)
        if (!s.empty()) v.push_back(num(s, d.errors));
      if (!h20 && pendid != 0) {  // the node card of a ten-node tetrahedron
        if (v.size() != 10) d.errors.push_back("bad tetrahedron card");
        if (d.solids.count(pendid) != 0) d.errors.push_back("solid " + std::to_string(pendid) + " twice");
        d.solids[pendid] = {pendpart, v};
        pendid = 0;
        continue;
      }
      if (!h20 && v.size() == 10) {
        if (d.solids.count(v[0]) != 0) d.errors.push_back("solid " + std::to_string(v[0]) + " twice");
        d.solids[v[0]] = {v[1], std::vector<long>(v.begin() + 2, v.end())};
        continue;
      }
      if (!h20 && v.size() == 2) {  // a ten-node tetrahedron: its nodes follow
        pendid = v[0];
        pendpart = v[1];
        continue;
      }
      if (h20 && v.size() == 2 && pending.empty() && pendid == 0) {
        pendid = v[0];
        pendpart = v[1];
        continue;
      }
      pending.insert(pending.end(), v.begin(), v.end());
      if (pending.size() == nodes) {
        if (d.solids.count(pendid) != 0) d.errors.push_back("solid " + std::to_string(pendid) + " twice");
        d.solids[pendid] = {pendpart, pending};
        pending.clear();
        pendid = 0;
      }
    } else if (key == "*PART" || key == "*PART_INERTIA") {
      // An inertia part's three cards (four with its own coordinate system)
      // follow the part card, without a part number: the centre, mass,
      // system flag and node (6 fields), the tensor (6), the velocities (6),
      // and the local axes with the system (7).
      if (++partline > 2 && key == "*PART_INERTIA") {
        const std::size_t want = partline == 6 ? 7 : 6;
        if (partline > 6 || f.size() != want) d.errors.push_back("bad *PART_INERTIA card");
        auto& v = d.inertias[inertiaid];
        for (const std::string& x : f) v.push_back(x.empty() ? 0.0 : real(x, d.errors));
      }
      if (partline == 2 && !f.empty()) inertiaid = num(f[0], d.errors);
      if (partline == 2) {
        std::array<long, 8> p{};
        if (f.size() != 8 && f.size() != 6 && f.size() != 3) d.errors.push_back("part card with " + std::to_string(f.size()) + " fields");
        for (std::size_t q = 0; q < 8 && q < f.size(); ++q) p[q] = num(f[q], d.errors);
        d.parts[p[0]] = p;
      }
    } else if (key.rfind("*SECTION_", 0) == 0) {
      if (++partline == 1) {
        sectionid = num(f[0], d.errors);
        d.sections.insert(sectionid);
      }
      if (key == "*SECTION_BEAM") d.beamsections[sectionid].push_back(matfields(l));
    } else if (key == "*HOURGLASS") {
      if (++partline == 1) d.hourglasses.insert(num(f[0], d.errors));
    }
  }
  // Connectivity and the cards that each *PART names.
  for (const auto& [id, e] : d.solids) {
    for (long n : e.second)
      if (d.nodes.count(n) == 0) d.errors.push_back("solid " + std::to_string(id) + " names no node " + std::to_string(n));
    if (!dynain && d.parts.count(e.first) == 0) d.errors.push_back("solid " + std::to_string(id) + " names no part");
  }
  if (shellleft != 0) d.errors.push_back("shell " + std::to_string(shellid) + " without its cards");
  for (const auto& [id, e] : d.shells) {
    for (long n : e.second)
      if (d.nodes.count(n) == 0) d.errors.push_back("shell " + std::to_string(id) + " names no node " + std::to_string(n));
    if (!dynain && d.parts.count(e.first) == 0) d.errors.push_back("shell " + std::to_string(id) + " names no part");
  }
  for (const auto& [id, e] : d.beams) {
    for (long n : e.second)
      if (n != 0 && d.nodes.count(n) == 0) d.errors.push_back("beam " + std::to_string(id) + " names no node " + std::to_string(n));
    if (d.parts.count(e.first) == 0) d.errors.push_back("beam " + std::to_string(id) + " names no part");
  }
  for (const auto& [id, e] : d.discretes) {
    for (std::size_t q = 2; q < 4; ++q)
      if (e[q] != 0 && d.nodes.count(e[q]) == 0)
        d.errors.push_back("discrete element " + std::to_string(id) + " names no node " + std::to_string(e[q]));
    if (e[1] != 0 && d.parts.count(e[1]) == 0) d.errors.push_back("discrete element " + std::to_string(id) + " names no part");
    if (e[4] != 0 && d.sdorients.count(e[4]) == 0)
      d.errors.push_back("discrete element " + std::to_string(id) + " names no orientation " + std::to_string(e[4]));
  }
  for (const auto& [n, p] : d.particles) {
    if (d.nodes.count(n) == 0) d.errors.push_back("a particle names no node " + std::to_string(n));
    if (d.parts.count(p) == 0) d.errors.push_back("a particle names no part " + std::to_string(p));
  }
  for (const auto& [id, members] : d.nodesets)
    for (long n : members)
      if (d.nodes.count(n) == 0) d.errors.push_back("node set " + std::to_string(id) + " names no node " + std::to_string(n));
  for (long s : d.nodesetrefs)
    if (d.nodesets.count(s) == 0) d.errors.push_back("a constraint names no node set " + std::to_string(s));
  for (long c : d.csysrefs)
    if (d.csys.count(c) == 0) d.errors.push_back("a constraint names no coordinate system " + std::to_string(c));
  for (long n : d.noderefs)
    if (d.nodes.count(n) == 0) d.errors.push_back("a constraint or load names no node " + std::to_string(n));
  for (long v : d.vectorrefs)
    if (d.vectors.count(v) == 0) d.errors.push_back("a motion names no vector " + std::to_string(v));
  for (long s : d.segsetrefs)
    if (d.segsets.count(s) == 0) d.errors.push_back("a load names no segment set " + std::to_string(s));
  for (long s : d.partsetrefs)
    if (d.partsets.count(s) == 0) d.errors.push_back("a contact names no part set " + std::to_string(s));
  for (const auto& m : d.rigidmotions)
    if (d.parts.count(m[0]) == 0) d.errors.push_back("a rigid motion names no part " + std::to_string(m[0]));
  for (const auto& [id, v] : d.inertias) {
    if (d.parts.count(id) == 0) d.errors.push_back("an inertia card names no part " + std::to_string(id));
    if (v.size() < 18) d.errors.push_back("part " + std::to_string(id) + " without all its inertia cards");
  }
  for (long p : d.partrefs)
    if (d.parts.count(p) == 0) d.errors.push_back("a staged-construction card names no part " + std::to_string(p));
  for (const auto& [id, p] : d.parts) {
    if (p[1] != 0 && d.sections.count(p[1]) == 0) d.errors.push_back("part names a missing section");
    if (d.mats.count(p[2]) == 0) d.errors.push_back("part names a missing material");
    if (p[4] != 0 && d.hourglasses.count(p[4]) == 0) d.errors.push_back("part names a missing hourglass card");
    if (p[3] != 0 && d.eoss.count(p[3]) == 0) d.errors.push_back("part names a missing EOS");
    if (p[7] != 0 && d.therms.count(p[7]) == 0) d.errors.push_back("part names a missing thermal material");
  }
  for (const auto* blocks : {&d.matblocks, &d.eosblocks, &d.thermblocks})
    for (const auto& [id, b] : *blocks) {
      const std::string key = std::string(blocks == &d.eosblocks ? "*EOS_" : "*MAT_") + b.key;
      const std::size_t fromfields = fieldcards(key, b.cards);
      const std::size_t want = key == "*MAT_USER_DEFINED_MATERIAL_MODELS" ? usermatcards(b.cards)
                               : fromfields != 0                             ? fromfields
                                                                             : layoutcards(key);
      const std::size_t n = b.cards.size();
      bool bad = want != 0 && n != want && n != oldlayoutcards(key);
      if (const Repeated* r = repeatedcards(key))
        bad = n < r->fixed + r->per * r->least || n > r->fixed + r->per * r->most || (n - r->fixed) % r->per != 0;
      if (bad) d.errors.push_back(key + " " + std::to_string(id) + " with " + std::to_string(n) + " cards");
  }
  // The pore collapse EOS names its virgin and crushed curves by number.
  for (const auto& [id, b] : d.eosblocks) {
    if (b.key != "TENSOR_PORE_COLLAPSE" || b.cards.empty()) continue;
    for (std::size_t q = 1; q < 3 && q < b.cards[0].size(); ++q)
      if (const long c = num(b.cards[0][q], d.errors); c != 0 && d.curves.count(c) == 0)
        d.errors.push_back("EOS " + std::to_string(id) + " names no curve " + std::to_string(c));
  }
  return d;
}

// The cards of a material keyword expected, field by field: a value each,
// emptyfield for an empty field, or a text (a name) that the field holds.
inline constexpr double emptyfield = std::numeric_limits<double>::quiet_NaN();
struct Field {
  Field(double v) : value(v) {}
  Field(int v) : value(v) {}  // a literal 0 is a number, not a text
  Field(const char* t) : value(0.0), text(t) {}
  double value;
  const char* text = nullptr;
};
using Cards = std::vector<std::vector<Field>>;
inline void expectcards(const Deck& d, const std::string& key, long l, const Cards& want) {
  const bool eos = key.rfind("*EOS_", 0) == 0;
  const auto& blocks = key.rfind("*MAT_THERMAL_", 0) == 0 ? d.thermblocks : eos ? d.eosblocks : d.matblocks;
  const auto it = blocks.find(l);
  ASSERT_TRUE(it != blocks.end() && (eos ? "*EOS_" : "*MAT_") + it->second.key == key) << key << " " << l;
  const auto& got = it->second.cards;
  ASSERT_EQ(got.size(), want.size()) << key << " " << l;
  for (std::size_t c = 0; c < want.size(); ++c) {
    ASSERT_EQ(got[c].size(), want[c].size()) << key << " " << l << " card " << c + 1;
    for (std::size_t f = 0; f < want[c].size(); ++f) {
      const std::string& s = got[c][f];
      const std::string at = key + " " + std::to_string(l) + " card " + std::to_string(c + 1) + " field " +
                             std::to_string(f + 1);
      if (want[c][f].text != nullptr || std::isnan(want[c][f].value)) {
        EXPECT_EQ(s, want[c][f].text != nullptr ? want[c][f].text : "") << at;
        continue;
      }
      char* end = nullptr;
      const double v = std::strtod(s.c_str(), &end);
      EXPECT_TRUE(!s.empty() && *end == '\0') << at << ": '" << s << "'";
      EXPECT_EQ(v, want[c][f].value) << at;
    }
  }
}

// The volume of the eight points p of a solid in the order of its card:
// 24 tetrahedra over the face centres and the centroid, so that warped and
// collapsed faces count right (negative for one inside out, short of the
// shape's own where a collapsed solid's faces cross it).
inline double hexvolume(const std::array<std::array<double, 3>, 8>& p) {
  static constexpr int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                      {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  std::array<double, 3> c{};
  for (const auto& q : p)
    for (int a = 0; a < 3; ++a) c[a] += q[a] / 8.0;
  double v = 0.0;
  for (const auto& f : faces) {
    std::array<double, 3> fc{};
    for (int k = 0; k < 4; ++k)
      for (int a = 0; a < 3; ++a) fc[a] += p[f[k]][a] / 4.0;
    for (int k = 0; k < 4; ++k) {
      const auto& a = p[f[k]];
      const auto& b = p[f[(k + 1) % 4]];
      // Tetrahedron (c, a, b, fc), a to b counter-clockwise seen from outside.
      const double u[3] = {a[0] - c[0], a[1] - c[1], a[2] - c[2]};
      const double w[3] = {b[0] - c[0], b[1] - c[1], b[2] - c[2]};
      const double t[3] = {fc[0] - c[0], fc[1] - c[1], fc[2] - c[2]};
      v -= (t[0] * (w[1] * u[2] - w[2] * u[1]) + t[1] * (w[2] * u[0] - w[0] * u[2]) +
            t[2] * (w[0] * u[1] - w[1] * u[0])) / 6.0;
    }
  }
  return v;
}

// The volume of an 8-node solid (hexvolume), a tetrahedron's of its corners.
inline double Deck::volume(long id) const {
  const auto& e = solids.at(id).second;
  // A tetrahedron: the four corners of a ten-node one, or an eight-node
  // solid whose last five nodes are its fourth corner.
  const bool tet8 = e.size() == 8 && e[3] == e[4] && e[4] == e[5] && e[5] == e[6] && e[6] == e[7];
  if (e.size() == 10 || tet8) {
    const Node &a = nodes.at(e[0]), &b = nodes.at(e[1]), &c = nodes.at(e[2]), &d = nodes.at(e[3]);
    const double u[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, v[3] = {c.x - a.x, c.y - a.y, c.z - a.z},
                 w[3] = {d.x - a.x, d.y - a.y, d.z - a.z};
    return (w[0] * (u[1] * v[2] - u[2] * v[1]) + w[1] * (u[2] * v[0] - u[0] * v[2]) +
            w[2] * (u[0] * v[1] - u[1] * v[0])) / 6.0;
  }
  std::array<std::array<double, 3>, 8> p{};
  for (int k = 0; k < 8; ++k) {
    const Node& n = nodes.at(e[static_cast<std::size_t>(k)]);
    p[static_cast<std::size_t>(k)] = {n.x, n.y, n.z};
  }
  return hexvolume(p);
}

}  // namespace hxtest
