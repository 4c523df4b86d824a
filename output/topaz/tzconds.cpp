// The heat generations, temperature boundary conditions, flux, convection
// and radiation faces, enclosure radiation faces and thermal contact
// interfaces of the TOPAZ-family decks: see tzsections.h.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/features/arrivals.h"
#include "analysis/features/slideifs.h"
#include "core/codetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/lsdyna/loadcards.h"
#include "output/nike/nkcards.h"
#include "output/topaz/tzsections.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The word of a face record that gives the orientation of a flux,
// convection or radiation face (0: to be taken from its element), and of
// an enclosure face.
inline constexpr int orientword = 10, enclorientword = 8;
// The kinds of the records these sections read: the enclosure radiation
// faces and the bulk-node segments (face records, tzsections.h), the heat
// generations (nodal conditions; word 9 below 0 for the other group of
// TOPAZ3D2).
inline constexpr hxint fc4enclosure = tzenclosure, fc4bulkseg = tzbulkseg;
// Interface word 1 is a real, so tzslides compares it with this constant as a double, while
// tzuncarried compares an integer type with it. Both must pick the same types, or they would
// disagree on which interfaces the deck carries.
inline constexpr hxint thermaltype = 13;

// Records are arrays of integer words, and a real is stored in one as its bit pattern. A plain
// conversion would take those bits for an integer and give an unrelated number.
double real(const hxint* rec, int k) { return std::bit_cast<double>(rec[k]); }

// Whether an enclosure face obstructs: the radiation command keeps 1.0 in
// its obstruction word for the faces answered "no", 0.0 for the others.
bool obstructing(const hxint* f) { return real(f, 7) == 0.0; }

// The corners of a face record as deck numbers, aligned with the brick face
// it lies on where its orientation word is 0.
void facenodes(const Tzdeck& d, const hxint* f, int orient, hxint c[4]) {
  for (int k = 0; k < 4; ++k) c[k] = d.deck(f[Fc4w::nodes + k]);
  if (real(f, orient) == 0.0) {
    hxint value = 0;
    (void)facelookup(d.facetable(), c, 0, value);
  }
}

}  // namespace

Cardgroup tzheatgen(const Tzdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  Warnlimit warned;
  hxint rec[10];
  // TOPAZ3D2: the element conditions (word 9 above 0), then the others,
  // under a count card of both (a record of word 9 zero is in neither).
  std::vector<std::array<hxint, 3>> groups[2];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::heatgen) continue;
    if (!d.two()) {
      ++g.cards;
      nkadd(g, "(1p,2i5,e10.3,'    0    0')", {rec[Ncw::node], rec[1], real(rec, 2)});
      lcdcheck(" Heat Gen.", rec[1], warned);
    } else if (rec[8] != 0) {
      groups[rec[8] > 0 ? 0 : 1].push_back({rec[Ncw::node], rec[1], rec[2]});
    }
  }
  // For TOPAZ3D2 without heat generations not even the count card is written, and g.cards stays 0.
  // The other decks had their cards written in the loop above.
  if (!d.two() || (groups[0].empty() && groups[1].empty())) {
    lcdclose(warned);
    return g;
  }
  // The groups are collected first because this card with their sizes must stand ahead of them. It
  // is not counted in g.cards.
  nkadd(g, "(3i10)", {static_cast<hxint>(groups[0].size()), static_cast<hxint>(groups[1].size()), hxint{0}});
  for (int k = 0; k < 2; ++k)
    for (const auto& e : groups[k]) {
      ++g.cards;
      nkadd(g, "(1p,i8,i5,e10.3)", {k == 0 ? e[0] : -e[0], e[1], std::bit_cast<double>(e[2])});
      lcdcheck(" Heat Gen.", e[1], warned);
    }
  lcdclose(warned);
  return g;
}

Cardgroup tztempbc(const Tzdeck& d, hxint kind) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  Warnlimit warned;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != kind) continue;
    // The increment stands left of the && so that cards are counted for decks without banners too.
    if (g.cards++ == 0 && d.banners())
      nkbanner(g, "*---------------  Temperature Boundary Condition Data  ---------------*");
    nkadd(g, d.two() ? "(1p,i8,i5,e10.3)" : "(1p,2i5,e10.3)", {d.deck(rec[Ncw::node]), rec[1], real(rec, 5)});
    if (d.kind != Tzkind::otopaz3d) lcdcheck(" Boundary ", rec[1], warned);
  }
  lcdclose(warned);
  return g;
}

namespace {

// What sets the three face sections apart. A record belongs to a section when its kind is among
// kinds; a section with a single kind repeats it to fill the array. facesection chooses the card
// layout by the address of the object, so it must be given the constants below themselves and not
// copies.
struct Facesection {
  hxint kinds[3];
  const char* banner;
  const char* degenerate;
  const char* total;
  const char* curvetext;
};
constexpr Facesection fluxfaces{{fc4flux, fc4fluxcounted, fc4fluxnodal},
                                "*------------------  Flux Boundary Condition Data  --------------------*",
                                "flux load on degenerate face with nodes", " flux warning conditions", "   Flux   "};
constexpr Facesection convfaces{{fc4convect, fc4convect, fc4convect},
                                "*---------------  Convection Boundary Condition Data  ----------------*",
                                "convection load on degenerate face with nodes", " convection warning conditions",
                                "Convection"};
constexpr Facesection radfaces{{fc4radiate, fc4radiate, fc4radiate},
                               "*---------------  Radiation Boundary Condition Data  -----------------*",
                               "radiation load on degenerate face with nodes", " radiation warning conditions",
                               " Radiation"};

// Each matching face record gives one card, whose fields are gathered in items in the order of the
// format: the running number (not for TOPAZ3D2), the four corners, the load curve, then the
// section's own values. A field added to items needs its place in both formats of its branch.
Cardgroup facesection(const Tzdeck& d, const Facesection& s) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  const bool older = d.kind == Tzkind::otopaz3d, two = d.two();
  Warnlimit degenerate, warned;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    const hxint kind = f[Fc4w::mat];
    if (std::find(std::begin(s.kinds), std::end(s.kinds), kind) == std::end(s.kinds)) continue;
    hxint c[4];
    facenodes(d, f, orientword, c);
    if (!older) degenfacewarn(c, degenerate, s.degenerate);
    if (g.cards++ == 0 && d.banners()) nkbanner(g, s.banner);
    std::vector<Fmtval> items;
    if (!two) items.emplace_back(g.cards);
    for (const hxint n : c) items.emplace_back(n);
    items.emplace_back(f[Fc4w::kind]);
    if (&s == &fluxfaces) {
      double v[4];
      // A fc4fluxnodal record holds four values in words 6 to 9; the other flux kinds hold one in
      // word 6, which is used four times: 2.5 becomes 2.5, 2.5, 2.5, 2.5.
      for (int k = 0; k < 4; ++k) v[k] = kind == fc4fluxnodal ? real(f, 6 + k) : real(f, 6);
      // Filled from index 1, matching the corner numbers 1, 2 and 3 passed below. c holds deck
      // numbers, so d.first leads back to a mesh node; where it finds none, the corner gets
      // coordinates 0.
      double x[5] = {}, y[5] = {}, z[5] = {};
      for (int k = 0; k < 4; ++k) {
        const hxint i = d.first(c[k]);
        x[k + 1] = i > 0 ? mesh.nodes.x(i) : 0.0;
        y[k + 1] = i > 0 ? mesh.nodes.y(i) : 0.0;
        z[k + 1] = i > 0 ? mesh.nodes.z(i) : 0.0;
      }
      double time = 0.0;
      // A triangle repeats its third corner as the fourth: 21, 22, 23, 23 passes 3, and four
      // distinct corners pass 4. The values of v are put on the card only after this call.
      facearrival(x, y, z, 1, 2, 3, c[2] == c[3] ? 3 : 4, f[Fc4w::kind], time, v[0], v[1], v[2], v[3], 0);
      for (const double x4 : v) items.emplace_back(x4);
      nkadd(g, two ? "(1p,4i8,i5,4e10.3)" : "(1p,6i5,4e10.3)", items);
    } else if (&s == &convfaces) {
      items.emplace_back(real(f, 6));
      items.emplace_back(f[7]);
      items.emplace_back(real(f, 8));
      items.emplace_back(real(f, 9));
      nkadd(g, two ? "(1p,4i8,i5,e10.3,i5,2e10.3)" : "(1p,6i5,e10.3,i5,2e10.3)", items);
    } else {
      items.emplace_back(real(f, 6));
      items.emplace_back(f[7]);
      items.emplace_back(real(f, 8));
      nkadd(g, two ? "(1p,4i8,i5,e10.3,i5,e10.3)" : "(1p,6i5,e10.3,i5,e10.3)", items);
    }
    if (older) continue;
    lcdcheck(s.curvetext, f[Fc4w::kind], warned);
    // Convection and radiation faces have a second curve number in word 7. In a nodal flux record
    // that word holds the bits of a real, which must not be checked as a curve.
    if (&s != &fluxfaces) lcdcheck(s.curvetext, f[7], warned);
  }
  degenerate.close(" There were " + msgi(degenerate.count(), 9) + s.total);
  lcdclose(warned);
  return g;
}

}  // namespace

Cardgroup tzfluxbc(const Tzdeck& d) { return facesection(d, fluxfaces); }
Cardgroup tzconvbc(const Tzdeck& d) { return facesection(d, convfaces); }
Cardgroup tzradbc(const Tzdeck& d) { return facesection(d, radfaces); }

Cardgroup tzenclfaces(const Tzdeck& d, int mode) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  Warnlimit degenerate;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != fc4enclosure) continue;
    hxint c[4];
    for (int k = 0; k < 4; ++k) c[k] = d.deck(f[Fc4w::nodes + k]);
    hxint mat = 0;
    if (real(f, enclorientword) == 0.0) (void)facelookup(d.facetable(), c, 0, mat);
    degenfacewarn(c, degenerate, "radiation enclosure on degenerate face with nodes");
    ++g.cards;
    // The stored word runs the other way round: 1.0 gives 0 on the card and 0.0 gives 1.
    const hxint obstructs = obstructing(f) ? 1 : 0;
    if (mode == 1)
      nkadd(g, "(6i5,'    0    0')", {g.cards, c[0], c[1], c[2], c[3], mat});
    else if (d.two())
      nkadd(g, "(1p,4i8,8x,2i5,e10.3)", {c[0], c[1], c[2], c[3], obstructs, f[Fc4w::kind], real(f, 6)});
    else
      nkadd(g, "(1p,5i5,5x,'    0    0',2i5,e10.3)", {g.cards, c[0], c[1], c[2], c[3], obstructs, f[Fc4w::kind], real(f, 6)});
  }
  degenerate.close(" There were " + msgi(degenerate.count(), 9) + " radiation enclosure warning conditions");
  return g;
}

Cardgroup facetfacelist(const Tzdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  hxint n = 0;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != fc4enclosure) continue;
    // Counted before the obstruction test, so that n is the face's number in tzenclfaces, which
    // scans the same records with the same filter. Of three enclosure faces with the second
    // obstructing, the cards name 1 and 3.
    ++n;
    if (obstructing(f)) continue;
    ++g.cards;
    nkadd(g, "(i5,'    0    0')", {n});
  }
  return g;
}

// The control cards of all carded interfaces come first, then their segments in the same interface
// order, one side after the other. The totals in s are summed from the counts on the cards.
Tzslides tzslides(const Tzdeck& d) {
  Tzslides s;
  Cardgroup& g = s.cards;
  const Mergedmesh& mesh = d.m();
  const std::vector<Sisegs> segs = sisegments(mesh);
  const bool older = d.kind == Tzkind::otopaz3d, two = d.two(), es = d.kind == Tzkind::es3d;
  // The interfaces with a card: type 13 (ES3D: every type but 100) with
  // segments on both sides, the degenerate ones (of no area) left out.
  std::vector<std::array<hxint, 3>> carded;
  for (hxint n = 1; n <= static_cast<hxint>(segs.size()); ++n) {
    const double type = mesh.interfaceword(n, 1);
    if (es ? type == 100.0 : type != thermaltype) continue;
    hxint slaves = segs[static_cast<std::size_t>(n - 1)].slave4, masters = segs[static_cast<std::size_t>(n - 1)].master4;
    // Must come before the test: the counts then leave out the collapsed segments, which are also
    // skipped when the segments are written below. Counts that included them would promise more
    // lines than follow.
    dropdegenseg(n, true, slaves, masters);
    if (slaves <= 0 || masters <= 0) {
      // An interface card joins two sides: one of a side alone (or of a
      // side of collapsed segments alone) is named, never dropped unsaid.
      if (slaves > 0 || masters > 0) {
        const Codedesc* const code = codedesc(parmget(parm::outcode));
        const std::string_view name = sidtypename(static_cast<hxint>(std::lround(type)));
        putmsgtext(" warning - sliding interface " + msgi(n, 8) + (name.empty() ? "" : " (" + std::string(name) + ")") +
                   " is not written: one of its sides holds no segment of three distinct corners, and the " +
                   std::string(code != nullptr ? code->title : "TOPAZ3D") + " deck's interfaces join two");
      }
      continue;
    }
    carded.push_back({n, slaves, masters});
  }
  auto banner = [&] {
    if (g.lines.empty() && d.banners())
      nkbanner(g, "*-------------------     Interface Data Cards     --------------------*");
  };
  for (const auto& [n, slaves, masters] : carded) {
    banner();
    ++g.cards;
    s.slaves += slaves;
    s.masters += masters;
    // A conductance the interface was not given (the not-given or unset
    // real of its record: an interface defined for another code's deck)
    // is a blank field, which the deck reads as none.
    std::string form = older ? "(1p,2i5,5x" : two ? "(1p,2i8,5x" : "(1p,2i5,5x";
    std::vector<Fmtval> vals{slaves, masters};
    for (hxint w : older ? std::vector<hxint>{61} : std::vector<hxint>{61, 62}) {
      const double v = mesh.interfaceword(n, w);
      const bool given = std::fabs(v) < bigreal;
      form += given ? ",e10.3" : ",10x";
      if (given) vals.emplace_back(v);
    }
    nkadd(g, form + ")", vals);
  }
  Warnlimit dropped;
  for (const auto& c : carded) {
    const hxint n = c[0];
    for (hxint side = 0; side <= 1; ++side) {
      // Numbering restarts at 1 for each side and advances only for segments written, so a dropped
      // one leaves no gap.
      hxint number = 0;
      hxint f[17];
      for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
        mesh.face4(r, f);
        if (f[Fc4w::mat] != fc4slideseg || f[Fc4w::siface] != n || f[Fc4w::siside] != side) continue;
        hxint k[4];
        for (int q = 0; q < 4; ++q) k[q] = d.deck(f[Fc4w::nodes + q]);
        hxint distinct = 1;
        // Counts a corner when it does not occur before itself: 7, 8, 9, 9 gives 3 and is kept as
        // a triangle, while 7, 8, 8, 7 gives 2 and is dropped.
        for (int q = 1; q < 4; ++q) distinct += std::find(k, k + q, k[q]) == k + q ? 1 : 0;
        if (distinct < 3) {
          if (dropped.take(n, "slide surfaces")) {
            dropped.say(" warning - degenerate slide surface " + msgi(n, 3) + " with nodes");
            dropped.say("  " + msgi(k[0], 9) + msgi(k[1], 9) + msgi(k[2], 9) + msgi(k[3], 9));
          }
          continue;
        }
        banner();
        nkadd(g, two ? "(5i8)" : "(i5,5x,4i5)", {++number, k[0], k[1], k[2], k[3]});
      }
    }
  }
  dropped.close(" warning - " + msgi(dropped.count(), 3) + " degenerate slide surfaces removed");
  return s;
}

void tzuncarried(const Tzdeck& d) {
  const Codedesc* const code = codedesc(parmget(parm::outcode));
  const std::string_view title = code != nullptr ? code->title : "TOPAZ3D";
  if (d.kind == Tzkind::es3d) uncarriedinterfaces(title, [](hxint t) { return t != sitype::dummy; });
  else uncarriedinterfaces(title, [](hxint t) { return t == thermaltype; });
}

// Counts ahead what tzbulknodes will write: nodes equals its cards, and segments the face lines
// below them. Both functions use the same tests, so a change to one must be made in the other.
Tzbulk tzbulkcount(const Mergedmesh& mesh) {
  Tzbulk b;
  const hxint n = mesh.nbulknodes();
  std::vector<hxint> segs(static_cast<std::size_t>(n) + 1, 0);
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs && n > 0; ++r) {
    mesh.face4(r, f);
    // The range test also keeps the subscript inside segs, which has n + 1 places with place 0
    // unused. A segment of a bulk node outside 1 to n is not counted.
    if (f[Fc4w::mat] == fc4bulkseg && f[Fc4w::kind] >= 1 && f[Fc4w::kind] <= n) ++segs[static_cast<std::size_t>(f[Fc4w::kind])];
  }
  for (hxint i = 1; i <= n; ++i) {
    if (mesh.bulknodes[static_cast<std::size_t>(Mergedmesh::bulkwords * (i - 1))] <= 0 && segs[static_cast<std::size_t>(i)] <= 0)
      continue;
    ++b.nodes;
    b.segments += segs[static_cast<std::size_t>(i)];
  }
  return b;
}

Cardgroup tzbulknodes(const Tzdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  const hxint n = mesh.nbulknodes();
  std::vector<hxint> segs(static_cast<std::size_t>(n) + 1, 0);
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs && n > 0; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] == fc4bulkseg && f[Fc4w::kind] >= 1 && f[Fc4w::kind] <= n) ++segs[static_cast<std::size_t>(f[Fc4w::kind])];
  }
  Warnlimit warned;
  for (hxint i = 1; i <= n; ++i) {
    const hxint mat = mesh.bulknodes[static_cast<std::size_t>(Mergedmesh::bulkwords * (i - 1))];
    const double volume = std::bit_cast<double>(mesh.bulknodes[static_cast<std::size_t>(Mergedmesh::bulkwords * (i - 1) + 2)]);
    const hxint count = segs[static_cast<std::size_t>(i)];
    if (mat <= 0 && count <= 0) continue;
    ++g.cards;
    // Bulk nodes are numbered on from the deck's nodes without gaps: with 1000 nodes and bulk
    // nodes 1 and 3 written, they become 1001 and 1002. The warnings below use the mesh's own
    // number i instead.
    nkadd(g, d.two() ? "(1p,i10,2i5,e10.3)" : "(1p,3i5,e10.3)", {d.nodes + g.cards, mat, count, volume});
    const std::string name = " warning - bulk node " + msgi(i, 5);
    if (mat <= 0) putmsgtext(name + " not assigned a material");
    if (count < 1) putmsgtext(name + " with no surfaces");
    if (volume <= 0.0) putmsgtext(name + " with no volume");
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, f);
      // Together with the range of i this is the test that filled segs, so the lines that follow a
      // card are as many as its count says.
      if (f[Fc4w::mat] != fc4bulkseg || f[Fc4w::kind] != i) continue;
      hxint c[4];
      for (int k = 0; k < 4; ++k) c[k] = d.deck(f[Fc4w::nodes + k]);
      nkadd(g, d.two() ? "(1p,4i8,i5,3e10.3)" : "(1p,5i5,3e10.3)",
            {c[0], c[1], c[2], c[3], f[6], real(f, 7), real(f, 8), real(f, 9)});
      lcdcheck("Bulk Nodes", f[6], warned);
    }
  }
  lcdclose(warned);
  return g;
}

// Fills the table that d.temps points to, indexed by mesh node number less 1. The order matters:
// zeros, then the part temperatures, then the nodal conditions, which override the part's value;
// of several for one node the last record wins.
void tzinittemps(Tzdeck& d) {
  const Mergedmesh& mesh = d.m();
  std::vector<double>& t = *d.temps;
  t.assign(static_cast<std::size_t>(mesh.nodes.n), 0.0);
  // The ES3D deck's initial values: those of its nodes' conditions alone.
  if (d.kind != Tzkind::es3d)
    for (hxint p = 1; p <= mesh.nparts(); ++p) {
      const Mergedpart& part = mesh.part(p);
      for (hxint j = std::max<hxint>(part.firstnode, 1); j <= std::min(part.lastnode, mesh.nodes.n); ++j)
        t[static_cast<std::size_t>(j - 1)] = part.temperature;
    }
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint j = rec[Ncw::node];
    if (rec[Ncw::kind] == nckind::nodetemp && j >= 1 && j <= mesh.nodes.n) t[static_cast<std::size_t>(j - 1)] = real(rec, 5);
  }
}

// Only nonzero temperatures get a card, so a deck with all of them at 0 has an empty group without
// a banner. The banner here does not depend on d.banners(), as it does in the sections above.
Cardgroup tz2inittemps(const Tzdeck& d) {
  Cardgroup g;
  for (hxint n = 1; n <= d.nodes; ++n) {
    const double t = d.temp(n);
    if (t == 0.0) continue;
    if (g.cards++ == 0) nkbanner(g, "*----------------  Nodal Initial Temperatures  ------------------*");
    nkadd(g, "(1p,i8,e10.3)", {n, t});
  }
  return g;
}

}  // namespace hx
