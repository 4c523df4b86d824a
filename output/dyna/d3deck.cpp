// The DYNA3D deck: see d3deck.h.
#include "output/deckcheck.h"
#include "output/dyna/d3deck.h"

#include <algorithm>
#include <ctime>
#include <span>

#include "analysis/options/dyna3dopts.h"
#include "analysis/options/dynaopts.h"
#include "core/numfield.h"
#include "core/ossvc.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/dyna/lsfconstr.h"
#include "output/dyna/leftout.h"
#include "output/lsdyna/loadcards.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

// Fills both texts from the callback that verstrings calls and returns a copy, so a caller may
// change its own without touching the static one.
Versiontexts versiontexts() {
  // Static so that the lambda below, which captures nothing, can still name it. Each call writes
  // it afresh.
  static Versiontexts v;
  verstrings([](const char* ver, hxint vlen, const char* date, hxint dlen, const char*, hxint) {
    // The length is held to 0 to 8 before the cast, since a negative one would turn into a huge
    // size. The resize below pads: a version of 3 characters gets 5 blanks, which keeps the
    // banner's a8 fields in step.
    v.version = std::string(ver, static_cast<std::size_t>(std::max<hxint>(0, std::min<hxint>(vlen, 8))));
    v.date = std::string(date, static_cast<std::size_t>(std::max<hxint>(0, std::min<hxint>(dlen, 8))));
    v.version.resize(8, ' ');
    v.date.resize(8, ' ');
  });
  return v;
}

// d3bannerdate cuts this text by column, so the format must keep its 24 characters: month and day
// from column 4, time from 11, year from 20 (counted from 0). The two-digit %d keeps the later
// columns from moving.
std::string decknow() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  const std::size_t n = std::strftime(buf, sizeof buf, "%a %b %d %H:%M:%S %Y", &tm);
  return std::string(buf, n);
}

// Writes 18 pieces of 4 characters, 72 in all, then the tag in columns 73 to 80. The pieces are
// views into title, which therefore has to stay a named local until the card is added.
void titlecard(Cardgroup& g, std::string_view tag) {
  const std::string title = decktitle72();
  std::vector<Fmtval> items;
  for (int k = 0; k < 18; ++k) items.emplace_back(std::string_view(title).substr(4 * static_cast<std::size_t>(k), 4));
  items.emplace_back(tag);
  g.add("(18a4,a8)", std::span<const Fmtval>(items));
}

std::string nocardwhy(Deckkind kind) {
  return std::string("the ") + (kind == Deckkind::dyna3d ? "DYNA3D" : "fixed-format LS-DYNA") +
         " deck has no card for them";
}

void nocardfor(hxint count, std::string_view what, Deckkind kind) { leftoutwarn(count, what, nocardwhy(kind)); }

// Counts the nodal condition records of each kind in one pass. The result has one count for each
// entry of kinds, in the same order, and a kind listed twice is counted in both places.
std::vector<hxint> nodecondtally(const Mergedmesh& mesh, std::span<const hxint> kinds) {
  std::vector<hxint> n(kinds.size(), 0);
  // With no kinds asked for, the records need not be read at all.
  if (kinds.empty()) return n;
  hxint rec[10];
  // Records are numbered from 1, so the last one is included.
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    for (std::size_t k = 0; k < kinds.size(); ++k) n[k] += rec[Ncw::kind] == kinds[k] ? 1 : 0;
  }
  return n;
}

// Writes a boxed heading, the legend and the card itself. It calls fmtlinesto directly instead of
// Cardgroup::add so that a value too wide is reported by control card and field number, not by its
// format.
void controlcard(Cardgroup& g, Deckkind kind, int n, std::string_view legend, std::string_view format,
                 std::initializer_list<Fmtval> items) {
  const std::string c(1, kind == Deckkind::dyna3d ? '*' : '$');
  g.lines.push_back(c);
  // A one-digit card number gets an extra blank, so the headings of cards 2 and 10 are equally
  // long.
  g.lines.push_back(c + "-------------------------- CONTROL CARD #" + std::to_string(n) + (n < 10 ? " " : "") +
                    "---------------------------" + c);
  g.lines.push_back(c);
  // Only the legend goes through headingfor, which turns every "*" into "$" for the fixed LS-DYNA
  // deck. The card's own format is used as given.
  g.add(headingfor(kind, legend), {});
  std::vector<std::size_t> over;
  // The places put into over count the items from 1, hence the k - 1 in the loop below.
  fmtlinesto(g.lines, format, std::span<const Fmtval>(items.begin(), items.size()), keepfor("control"), &over);
  // An integer too wide for its field has refused the deck (deckint).
  for (const std::size_t k : over)
    if (items.begin()[k - 1].kind != Fmtval::Kind::integer)
      cardfieldover("control card #" + std::to_string(n) + " field " + std::to_string(k));
}

// Makes the groups whose sizes the control cards state, before any of those cards is written.
// Warnings are put out while the groups are made, so the order of these calls is also the order of
// the messages.
Meshgroups meshgroups(const Mergedmesh& mesh, Deckkind kind) {
  Meshgroups g;
  // Comes first because d3beams numbers its orientation nodes after the distinct nodes and the
  // copies: with 100 distinct nodes and 5 copies the first one is 106. d3orientnodes counts from
  // the same base, and the two must agree.
  g.num = decknumbering(mesh);
  g.slides = d3slideplanes(kind);
  g.solids = d3solids(mesh, 0, kind);
  g.tshells = d3solids(mesh, 1, kind);
  g.beams = d3beams(mesh, g.num, kind);
  g.shells = d3shells(mesh, kind);
  return g;
}

// Writes the nodes by rising number: distinct nodes, copies, orientation nodes. Thick shells go
// last although meshgroups makes them before the beams. The node block takes its own copy of
// g.slides here, so later changes to the sliding planes would not reach the node cards.
void addmeshcards(Cardgroup& deck, const Mergedmesh& mesh, Meshgroups& g, Deckkind kind) {
  deck.add(d3nodecards(mesh, g.num, g.slides, kind));
  deck.add(d3dupnodes(mesh, g.num, g.slides, kind));
  deck.add(d3orientnodes(mesh, g.num, kind));
  deck.add(std::move(g.solids));
  deck.add(std::move(g.beams));
  deck.add(std::move(g.shells));
  deck.add(std::move(g.tshells));
}

Loadgroups loadgroups(const Mergedmesh& mesh, Deckkind kind, const Deckcurves& dc) {
  // A braced list is evaluated from left to right, so messages come in the order curves, nodal
  // loads, pressures.
  return Loadgroups{d3loadcurves(mesh, kind, dc), d3nodeloads(mesh, kind), d3pressure(mesh, kind)};
}

// Moves the lines and blocks out of the three groups, so they can be added to one deck only.
void addloadcards(Cardgroup& deck, Loadgroups&& g) {
  deck.add(std::move(g.curves));
  deck.add(std::move(g.loads));
  deck.add(std::move(g.pressures));
}

// Runs the steps shared by the decks: restrict the materials, build all the lines, check them, and
// only then write. The builder is passed in as lines, and nothing reaches the deck through
// putgroup if a check fails before it.
void putdeck(const Mergedmesh& given, Deck& deck, std::string_view message,
             Cardgroup (*lines)(const Mergedmesh&, const std::string&)) {
  putmsgtext(std::string(message));
  unsetreset();
  // The records of the DYNA family's material commands only: another
  // code's material is a number not defined.
  const Ownmaterials own(given, dynamatcodes, parmget(parm::outcode));
  // The node and solid blocks keep a reference to this mesh and read it while putgroup runs, so
  // own must live until the end of the function.
  const Mergedmesh& mesh = own.mesh();
  const Deckscope scope(deck, mesh);
  // Clears the fields reported for an earlier deck; otherwise an old failure would refuse this one
  // too.
  cardfieldsreset();
  // Every card that names a material does so in five columns, and so does
  // the count of materials of control card #2; the cards that the blocks
  // write as the deck is written are not made before it.
  if (!deckint(mesh.mats.count, 5, "the material number field", "the material cards")) return;
  const Cardgroup g = lines(mesh, decknow());
  // A card with a field of asterisks would be read as another model (one
  // that starts with "*" as a comment): nothing is written (a number
  // refused is said after the writer).
  if (cardfieldsfailed()) {
    setdeckfailed(1);
    return;
  }
  if (deckintrefused()) return;
  putgroup(g);
  // Stays behind putgroup because the cards of blocks with a write function are formatted only
  // there.
  unsetwarn();
}

// Merges lines and blocks: a block with at equal to k goes out before line k. Blocks must be in
// rising order of at, since the walk never goes back. Cardgroup::add keeps this by shifting at by
// the lines already present.
void putgroup(const Cardgroup& g) {
  auto b = g.blocks.begin();
  for (std::size_t k = 0; k <= g.lines.size(); ++k) {
    for (; b != g.blocks.end() && b->at == k; ++b) {
      if (b->write)
        b->write();
      else
        decktextput(b->text);
    }
    if (k < g.lines.size()) deckput(g.lines[k]);
  }
}

std::vector<std::string> d3bannerdate(const std::string& now, char marker) {
  const Versiontexts ver = versiontexts();
  // A text shorter than 24 characters is replaced by blanks, because substr throws when it starts
  // beyond the end.
  const std::string stamp = now.size() >= 24 ? now : std::string(24, ' ');
  Cardgroup g;
  g.add(headingfor(marker == '$' ? Deckkind::lsfixed : Deckkind::dyna3d, "('* Hexmaker version ',a8,' dated ',a8)"),
        {ver.version, ver.date});
  // From "Www Mmm dd hh:mm:ss yyyy" these cuts take "Mmm dd", "yyyy" and "hh:mm:ss".
  g.add(headingfor(marker == '$' ? Deckkind::lsfixed : Deckkind::dyna3d, "('*    generated on ',a6,1x,a4,' at ',a8)"),
        {stamp.substr(4, 6), stamp.substr(20, 4), stamp.substr(11, 8)});
  // A member of a local is not moved on return by itself; without std::move the lines would be
  // copied.
  return std::move(g.lines);
}

std::string decktitle72() { return decktitleof(72); }

std::string decktitleof(std::size_t n) {
  // Copies by length, not up to a terminating zero, so the result keeps its full width; the loop
  // below turns zeros into blanks.
  std::string t(titles.output, std::min<std::size_t>(n, 80));
  // The cast matters where char is signed: characters above 127 would be negative there and would
  // be blanked as well.
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) == 127) c = ' ';
  return t;
}

// Builds every counted group first, then the control cards that state the counts, then moves the
// groups in behind them. A new group must be made above the control card that counts it. The
// result still refers to mesh through its blocks and has to be written while mesh lives.
Cardgroup d3decklines(const Mergedmesh& mesh, const std::string& now) {
  const Dynaopt& o = dynaopt();
  const Cmdstate& v = cmdstate();
  Meshgroups mg = meshgroups(mesh, Deckkind::dyna3d);
  // The sliding planes and lines and the local vector systems of the nodal
  // conditions: their sliding boundary plane cards after the symmetry
  // planes' and combinations', named by their nodes' codes; their
  // constraints and systems after the local systems'.
  const Constrtable local = nodecongather(mesh, mg.num.distinct);
  // Must come before control card 4, which counts the sliding plane cards, and before
  // addmeshcards, whose node cards take their codes from mg.slides.
  localslideentries(mg.slides, local, Deckkind::dyna3d);
  const Deckcurves dc = deckcurves(mesh);
  Loadgroups lg = loadgroups(mesh, Deckkind::dyna3d, dc);
  Cardgroup motions = d3prescribed(mesh, mg.num, Deckkind::dyna3d);
  Cardgroup walls = d3rigidwalls(mesh, Deckkind::dyna3d);
  Cardgroup slides = d3slidings(mesh, Deckkind::dyna3d);
  Cardgroup tied = d3tiedfail(mesh, Deckkind::dyna3d);
  Cardgroup detonation = d3detpoints(mesh, Deckkind::dyna3d);
  Intrulegroup rules = d3intrules(mesh);
  Cardgroup savesegs = d3savesegs(mesh);
  Spcgroup spc = d3spc(mesh, mg.num, Deckkind::dyna3d, &local);
  Rigidgroups rigid = d3rigidbodies(mesh, Deckkind::dyna3d);
  Cardgroup nonrefl = d3nonrefl(mesh);
  // Worked out once, since the temperature cards and field 8 of control card 6 have to follow the
  // same option.
  const hxint teo = d3thermaloption(mesh, o.teo);
  Cardgroup temps = d3temperatures(mesh, mg.num, teo);
  Cardgroup gravity = d3gravity(mesh);
  Cardgroup constraints = d3constraints(mesh, Deckkind::dyna3d);
  Cardgroup initial = d3initvel(mesh, mg.num, Deckkind::dyna3d);
  Bodygroup body = d3baseaccel(mesh, Deckkind::dyna3d, dc.constant);
  Cardgroup brode = d3brode(Deckkind::dyna3d);
  Springgroup springs = d3springs(mesh);
  Cardgroup failplanes = d3failplanes(mesh, Deckkind::dyna3d);
  Historygroup history = d3thblocks(mesh);
  Cardgroup xsect = d3xsect(mesh);
  Cardgroup momentum = d3momentum(mesh);
  Cardgroup slide1d = d3slide1d(mesh);
  Cardgroup rayleigh = d3rayleigh(), rotinit = d3rotinit(), bodyforce = d3bodyforce();
  failnodesleftout(mesh, failnowhy);

  Cardgroup deck;
  titlecard(deck, "88 large");
  deck.add("('*',/,'* This file was created using Hexmaker by ','Corvanta, Inc.')", {});
  deck.add(
      "('* For help with Hexmaker see its documentation, or write to:',/,'*',/,"
      "'*      Corvanta, Inc.',/,'*      Hexmaker support',/,'*      (address "
      "given with the licence)',/,'*')",
      {});
  deck.add(
      "('*',/,'*-------------------',' ANALYSIS INPUT DATA FOR DYNA3D "
      "','-------------------*')",
      {});
  for (const std::string& l : d3bannerdate(now, '*')) deck.lines.push_back(l);
  commentlines(deck, 34, 0, Deckkind::dyna3d);

  // One place more than the five columns, for a closing zero; the view passed to the card leaves
  // it out.
  char stsm[6] = {};
  realfmt5(stsm, o.stsm);
  keepreal(stsm, 5, o.stsm, "control");
  // The counts come from cards, not from the number of lines: a shell card takes two lines, and
  // the solid cards have no text yet at this point. The fields fill exactly 80 columns: 5 + 60 +
  // 10 + 5.
  controlcard(deck, Deckkind::dyna3d, 2,
              "('* number of materials[1] nodal points[2] solid ','hexahedron "
              "elements[3] beam',/,'* elements[4] "
              "4-node shell elements[5] 8-node solid ','shell "
              "elements[6]',/,'* interface segments[7] interface "
              "interval[8] min. ','shell time step[9]')",
              "(1p,i5,6i10,e10.3,a5)",
              {mesh.mats.count, mg.num.total(), mg.solids.cards, mg.beams.cards, mg.shells.cards, mg.tshells.cards,
               savesegs.cards, o.iif, std::string_view(stsm, 5)});
  controlcard(deck, Deckkind::dyna3d, 3,
              "('* number of time history blocks for nodes[1] hexahedron "
              "','elements[2] beam',/,'* elements[3] shell "
              "elements[4] thick shell ','elements[5] and report "
              "interval[6]',/,'* reaction forces print flag[7] "
              "discrete element forces',' print flag[8]',/,'* element "
              "deletion/SAND database flag[9]')",
              "(9i5)", {history.blocks[0], history.blocks[1], history.blocks[2], history.blocks[3], history.blocks[4], o.stat,
                        o.rfpf, o.defpf, o.edsdf});
  // Legend entry 6 is the literal e20.0 in the format, matching the 20-column coordinates of the
  // node cards. So seven values serve eight entries, and the sixth value, the cross sections, is
  // entry 7.
  controlcard(deck, Deckkind::dyna3d, 4,
              "('* number of sliding boundary planes[1]',/,'* sliding boundary planes "
              "w/ failure[2] ','points in "
              "density vs depth',/,'* curve[3] brode function flag[4] number of rigid "
              "body ','merge cards[5] ',/,'* "
              "nodal coordinate format[6] force cross sections[7] ',/,'* cross section "
              "forces interval[8]')",
              "(1p,5x,5i5,'e20.0',i5,e10.3)",
              {mg.slides.cards.cards, failplanes.cards, gravity.cards, brode.cards, rigid.merges.cards, xsect.cards, o.ticsf});
  controlcard(deck, Deckkind::dyna3d, 5,
              "('* number of load curves[1] concentrated nodal loads[2] "
              "','element sides having',/,'* pressure loads "
              "applied[3] velocity/acceleration ','boundary condition "
              "cards[4]',/,'* rigid walls (stonewalls)[5] "
              "nodal constraint cards[6] ','initial condition',/,'* "
              "parameter[7] sliding interfaces[8] base "
              "acceleration ','in x[9] y[10] and',/,'* z-direction[11] angular "
              "velocity about x[12] y[13]',' and "
              "z-axis[14] number of ',/,'* solid hexahedron elements for "
              "momentum deposit[15] ','detonation "
              "points[16]')",
              "(16i5)",
              {lg.curves.cards, lg.loads.cards, lg.pressures.cards, motions.cards, walls.cards, constraints.cards,
               initial.cards,
               slides.cards,
               body.flags[0], body.flags[1], body.flags[2], body.flags[3], body.flags[4], body.flags[5], momentum.cards,
               detonation.cards});
  // The thermal effects option, -9999 or -2 for a deck of temperature
  // profiles or temperatures (the option itself left as given).
  controlcard(deck, Deckkind::dyna3d, 6,
              "('* termination time[1] time history dump interval[2] "
              "','complete dump interval[3]',/,'* time steps "
              "between restart dumps[4] time steps between',' running "
              "restart',/,'* dumps[5] initial time step[6] "
              "sliding interface ','penalty factor[7] thermal',/,'* effects "
              "option[8] default viscosity flag[9] "
              "computed ','time step factor[10]')",
              "(1p,3e10.3,2i5,2e10.3,2i5,e10.3)",
              {o.term, o.prti, o.plti, o.nrest, o.nrunr, o.itss, o.pnlt, teo, v.hgflag, o.tssf});
  // Fields are read by position, so the constant zeros for entries 3, 4, 8, 10 and 11 must stay to
  // keep the later ones in their columns.
  controlcard(deck, Deckkind::dyna3d, 7,
              "('* number of joint definitions[1] rigid bodies with extra',' "
              "nodes[2] shell-',/,'* solid "
              "interfaces[3] tie-breaking shell slidelines[4] ','tied node "
              "sets with',/,'* failure[5] limiting time "
              "step load curve number[6] ','springs-dampers-masses',/,'* "
              "flag[7] rigid bodies with inertial "
              "properties[8] dump ','shell strain flag[9]',/,'* number of "
              "material groups for deformable-rigid "
              "','switching[10] number of',/,'* mass proportional damping "
              "sets[11] Hughes-Liu shell ','update[12] "
              "shell',/,'* thickness change[13] shell formulation[14] number "
              "of ','nonreflecting boundary',/,'* "
              "segments[15]')",
              "(15i5)",
              {rigid.joints.cards, rigid.extras.cards, hxint{0}, hxint{0}, tied.cards, o.lcmax, springs.cards.cards, hxint{0}, o.ssdm, hxint{0},
               hxint{0}, o.snrs, o.stup, o.sfor, nonrefl.cards});
  if (o.lcmax != 0) {
    hxint reported = 0;
    lcdcheck("DYNA MAXLC", o.lcmax, reported);
  }
  controlcard(deck, Deckkind::dyna3d, 8,
              "('* number of point constraint nodes[1] coordinate ','systems "
              "for constraint',/,'* nodes[2] minimum "
              "step factor[3] number of ','beam integration rules[4]',/,'* "
              "maximum integration points for beams[5] "
              "number of ','shell integration rules[6]',/,'* maximum "
              "integration points for shells[7] relaxation "
              "','iterations between',/,'* checks[8] relaxation tolerance[9] "
              "dynamic relaxation ','factor[10] "
              "dynamic',/,'* relaxation time step factor[11] 4-node shell time "
              "','step option[12]')",
              "(1p,2i5,e10.3,5i5,3e10.3,i5)",
              {spc.constraints, spc.systems, o.tsmin, rules.beams, rules.beampoints, rules.shells, rules.shellpoints, o.itrx,
               o.tolrx, o.facrx, o.scftrx,
               o.stss});
  controlcard(deck, Deckkind::dyna3d, 9,
              "('* plane stress plasticity[1] printout flag[2] ','number of 1D "
              "slidelines[3]',/,'* relaxation "
              "database[4] Rayleigh coefficient[5]',/,'* materials w/Rayleigh "
              "damping[6] ','materials for initial "
              "rotation[7]',/,'* materials w/ body force loads[8]')",
              "(1p,4i5,e10.3,3i5)", {o.plas, o.prtflg, slide1d.cards, o.drdb, o.rayl, rayleigh.cards, rotinit.cards, bodyforce.cards});
  // The same flag is field 9 of control card 6, so this card is present exactly when that field is
  // 1.
  if (v.hgflag == 1) {
    // Type 13 is written as 6, 0 to 5 stay as they are, and anything else becomes 0: 4 gives 4,
    // while 6 and 7 give 0.
    const hxint ihq = v.ihq == 13 ? 6 : v.ihq < 0 || v.ihq > 5 ? 0 : v.ihq;
    controlcard(deck, Deckkind::dyna3d, 10,
                "('* hourglass viscosity[1] coefficient[2] bulk[3] "
                "','quadratic coefficient[4]',/,'* linear "
                "coefficient[5]')",
                "(1p,i5,e10.3,i5,2e10.3)", {ihq, v.qh, v.ibq, v.q1, v.q2});
  }

  // From here the order of the calls is the order of the card sections in the deck. It differs
  // from the order in which the groups were made: the time history blocks, made late, go in before
  // the loads.
  deck.add(d3matcards(mesh));
  deck.add(std::move(rules.cards));
  addmeshcards(deck, mesh, mg, Deckkind::dyna3d);
  deck.add(std::move(savesegs));
  deck.add(std::move(spc.cards));
  deck.add(mg.slides.cards);
  deck.add(std::move(failplanes));
  deck.add(std::move(history.cards));
  deck.add(std::move(gravity));
  deck.add(std::move(brode));
  deck.add(std::move(xsect));
  addloadcards(deck, std::move(lg));
  deck.add(std::move(motions));
  deck.add(std::move(walls));
  deck.add(std::move(constraints));
  deck.add(std::move(initial));
  deck.add(std::move(slides));
  deck.add(std::move(tied));
  deck.add(std::move(rigid.merges));
  deck.add(std::move(rigid.extras));
  deck.add(std::move(rigid.joints));
  deck.add(std::move(body.cards));
  deck.add(std::move(momentum));
  deck.add(std::move(detonation));
  deck.add(std::move(springs.cards));
  deck.add(std::move(nonrefl));
  deck.add(std::move(temps));
  deck.add(std::move(slide1d));
  deck.add(std::move(rayleigh));
  deck.add(std::move(rotinit));
  deck.add(std::move(bodyforce));
  return deck;
}

void d3deck(const Mergedmesh& mesh, Deck& deck) {
  // The node cards print coordinates as 1PE20.13, one digit before the point and 13 after it,
  // which makes the 14 figures: 1234.5 becomes 1.2345000000000E+03.
  deckfigures(14, nullptr,
              "the 14 significant figures of the node cards change by more than a tenth: the model lies too far from the origin for its size");
  putdeck(mesh, deck, " creating dyna3d input deck", d3decklines);
}

}  // namespace hx
