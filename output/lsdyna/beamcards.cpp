// The beams of the keyword deck: see beamcards.h.
//
// The beam records are read part by part; a deleted beam (no first node or
// no material) takes no number, a beam of an excluded part takes its number
// and is not written. An element carries its section values on a
// *ELEMENT_BEAM_THICKNESS card; a discrete beam whose values are not its
// material's gets a part and section of its own (or the last one made, for
// the same material and values).
#include "output/lsdyna/beamcards.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/beamsleft.h"
#include "output/cardtext.h"
#include "output/lsdyna/interpcards.h"
#include "output/lsdyna/intrules.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/kwmats.h"
#include "output/lsdyna/setcards.h"
#include "output/nosection.h"

namespace hx {

namespace {

constexpr hxint beamwords = 30;

// Word k (from 1) of a beam record as an integer and as a real.
struct Beamrec {
  hxint w[beamwords];
  hxint i(hxint k) const { return w[k - 1]; }
  double r(hxint k) const { return std::bit_cast<double>(w[k - 1]); }
};

bool given(double v) { return v != unsetreal; }

// Word k of beam section definition d as a real; unset outside the
// definitions.
double sect(const Mergedmesh& mesh, hxint d, hxint k) { return mesh.beamsection(d, k); }

// The mean of words a and b of definition d when both pass the test.
template <class Test>
bool mean(const Mergedmesh& mesh, hxint d, hxint a, hxint b, Test ok, double& v) {
  const double x = sect(mesh, d, a), y = sect(mesh, d, b);
  if (!ok(x) || !ok(y)) return false;
  v = 0.5 * (x + y);
  return true;
}
bool positive(double v) { return given(v) && v > 0.0; }

// Each beam record of the mesh in part order, with its part.
template <class Fn>
void eachbeam(const Mergedmesh& mesh, Fn fn) {
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    for (hxint b = part.firstbeam2; b <= part.lastbeam2; ++b) {
      Beamrec rec{};
      mesh.beam2(b, rec.w);
      fn(part, rec);
    }
  }
}

// Whether a beam record is a beam of the deck: a first node and a material.
bool live(const Beamrec& rec) { return rec.i(1) > 0 && rec.i(4) > 0; }
// Whether its orientation is a point only: it takes a generated node.
bool pointoriented(const Beamrec& rec) {
  return rec.i(3) == 0 && given(rec.r(18)) && given(rec.r(19)) && given(rec.r(20));
}

// The element card's keyword: written before the first card of a run of
// one kind.
struct Beamkeyword {
  const char* open = nullptr;
  void use(const char* key) {
    if (open != key) deckput(key);
    open = key;
  }
};

// The formulation of a beam of material m.
hxint formulation(const Mergedmats& mats, hxint m) {
  if (mats.header(m, Matint::origin) == 100) return 2;
  const double v = mats.paramword(m, 120);
  if (v >= 0.0 && v <= 100.0) {
    const hxint t = std::lround(v);
    if (t >= 1 && t <= 9 && t != 7 && t != 8) return t;
  }
  return 1;
}

std::string releasedtext(double v) { return v != 0.0 ? "1.0" : "0.0"; }

}  // namespace

bool nastransection(const Mergedmesh& mesh, hxint d) {
  const double t = mesh.beamsection(d, 57);
  return (t >= 11.0 && t <= 17.0) || t == 31.0 || t == 32.0;
}

void orientnodecards() {
  const Mergedmesh& mesh = deckmesh();
  if (mesh.counts.nbeam2 <= 0) return;
  const hxint base = kwstate.nextextra;
  hxint g = 0;
  eachbeam(mesh, [&](const Mergedpart& part, const Beamrec& rec) {
    if (!live(rec) || part.excluded || !pointoriented(rec)) return;
    if (g == 0) nodekeyword();
    ++g;
    Cardline c;
    c.i(deckid(Idkind::node, base + g));
    for (hxint k = 18; k <= 20; ++k) {
      char f[17] = {};
      realfmt16(f, rec.r(k));
      c.text(std::string_view(f, 16));
    }
    c.i(7).i(7).put();
  });
  output::kwstate.orientnodes = g;
}

void beamcards() {
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& kw = output::kwstate;
  sectionsbegin(Outcode::lsdyna_keyword);
  if (mesh.counts.nbeam2 <= 0) return;
  kw.beams = 0;
  Warnlimit warnings;
  hxint g = 0;
  auto warn = [&](const std::string& text) {
    if (warnings.take()) warnings.say(text);
  };
  Beamkeyword key;
  // The beams of no section values: by their section definition, else by
  // their material.
  Nosection bsdless = Nosection::beamsections("LS-DYNA keyword");
  Nosection matless = Nosection::beams("their *SECTION_BEAM and element cards give a section of 0.0");
  hxint end1 = 0;  // the beams of end 1's translations released
  hxint polar = 0;  // the beams of no torsion constant, given Iyy or Izz
  // The part made last: its material and five section values.
  hxint lastmat = -1;
  std::array<double, 5> lastvals{};
  kwheading("ELEMENT CARDS FOR BEAM ELEMENTS");
  kwcomment(4, -1);
  const Mergedmats& mats = mesh.mats;
  const hxint sections = mesh.nbeamsections;
  eachbeam(mesh, [&](const Mergedpart& part, const Beamrec& rec) {
    if (!live(rec)) return;
    ++kw.beams;
    if (part.excluded) return;
    const hxint id = deckid(Idkind::beam, kw.beams);
    const hxint m = rec.i(4);
    const hxint a = mesh.nodes.merged(rec.i(1)), b = mesh.nodes.merged(rec.i(2));
    hxint o = rec.i(3) > 0 ? mesh.nodes.merged(rec.i(3)) : 0;
    if (a == b) warn(" warning - beam element " + msgi(id, 8) + " is degenerate");
    if (mats.elclass(m) != matclass::beam) warn(" warning - beam element " + msgi(id, 8) + " has incorrect material");
    kwmatused(m);
    if (rec.i(3) == 0 && pointoriented(rec)) o = kw.nextextra + ++g;
    hxint e1[6], e2[6];
    octunpack6(e1, rec.i(9));
    octunpack6(e2, rec.i(10));
    // The translations released at end 1 are written where end 2 does not
    // release them too (one end's release frees the beam's stretching or
    // shearing, both ends' would leave it free to slide); those are
    // counted.
    hxint f1[3];
    for (int q = 0; q < 3; ++q) f1[q] = e1[q] != 0 && e2[q] == 0 ? 1 : 0;
    const hxint t1 = kwdof(f1), r1 = kwdof(e1 + 3), t2 = kwdof(e2), r2 = kwdof(e2 + 3);
    if (t1 != kwdof(e1)) ++end1;
    const hxint t = formulation(mats, m);
    const hxint d = rec.i(22) >= 1 && rec.i(22) <= sections ? rec.i(22) : 0;
    hxint partid = m;
    std::vector<double> values;  // the thickness card; none: a plain card
    auto nonneg = [](double v) { return given(v) && v > 0.0 ? v : 0.0; };
    if (t == 2) {
      double v[5] = {rec.r(26), rec.r(27), rec.r(28), rec.r(29), rec.r(30)};  // a, s, iss, itt, irr
      if (d > 0) {
        double x = 0.0;
        if (!positive(v[0]) && mean(mesh, d, 32, 33, positive, x)) v[0] = x;
        if (!positive(v[1]) && mean(mesh, d, 37, 38, given, x)) v[1] = x;
        const bool nastran = nastransection(mesh, d);
        if (!positive(v[2]) && mean(mesh, d, nastran ? 26 : 24, nastran ? 27 : 25, positive, x)) v[2] = x;
        if (!positive(v[3]) && mean(mesh, d, nastran ? 24 : 26, nastran ? 25 : 27, positive, x)) v[3] = x;
        if (!positive(v[4]) && mean(mesh, d, 28, 29, positive, x)) v[4] = x;
      }
      for (double& x : v) x = given(x) && x > 0.0 ? x : 0.0;
      if (v[0] != 0.0 || v[1] != 0.0 || v[2] != 0.0 || v[3] != 0.0 || v[4] != 0.0) {
        // The card overrides the part's section: a value neither the beam
        // nor its definition gives is the section's (A, ISS, ITT, IRR, SA
        // in words 10 to 14), never one made of another.
        static constexpr hxint sectword[5] = {10, 14, 11, 12, 13};
        for (int q = 0; q < 5; ++q)
          if (v[q] == 0.0 && positive(mats.paramword(m, sectword[q]))) v[q] = mats.paramword(m, sectword[q]);
        // No torsion constant anywhere: its IRR is 0.0 (the card's zero
        // takes the part's section, which gives none either), said; none
        // is made of the inertias.
        if (v[4] == 0.0 && v[2] + v[3] > 0.0) ++polar;
        values = {v[0], v[2], v[3], v[4], v[1]};
      }
    } else if (t == 3) {
      double area = rec.r(26), x = 0.0;
      if (d > 0 && !positive(area) && mean(mesh, d, 32, 33, positive, x)) area = x;
      area = nonneg(area);
      if (area != 0.0) values = {area};
    } else if (t == 6) {
      // vol, iner, cid, ca, off, as the material keeps them (words 10-14).
      double v[5] = {rec.r(26), rec.r(28), rec.r(29), rec.r(30), rec.r(27)};
      if (d > 0) {
        double x = 0.0;
        if (!positive(v[0]) && mean(mesh, d, 32, 33, positive, x)) v[0] = x;
        if (!positive(v[1]) && mean(mesh, d, 24, 25, positive, x)) v[1] = x;
        if (!positive(v[2]) && positive(sect(mesh, d, 26))) v[2] = sect(mesh, d, 26);
        if (!positive(v[3]) && mean(mesh, d, 28, 29, positive, x)) v[3] = x;
        if (!positive(v[4]) && mean(mesh, d, 37, 38, given, x)) v[4] = x;
      }
      bool own = true;
      for (int q = 0; q < 5; ++q) {
        if (!positive(v[q])) continue;
        const double mv = mats.paramword(m, 10 + q);
        own = own && mv > 0.0 && mv == v[q];
      }
      if (!own) {
        std::array<double, 5> w{};
        for (int q = 0; q < 5; ++q) w[static_cast<std::size_t>(q)] = nonneg(v[q]);
        if (lastmat == m && lastvals == w) {
          partid = kw.beampartid;
        } else {
          const hxint p = ++kw.beampartid;
          deckput("*PART");
          deckput(" Part with beam section properties " + fmti(p, 8));
          Cardline()
              .i(p)
              .i(p)
              .i(m)
              .i(mats.header(m, Matint::eos) >= 1 ? m : 0)
              .i(0)
              .i(std::lround(mats.paramword(m, 69)))
              .put();
          deckput("*SECTION_BEAM");
          Cardline().i(p).i(6).r(mats.paramword(m, 17)).r(mats.paramword(m, 16)).r(mats.paramword(m, 19)).put();
          Cardline c;
          for (double x : w) c.r(x);
          for (hxint k = 169; k <= 171; ++k) c.text(releasedtext(mats.paramword(m, k)));
          c.put();
          lastmat = m;
          lastvals = w;
          partid = p;
          key.open = nullptr;
        }
      }
    } else {
      // The thicknesses s at both ends, then t, from the section where the
      // element has none.
      double v[4];
      for (int q = 0; q < 4; ++q) {
        v[q] = rec.r(5 + q);
        if (!given(v[q]) && d > 0) v[q] = sect(mesh, d, 1 + q);
        if (!given(v[q])) v[q] = 0.0;
      }
      if (v[0] != 0.0 || v[1] != 0.0 || v[2] != 0.0 || v[3] != 0.0) values = {v[0], v[1], v[2], v[3]};
    }
    // The offsets of the ends (the option's card after the thicknesses).
    double off[6];
    bool offset = false;
    for (int q = 0; q < 6; ++q) {
      off[q] = given(rec.r(11 + q)) ? rec.r(11 + q) : 0.0;
      offset = offset || off[q] != 0.0;
    }
    // A beam of no values of its own whose definition is one of LS-DYNA's
    // standard sections (a keyword deck's *ELEMENT_BEAM_SECTION read) gives
    // it on its section card.
    const hxint shape = values.empty() && d > 0 ? sectionshape(mesh, d) : 0;
    sectionwritten(d, !values.empty() || shape != 0 || t == 6);
    // Neither the card, its section definition nor its part's section (zeros
    // for an IGES-read material) gives a value: a beam of no section (one of
    // a material of no *PART, or of another class, said apart).
    if (t != 6 && values.empty() && shape == 0 && kwmatmodel(m) >= 1 && mats.elclass(m) == matclass::beam &&
        (mats.header(m, Matint::origin) == 100 || !sectionthick(mats, m))) {
      if (d > 0) bsdless.add(d);
      else matless.add(m);
    }
    key.use(shape != 0       ? (offset ? "*ELEMENT_BEAM_SECTION_OFFSET" : "*ELEMENT_BEAM_SECTION")
            : values.empty() ? (offset ? "*ELEMENT_BEAM_OFFSET" : "*ELEMENT_BEAM")
                             : (offset ? "*ELEMENT_BEAM_THICKNESS_OFFSET" : "*ELEMENT_BEAM_THICKNESS"));
    Cardline()
        .i(id)
        .i(partid)
        .i(a > 0 ? deckid(Idkind::node, a) : 0)
        .i(b > 0 ? deckid(Idkind::node, b) : 0)
        .i(o > 0 ? deckid(Idkind::node, o) : 0)
        .i(t1)
        .i(r1)
        .i(t2)
        .i(r2)
        .put();
    if (!values.empty()) {
      Cardline c;
      for (double x : values) c.r(x);
      c.put();
    }
    if (shape != 0) {
      const Stdsection v = stdsection(mesh, d);
      Cardline c;
      c.text("SECTION_0" + std::to_string(shape));
      for (const double x : v.dims) c.r(x);
      c.r(0.0).r(0.0).put();
    }
    if (offset) {
      Cardline c;
      for (double x : off) c.r(x);
      c.put();
    }
  });
  warnings.close(" there are " + msgi(warnings.count(), 8) + " bad beam element conditions");
  bsdless.close();
  matless.close();
  if (polar > 0)
    putmsgtext(" warning - " + counted(polar, "beam is", "beams are") +
               " given no torsion constant (bsd ixx, lsdymats irr): the keyword deck writes " +
               (polar == 1 ? "its" : "their") + " IRR as 0.0, of no torsional stiffness");
  if (end1 > 0)
    putmsgtext(" warning - the translation releases at end 1 of " + counted(end1, "beam", "beams") +
               " that end 2 releases too are not written: end 2's free the beam (both ends' would let it slide)");
}

}  // namespace hx

namespace hx {

void spotweldbeams() {
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& kw = output::kwstate;
  const hxint welds = static_cast<hxint>(mesh.spotwelds.size()) / Mergedmesh::spotweldwords;
  if (welds <= 0) return;
  std::vector<hxint> weldmats, welded;
  auto add = [](std::vector<hxint>& list, hxint m) {
    if (m > 0 && std::find(list.begin(), list.end(), m) == list.end()) list.push_back(m);
  };
  for (hxint s = 1; s <= welds; ++s) {
    auto word = [&](hxint k) {
      return std::lround(std::bit_cast<double>(mesh.spotwelds[static_cast<std::size_t>(Mergedmesh::spotweldwords * (s - 1) + k - 1)]));
    };
    const hxint n = mesh.nodes.merged(word(1)), w = word(2);
    if (mesh.mats.header(w, Matint::model) != 100)
      putmsgtext(" warning - illegal spot weld material number " + msgi(w, 8));
    add(weldmats, w);
    add(welded, word(3));
    add(welded, word(4));
    if (s == 1) deckput("*ELEMENT_BEAM");
    Cardline().i(deckid(Idkind::beam, kw.beams)).i(w).i(n > 0 ? deckid(Idkind::node, n) : 0).put();
    ++kw.beams;
  }
  // The two part sets, in the part-set identifiers of the deck; a side
  // without materials is warned of and no contact is written, since it
  // would name a set that is not there.
  const hxint c = kw.partsets, first = idoffsets.parts + c + 1, second = first + 1;
  if (!weldmats.empty() && !welded.empty()) {
    deckput("*CONTACT_SPOTWELD");
    Cardline().i(first, 10).i(second, 10).i(2, 10).i(2, 10).put();
    deckput(" ");
    deckput(" ");
  }
  auto partset = [](hxint id, const std::vector<hxint>& list, const char* empty) {
    if (list.empty()) {
      putmsgtext(empty);
      return;
    }
    setlistcard(0, id, "PART", list.data(), 1);
    setlistcard(0, -1, "PART", list.data() + 1, static_cast<hxint>(list.size()) - 1);
  };
  partset(first, weldmats, " warning - no materials in master side of spotweld");
  partset(second, welded, " warning - no materials in slave side of spotweld");
  kw.partsets = c + 2;
}

}  // namespace hx
