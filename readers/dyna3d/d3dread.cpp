// The DYNA3D deck reader: the OPEN, the frame of the READ (the title card,
// the control cards and their checks, the sections in the deck's order),
// the summary of what the deck added and the END. See d3dread.h.
#include "readers/dyna3d/d3dread.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "analysis/features/detpoints.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/intrules.h"
#include "analysis/features/jointdefs.h"
#include "analysis/features/loadcurves.h"
#include "analysis/features/planes.h"
#include "analysis/options/dynaopts.h"
#include "core/matrec.h"
#include "core/mergedmesh.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/picstate.h"
#include "part/meshcounts.h"
#include "part/partopts.h"
#include "partphase/commands/runflags.h"
#include "readers/frame/cardfields.h"
#include "readers/frame/meshreaders.h"
#include "readers/frame/readframe.h"

namespace hx {

namespace {

// Reads a DYNA3D deck into the model behind whatever is already defined there. rddyna3dopen fills
// the one shared d3dfile, which rddyna3d rewinds and reads and rddyna3dend closes, so the open
// must come first. Each read makes its own D3read, records the model's present counts as offsets,
// fills the control record from the leading cards, then hands the same D3read to the sections in
// turn. A D3end other than go ends the read early: summary still keeps and lists what was read,
// stop skips both and gives status -1.
struct D3dfile {
  std::string name;
  Cardfile file;
};
D3dfile d3dfile;

// Prints the message and registers one input error, but leaves ending the read to the caller:
// ctlcard stops on it, while summary calls it for a field that would not convert.
void illegalformat(hxint counter) {
  putmsgtext(" error - illegal format in card " + fmti(counter, 10) + " DYNA3D file");
  inputerr(1);
}

// A control card's fields: {first column, width, word (-1 none), real,
// check}.
enum class Check { none, nonneg, flag, hughes, shellform, stepopt, plane, thermal, viscosity, lcurve };
// Columns count from 1. ctlcard uses word as an index into D3read::ctl without testing it, so
// every table entry needs a word from 0 to 92.
struct Ctlfield {
  int from, width, word;
  bool real;
  Check check;
};

// Words 1 to 9; word 0 is not on this card but comes from the title card. As an example, {6, 10,
// 2, ...} puts columns 6 to 15 into ctl[2], which d3w calls nodes.
constexpr Ctlfield card2[] = {{1, 5, 1, false, Check::nonneg},   {6, 10, 2, false, Check::nonneg},
                              {16, 10, 3, false, Check::nonneg}, {26, 10, 4, false, Check::nonneg},
                              {36, 10, 5, false, Check::nonneg}, {46, 10, 6, false, Check::nonneg},
                              {56, 10, 7, false, Check::nonneg}, {66, 10, 8, true, Check::nonneg},
                              {76, 5, 9, true, Check::nonneg}};
// The last three words take Check::none, so negative values pass here and any section using them
// has to cope with that.
constexpr Ctlfield card3[] = {{1, 5, 10, false, Check::nonneg},  {6, 5, 11, false, Check::nonneg},
                              {11, 5, 12, false, Check::nonneg}, {16, 5, 13, false, Check::nonneg},
                              {21, 5, 14, false, Check::nonneg}, {26, 5, 15, false, Check::nonneg},
                              {31, 5, 16, false, Check::none},   {36, 5, 17, false, Check::none},
                              {41, 5, 18, false, Check::none}};
// Columns 31 to 35 are left out because they hold the coordinate format, which is text: converting
// them as a number would set badfield. ctlcard reads them separately, and ctl[24] stays 0.
constexpr Ctlfield card4[] = {{6, 5, 19, false, Check::nonneg},  {11, 5, 20, false, Check::nonneg},
                              {16, 5, 21, false, Check::nonneg}, {21, 5, 22, false, Check::flag},
                              {26, 5, 23, false, Check::nonneg}, {36, 5, 25, false, Check::nonneg},
                              {41, 10, 26, true, Check::nonneg}, {51, 5, 27, false, Check::none},
                              {56, 5, 28, false, Check::none}};
// Word 29, the number of load curves, is set here; both the lcurve check of card 7 and
// D3read::curve take it as their upper limit.
constexpr Ctlfield card5[] = {{1, 5, 29, false, Check::nonneg},  {6, 5, 30, false, Check::nonneg},
                              {11, 5, 31, false, Check::nonneg}, {16, 5, 32, false, Check::nonneg},
                              {21, 5, 33, false, Check::nonneg}, {26, 5, 34, false, Check::nonneg},
                              {31, 5, 35, false, Check::flag},   {36, 5, 36, false, Check::nonneg},
                              {41, 5, 37, false, Check::flag},   {46, 5, 38, false, Check::flag},
                              {51, 5, 39, false, Check::flag},   {56, 5, 40, false, Check::flag},
                              {61, 5, 41, false, Check::flag},   {66, 5, 42, false, Check::flag},
                              {71, 5, 43, false, Check::nonneg}, {76, 5, 44, false, Check::nonneg}};
// Word 53 decides whether card 10 is in the deck at all, so its flag check matters: a value other
// than 0 or 1 ends the read here.
constexpr Ctlfield card6[] = {{1, 10, 45, true, Check::nonneg},  {11, 10, 46, true, Check::nonneg},
                              {21, 10, 47, true, Check::nonneg}, {31, 5, 48, false, Check::nonneg},
                              {36, 5, 49, false, Check::nonneg}, {41, 10, 50, true, Check::nonneg},
                              {51, 10, 51, true, Check::nonneg}, {61, 5, 52, false, Check::thermal},
                              {66, 5, 53, false, Check::flag},   {71, 10, 54, true, Check::nonneg}};
// Word 60 must name a load curve within the count in ctl[29], or be 0, so this card has to be read
// after card 5. Columns 46 to 55 are not read.
constexpr Ctlfield card7[] = {{1, 5, 55, false, Check::nonneg},  {6, 5, 56, false, Check::nonneg},
                              {11, 5, 57, false, Check::nonneg}, {16, 5, 58, false, Check::nonneg},
                              {21, 5, 59, false, Check::nonneg}, {26, 5, 60, false, Check::lcurve},
                              {31, 5, 61, false, Check::flag},   {36, 5, 62, false, Check::nonneg},
                              {41, 5, 63, false, Check::flag},   {56, 5, 64, false, Check::hughes},
                              {61, 5, 65, false, Check::flag},   {66, 5, 66, false, Check::shellform},
                              {71, 5, 67, false, Check::nonneg}};
constexpr Ctlfield card8[] = {{1, 5, 68, false, Check::nonneg},  {6, 5, 69, false, Check::nonneg},
                              {11, 10, 70, true, Check::nonneg}, {21, 5, 71, false, Check::nonneg},
                              {26, 5, 72, false, Check::nonneg}, {31, 5, 73, false, Check::nonneg},
                              {36, 5, 74, false, Check::nonneg}, {41, 5, 75, false, Check::nonneg},
                              {46, 10, 76, true, Check::nonneg}, {56, 10, 77, true, Check::nonneg},
                              {66, 10, 78, true, Check::nonneg}, {76, 5, 79, false, Check::stepopt}};
constexpr Ctlfield card9[] = {{1, 5, 80, false, Check::plane},   {6, 5, 81, false, Check::flag},
                              {11, 5, 82, false, Check::nonneg}, {16, 5, 83, false, Check::flag},
                              {21, 10, 84, true, Check::nonneg}, {31, 5, 85, false, Check::nonneg},
                              {36, 5, 86, false, Check::nonneg}, {41, 5, 87, false, Check::nonneg}};
// Read only when ctl[53] is 1; otherwise words 88 to 92 keep the zeros they were initialised with.
constexpr Ctlfield card10[] = {{1, 5, 88, false, Check::viscosity}, {6, 10, 89, true, Check::nonneg},
                               {16, 5, 90, false, Check::flag},     {21, 10, 91, true, Check::nonneg},
                               {31, 10, 92, true, Check::nonneg}};

// Tests the value already stored in r.ctl, not the card, so the whole card must be converted
// first. Integers are held as doubles, which represent small whole numbers exactly, so the
// equality tests on flags are exact.
bool passes(const D3read& r, const Ctlfield& f) {
  const double v = r.ctl[f.word];
  switch (f.check) {
    case Check::none: return true;
    case Check::nonneg: return v >= 0.0;
    case Check::flag: return v == 0.0 || v == 1.0;
    case Check::hughes: return v >= -2.0;
    case Check::shellform: return v >= 0.0 && v <= 6.0;
    case Check::stepopt: return v >= 0.0 && v <= 2.0;
    case Check::plane: return v >= 0.0 && v <= 3.0;
    // Accepts -2 and above plus the single value -9999: -2 passes, -3 is refused.
    case Check::thermal: return v >= -2.0 || v == -9999.0;
    case Check::viscosity: return v >= 0.0 && v <= 5.0;
    // The upper limit is itself a control word. With ctl[29] = 4, the values 0 to 4 pass and 5 is
    // refused.
    case Check::lcurve: return v >= 0.0 && v <= r.ctl[29];
  }
  return true;
}

// A control card read, converted and checked.
D3end ctlcard(D3read& r, std::span<const Ctlfield> fields, bool formatcard = false) {
  if (!r.next()) return D3end::summary;
  // All fields are converted before any is checked, so a field that is no number ends the read at
  // the summary before a range check can stop it on the 0 stored in its place.
  for (const Ctlfield& f : fields)
    r.ctl[f.word] = f.real ? r.r(static_cast<std::size_t>(f.from), static_cast<std::size_t>(f.width))
                           : static_cast<double>(r.i(static_cast<std::size_t>(f.from), static_cast<std::size_t>(f.width)));
  if (r.badfield) return D3end::summary;
  if (formatcard) {
    // Only the first letter is raised, so "e20.0" matches as well as "E20.0". Any other text stops
    // the read, since the width of the coordinates would be unknown.
    std::string f(cardcols(r.card, 31, 5));
    if (!f.empty()) f[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0])));
    if (f != "E10.0" && f != "E20.0") {
      illegalformat(r.counter);
      return D3end::stop;
    }
    r.wide = f == "E20.0";
  }
  // The first value out of range stops the read, so one card yields at most one illegal-parameter
  // message.
  for (const Ctlfield& f : fields)
    if (!passes(r, f)) return r.illegal();
  return D3end::go;
}

// The summary of what the deck added, the counts advanced; the status of
// the read.
void summary(D3read& r, hxint& status) {
  // Runs after a complete deck and also after one cut short by a missing card or a bad field, so
  // the counts it uses are those the sections reached, not those the control cards announced.
  putmsgtext(" The DYNA3D File Added the Following Features:");
  rdadded(" Nodes from ", r.nnode0, r.nodes, &Meshcounts::nnode);
  if (r.materials > 0) {
    rdrange(" Materials from ", r.matbase + 1, r.matbase + r.materials, 6);
    (void)raisemaxmatno(r.matbase + r.materials);
  }
  if (r.beamrules > 0) rdrange(" Beam integration rules from ", r.beamrule0 + 1, r.beamrule0 + r.beamrules, 6);
  if (r.shellrules > 0) rdrange(" Shell integration rules from ", r.shellrule0 + 1, r.shellrule0 + r.shellrules, 6);
  // Solids and thick shells share one mesh count, so they are reported as one range: 10 bricks
  // before, 4 solids and 2 thick shells make 11 to 16.
  rdadded(" Bricks and thick shells from ", r.nbrick0, r.solids + r.tshells, &Meshcounts::nbrick8);
  rdadded(" Beams from ", r.nbeam0, r.beams, &Meshcounts::nbeam2);
  rdadded(" Shells from ", r.nshell0, r.shells, &Meshcounts::nshell4);
  if (r.planes > 0) rdrange(" Boundary planes from ", r.plane0 + 1, r.plane0 + r.planes, 6);
  if (r.lsys > 0) rdrange(" Local system from ", r.lsys0 + 1, r.lsys0 + r.lsys, 6);
  // The run's highest cross section number is raised along with the listing; the next read takes
  // its xsect0 from it, so leaving this out would make two decks share numbers.
  if (r.xsects > 0) {
    rdrange(" Cross section forces from ", r.xsect0 + 1, r.xsect0 + r.xsects, 6);
    setrunflag(&Runflags::maxxsect, r.xsect0 + r.xsects);
  }
  if (r.curves > 0) rdrange(" Load curves from ", r.curve0 + 1, r.curve0 + r.curves, 6);
  // Interfaces and slidelines are numbered in one sequence. With slide0 = 4, 2 slides and 1
  // slideline the range is 5 to 7, and 7 is passed on as the highest number used.
  if (const hxint k = r.slides + r.slidelines; k > 0) {
    rdrange(" Sliding interfaces from ", r.slide0 + 1, r.slide0 + k, 6);
    sidraise(r.slide0 + k);
  }
  if (r.merges > 0) rdrange(" Rigid body merges from ", r.merge0 + 1, r.merge0 + r.merges, 6);
  if (r.joints > 0) rdrange(" Joints from ", r.joint0 + 1, r.joint0 + r.joints, 6);
  if (r.detpoints > 0) rdrange(" Detonation points from ", r.detpt0 + 1, r.detpt0 + r.detpoints, 6);
  if (r.spmats > 0) rdrange(" Springs/Dampers Materials from ", r.spmat0 + 1, r.spmat0 + r.spmats, 6);
  if (r.springs > 0) rdrange(" Springs/Dampers from ", r.spring0 + 1, r.spring0 + r.springs, 6);
  if (r.masses > 0) rdrange(" Point Masses from ", r.mass0 + 1, r.mass0 + r.masses, 6);
  d3dspringcounts(r);
  if (r.rayleighs > 0)
    rdrange(" Materials w/ Rayleigh damping from ", r.rayleigh0 + 1, r.rayleigh0 + r.rayleighs, 6);
  rdleftwarn("DYNA3D", d3dfile.name, r.notread, {});
  // A failed conversion only sets the flag, so its message is printed here, after the listing. The
  // counter still names the offending card because the read ends without taking another. This
  // status of 1 takes precedence over r.status.
  if (r.badfield) {
    status = 1;
    illegalformat(r.counter);
    return;
  }
  // Zero unless next() or a section recorded a failure; the joints section, for example, sets 1
  // when the joint table would overflow.
  status = r.status;
}

}  // namespace

// Skips cards with '*' in column 1 but counts them, so the number in a message is the line's place
// in the file.
bool D3read::next() {
  for (;;) {
    const hxint st = file.next(card);
    ++counter;
    if (st != 0) {
      // End of file becomes status 1; other read errors pass through with their own code. The
      // counter was already raised, so the message names the card that could not be read.
      status = st == iostat_eof ? 1 : st;
      putmsgtext(" error - cannot read card " + fmti(counter, 10) + " in DYNA3D file");
      inputerr(1);
      return false;
    }
    if (card[0] != '*') return true;
  }
}

// badfield is set but not cleared, so a caller may convert a whole card and test once. It must
// test before using the values, because a bad field looks like a plain 0.
hxint D3read::i(std::size_t from, std::size_t w) {
  hxint v = 0;
  if (!cardint(cardcols(card, from, w), v)) badfield = true;
  return v;
}

double D3read::r(std::size_t from, std::size_t w) {
  double v = 0.0;
  if (!cardreal(cardcols(card, from, w), v)) badfield = true;
  return v;
}

D3end D3read::illegal() {
  putmsgtext(" error - illegal parameter in card " + fmti(counter, 10) + " DYNA3D file");
  inputerr(1);
  return D3end::stop;
}

// Checks against the nodes count, which starts at 0, so it must be set before any lookup can
// succeed. With nnode0 = 100 and nodes = 50, 50 gives 150, while 0 and 51 give the message and 0.
hxint D3read::node(hxint k) {
  if (k < 1 || k > nodes) {
    rdundefnode(k, counter);
    inputerr(1);
    return 0;
  }
  return nnode0 + k;
}

hxint D3read::material(hxint k) {
  // The result of illegal() is dropped because this method returns a number; the caller has to
  // turn the 0 into D3end::stop itself, as the merges section does.
  if (k < 1 || k > materials) {
    (void)illegal();
    return 0;
  }
  return matbase + k;
}

// Two passes keep the two failures apart: badfield is settled before any number is looked up, so
// ended() can tell a bad field from an undefined node. With from 1 and w 5, the third number is
// read from columns 11 to 15.
bool D3read::nodefields(hxint* n, int count, std::size_t from, std::size_t w) {
  for (int j = 0; j < count; ++j) n[j] = i(from + w * static_cast<std::size_t>(j), w);
  if (badfield) return false;
  for (int j = 0; j < count; ++j)
    if ((n[j] = node(n[j])) == 0) return false;
  return true;
}

// Unlike node and material, 0 is a valid answer here, so failure is -1. The limit is the control
// card's curve count, not the curves read so far. With curve0 = 3 and 5 curves, 5 gives 8 and 6
// gives -1.
hxint D3read::curve(hxint k) {
  if (k == 0) return 0;
  if (k < 0 || k > c(d3w::curves)) {
    (void)illegal();
    return -1;
  }
  return curve0 + k;
}

void rddyna3dopen(hxint& status) {
  rdopen({" DYAN3D file name:", " DYNA3D part:", " error - illegal DYNA3D part command",
          " error - cannot open DYNA3D file"},
         d3dfile.name, &d3dfile.file, status);
}

void rddyna3d(hxint& status) {
  status = 1;
  // Status stays 1, with no message from here, if no deck is open or it cannot be rewound. The
  // rewind lets one open deck be read again as a further copy.
  if (!d3dfile.file.isopen() || d3dfile.file.rewind() != 0) return;
  D3read r(d3dfile.file);
  // These offsets must be taken before any section runs, since sections add to the same tables and
  // would shift them.
  r.part = parmget(parm::nparts);
  r.nnode0 = mesh.nnode;
  r.nbrick0 = mesh.nbrick8;
  r.nbeam0 = mesh.nbeam2;
  r.nshell0 = mesh.nshell4;
  r.beamrule0 = intrulemax.beamrule;
  r.shellrule0 = intrulemax.shellrule;
  r.lsys0 = featcounts.lsys;
  r.plane0 = planetable.count;
  r.curve0 = nlcrv;
  r.xsect0 = runflags.maxxsect;
  r.slide0 = featcounts.sid;
  // Each merge takes two words, a pair of materials. With 6 words in use merge0 is 3, and the
  // deck's first merge goes to words 7 and 8.
  r.merge0 = walen(wa::rigidmerge) / 2;
  r.joint0 = jointtable.njoints;
  r.detpt0 = detpcount;
  r.spmat0 = featcounts.spd;
  r.spring0 = walen(wa::springdamp) / Mergedmesh::springwords;
  r.mass0 = walen(wa::ptmass116) / Mergedmesh::masswords;
  r.rayleigh0 = static_cast<hxint>(dynaopt().rayleigh.size());
  // The materials follow those defined, or the part's material number when
  // that is higher: the deck never takes the place of a material.
  const hxint pm = repopts.partmat;
  // A part material of 2 or more counts as a floor; 0 or 1 does not move the base. With 3
  // materials defined, a part material of 5 makes the deck's material 1 number 6, while a part
  // material of 1 makes it 4.
  const hxint rule = pm >= 2 ? pm : rdmatbase(true) >= 1 ? 1 : 0;
  r.matbase = std::max(rdmatbase(true), rule);
  // Every exit after this point goes through here. The nodes are held back until now because
  // constraint sections still add to their codes; after a stop they are not put on the node page.
  auto finish = [&](D3end e) {
    if (e != D3end::stop) {
      d3dnodesput(r);
      summary(r, status);
    }
    else status = -1;
  };
  // The title card: "large" in columns 76-80 chooses the large format.
  if (!r.next()) return finish(D3end::summary);
  std::string t = r.card.substr(75, 5);
  // Lower-casing makes "LARGE" and "Large" choose the large format too.
  for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  r.large = t == "large";
  r.ctl[d3w::large] = r.large ? 1.0 : 0.0;
  char title[80];
  std::copy(r.card.begin(), r.card.begin() + 80, title);
  // Columns 73 to 80 are blanked so that the format word does not show in the titles. The array
  // holds exactly 80 characters with no terminating null.
  std::fill(title + 72, title + 80, ' ');
  setoutputtitle(title);
  setpicturetitle(title);
  setpicturelen(0);
  // Each entry consumes one card, so the order must be the deck's. It also supplies ctl[29] before
  // card 7 checks against it. Only card 4 carries the format field.
  for (const auto& [fields, format] : {std::pair{std::span<const Ctlfield>(card2), false},
                                       std::pair{std::span<const Ctlfield>(card3), false},
                                       std::pair{std::span<const Ctlfield>(card4), true},
                                       std::pair{std::span<const Ctlfield>(card5), false},
                                       std::pair{std::span<const Ctlfield>(card6), false},
                                       std::pair{std::span<const Ctlfield>(card7), false},
                                       std::pair{std::span<const Ctlfield>(card8), false},
                                       std::pair{std::span<const Ctlfield>(card9), false}})
    if (const D3end e = ctlcard(r, fields, format); e != D3end::go) return finish(e);
  if (r.c(53) == 1)
    if (const D3end e = ctlcard(r, card10); e != D3end::go) return finish(e);
  // The sections share one file position: each must consume exactly its own cards, even those it
  // keeps nothing of, as d3dinertia does, or the next would read the wrong ones. Reordering would
  // also break lookups that need earlier counts.
  for (D3end (*section)(D3read&) : {d3dmaterials, d3drules, d3dnodes, d3delements, d3dconstraints, d3dhistories, d3dgravity, d3dloads, d3dwalls, d3dnodecons, d3dinterfaces,
                                     d3drigid, d3dbodyloads, d3dshellsolid, d3dsprings,
                                     d3dinertia, d3dnonrefl, d3dtemperatures, d3dslidelines, d3doptions})
    if (const D3end e = section(r); e != D3end::go) return finish(e);
  finish(D3end::summary);
}

// Closes the file but keeps the name; a further read needs a new open, as rddyna3d refuses a
// closed file.
void rddyna3dend() {
  d3dfile.file.close();
  rdendarrays();
}

// Clears the name as well, so that nothing of the deck carries over to the next run.
void d3dreadreset() {
  d3dfile.file.close();
  d3dfile.name.clear();
}

}  // namespace hx
