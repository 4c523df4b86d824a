// The ABAQUS solid elements and section cards: see abqsolids.h.
#include "output/abaqus/abqsolids.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/brickshape.h"
#include "core/numfield.h"
#include "core/parchunks.h"
#include "core/realbest.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/abaqus/abqmaterial.h"
#include "output/cardtext.h"
#include "output/degen.h"

namespace hx {

namespace {

bool given(double v) { return abqgiven(v); }
hxint rounded(double v) { return abqrounded(v); }

// The names of a formulation code by the shape's node count 8, 6, 4, 20,
// 15, 10 ("" where the code has none), and the 27-node names.
struct Solidtype {
  hxint code;
  const char* names[6];
  const char* name27;
};
constexpr Solidtype solidtypes[] = {
    {6000, {"C3D8", "C3D6", "C3D4", "C3D20", "C3D15", "C3D10"}, "C3D27"},
    {6001, {"C3D8H", "C3D6H", "C3D4H", "C3D20H", "C3D15H", "C3D10H"}, "C3D27H"},
    {6010, {"C3D8I", "", "", "", "", ""}, ""},
    {6011, {"C3D8IH", "", "", "", "", ""}, ""},
    {6020, {"C3D8R", "", "", "C3D20R", "", ""}, "C3D27R"},
    {6021, {"C3D8RH", "", "", "C3D20RH", "", ""}, "C3D27RH"},
    {6030, {"", "", "", "", "", "C3D10M"}, ""},
    {6031, {"", "", "", "", "", "C3D10MH"}, ""},
    {6100, {"C3D8T", "", "", "C3D20T", "", ""}, ""},
    {6101, {"C3D8HT", "", "", "C3D20HT", "", ""}, ""},
    {6110, {"C3D8RT", "", "", "C3D20RT", "", ""}, ""},
    {6111, {"C3D8RHT", "", "", "C3D20RHT", "", ""}, ""},
    {6120, {"", "", "", "", "", "C3D10MT"}, ""},
    {6121, {"", "", "", "", "", "C3D10MHT"}, ""},
    {6200, {"DC3D8", "DC3D6", "DC3D4", "DC3D20", "DC3D15", "DC3D10"}, ""},
    {6300, {"DCC3D8", "", "", "", "", ""}, ""},
    {6310, {"DCC3D8D", "", "", "", "", ""}, ""},
    {6400, {"DC3D8E", "DC3D6E", "DC3D4E", "DC3D20E", "DC3D15E", "DC3D10E"}, ""},
    {6500, {"C3D8P", "", "", "C3D20P", "", ""}, ""},
    {6501, {"C3D8PH", "", "", "C3D20PH", "", ""}, ""},
    {6510, {"C3D8RP", "", "", "C3D20RP", "", ""}, ""},
    {6511, {"C3D8RPH", "", "", "C3D20RPH", "", ""}, ""},
    {6520, {"", "", "", "", "", "C3D10MP"}, ""},
    {6521, {"", "", "", "", "", "C3D10MPH"}, ""},
    {6600, {"AC3D8", "AC3D6", "AC3D4", "AC3D20", "AC3D15", "AC3D10"}, ""},
    {6700, {"C3D8E", "C3D6E", "C3D4E", "C3D20E", "C3D15E", "C3D10E"}, ""},
    {6710, {"", "", "", "C3D20RE", "", ""}, ""},
    {6800, {"COH3D8", "COH3D6", "COH3D4", "COH3D20", "COH3D15", "COH3D10"}, ""},
    {6810, {"COH3D8P", "COH3D6P", "COH3D4P", "COH3D20P", "COH3D15P", "COH3D10P"}, ""}};
constexpr hxint shapecounts[] = {8, 6, 4, 20, 15, 10};
constexpr const char* plainnames[] = {"C3D8", "C3D6", "C3D4", "C3D20", "C3D15", "C3D10"};

bool cohesive(hxint code) { return code == 6800 || code == 6810; }

// The element set of the solids of material m: PM and the number.
std::string solidset(const Abqdeck& d, hxint m) { return d.names.own(Abqspace::elements, "PM" + std::to_string(m)); }

// The state of one call: the last card's code and node count, the warnings.
struct Solidpass {
  Abqdeck& d;
  hxint m;
  hxint lastcode = 0, lastcount = -1;
  Warnlimit warnings{};
  hxint pyramids = 0;
  // The formulation code of the solids: the material's, 6000 for none.
  hxint code() const { return d.matcode > 0 ? d.matcode : 6000; }
  void warn(const std::string& text) {
    if (warnings.take()) warnings.say(text);
  }
  // A pyramid has no element here: it is left out, and said so.
  void pyramid(hxint number) {
    ++pyramids;
    warn(" warning - solid element number " + abqint(number, 9) + " is a pyramid and is not written");
    lastcode = 0;
  }
  // An ill-conditioned brick: written as it stands, under a card of its own.
  void illcard(hxint number, const char* type) {
    warn(" warning - solid element number " + abqint(number, 9) + " is ill-conditioned");
    abqcard(std::string("*ELEMENT,TYPE=") + type + ",ELSET=" + solidset(d, m));
    lastcode = 0;
  }
};

// The first element of the material that the deck writes: its material
// card, then its solid or cohesive section (a material whose only solids
// are pyramids, which are left out, gets neither).
void firstelement(Solidpass& s) {
  Abqdeck& d = s.d;
  abqmaterial(d, s.m);
  const std::string set = solidset(d, s.m) + ",MATERIAL=" + d.matname;
  if (cohesive(s.code())) abqsectctl(d, 'H', s.m, "*COHESIVE_SECTION,ELSET=" + set);
  else abqsectctl(d, 'S', s.m, "*SOLID_SECTION,ELSET=" + set);
}

// The "*ELEMENT" card of the shape when the code or the count changed.
void elementcard(Solidpass& s, hxint count, hxint number) {
  const hxint code = s.code();
  if (code == s.lastcode && count == s.lastcount) return;
  bool plain = false;
  const std::string type = abqsolidtype(code, count, s.d.mesh.elemkind == 3, plain);
  if (plain) s.warn(" warning - solid element number " + abqint(number, 9) + " has illegal element type");
  abqcard("*ELEMENT,TYPE=" + type + ",ELSET=" + solidset(s.d, s.m));
  s.lastcode = code;
}

// A data line of I9 fields joined by commas; cont: it ends in a comma (the
// element goes on on the next line).
std::string fields(std::initializer_list<hxint> first, const std::vector<hxint>& more, bool cont) {
  std::string line;
  for (const hxint v : first) line += (line.empty() ? "" : ",") + abqint(v, 9);
  for (const hxint v : more) line += (line.empty() ? "" : ",") + abqint(v, 9);
  if (cont) line += ',';
  return line;
}
std::vector<hxint> pick(const hxint* nodes, std::initializer_list<int> positions) {
  std::vector<hxint> v;
  for (const int p : positions) v.push_back(nodes[p - 1] + idoffsets.nodes);
  return v;
}

// A brick of the chunk that the pass in order must look at: its record
// (from 0 in the chunk), its shape's node count and where its line starts
// and ends in the chunk's text.
struct Brickevent {
  std::size_t q;
  hxint count;
  std::size_t start, end;
};

// A chunk of 8-node brick records of one part: the records, the data lines
// of its bricks of the material (the stored nodes for an ill-conditioned
// one), and what the pass in order needs of them: the bricks whose card,
// material or warning may come before them (the first of the material in
// the chunk, each whose node count differs from the one before it, each
// ill-conditioned brick and pyramid), the bricks of the material and the
// last record with an element.
struct Brickchunk {
  std::vector<Brick8> recs;
  std::string text;
  std::vector<Brickevent> events;
  hxint matbricks = 0;
  hxint lastrec = -1;  // from 0 in the chunk; -1: none
};

// The shapes and data lines of the chunk's bricks of material m, made on a
// work thread: read-only on the deck.
void brickshapes(const Abqdeck& d, const Abqxyz& xyz, hxint m, hxint r0, Brickchunk& c) {
  c.text.clear();
  c.events.clear();
  c.matbricks = 0;
  c.lastrec = -1;
  hxint before = -1;  // the node count of the chunk's brick of the material before
  constexpr std::size_t ahead = 8;  // records whose merged numbers are asked for early
  for (std::size_t q = 0; q < c.recs.size(); ++q) {
    if (q + ahead < c.recs.size())
      for (const hxint v : c.recs[q + ahead].nodes) d.mesh.nodes.prefetch(v);
    const Brick8& b = c.recs[q];
    if (b.mat < 1 || b.nodes[0] == 0) continue;
    c.lastrec = static_cast<hxint>(q);
    if (b.mat != m) continue;
    ++c.matbricks;
    const hxint number = d.elemnum(Abqkind::brick8, r0 + static_cast<hxint>(q));
    hxint stored[8], shape[20], flipped = 0;
    for (int k = 0; k < 8; ++k) stored[k] = d.index(b.nodes[k]);
    // Eight distinct corners, as nearly always: the reduction keeps the
    // brick as it stands and only turns it over when its centre Jacobian
    // is negative; its own search is needed for the others (and for a
    // brick without volume, which it finds ill-conditioned).
    hxint count = 0;
    const double jac = eightdistinct(stored) ? nodejac(xyz, stored) : 0.0;
    if (jac == 0.0 && abqnodeleft(stored, 8)) {
      count = 5;
    } else if (jac != 0.0) {
      count = 8;
      for (int k = 0; k < 8; ++k) shape[k] = stored[jac < 0.0 ? (k + 4) % 8 : k];
    } else {
      count = brickdegen(xyz, stored, 1, shape, flipped);
      // Of no shape (an edge drawn to a point): in its brick form, the
      // right way out.
      if (count == 0) (void)brickformturn(xyz, stored);
    }
    const std::size_t start = c.text.size();
    if (count == 8 || count == 6 || count == 4 || count == 0) {
      const hxint* nodes = count == 0 ? stored : shape;
      Abqnumline line;
      line.num(number);
      for (hxint k = 0; k < (count == 0 ? 8 : count); ++k) line.num(nodes[k] + idoffsets.nodes);
      c.text.append(line.text());
      c.text += '\n';
    }
    if (before < 0 || count != before || count == 0 || count == 5) c.events.push_back({q, count, start, c.text.size()});
    before = count;
  }
}

// The 8-node bricks of the material: their shapes and lines made in chunks
// of records on the work threads, then written in record order with the
// cards, the material and the warnings between them.
void brick8pass(Solidpass& s) {
  Abqdeck& d = s.d;
  const Mergedmesh& mesh = d.mesh;
  const Abqxyz xyz(d);
  constexpr hxint batch = 4096;
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    const hxint first = std::max<hxint>(part.firstbrick8, 1);
    const hxint last = std::min(part.lastbrick8, mesh.counts.brick8recs);
    if (last < first) continue;
    const hxint chunks = (last - first + batch) / batch;
    orderedchunks<Brickchunk>(
        chunks, slotthreads(chunks, workthreads()),
        [&](hxint q, Brickchunk& c) {
          const hxint r0 = first + q * batch, k = std::min(batch, last - r0 + 1);
          c.recs.resize(static_cast<std::size_t>(k));
          mesh.bricks8(r0, k, c.recs.data());
          brickshapes(d, xyz, s.m, r0, c);
        },
        [&](hxint q, Brickchunk& c) {
          const hxint r0 = first + q * batch;
          if (c.lastrec >= 0) d.highest = std::max(d.highest, d.elemnum(Abqkind::brick8, r0 + c.lastrec) - idoffsets.bricks);
          d.matelems += c.matbricks;
          // The lines of the chunk go out in runs between the cards and
          // warnings that the records call for. A brick of the material
          // that is no event has the node count of the one before it, and
          // that one's card is still in force: it calls for nothing.
          std::size_t run = 0;
          for (const Brickevent& e : c.events) {
            const hxint count = e.count;
            const hxint number = d.elemnum(Abqkind::brick8, r0 + static_cast<hxint>(e.q));
            const bool regular = count == 8 || count == 6 || count == 4;
            if ((count != 5 && !d.matwritten) || count == 0 || count == 5 ||
                (regular && (s.code() != s.lastcode || count != s.lastcount))) {
              if (e.start > run) decktextput(std::string_view(c.text.data() + run, e.start - run));
              run = e.start;
              if (count != 5 && !d.matwritten) firstelement(s);
              if (regular) elementcard(s, count, number);
              else if (count == 0) s.illcard(number, "C3D8");
              else s.pyramid(number);
            }
            s.lastcount = count;
          }
          if (c.text.size() > run) decktextput(std::string_view(c.text.data() + run, c.text.size() - run));
        });
  }
}

// The 20-node (27-node in triquadratic mode) bricks of the material.
void brick20pass(Solidpass& s) {
  Abqdeck& d = s.d;
  const Mergedmesh& mesh = d.mesh;
  const Abqxyz xyz(d);
  const bool tri = mesh.elemkind == 3;
  d.highest = std::max(d.highest, mesh.counts.brick8recs);
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    s.lastcode = 0;
    s.lastcount = -1;
    const hxint first = std::max<hxint>(part.firstbrick20, 1);
    const hxint last = std::min(part.lastbrick20, mesh.counts.brick20recs);
    for (hxint r = first; r <= last; ++r) {
      hxint rec[29] = {};
      mesh.brick20(r, rec);
      if (rec[20] < 1) continue;
      const hxint number = d.elemnum(Abqkind::brick20, r);
      d.highest = std::max(d.highest, number - idoffsets.bricks);
      if (rec[20] != s.m) continue;
      hxint stored[29] = {}, shape[20] = {}, flipped = 0;
      for (int k = 0; k < 20; ++k) stored[k] = d.index(rec[k]);
      if (tri)
        for (int k = 22; k < 29; ++k) stored[k] = d.index(rec[k]);
      const hxint count = abqnodeleft(stored, 20) ? 13 : brickdegen(xyz, stored, 2, shape, flipped);
      ++d.matelems;
      if ((count == 20 || count == 15 || count == 10 || count == 0) && !d.matwritten) firstelement(s);
      const hxint o = idoffsets.nodes;
      if (count == 20 || count == 15 || count == 10) {
        elementcard(s, count, number);
        if (count == 20) {
          abqcard(fields({number}, pick(shape, {1, 2, 3, 4, 5, 6, 7}), true));
          abqcard(fields({}, pick(shape, {8, 9, 10, 11, 12, 17, 18, 19, 20}), true));
          const hxint c = s.code();
          if (tri && (c == 6000 || c == 6001 || c == 6020 || c == 6021)) {
            std::vector<hxint> v = pick(shape, {13, 14, 15, 16});
            // The brick's extra nodes: the body centre, the centres of its
            // faces 1-2-3-4 and 5-6-7-8, which change places on a brick
            // turned over (its layers exchanged), then the side faces'.
            static constexpr int kept[] = {29, 27, 28, 25, 24}, turned[] = {29, 28, 27, 25, 24};
            for (const int e : flipped != 0 ? turned : kept) v.push_back(stored[e - 1] + o);
            abqcard(fields({}, v, true));
            abqcard(fields({stored[25] + o, stored[22] + o}, {}, false));
          } else {
            abqcard(fields({}, pick(shape, {13, 14, 15, 16}), false));
          }
        } else if (count == 15) {
          abqcard(fields({number}, pick(shape, {1, 2, 3, 4, 5, 6, 7}), true));
          abqcard(fields({}, pick(shape, {8, 9, 13, 14, 15, 10, 11, 12}), false));
        } else {
          abqcard(fields({number}, pick(shape, {1, 2, 3, 4, 5, 6, 7}), true));
          abqcard(fields({}, pick(shape, {8, 9, 10}), false));
        }
      } else if (count == 0) {
        // The record as it comes (the right way out), whose order is
        // ABAQUS's: the mid-sides of the bottom, the top and the vertical
        // edges.
        s.illcard(number, "C3D20");
        abqcard(fields({number}, pick(stored, {1, 2, 3, 4, 5, 6, 7}), true));
        abqcard(fields({}, pick(stored, {8, 9, 10, 11, 12, 13, 14, 15, 16}), true));
        abqcard(fields({}, pick(stored, {17, 18, 19, 20}), false));
      } else {
        s.pyramid(number);
      }
      s.lastcount = count;
    }
  }
}

}  // namespace

bool abqpartial27(const Mergedmesh& mesh, hxint m) {
  // The code the material card gives the solids (another code's material
  // is one the deck does not define), 6000 for none.
  const Mergedmats& mats = mesh.mats;
  const Outcode by = mats.definedby(m);
  const bool own = (by == Outcode::none || by == Outcode::abaqus) && mats.header(m, Matint::number) == m;
  const hxint code = own && mats.header(m, Matint::abqeltype) > 0 ? mats.header(m, Matint::abqeltype) : 6000;
  bool plain = false;
  return abqsolidtype(code, 20, true, plain).rfind("C3D27", 0) != 0;
}

std::string abqsolidtype(hxint code, hxint count, bool triquadratic, bool& plain) {
  plain = false;
  int col = -1;
  for (int k = 0; k < 6; ++k)
    if (shapecounts[k] == count) col = k;
  if (col < 0) return "C3D8";
  for (const Solidtype& t : solidtypes)
    if (t.code == code && t.names[col][0] != '\0') {
      if (count == 20 && triquadratic && t.name27[0] != '\0') return t.name27;
      return t.names[col];
    }
  plain = true;
  return plainnames[col];
}

void abqsectctl(const Abqdeck& d, char letter, hxint m, std::string card) {
  const Mergedmats& mats = d.mesh.mats;
  const bool defined = mats.header(m, Matint::number) == m;
  auto w = [&](hxint k) { return defined ? mats.paramword(m, k) : unsetreal; };
  auto real0 = [&](hxint k) { return given(w(k)) ? w(k) : 0.0; };
  const hxint hourglass = rounded(w(139)), split = rounded(w(140)), second = rounded(w(141));
  const double weight = real0(142);
  const double scale[3] = {real0(143), real0(144), real0(145)};
  const bool controls = hourglass >= 1 || split >= 1 || second >= 1 || weight != 0.0 || scale[0] != 0.0 ||
                        scale[1] != 0.0 || scale[2] != 0.0;
  const std::string num = std::to_string(m);
  auto e13 = [](double v) {
    std::string f(13, ' ');
    fielde(f.data(), 13, v, 6);
    return keepall(f, v);
  };
  if (controls) {
    static constexpr const char* hourglassnames[] = {"COMBINED", "ENHANCED", "RELAX_STIFFNESS", "STIFFNESS", "VISCOUS"};
    static constexpr const char* splitnames[] = {"AVERAGE_STRAIN", "CENTROID", "ORTHOGONAL"};
    std::string c = "*SECTION_CONTROLS,NAME=" + std::string(1, letter) + "SC" + num;
    if (hourglass >= 1 && hourglass <= 5) c += std::string(",HOURGLASS=") + hourglassnames[hourglass - 1];
    if (split >= 1 && split <= 3) c += std::string(",KINEMATIC_SPLIT=") + splitnames[split - 1];
    if (second >= 1) c += ",SECOND_ORDER_ACCURACY=YES";
    if (weight != 0.0) c += ",WEIGHT_FACTOR=" + abqreal12(weight);
    abqcard(c);
    abqcard(e13(scale[0]) + ',' + e13(scale[1]) + ',' + e13(scale[2]));
  }
  const bool orient = defined && given(w(152));
  if (orient) {
    abqcard("*ORIENTATION,NAME=" + std::string(1, letter) + "OR" + num + ",DEFINITION=COORDINATES");
    std::string line;
    for (hxint k = 146; k <= 151; ++k) line += (k > 146 ? "," : "") + e13(real0(k));
    abqcard(line);
    abqcard(abqint(rounded(w(152)), 8) + ',' + e13(real0(153)));
  }
  if (controls) card += ",CONTROLS=" + std::string(1, letter) + "SC" + num;
  if (orient) card += ",ORIENTATION=" + std::string(1, letter) + "OR" + num;
  if (defined && letter == 'H') {
    // A parameter whose code was never given is left out: an empty value
    // after its equals sign would not read.
    static constexpr const char* responses[] = {"TRACTION_SEPARATION", "CONTINUUM", "GASKET"};
    static constexpr const char* stacks[] = {"1", "2", "3", "ORIENTATION"};
    static constexpr const char* thicknesses[] = {"GEOMETRY", "SPECIFIED"};
    if (const hxint r = rounded(w(154)); r >= 1 && r <= 3) card += std::string(",RESPONSE=") + responses[r - 1];
    if (const hxint k = rounded(w(155)); k >= 1 && k <= 4) card += std::string(",STACK_DIRECTION=") + stacks[k - 1];
    if (const hxint k = rounded(w(156)); k >= 1 && k <= 2) card += std::string(",THICKNESS=") + thicknesses[k - 1];
  }
  abqcard(card);
  if (defined && letter == 'H') abqcard(abqreal10(real0(157)) + ",1.0");
}

void abqsolids(Abqdeck& d, hxint m) {
  Solidpass s{d, m};
  if (d.mesh.counts.brick8recs > 0) brick8pass(s);
  if (d.mesh.counts.brick20recs > 0) brick20pass(s);
  s.warnings.close(" " + abqint(s.warnings.count(), 9) + " solid element warning conditions for material " + abqint(m, 8));
}

}  // namespace hx
