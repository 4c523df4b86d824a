// The ES3D, older TOPAZ3D and TOPAZ3D2 decks and the FACET file "faceti"
// of the older deck: their heads and control cards around the sections
// they share with the TOPAZ3D deck; see tzdeck.h.
#include <string>
#include <vector>

#include "analysis/options/dynaopts.h"
#include "core/codetable.h"
#include "core/ioerr.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/curveshapes.h"
#include "output/dyna/d3deck.h"
#include "output/nike/nkcards.h"
#include "output/nike/nkframe.h"
#include "output/outfiles.h"
#include "output/topaz/tzdeck.h"
#include "output/topaz/tzframe.h"
#include "output/topaz/tzsections.h"

namespace hx {

namespace {

// A title line: the first width characters of the run title, then tail.
void titleline(Cardgroup& deck, std::size_t width, std::string_view tail) {
  // The title is padded with blanks to exactly width characters, so the tail starts in the next
  // column whatever the title's length: with width 72 an eight-character tail fills columns 73 to
  // 80. Without the padding a short title would pull the tail to the left.
  std::string t = decktitleof(static_cast<hxint>(width));
  t.resize(width, ' ');
  nkline(deck, t + std::string(tail));
}

// Control cards 3 to 5 of the older form: the analysis type and its
// steps, the times, the problem type with its iteration counts.
void oldstepcards(Cardgroup& deck, const Dynaopt& o) {
  // Values go to fields by position alone, so the order of each list is the layout of its card.
  // Here five integers take columns 1 to 25 and tztipar the ten after them. The ES3D and the older
  // TOPAZ3D deck both use these three cards, so a change here changes both.
  nkadd(deck, "(1p,5i5,e10.3)", {o.tztransien, o.tzstep, o.tziprt, o.tziplt, o.tzsbrf, o.tztipar});
  nkadd(deck, "(1p,7e10.3)", {o.tztimin, o.tztimend, o.tzdelt, o.tzdtmin, o.tzdtmax, o.tzdcmx, o.tzmfts});
  nkadd(deck, "(1p,5i5,2e10.3)", {o.tznonlin, o.tznbsr, o.tznbei, o.tzmsrf, o.tznibsr, o.tzdctol, o.tzrelax});
}

}  // namespace

// The sections are made before the first card is written, because the control cards at the head of
// the deck announce their counts. A deck that fails tzfits comes back as an empty group. The
// second parameter is there for the signature shared with the other writers and is not used.
Cardgroup es3dlines(const Mergedmesh& mesh, const std::string&) {
  Tzdeck d = tzdeckof(mesh, Tzkind::es3d);
  if (!tzfits(d, 5)) return {};
  const Dynaopt& o = dynaopt();
  // The node cards' fifth field: the initial value of the node's
  // condition (kind 4), else 0.0.
  tzinittemps(d);
  const std::vector<Sisegs> segs = sisegments(mesh);
  for (hxint i = 1; i <= static_cast<hxint>(segs.size()); ++i) {
    const Sisegs& s = segs[static_cast<std::size_t>(i - 1)];
    // Interfaces count from 1 and the table from 0. An interface with segments on both sides whose
    // type word is still 0.0 is named here; one with segments on a single side gets no message
    // from this loop.
    if (s.slave4 > 0 && s.master4 > 0 && mesh.interfaceword(i, 1) == 0.0)
      putmsgtext(" warning - slide surface " + msgi(i, 3) + " not defined");
  }
  tzuncarried(d);
  Tzframe f = tzframe(d);
  // The deck writes no function curves: a flux on a curve of its own shape
  // is written at its amplitude, and named.
  curveshapesleft(mesh, Outcode::es3d, 1.0, [](hxint) { return true; });

  Cardgroup deck;
  titleline(deck, 72, "elstatic");
  // The counts have to be read while the groups in f are whole, since the moves further down hand
  // their contents to the deck. The node count takes in the bulk nodes, which have node cards of
  // their own: 100 deck nodes and 2 bulk nodes give 102.
  nkadd(deck, "(4i5,5x,8i5)",
        {mesh.mats.count, d.nodes + d.bulk, f.bricks.cards, o.tziunit, o.tzbwmo, f.curves.cards.cards, f.curves.most,
         f.slides.cards.cards, f.slides.slaves, f.slides.masters, o.tzflux, o.tzphase});
  nkadd(deck, "(13i5)",
        {hxint{0}, hxint{0}, f.tempbc.cards, f.flux.cards, f.conv.cards, f.rad.cards, f.encl.cards, o.tznrband,
         o.tznemiss, o.tzradiat, hxint{0}, d.bulk, f.bulksegments});
  oldstepcards(deck, o);
  deck.add(std::move(f.mats));
  deck.add(std::move(f.nodes));
  deck.add(std::move(f.bricks));
  deck.add(std::move(f.shells));
  deck.add(std::move(f.slides.cards));
  deck.add(std::move(f.tempbc));
  deck.add(std::move(f.flux));
  deck.add(std::move(f.bulknodes));
  return deck;
}

Cardgroup otopazlines(const Mergedmesh& mesh, const std::string&) {
  Tzdeck d = tzdeckof(mesh, Tzkind::otopaz3d);
  // When tzstart turns the deck down, an empty group is returned before any section is made.
  if (!tzstart(d, 5)) return {};
  const Dynaopt& o = dynaopt();
  Tzframe f = tzframe(d);

  Cardgroup deck;
  titleline(deck, 80, "");
  // Four integers fill columns 1 to 20, columns 21 to 25 stay blank, and ten more follow. The last
  // two, the shell count and tzsolver, are what this card has beyond the ES3D one.
  nkadd(deck, "(4i5,5x,10i5)",
        {mesh.mats.count, d.nodes + d.bulk, f.bricks.cards, o.tziunit, o.tzbwmo, f.curves.cards.cards, f.curves.most,
         f.slides.cards.cards, f.slides.slaves, f.slides.masters, o.tzflux, o.tzphase, f.shells.cards, o.tzsolver});
  // The first field announces the heat generations, which this deck writes out below; the ES3D
  // card has a constant 0 there.
  nkadd(deck, "(13i5)",
        {f.heatgen.cards, hxint{0}, f.tempbc.cards, f.flux.cards, f.conv.cards, f.rad.cards, f.encl.cards,
         o.tznrband, o.tznemiss, o.tzradiat, hxint{0}, d.bulk, f.bulksegments});
  oldstepcards(deck, o);
  deck.add(std::move(f.mats));
  deck.add(std::move(f.nodes));
  deck.add(std::move(f.bricks));
  deck.add(std::move(f.shells));
  deck.add(std::move(f.slides.cards));
  deck.add(std::move(f.heatgen));
  deck.add(std::move(f.tempbc));
  deck.add(std::move(f.flux));
  deck.add(std::move(f.conv));
  deck.add(std::move(f.rad));
  // The control card of the enclosures stands only in front of enclosure faces: with none, both
  // are left out. The count is tested before the group is moved away.
  if (f.encl.cards > 0) {
    nkadd(deck, "(1p,2e10.3,i5)", {o.tzsbc, o.tzrctol, o.tzmrdi});
    deck.add(std::move(f.encl));
  }
  deck.add(std::move(f.emis));
  deck.add(std::move(f.bulknodes));
  // The curves close the deck, though their number and tziunit's neighbours on the first control
  // card were fixed long before; f.curves.most goes there too.
  deck.add(std::move(f.curves.cards));
  return deck;
}

Cardgroup topaz2lines(const Mergedmesh& mesh, const std::string& now) {
  Tzdeck d = tzdeckof(mesh, Tzkind::topaz3d2);
  if (!tzstart(d, 8)) return {};
  const Dynaopt& o = dynaopt();
  Tzframe f = tzframe(d);

  Cardgroup deck;
  titleline(deck, 72, "    2000");
  nkbanner(deck, "*----------------------- INPUT DATA FOR TOPAZ3D ----------------------*");
  nkline(deck, "*");
  nkbannerdate(deck, now, "* Hexmaker version ");
  // Writes one numbered control card: a starred heading, one starred line for each field, then the
  // values in the given format. The titles passed below are padded to 30 characters, which keeps
  // the heading lines equally long. The lines only describe the values, so a changed item list
  // needs its lines changed by hand.
  auto card = [&deck](int n, std::string_view title, std::initializer_list<std::string_view> lines,
                      std::string_view format, std::initializer_list<Fmtval> items) {
    nkline(deck, "*");
    nkline(deck, "*---------- CONTROL CARD #" + std::to_string(n) + " - " + std::string(title) + " ----------*");
    nkline(deck, "*");
    for (const std::string_view l : lines) nkline(deck, std::string(l));
    nkadd(deck, format, items);
  };
  card(1, "      Mesh control data       ",
       {"* number of materials,", "* number of nodal points,", "* number of brick elements,",
        "* number of shell elements,", "* number of beam elements"},
       "(5i10)", {mesh.mats.count, d.nodes + d.bulk, f.bricks.cards, f.shells.cards, hxint{0}});
  card(2, "    Solution control data     ",
       {"* analysis type,", "* time step flag,", "* type of problem,", "* bandwidth and profile minimization,",
        "* solution method,", "* conjugate gradient convergence tolerance"},
       "(1p,5i5,e10.3)", {o.tztransien, o.tzstep, o.tznonlin, o.tzbwmo, o.tzsolver, o.tzcgtol});
  // The leading constant is 0.0 and not an integer zero because its field is a real one; the
  // integer fields of the other cards take hxint{0} for the same reason.
  card(3, "      Time step control       ",
       {"* time integration parameter,", "* initial problem time,", "* final problem time,", "* initial time step,",
        "* minimum time step,", "* maximum time step,", "* max. temperature,", "* time step control"},
       "(1p,8e10.3)", {0.0, o.tztimin, o.tztimend, o.tzdelt, o.tzdtmin, o.tzdtmax, o.tzdcmx, o.tzmfts});
  card(4, "    Nonlinear control data    ",
       {"* max. reformations,", "* max. equilibriums,", "* convergece tolerance,", "* divergence control"},
       "(1p,2i5,2e10.3)", {o.tzmsrf, o.tznibsr, o.tzdctol, o.tzrelax});
  card(5, "     Output control data      ",
       {"* plot file format,", "* number of steps between printed data,", "* number of steps between plotted data,",
        "* number of steps between dumps,", "* time interval between print file data,",
        "* time interval between plot file data,", "* data to file TPRINT,", "* data to file fort.16,",
        "* data to file fort.18"},
       "(1p,4i5,2e10.3,3i5)", {hxint{0}, o.tziprt, o.tziplt, o.tzsbrf, 0.0, 0.0, hxint{0}, hxint{0}, hxint{0}});
  card(6, " Load curve and contact data  ",
       {"* number of function curves,", "* max. number of points in a curve,", "* automatic contact,",
        "* number of contact interfaces,", "* number of slave surfaces,", "* number of master surfaces"},
       "(6i10)",
       {f.curves.cards.cards, f.curves.most, hxint{0}, f.slides.cards.cards, f.slides.slaves, f.slides.masters});
  // Unlike the two older heads, this one announces initial temperatures as a section with its own
  // count.
  card(7, "Boundary condition data card 1",
       {"* number of heat generators,", "* number of nodes with initial temperature,",
        "* number of nodes with boundary temperature,", "* number of flux boundary conditions,",
        "* number of convection boundary conditions,", "* number of radiation boundary conditions,",
        "* number of radiation enclosures,", "* number of radiation bands,", "* number of emmissivity curves,",
        "* radiation calculation type"},
       "(10i8)",
       {f.heatgen.cards, f.inittemps.cards, f.tempbc.cards, f.flux.cards, f.conv.cards, f.rad.cards, f.encl.cards,
        o.tznrband, o.tznemiss, o.tzradiat});
  // The three counts fill columns 1 to 24 and 48 blanks follow, so the two one-digit flags land in
  // columns 73 and 74.
  card(8, "Boundary condition data card 2",
       {"* number of bulk nodes,", "* number of bulk node segments,", "* number of elements with fluid flow,",
        "* phase change flag,", "* Goldak weld model"},
       "(3i8,48x,2i1)", {d.bulk, f.bulksegments, hxint{0}, o.tzphase, hxint{0}});
  // This comes last because the eight cards above still need the counts in f.
  tzputsections(deck, d, f);
  return deck;
}

namespace {

// The FACET file of the older deck's enclosure faces, "faceti" in the
// deck's folder: nothing when the deck has no enclosure face.
void facetfile(const Mergedmesh& mesh) {
  const Tzdeck d = tzdeckof(mesh, Tzkind::otopaz3d);
  // Mode 1 asks for the faces in the FACET layout. Their count is tested before the file is
  // opened, so a deck without such faces leaves no empty "faceti" behind.
  Cardgroup faces = tzenclfaces(d, 1);
  if (faces.cards == 0) return;
  Cardgroup open = facetfacelist(d);
  Outfile out;
  out.open(fixedname("faceti"), " creating facet input deck", " error - cannot create mesh output file");
  Cardgroup g;
  g.card = {};  // node coordinates, as the FACET file gives them
  titleline(g, 80, "");
  // Both counts are taken before the two groups are moved into g. The node count is d.nodes alone:
  // the loop below writes no card for the bulk nodes.
  nkadd(g, "('    3',5i5)", {mesh.mats.count, d.nodes, faces.cards, dynaopt().tznssd, open.cards});
  for (hxint n = 1; n <= d.nodes; ++n) {
    // The card carries the deck number n, while the coordinates are looked up under the mesh index
    // i that d.first gives for it.
    const hxint i = d.first(n);
    nkadd(g, "(1p,i5,5x,3e10.3,'    0')", {n, mesh.nodes.x(i), mesh.nodes.y(i), mesh.nodes.z(i)});
  }
  g.add(std::move(faces));
  g.add(std::move(open));
  {
    // The inner block ends the scope before the file is closed.
    const Deckscope scope(out.deck(), mesh);
    putgroup(g);
  }
  out.close();
}

}  // namespace

void es3ddeck(const Mergedmesh& mesh, Deck& deck) { nkputdeck(mesh, deck, es3dlines, tzmatcodes); }
void topaz2deck(const Mergedmesh& mesh, Deck& deck) { nkputdeck(mesh, deck, topaz2lines, tzmatcodes); }

void otopazdeck(const Mergedmesh& mesh, Deck& deck) {
  nkputdeck(mesh, deck, otopazlines, tzmatcodes);
  if (nkrefused()) return;
  // The deck is complete, and closed under its name, before its FACET file
  // is begun: a deck that cannot be written ends the run with no "faceti",
  // and a "faceti" that cannot be made leaves the deck.
  deck.flush();
  // The order is the deck's own buffer, then the unit, then the close, and a nonzero status is
  // reported at the step where it arises.
  if (const hxint st = unitflush(deck.unit()); st != 0) ioerrwrite(deck.unit(), st, true);
  if (const hxint st = unitclose(deck.unit()); st != 0) ioerrclose(deck.unit(), st, true);
  facetfile(mesh);
}

}  // namespace hx
