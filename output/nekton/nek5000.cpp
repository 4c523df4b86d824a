// The NEK5000 deck: see nek5000.h.
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/nekton/nek5000.h"

#include <string>
#include <string_view>

#include "analysis/options/nekopts.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/flowsvc.h"
#include "output/nekton/nek5bc.h"
#include "output/nekton/nek5curved.h"
#include "output/nekton/nekton.h"
#include "output/quadleft.h"

namespace hx {

namespace {

// Writes a merged mesh as a NEK5000 input deck, section by section from the parameters to the
// tail. wrtnek5000 drives it: nek5head puts out the settings held by nekpar, then come the corners
// of the accepted 20-node bricks, the curved sides and the boundary conditions. nek5elems numbers
// the elements, and the mesh loops repeat its nek5brick test in the same record order, so that a
// number means the same brick in every section. leftwarn comes last and only reports. The table
// below is in deck order, a row's place being its parameter number: P006 is sixth, and NELX, NELY
// and NELZ follow P115 as 116 to 118.
constexpr Nekparam params5[] = {
    {"DENSITY   ", &Nekpar::aneden}, {"VISCOS    ", &Nekpar::anevis}, {"BETAG     ", &Nekpar::anebet},
    {"GTHETA    ", &Nekpar::anegth}, {"PGRADX    ", &Nekpar::anepgr}, {"P006      ", &Nekpar::p06},
    {"RHOCP     ", &Nekpar::anerho}, {"CONDUCT   ", &Nekpar::anecon}, {"P009      ", &Nekpar::p09},
    {"FINTIME   ", &Nekpar::anefin}, {"NSTEPS    ", &Nekpar::anenst}, {"DT        ", &Nekpar::anedt},
    {"IOCOMM    ", &Nekpar::aneioc}, {"IOTIME    ", &Nekpar::aneiot}, {"IOSTEP    ", &Nekpar::aneios},
    {"PSSOLVER  ", &Nekpar::anepss}, {"AXIS      ", &Nekpar::aneaxi}, {"GRID      ", &Nekpar::anegri},
    {"INTYPE    ", &Nekpar::aneint}, {"NORDER    ", &Nekpar::anenor}, {"DIVERGENCE", &Nekpar::anediv},
    {"HELMHOLTZ ", &Nekpar::anehel}, {"NPSCAL    ", &Nekpar::anenps}, {"TOLREL    ", &Nekpar::anetlr},
    {"TOLABS    ", &Nekpar::anetla}, {"COURANT   ", &Nekpar::anecou}, {"TORDER    ", &Nekpar::anetor},
    {"NABMSH    ", &Nekpar::anenab}, {"MHD_VISCOS", &Nekpar::anemhd}, {"USERVP    ", &Nekpar::aneuse},
    {"NPERT     ", &Nekpar::anenpe}, {"NBCRE2    ", &Nekpar::anenbe}, {"P033      ", &Nekpar::p33},
    {"P034      ", &Nekpar::p34}, {"P035      ", &Nekpar::p35}, {"XMAGNET   ", &Nekpar::anexmg},
    {"NGRIDS    ", &Nekpar::anengr}, {"NORDER2   ", &Nekpar::anenr2}, {"NORDER3   ", &Nekpar::anenr3},
    {"P040      ", &Nekpar::p40}, {"P041      ", &Nekpar::p41}, {"P042      ", &Nekpar::p42},
    {"P043      ", &Nekpar::p43}, {"P044      ", &Nekpar::p44}, {"P045      ", &Nekpar::p45},
    {"P046      ", &Nekpar::p46}, {"P047      ", &Nekpar::p47}, {"P048      ", &Nekpar::p48},
    {"P049      ", &Nekpar::p49}, {"P050      ", &Nekpar::p50}, {"P051      ", &Nekpar::p51},
    {"HISTEP    ", &Nekpar::anehip}, {"P053      ", &Nekpar::p53}, {"P054      ", &Nekpar::p54},
    {"P055      ", &Nekpar::p55}, {"P056      ", &Nekpar::p56}, {"P057      ", &Nekpar::p57},
    {"P058      ", &Nekpar::p58}, {"P059      ", &Nekpar::p59}, {"P060      ", &Nekpar::p60},
    {"P061      ", &Nekpar::p61}, {"P062      ", &Nekpar::p62}, {"WDSIZO    ", &Nekpar::anewds},
    {"P064      ", &Nekpar::p64}, {"P065      ", &Nekpar::p65}, {"P066      ", &Nekpar::p66},
    {"P067      ", &Nekpar::p67}, {"P068      ", &Nekpar::p68}, {"P069      ", &Nekpar::p69},
    {"P070      ", &Nekpar::p70}, {"P071      ", &Nekpar::p71}, {"P072      ", &Nekpar::p72},
    {"P073      ", &Nekpar::p73}, {"P074      ", &Nekpar::p74}, {"P075      ", &Nekpar::p75},
    {"P076      ", &Nekpar::p76}, {"P077      ", &Nekpar::p77}, {"P078      ", &Nekpar::p78},
    {"P079      ", &Nekpar::p79}, {"P080      ", &Nekpar::p80}, {"P081      ", &Nekpar::p81},
    {"P082      ", &Nekpar::p82}, {"P083      ", &Nekpar::p83}, {"P084      ", &Nekpar::p84},
    {"P085      ", &Nekpar::p85}, {"P086      ", &Nekpar::p86}, {"P087      ", &Nekpar::p87},
    {"P088      ", &Nekpar::p88}, {"P089      ", &Nekpar::p89}, {"P090      ", &Nekpar::p90},
    {"P091      ", &Nekpar::p91}, {"P092      ", &Nekpar::p92}, {"P093      ", &Nekpar::p93},
    {"P094      ", &Nekpar::p94}, {"P095      ", &Nekpar::p95}, {"P096      ", &Nekpar::p96},
    {"P097      ", &Nekpar::p97}, {"P098      ", &Nekpar::p98}, {"P099      ", &Nekpar::p99},
    {"P100      ", &Nekpar::p100}, {"P101      ", &Nekpar::p101}, {"P102      ", &Nekpar::p102},
    {"P103      ", &Nekpar::p103}, {"P104      ", &Nekpar::p104}, {"P105      ", &Nekpar::p105},
    {"P106      ", &Nekpar::p106}, {"P107      ", &Nekpar::p107}, {"P108      ", &Nekpar::p108},
    {"P109      ", &Nekpar::p109}, {"P110      ", &Nekpar::p110}, {"P111      ", &Nekpar::p111},
    {"P112      ", &Nekpar::p112}, {"P113      ", &Nekpar::p113}, {"P114      ", &Nekpar::p114},
    {"P115      ", &Nekpar::p115}, {"NELX      ", &Nekpar::anenlx}, {"NELY      ", &Nekpar::anenly},
    {"NELZ      ", &Nekpar::anenlz},
};
// Guards the row count only: two rows exchanged still compile but give both values to the wrong
// parameter. nek5head writes the 118 as a literal of its own, so a changed table needs both
// edited.
static_assert(std::size(params5) == 118, "the NEK5000 deck has 118 parameters");

// The element letters, one an element in turn.
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz   ";

void nek5head(Deck& deck, const Nekpar& par) {
  nekput(deck, "****** PARAMETERS *****");
  nekput(deck, "     50000     NEK5000 VERSION ");
  nekcount(deck, 3, 12, " DIMENSIONAL RUN");
  nekcount(deck, 118, 12, " PARAMETERS FOLLOW");
  for (const Nekparam& q : params5) nekparam(deck, par, q);
  // The passive scalars as fixed text: no command changes their values.
  deck.line("      4  Lines of passive scalar data follows2 CONDUCT; 2RHOCP");
  // Two passes of two lines each make up the 4 lines announced just above.
  for (int t = 0; t < 2; ++t) {
    deck.line("   1.00000       1.00000       1.00000       1.00000       1.00000 ");
    deck.line("   1.00000       1.00000       1.00000       1.00000    ");
  }
  // The 13 is a literal too, not counted from the calls below; a switch added or dropped must be
  // matched here.
  nekcount(deck, 13, 12, "  LOGICAL SWITCHES FOLLOW");
  nekswitch(deck, par.ifflow, "     IFFLOW");
  nekswitch(deck, par.ifheat, "     IFHEAT");
  nekswitch(deck, par.iftran, "     IFTRAN");
  nekrows(deck, par);
  nekswitch(deck, par.ifaxis, "     IFAXIS");
  nekswitch(deck, par.ifstrs, "     IFSTRS");
  nekswitch(deck, par.iflomach, "     IFLOMACH");
  nekswitch(deck, par.ifmgrid, "     IFMGRID");
  nekswitch(deck, par.ifmvbd, "     IFMVBD");
  nekswitch(deck, par.ifchar, "     IFCHAR");
  nekswitch(deck, par.ifsync, "     IFSYNC");
  nekswitch(deck, par.ifuservp, "     IFUSERVP");
}

// The faces of the periodic interfaces: the sides' face records of a
// linear part (KIVA-4 codes 14 and 15) and the face centres of a quadratic
// part's sources and targets.
hxint periodicfaces(const Mergedmesh& mesh) {
  // Counts faces, not pairs: a source and its target add 2.
  hxint n = 0;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] == fc4kiva4 && (f[Fc4w::kind] == 14 || f[Fc4w::kind] == 15)) ++n;
  }
  hxint c[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, c);
    // The kind alone does not decide; isperiodicrec must accept the record as well.
    if ((c[Ncw::kind] == nckind::periodsource || c[Ncw::kind] == nckind::periodtarget) && isperiodicrec(c)) ++n;
  }
  return n;
}

// The elements the deck leaves out, said once: of a mesh of no 20-node
// brick, the deck of no element (NEL 0), written as the format has it,
// with what the mesh holds instead and the periodic faces that went with
// those elements; beside 20-node bricks, the other elements (the linear
// parts whose periodic faces the deck cannot write come in a mesh of no
// 20-node brick only). A mesh of no node and no element is said by the
// dispatcher.
void leftwarn(const Mergedmesh& mesh, hxint written) {
  const Mergedcounts& c = mesh.counts;
  Quadleft q;
  q.bricks8 = c.nbrick8;
  q.shells8 = c.nshell8;
  q.shells4 = c.nshell4;
  q.beams = c.nbeam2 + c.nbeam3;
  q.points = c.npoint;
  const std::string others = othersleft(q);
  if (written > 0) {
    if (others.empty()) return;
    // Picks the verb by the total over all kinds: a single beam gives "is", one beam and one shell
    // give "are".
    const bool one = q.bricks8 + q.shells8 + q.shells4 + q.beams + q.points == 1;
    putmsgtext(" warning - " + others + (one ? " is" : " are") + " not in the NEK5000 deck, which takes 20-node bricks only");
    return;
  }
  // Nodes without any element still get the message below, worded "no element"; only a mesh with
  // neither stays silent here.
  if (others.empty() && mesh.nodes.n <= 0) return;
  std::string text = " warning - the NEK5000 deck holds no element: it takes 20-node bricks only, and the mesh has " +
                     (others.empty() ? std::string("no element") : "no element but " + others);
  if (const hxint p = periodicfaces(mesh); p > 0)
    text += "; its " + std::to_string(p) + " periodic face" + (p == 1 ? " is" : "s are") + " not written either";
  putmsgtext(text);
}

}  // namespace

Nek5elems nek5elems(const Mergedmesh& mesh) {
  Nek5elems el;
  const hxint records = mesh.counts.brick20recs;
  // Stays true for a mesh of no records as well; the map is then left empty and of() answers 0
  // through its range test, count being 0.
  bool all = true;
  for (hxint r = 1; r <= records; ++r) {
    hxint rec[29];
    mesh.brick20(r, rec);
    if (nek5brick(rec)) ++el.count;
    else all = false;
  }
  // An empty map tells of() that record and element numbers are the same, which spares the table
  // in the common case of no skipped record.
  if (all) return el;
  // One place more than the records, as they count from 1; place 0 is unused. With four records of
  // which the second has material 0, the map becomes 0, 1, 0, 2, 3.
  el.recelem.assign(static_cast<std::size_t>(records + 1), 0);
  hxint e = 0;
  for (hxint r = 1; r <= records; ++r) {
    hxint rec[29];
    mesh.brick20(r, rec);
    if (nek5brick(rec)) el.recelem[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(++e);
  }
  return el;
}

void wrtnek5000(const Mergedmesh& mesh, Deck& deck) {
  const Nekpar& par = nekpar();
  putmsgtext(" creating NEKTON input deck");
  deckfigures(7, nullptr, "the 7 significant figures of the mesh data change by more than a tenth: the model lies too far from the origin for its size");
  nek5head(deck, par);
  const Nekbox box = nekbox(mesh);
  nekxfac(deck, box);
  const Nek5elems elems = nek5elems(mesh);
  const Firstxyz at(mesh.nodes);
  // The tolerance is a hundredth of the box's height in z: a box from z = 0 to 2 gives 0.02.
  Neklevels levels(0.01 * (box.hi[2] - box.lo[2]));
  const hxint records = mesh.counts.brick20recs;
  for (hxint r = 1; r <= records; ++r) {
    hxint rec[29];
    mesh.brick20(r, rec);
    if (!nek5brick(rec)) continue;
    // The first eight nodes of the record are the corners; the mid-side nodes after them do not
    // count towards the levels. This loop has to finish before the first ELEMENT line, since each
    // line asks for its level.
    for (int q = 0; q < 8; ++q) {
      double p[3];
      at.at(mesh.nodes.merged(rec[q]), p);
      levels.add(p[2]);
    }
  }
  nekput(deck, "**MESH DATA** 6 lines are X,Y,Z;X,Y,Z. Columns corners 1-4;5-8");
  // The count promised here must equal the blocks written below, which holds because both rest on
  // nek5brick.
  nekcounts(deck, elems.count, 3);
  // The level starts at the element count and each result is handed to the next call, so the
  // elements must be taken in record order.
  hxint e = 0, level = elems.count;
  for (hxint r = 1; r <= records; ++r) {
    hxint rec[29];
    mesh.brick20(r, rec);
    if (!nek5brick(rec)) continue;
    ++e;
    double c[8][3];
    // Looked up by merged number, so that bricks sharing a corner print identical coordinates for
    // it.
    for (int q = 0; q < 8; ++q) at.at(mesh.nodes.merged(rec[q]), c[q]);
    level = levels.level(c[0][2], level);
    // Room for the whole block: the ELEMENT line takes 53 characters at its field widths and the
    // six line ends 6, which leaves 18 for each of the 24 coordinates.
    char* o = deck.room(512);
    for (const char ch : std::string_view("            ELEMENT ")) *o++ = ch;
    o = deckputiw(o, e, 8, "the element number field", "the ELEMENT lines");
    for (const char ch : std::string_view("   [")) *o++ = ch;
    // The letter after the level follows the element number, not the level: element 1 has A, 27
    // has a, 53 to 55 have a blank, and 56 starts again at A.
    o = deckputiw(o, level, 3, "the level field", "the ELEMENT lines");
    *o++ = letters[static_cast<std::size_t>((e - 1) % static_cast<hxint>(letters.size()))];
    for (const char ch : std::string_view("]    GROUP ")) *o++ = ch;
    // Groups count from 0: material 1 is written as group 0. nek5brick lets only positive
    // materials through, so the field is never negative.
    o = deckputiw(o, rec[20] - 1, 5, "the GROUP field", "the ELEMENT lines");
    *o++ = '\n';
    // Corners 1-4 first, then 5-8, each half as a line of x, one of y and one of z. In the second
    // half q = 2 picks c[6], the seventh corner.
    for (int half = 0; half < 2; ++half)
      for (int a = 0; a < 3; ++a) {
        for (int q = 0; q < 4; ++q) o = nekg(o, c[4 * half + q][a]);
        *o++ = '\n';
      }
    // Hands back the end of what was written; o must not be used after it, as the next element
    // asks for room anew.
    deck.done(o);
  }
  // Gets the same elems as the boundary conditions below, so that both name bricks by the numbers
  // of the ELEMENT lines.
  nek5curved(mesh, deck, elems);
  nekput(deck, " ***** BOUNDARY CONDITIONS *****");
  nek5fluidbc(mesh, deck, elems);
  nektail(deck, par, false);
  // An element count of 0 selects the message about an empty deck; the sections above are written
  // all the same.
  leftwarn(mesh, elems.count);
}

}  // namespace hx
