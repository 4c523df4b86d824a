// The frame of the NIKE-family decks: see nkframe.h.
#include "output/nike/nkframe.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "analysis/options/dynaopts.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/dyna/d3deck.h"
#include "output/nike/nkcards.h"
#include "output/writersvc.h"

namespace hx {

// Gathers the section groups of a NIKE-family deck from a merged mesh and afterwards moves them
// into the deck. nkdeckof describes the deck, and nkframe passes that description to the section
// makers, whose results it keeps in an Nkframe. The block counts can then be read through runs()
// before nkputsections empties the frame into the deck. The other functions write the title,
// banner and control cards, or choose and check the load curve of the temperature profiles.
double Nkdeck::coord(hxint i, int a) const { return tolcoord(mesh->nodes.coord(i, a), ztol); }

Nkdeck nkdeckof(const Mergedmesh& mesh, Nkkind kind) {
  Nkdeck d;
  // Only the address is kept, so the mesh must outlive the Nkdeck.
  d.mesh = &mesh;
  d.kind = kind;
  d.comment = kind != Nkkind::onike3d;
  d.ztol = coordtol.zerotol;
  d.nodes = mesh.nodes.nmerged;
  d.extra = nkorientcount(mesh);
  return d;
}

void nktitle(Cardgroup& g) {
  const std::string t = decktitleof(68);
  std::vector<Fmtval> items;
  // Seventeen pieces of 4 cover the 68 characters, the last starting at 64. substr throws when its
  // start lies past the end, so the title has to come padded to at least 64.
  for (std::size_t k = 0; k < 17; ++k) items.emplace_back(std::string_view(t).substr(4 * k, 4));
  items.emplace_back("Hexmaker");
  if (dynaopt().auto_ != 0) items.emplace_back("auto");
  // The colon ends the card when the items run out, so without "auto" nothing follows "Hexmaker".
  nkadd(g, "(17a4,a8,:,a4)", items);
}

void nkbannerdate(Cardgroup& g, const std::string& now, std::string_view lead) {
  const Versiontexts v = versiontexts();
  // The cuts below expect the 24-character ctime layout: month and day from 4, time from 11, year
  // from 20. A shorter text becomes blanks, which keeps substr in range.
  const std::string stamp = now.size() >= 24 ? now : std::string(24, ' ');
  nkline(g, std::string(lead) + v.version + " dated " + v.date);
  nkline(g, "*    generated on " + stamp.substr(4, 6) + " " + stamp.substr(20, 4) + " at " + stamp.substr(11, 8));
}

void nkcontrol(Cardgroup& g, int n, std::span<const std::string_view> fields, std::string_view format,
               std::initializer_list<Fmtval> items, bool blank) {
  nkline(g, "*");
  // The blank makes a one-digit number as wide as a two-digit one, so the headings line up.
  nkline(g, "*-------------------------- CONTROL CARD #" + std::to_string(n) + (n < 10 && blank ? " " : "") +
                "---------------------------*");
  nkline(g, "*");
  for (const std::string_view f : fields) nkline(g, std::string(f));
  nkline(g, "*");
  nkadd(g, format, items);
}

hxint nkcapped(hxint runs, hxint most, std::string_view what) {
  // With 7 runs and most 5 this warns and returns 5. nkhistory keeps five blocks at most but
  // counts further runs, so a larger most would announce blocks the deck does not hold.
  if (runs > most)
    putmsgtext(" warning - " + msgi(runs, 8) + " time history blocks of " + std::string(what) + ": the first " +
               std::to_string(most) + " are written");
  return std::min(runs, most);
}

namespace {

// The temperature profiles (tepro) that name a load curve other than
// except: their count and their curves.
struct Profilecurves {
  hxint count = 0;
  std::vector<std::pair<hxint, hxint>> curves;
};
Profilecurves profilecurves(const Mergedmesh& mesh, hxint except) {
  Profilecurves p;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    // A curve below 1 means the profile names none, so except = 0 excludes nothing further.
    if (rec[Ncw::kind] != nckind::tempprofile || rec[1] < 1 || rec[1] == except) continue;
    ++p.count;
    // runsnamed takes ranges, so a single curve goes in as a range with equal ends.
    p.curves.push_back({rec[1], rec[1]});
  }
  return p;
}

}  // namespace

hxint nkprofilecurve(const Mergedmesh& mesh) {
  // The sign of itpro is dropped: -3 selects curve 3, and the profiles are not searched.
  if (const hxint l = std::abs(dynaopt().itpro); l != 0) return l;
  hxint lowest = 0;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    // Zero marks that no curve is found yet; profiles on curves 4, 0 and 2 give 2.
    if (rec[Ncw::kind] == nckind::tempprofile && rec[1] >= 1 && (lowest == 0 || rec[1] < lowest)) lowest = rec[1];
  }
  return lowest;
}

void nkprofilecheck(const Mergedmesh& mesh, bool ls) {
  if (ls) {
    const Profilecurves p = profilecurves(mesh, 0);
    if (p.count > 0)
      putwarnlong(" warning - the LS-NIKE3D deck has no field for the load curve of a temperature profile: the curve of " +
                  counted(p.count, "node's profile", "nodes' profiles") + " is left out" +
                  runsnamed(p.curves, "load curve", "load curves"));
    return;
  }
  const hxint l = nkprofilecurve(mesh);
  if (l == 0)
    putmsgtext(" warning - temperature profile load curve is not specified");
  else if (!mesh.curves.defined(l))
    putmsgtext(" warning - temperature profile load curve " + msgi(l, 8) + " is not defined");
  // When l is 0 no profile names a curve, so this finds none and the warning above stands alone.
  const Profilecurves p = profilecurves(mesh, l);
  if (p.count > 0)
    putwarnlong(" warning - the NIKE3D deck writes its temperature profiles on one load curve, " + std::to_string(l) +
                ": the curve of " + counted(p.count, "node's profile", "nodes' profiles") + " is left out" +
                runsnamed(p.curves, "load curve", "load curves"));
}


std::array<hxint, 4> Nkframe::runs() const {
  // history is in the deck's order; runs() in the control cards' order.
  std::array<hxint, 4> r{};
  for (const Nkhistory& h : history) {
    // Blocks are placed by kind, not position: where bricks come first, history[0] has kind 14 and
    // its runs go to r[1].
    const int k = h.kind == 11 ? 0 : h.kind == 14 ? 1 : h.kind == 12 ? 2 : 3;
    r[static_cast<std::size_t>(k)] = h.runs;
  }
  return r;
}

Nkframe nkframe(const Nkdeck& d) {
  Nkframe f;
  const Mergedmesh& mesh = d.m();
  // Another code's material is a number not defined (nkputdeck), said with
  // whose it is.
  foreignmatwarn(mesh.mats, dynamatcodes, d.code());
  const bool older = d.kind == Nkkind::onike3d;
  f.mats = nkmats(d);
  f.rules = nkrules(d);
  f.nodes = nknodes(d);
  f.orient = nkorientnodes(d);
  f.hexes = nkhexes(d);
  f.beams = nkbeams(d);
  f.shells = nkshells(d);
  f.rigid = nkrigid(d);
  // The group stays empty for onike3d, and nkputsections still adds it in its place.
  if (!older) f.discrete = nkdiscrete(d, nkdiscount(d));
  f.pairs = nkpairs(d);
  f.slides = nkslides(d);
  if (d.ls()) f.joints = lsnkjoints(d);
  f.stones = nkstones(d);
  const bool solidsfirst = d.enike() || d.ls();
  const hxint order[4] = {solidsfirst ? 14 : 11, solidsfirst ? 11 : 14, 12, 13};
  for (int k = 0; k < 4; ++k) f.history[static_cast<std::size_t>(k)] = nkhistory(d, order[k]);
  // The curve numbers are settled once, so the constant curve that nkcurves writes is the one
  // nkbodyloads is given.
  const Deckcurves dc = nkdeckcurves(d);
  const hxint constant = dc.constant;
  f.curves = nkcurves(d, dc);
  f.loads = nkloads(d);
  if (mesh.tempprofiles && (d.kind == Nkkind::nike3d || d.ls())) f.profile = nktempprofile(d);
  f.pressures = nkpressures(d);
  f.disps = nkdisps(d);
  f.body = nkbodyloads(d, constant);
  if (dynaopt().anal >= 1) f.velocities = nkvelocities(d);
  else nkstaticvelocities(d);
  if (d.ls()) f.buoy = lsnkbuoy(d);
  return f;
}

void nkputsections(Cardgroup& deck, const Nkdeck& d, Nkframe& f) {
  // The groups are moved out, so a frame can be put into a deck only once. The run counts are
  // plain numbers and remain readable.
  deck.add(std::move(f.mats));
  deck.add(std::move(f.rules.cards));
  if (d.comment) {
    nkbanner(deck, "*-------------------------- NODE DEFINITIONS --------------------------*");
    nkcomment(deck, 2, 0);
  }
  for (Cardgroup* g : {&f.nodes, &f.orient, &f.hexes, &f.beams, &f.shells, &f.rigid, &f.discrete, &f.pairs, &f.slides,
                       &f.joints, &f.stones})
    deck.add(std::move(*g));
  for (Nkhistory& h : f.history) deck.add(std::move(h.cards));
  for (Cardgroup* g : {&f.curves.cards, &f.loads, &f.profile, &f.pressures, &f.disps, &f.body.cards, &f.velocities,
                       &f.buoy})
    deck.add(std::move(*g));
}

}  // namespace hx
