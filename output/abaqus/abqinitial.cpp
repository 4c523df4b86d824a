// The initial velocities and temperatures of the ABAQUS deck: see
// abqinitial.h.
#include "output/abaqus/abqinitial.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/wordops.h"
#include "output/abaqus/abqdeck.h"
#include "output/abaqus/abqsteps.h"
#include "output/cardtext.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr hxint nodevelocity = 27;  // nodal condition: a node's initial velocity (words 3-5)
constexpr hxint cfdprocedure = 14;  // the procedure code of a CFD step

// Deck node k's velocity w with each component of a fixed translation
// (constraint digit 1) made 0.
void storevelocity(const Abqdeck& d, hxint k, hxint i, const double w[3], std::vector<double>& v) {
  hxint f[6];
  octunpack6(f, d.mesh.nodes.code(d.mesh.nodes.merged(i)));
  for (int a = 0; a < 3; ++a) v[static_cast<std::size_t>(3 * (k - 1) + a)] = f[a] == 1 ? 0.0 : w[a];
}

// The deck's first step (sequence number 1) is defined and is a CFD step.
bool cfdfirst(const Mergedmesh& mesh) {
  return !mesh.abqstepptr.empty() && mesh.abqstepptr[0] >= 0 &&
         static_cast<std::size_t>(mesh.abqstepptr[0]) < mesh.abqstepdata.size() &&
         mesh.abqstepdata[static_cast<std::size_t>(mesh.abqstepptr[0])] == cfdprocedure;
}

// The element ranges of a part in the deck's element sequence.
struct Elemrange {
  Abqkind kind;
  hxint first, last;
};
std::array<Elemrange, 6> elemranges(const Mergedpart& part) {
  return {{{Abqkind::brick8, part.firstbrick8, part.lastbrick8},
           {Abqkind::brick20, part.firstbrick20, part.lastbrick20},
           {Abqkind::shell4, part.firstshell4, part.lastshell4},
           {Abqkind::shell8, part.firstshell8, part.lastshell8},
           {Abqkind::beam2, part.firstbeam2, part.lastbeam2},
           {Abqkind::beam3, part.firstbeam3, part.lastbeam3}}};
}

// The translational velocity a CFD step gives part p: its own, else the
// one in force at the merge (the rotation plays no part); none (null) when
// it is 0, or the part is excluded or has no element.
const double* cfdvelocity(const Mergedmesh& mesh, hxint p) {
  const Mergedpart& part = mesh.part(p);
  const double* v = part.velocity;
  if (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) v = mesh.ctlvelocity;
  if ((v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) || part.excluded) return nullptr;
  for (const Elemrange& r : elemranges(part))
    if (r.last >= r.first) return v;
  return nullptr;
}

// The velocities of a CFD step, part by part: an element set VEL and the
// part number over the part's element ranges, the node set of that name
// and its velocity. The velocity's lines name a node set, not an element
// set (a reader refuses an element set's name there); a node that several
// parts share is in the set of the last of them, so that it takes that
// part's velocity whole and not the components another part gave.
void abqinitvelcfd(const Abqdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  std::vector<hxint> owner(static_cast<std::size_t>(d.ndeck) + 1, 0);
  auto each = [&](const Mergedpart& part, auto f) {
    for (hxint i = std::max<hxint>(part.firstnode, 1); i <= std::min(part.lastnode, mesh.nodes.n); ++i)
      if (const hxint k = d.index(i); k > 0 && k <= d.ndeck) f(static_cast<std::size_t>(k));
  };
  for (hxint p = 1; p <= mesh.nparts(); ++p)
    if (cfdvelocity(mesh, p) != nullptr) each(mesh.part(p), [&](std::size_t k) { owner[k] = p; });
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const double* v = cfdvelocity(mesh, p);
    if (v == nullptr) continue;
    const Mergedpart& part = mesh.part(p);
    std::vector<hxint> nodes;
    each(part, [&](std::size_t k) {
      if (owner[k] == p) nodes.push_back(static_cast<hxint>(k) + idoffsets.nodes);
    });
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    if (nodes.empty()) continue;
    const std::string vel = "VEL" + std::to_string(p);
    const std::string set = d.names.own(Abqspace::nodes, vel);
    abqcard("*ELSET,ELSET=" + d.names.own(Abqspace::elements, vel) + ",GENERATE");
    for (const Elemrange& r : elemranges(part))
      if (r.last >= r.first)
        abqcard(abqint(d.elemnum(r.kind, r.first), 10) + ',' + abqint(d.elemnum(r.kind, r.last), 10) + ",1");
    abqcard("*NSET,NSET=" + set);
    abqnodelines(nodes);
    abqcard("*INITIAL CONDITIONS,TYPE=VELOCITY");
    static constexpr const char* dof[3] = {",1,", ",2,", ",3,"};
    for (int c = 0; c < 3; ++c)
      if (v[c] != 0.0) abqcard(set + dof[c] + abqrealw(d, v[c]));
  }
}

}  // namespace

void abqinitvel(const Abqdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  if (cfdfirst(mesh)) {
    abqinitvelcfd(d);
    return;
  }
  if (!mesh.velocities) return;
  deckput("*INITIAL CONDITIONS,TYPE=VELOCITY");
  std::vector<double> v(static_cast<std::size_t>(3 * d.ndeck), 0.0);
  // Part by part, a later part deciding at a shared node; the point is
  // that of the node's first index, in the deck's coordinates.
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    if (!part.hasvelocity) continue;
    for (hxint i = std::max<hxint>(part.firstnode, 1); i <= std::min(part.lastnode, mesh.nodes.n); ++i) {
      const hxint k = d.index(i);
      if (k <= 0) continue;
      const hxint first = mesh.nodes.first(mesh.nodes.merged(i));
      const std::size_t j = static_cast<std::size_t>((first > 0 ? first : i) - 1);
      const double x[3] = {d.x[j], d.y[j], d.z[j]};
      double w[3];
      pointvelocity(x, p, w);
      storevelocity(d, k, i, w, v);
    }
  }
  // A node's velocity condition replaces its part's velocity.
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nodevelocity) continue;
    const hxint k = d.index(rec[Ncw::node]);
    if (k <= 0) continue;
    const double w[3] = {std::bit_cast<double>(rec[2]), std::bit_cast<double>(rec[3]), std::bit_cast<double>(rec[4])};
    storevelocity(d, k, rec[Ncw::node], w, v);
  }
  for (hxint k = 1; k <= d.ndeck; ++k)
    for (int a = 0; a < 3; ++a)
      if (const double c = v[static_cast<std::size_t>(3 * (k - 1) + a)]; c != 0.0)
        abqcard(abqint(k + idoffsets.nodes, 9) + ',' + abqint(a + 1, 5) + ',' + abqreal10(c));
}

namespace {

// The initial temperatures of the model's parts and conditions; false when
// no node has one.
bool inittempcards(const Abqdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  const bool parts = mesh.temperatures;
  // Without the model's temperatures and with no temperature condition
  // there is nothing to write (and no table of the mesh's size to make).
  if (!parts) {
    bool any = false;
    for (hxint r = 1; r <= mesh.counts.nodecondrecs && !any; ++r) {
      hxint rec[10] = {};
      mesh.nodecond(r, rec);
      any = rec[Ncw::kind] == nckind::nodetemp && d.index(rec[Ncw::node]) != 0;
    }
    if (!any) return false;
  }
  // By deck index: the temperature and whether the node has one.
  std::vector<double> temp(static_cast<std::size_t>(d.ndeck) + 1, 0.0);
  std::vector<char> has(temp.size(), parts ? 1 : 0);
  if (parts) {
    // A node that the merge joined to a node of an earlier part keeps that
    // part's temperature, as it is written with that part.
    std::vector<char> met(temp.size(), 0);
    for (hxint p = 1; p <= mesh.nparts(); ++p) {
      const Mergedpart& part = mesh.part(p);
      for (hxint i = std::max<hxint>(part.firstnode, 1); i <= std::min(part.lastnode, mesh.nodes.n); ++i) {
        const hxint k = d.index(i);
        if (k <= 0 || met[static_cast<std::size_t>(k)] != 0) continue;
        met[static_cast<std::size_t>(k)] = 1;
        temp[static_cast<std::size_t>(k)] = part.temperature;
      }
    }
  }
  bool conditions = false;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::nodetemp) continue;
    const hxint k = d.index(rec[Ncw::node]);
    if (k == 0) continue;
    // A later condition on the node wins.
    temp[static_cast<std::size_t>(k)] = std::bit_cast<double>(rec[5]);
    has[static_cast<std::size_t>(k)] = 1;
    conditions = true;
  }
  if (!parts && !conditions) return false;
  bool carded = false;
  for (hxint k = 1; k <= d.ndeck; ++k) {
    const double t = temp[static_cast<std::size_t>(k)];
    // With the model's temperatures a node at exactly 0 has none.
    if (has[static_cast<std::size_t>(k)] == 0 || (parts && t == 0.0)) continue;
    if (!carded) deckput("*INITIAL CONDITIONS,TYPE=TEMPERATURE");
    carded = true;
    abqcard(abqint(k + idoffsets.nodes, 9) + ',' + abqreal10(t));
  }
  return carded;
}

}  // namespace

void abqinittemp(const Abqdeck& d, bool field) {
  if (inittempcards(d) || d.ndeck < 1 || !(field || abqsteptemps(d))) return;
  // A step's temperatures change the model's from its initial ones, 0
  // where none is given: said for every node (a reader may take
  // no *TEMPERATURE card without them), through a set of all the deck's
  // nodes, which are numbered in one run.
  const std::string set = d.names.own(Abqspace::nodes, "TEMP0");
  abqcard("*NSET,NSET=" + set + ",GENERATE");
  abqcard(abqint(1 + idoffsets.nodes, 10) + ',' + abqint(d.ndeck + idoffsets.nodes, 10) + ",1");
  deckput("*INITIAL CONDITIONS,TYPE=TEMPERATURE");
  abqcard(set + ",0.0");
}

}  // namespace hx
