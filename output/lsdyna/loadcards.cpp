// The load cards of the keyword deck: see loadcards.h.
#include "output/lsdyna/loadcards.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "core/faces.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "analysis/options/dynaopts.h"
#include "partphase/sets/namedsets.h"
#include "output/cardtext.h"
#include "output/faceconds.h"
#include "output/lsdyna/kwdeck.h"
#include "output/numbergaps.h"
#include "output/pressdir.h"
#include "output/lsdyna/setcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Nodal-condition kinds of the loads.
using nckind::force, nckind::moment, nckind::followforce, nckind::followmoment;
// Face-condition kinds.
constexpr hxint pressure = fc4pressure, traction = -9;

double real(const hxint* rec, int w) { return std::bit_cast<double>(rec[w]); }

// The records of one writer whose node is not in the deck: counted, and
// named once after the writer's pass.
struct Lostnodes {
  hxint count = 0;
  void report(std::string_view what) const {
    if (count > 0) putmsgtext(" warning - " + msgi(count, 8) + " " + std::string(what) + " not in the deck are not written");
  }
};

}  // namespace

namespace {
bool curvemissing(hxint n) { return n > 0 && !deckmesh().curves.defined(n); }
std::string curvemissingtext(std::string_view text10, hxint n) {
  return " warning - " + std::string(text10) + " load curve " + msgi(n, 8) + " not defined";
}
}  // namespace

void lcdcheck(std::string_view text10, hxint n, hxint& counter) {
  if (!curvemissing(n)) return;
  ++counter;
  putmsgtext(curvemissingtext(text10, n));
}

void lcdcheck(std::string_view text10, hxint n, Warnlimit& warnings, std::string_view numbers) {
  if (!curvemissing(n)) return;
  // The curves of one text are named once each: the text, its blanks
  // trimmed, names them in the closing line ("Nodal Load load curves").
  std::string what(numbers);
  if (what.empty()) {
    const std::size_t a = text10.find_first_not_of(' ');
    if (a != std::string_view::npos) what = std::string(text10.substr(a, text10.find_last_not_of(' ') + 1 - a)) + " ";
    what += "load curves";
  }
  if (warnings.take(n, what)) warnings.say(curvemissingtext(text10, n));
}

void lcdclose(const Warnlimit& warnings) {
  warnings.close(" warning - there were " + msgi(warnings.count(), 6) + " load curve warnings");
}

void loadcurvecards() {
  const Mergedcurves& lc = deckmesh().curves;
  const std::vector<hxint>& named = output::kwstate.curvesnamed;
  const hxint upto = std::max(lc.count, named.empty() ? 0 : named.back());
  if (upto <= 0) return;
  kwheading("LOAD CURVES ");
  kwcomment(14, 0);
  rampgaps(lc, named);
  auto ramp = named.begin();
  for (hxint n = 1; n <= upto; ++n) {
    const hxint points = lc.word(n, Lcw::points);
    while (ramp != named.end() && *ramp < n) ++ramp;
    if (points <= 0 && (ramp == named.end() || *ramp != n)) continue;
    kwcomment(14, n);
    if (points <= 0) {
      // A number a card names and no points: the ramp from (0, 0) to (1, 1).
      deckput("*DEFINE_CURVE");
      Cardline().i(n).i(0).r(0.0).r(0.0).r(0.0).r(0.0).i(0).put();
      Cardline().r20(0.0).r20(0.0).put();
      Cardline().r20(1.0).r20(1.0).put();
      continue;
    }
    deckput("*DEFINE_CURVE");
    Cardline().i(n).i(lc.word(n, Lcw::sidr)).r(lc.real(n, Lcw::sfa)).r(lc.real(n, Lcw::sfo))
        .r(lc.real(n, Lcw::offa)).r(lc.real(n, Lcw::offo)).i(lc.word(n, Lcw::dattyp)).put();
    const hxint start = lc.word(n, Lcw::start);
    for (hxint q = 0; q < points; ++q)
      Cardline().r20(lc.point(start + 2 * q)).r20(lc.point(start + 2 * q + 1)).put();
  }
}

void nodeloadcards() {
  const Mergedmesh& mesh = deckmesh();
  Warnlimit warned;
  bool first = true;
  Lostnodes lost;
  auto begin = [&] {
    if (!first) return;
    first = false;
    kwheading("CONCENTRATED NODAL LOADS AND FOLLOWER FORCES");
    kwcomment(15, -1);
  };
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    if (kind != force && kind != moment && kind != followforce && kind != followmoment) continue;
    // A periodic interface's node shares the follower force's kind.
    if (isperiodicrec(rec)) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    const hxint curve = rec[1];
    bool wrote = false;
    if (kind == force || kind == moment) {
      const double amp = real(rec, 5);
      const double f[3] = {real(rec, 2) * amp, real(rec, 3) * amp, real(rec, 4) * amp};
      if (f[0] == 0.0 && f[1] == 0.0 && f[2] == 0.0) continue;
      if (m <= 0) {
        ++lost.count;
        continue;
      }
      for (int a = 0; a < 3; ++a) {
        if (f[a] == 0.0) continue;
        begin();
        deckput("*LOAD_NODE_POINT");
        Cardline().i(deckid(Idkind::node, m)).i(kind == force ? a + 1 : a + 5, 1).i(curve).r(f[a]).put();
        wrote = true;
      }
    } else {
      hxint ref[3];
      for (int q = 0; q < 3; ++q) ref[q] = mesh.nodes.merged(rec[2 + q]);
      if (m <= 0 || ref[0] <= 0 || ref[1] <= 0 || ref[2] <= 0) {
        ++lost.count;
        continue;
      }
      begin();
      deckput("*LOAD_NODE_POINT");
      Cardline c;
      c.i(deckid(Idkind::node, m)).i(kind == followforce ? 4 : 8, 1).i(curve).r(real(rec, 5)).i(0, 1);
      for (const hxint n : ref) c.i(deckid(Idkind::node, n));
      c.put();
      wrote = true;
    }
    if (!wrote) continue;
    if (curve <= 0) warned.warn(" warning - nodal load curve definition required");
    else lcdcheck("Nodal Load", curve, warned);
  }
  lcdclose(warned);
  lost.report("nodal loads on nodes");
}

bool faceconds(const Mergedmesh& mesh) { return anyfaceconds(mesh); }

void pressurecards() {
  const Mergedmesh& mesh = deckmesh();
  if (!faceconds(mesh)) return;
  Warnlimit degenerate, warned;
  bool first = true;
  Lostnodes lost;
  hxint meaned = 0;
  forfaceconds(mesh, [&](const Facecond& fc) {
    const hxint* f = fc.w;
    // The 8-node shells are not in the deck, nor the faces of them.
    if (f[Fc4w::mat] != pressure || kwfaceleft(fc)) return;
    if (first) {
      first = false;
      kwheading("PRESSURE LOADS");
      kwcomment(16, -1);
    }
    double p[4];
    facevalues(f + Fcpressw::value4, p);
    // The corners as merged numbers (no failure node replaces one), the
    // collapsed faces turned or reported; no load arrival applies, so the
    // arrival time is 0 and the corner pressures stay. A quadratic face's
    // mid-side nodes follow its corners (N5 to N8, the last three on a
    // second card), its centre being no node of a segment.
    hxint c[4], m[4];
    if (!facecorners(mesh, f, c) || !facemids(mesh, fc, m)) {
      ++lost.count;
      return;
    }
    degenquadwarn(c, fc.quadratic ? m : nullptr, degenerate, "pressure load on degenerate face with nodes");
    const double at = 0.0;
    // One value a segment: the mean of its corners, each corner once (a
    // triangle's third, repeated as its fourth, counted once).
    const double sf = facemean(c, p);
    if (facevaries(c, p)) ++meaned;
    const hxint curve = f[5];
    deckput("*LOAD_SEGMENT");
    Cardline card;
    card.i(curve, 10).r(sf).r(at);
    for (const hxint n : c) card.i(deckid(Idkind::node, n));
    if (fc.quadratic) card.i(deckid(Idkind::node, m[0]));
    card.put();
    if (fc.quadratic) Cardline().i(deckid(Idkind::node, m[1])).i(deckid(Idkind::node, m[2])).i(deckid(Idkind::node, m[3])).put();
    if (curve <= 0) warned.warn(" warning - pressure load curve definition required");
    else lcdcheck(" Pressure ", curve, warned);
  });
  degenerate.close(" There were " + msgi(degenerate.count(), 9) + " pressure warning conditions");
  lcdclose(warned);
  lost.report("pressure faces on nodes");
  cornermeanwarn(meaned, "a *LOAD_SEGMENT takes one value a segment");
}

void tractioncards() {
  const Mergedmesh& mesh = deckmesh();
  if (!faceconds(mesh)) return;
  bool first = true;
  forfaceconds(mesh, [&](const Facecond& fc) {
    const hxint* f = fc.w;
    if (f[Fc4w::mat] != traction || kwfaceleft(fc)) return;
    char name[9] = {};
    hxint len = 8;
    unpacktext(f + 11, 2, name, len);
    std::string padded(name, static_cast<std::size_t>(len));
    padded.resize(8, ' ');
    // The identifier that the face set's *SET_SEGMENT card took; a set
    // that was not written gets no traction card.
    const hxint id = fsetwrittenid(fsetlookup(padded));
    if (id <= 0) {
      tractionleft(padded, "is not written");
      return;
    }
    if (first) deckput("*LOAD_SEGMENT_SET_NONUNIFORM");
    first = false;
    Cardline().i(id).i(f[5]).r(real(f, 6)).empty().empty().put();
    Cardline().text("0").r(real(f, 7)).r(real(f, 8)).r(real(f, 9)).put();
  });
}

void brodecards() {
  if (dynaopt().brodeflag == 0) return;
  const Dynadb& db = dynadb();
  kwheading("BRODE FUNCTION ");
  kwcomment(13, -1);
  deckput("*LOAD_BRODE");
  Cardline().r(db.yldb).r(db.hiteb).r(db.xb0).r(db.yb0).r(db.zb0).r(db.tb0).i(db.lcb1).i(db.lcb2).put();
  hxint warned = 0;
  lcdcheck("  Brode   ", db.lcb1, warned);
  lcdcheck("  Brode   ", db.lcb2, warned);
  Cardline().r(db.clb).r(db.ctb).r(db.cpb).put();
}

void densitydepthcards() {
  const Mergedmesh& mesh = deckmesh();
  if (mesh.densitymats.empty()) return;
  Kwdeck& k = output::kwstate;
  kwheading("GRAVITY STRESS INITIALIZATION");
  const hxint psid = idoffsets.parts + ++k.partsets;
  deckput("*SET_PART_LIST");
  Cardline().i(psid).put();
  for (std::size_t q = 0; q < mesh.densitymats.size(); q += 8) {
    Cardline c;
    for (std::size_t r = q; r < std::min(q + 8, mesh.densitymats.size()); ++r) c.i(mesh.densitymats[r]);
    c.put();
  }
  const hxint lcid = ++k.curves;
  deckput("*DEFINE_CURVE");
  Cardline().i(lcid).put();
  for (std::size_t q = 0; q + 1 < mesh.densitypairs.size(); q += 2)
    Cardline().r20(std::bit_cast<double>(mesh.densitypairs[q])).r20(std::bit_cast<double>(mesh.densitypairs[q + 1])).put();
  deckput("*LOAD_DENSITY_DEPTH");
  Cardline().i(psid).r(mesh.densitygravity).i(mesh.densitydirection).i(lcid).put();
}

}  // namespace hx
