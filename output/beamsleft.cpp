// What a deck leaves out of the beams it writes: see beamsleft.h.
#include "output/beamsleft.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "analysis/features/beamsects.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/beamrecs.h"
#include "output/lsdyna/beamcards.h"

namespace hx {

namespace {

// What the writer of the deck of code last counted of its beams' section
// values left out; a count of another code's deck is none of this one's.
struct Sectionsleft {
  Outcode code = Outcode::none;
  hxint none = 0, inertias = 0;
  // Of each section definition (from 1): the beams written of it, and
  // whether any of their cards holds a value.
  std::vector<hxint> beams;
  std::vector<char> wrote;
};
Sectionsleft leftsections;

}  // namespace

Sectiongiven sectiongivens(const Mergedmesh& mesh, hxint d, const double own[5]) {
  Sectiongiven g;
  g.area = own[0] > 0.0;
  for (int k = 1; k < 5; ++k) g.rest = g.rest || own[k] > 0.0;
  if (d < 1 || d > mesh.nbeamsections || !nastransection(mesh, d)) return g;
  auto positive = [&](hxint w) { return mesh.beamsection(d, w) > 0.0; };
  g.area = g.area || positive(32) || positive(33);
  for (hxint w : {24, 25, 26, 27, 28, 29}) g.rest = g.rest || positive(w);
  for (hxint w : {37, 38}) {
    const double v = mesh.beamsection(d, w);
    g.rest = g.rest || (v != 0.0 && v != unsetreal);
  }
  // A section of stations (a PBEAM's): each station's items 2 to 6, A, I1,
  // I2, I12 and J, in the station block that word 23 gives.
  const double stations = mesh.beamsection(d, 22), block = mesh.beamsection(d, 23);
  if (!(stations >= 1.0) || !(block >= 0.0) || stations > bsd::maxstations) return g;
  const auto o = static_cast<hxint>(block);
  for (hxint st = 0; st < static_cast<hxint>(stations); ++st) {
    auto item = [&](hxint w) { return mesh.beamsectiondatum(o + bsd::stationitems * st + w) > 0.0; };
    g.area = g.area || item(2);
    g.rest = g.rest || item(3) || item(4) || item(5) || item(6);
  }
  return g;
}

void sectionsbegin(Outcode code) { leftsections = Sectionsleft{code, 0, 0, {}, {}}; }

void sectionwritten(hxint d, bool wrote, bool named) {
  if (d < 1 || named) return;
  const auto k = static_cast<std::size_t>(d);
  if (leftsections.beams.size() < k) {
    leftsections.beams.resize(k, 0);
    leftsections.wrote.resize(k, 0);
  }
  ++leftsections.beams[k - 1];
  if (wrote) leftsections.wrote[k - 1] = 1;
}

void sectionsleft(Outcode code, hxint none, hxint inertias) {
  if (leftsections.code != code) sectionsbegin(code);
  leftsections.none = none;
  leftsections.inertias = inertias;
}

namespace {

std::string beamsleft(const Mergedmesh& mesh, const Capset& caps, const Sectionsleft& written) {
  if (caps.has(Cap::nobeams) || caps.has(Cap::solidsonly) || caps.has(Cap::shellsonly)) return "";
  hxint directed = 0, sections = 0, offsets = 0, releases = 0;
  for (const int nodes : {2, 3}) {
    if (nodes == 3 && !caps.has(Cap::beams3)) continue;
    const hxint n = nodes == 2 ? mesh.counts.nbeam2 : mesh.counts.nbeam3;
    for (hxint r = 1; r <= n; ++r) {
      const Beamrec b = beamrec(mesh, nodes, r);
      // The beams a deck writes: a material and two ends.
      if (b.i(4) <= 0 || b.i(1) <= 0 || b.i(2) == 0) continue;
      if (caps.has(Cap::orientnodes) && beamdirected(b)) ++directed;
      if (caps.has(Cap::nobeamsections) && sectiongiven(mesh, b.i(22))) ++sections;
      if (!caps.has(Cap::beamoffsets) && beamoffset(b)) ++offsets;
      if (!caps.has(Cap::beamreleases) && beamrelease(b)) ++releases;
    }
  }
  std::vector<std::string> parts;
  auto put = [&](hxint count, const char* what, const char* of = "") {
    if (count > 0) parts.push_back(std::string(what) + counted(count, "beam", "beams") + of);
  };
  put(directed, "the orientation directions of ");
  put(sections, "the section values of ");
  put(written.none, "the section areas and inertias of ", " of a formulation of thicknesses");
  put(written.inertias, "the section inertias and shear areas of ", " of the truss formulation");
  // The definitions of a kind (one its type loop gave) none of whose
  // values reached a card: by kind, the beams written of them.
  std::map<std::string, hxint> kinds;
  for (std::size_t k = 0; k < written.beams.size(); ++k) {
    const auto d = static_cast<hxint>(k + 1);
    if (written.beams[k] == 0 || written.wrote[k] != 0 || d > mesh.nbeamsections) continue;
    const double code = mesh.beamsection(d, 57), shape = mesh.beamsection(d, 100);
    if (!(code >= 1.0) || code > 1000.0) continue;
    const hxint s = shape >= 0.0 && shape <= 1000.0 ? static_cast<hxint>(std::lround(shape)) : 0;
    kinds[bsd::kindwords(static_cast<hxint>(std::lround(code)), s)] += written.beams[k];
  }
  for (const auto& [kind, count] : kinds)
    parts.push_back("the " + kind + " section values of " + counted(count, "beam", "beams"));
  put(offsets, "the end offsets of ");
  put(releases, "the end releases of ");
  return andlist(parts);
}

}  // namespace

std::string beamsleft(const Mergedmesh& mesh, const Capset& caps) { return beamsleft(mesh, caps, Sectionsleft{}); }

void beamsleftwarn(const Mergedmesh& mesh, const Codedesc& desc) {
  const Sectionsleft written = leftsections.code == desc.code ? leftsections : Sectionsleft{};
  leftsections = {};
  const std::string left = beamsleft(mesh, desc.caps, written);
  if (!left.empty()) putwarnlong(" warning - the " + std::string(desc.title) + " deck has no card for " + left + ": left out");
}

}  // namespace hx
