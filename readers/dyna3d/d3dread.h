// The DYNA3D deck reader of "readmesh" "dyna3d": a DYNA3D input deck of
// fixed-column cards as one part. Its entry points are rddyna3dopen,
// rddyna3d and rddyna3dend (readers/frame/meshreaders.h); this header is
// what its sections share: the read of one copy (the card reader, the
// field conversions that end the read on a bad field, the control record,
// the counts each section adds) and the sections themselves, in the order
// the deck gives them: the materials (d3dmats.cpp), the integration rules
// and the nodes (d3dnodes.cpp), the elements (d3delems.cpp), the point
// constraints, local systems, boundary planes and rigid walls (d3dplanes.cpp,
// with the node-set services of d3dnsets.cpp), the time-history blocks
// (d3dhist.cpp), the gravity stress initialization, the Brode function and
// the cross sections for forces (d3dgravity.cpp), the load curves and loads (d3dloads.cpp), the nodal constraint sets and
// initial velocities (d3dnodecons.cpp), the sliding interfaces and
// slidelines (d3dslides.cpp), the rigid body merges, extra nodes and joints
// (d3drigid.cpp), the body loads, momentum depositions, detonation points,
// nonreflecting segments and temperatures (d3dbody.cpp), the springs,
// dampers and masses (d3dsprings.cpp), the damping, material lists and
// analysis options (d3dopts.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/nodescratch.h"
#include "core/types.h"
#include "core/wacounted.h"
#include "readers/frame/cardfile.h"

namespace hx {

// Words of the control record (the control cards 2 to 10 of the deck).
namespace d3w {
inline constexpr int large = 0, materials = 1, nodes = 2, solids = 3, beams = 4, shells = 5, tshells = 6,
                     intsegs = 7, slideplanes = 19, failplanes = 20, pointcons = 68, lsyscards = 69,
                     curves = 29, nodalloads = 30, pressures = 31, motions = 32, walls = 33, nodecons = 34, initial = 35, beamrules = 71, shellrules = 73;
}  // namespace d3w

// How a section ended the read: it goes on, it ends at the summary (a card
// not read, a field not a number: messages printed), or it stops at once
// without the summary (an illegal parameter, reported).
enum class D3end { go, summary, stop };

// One read of the deck: the cards, the fields, the counts of what it adds.
struct D3read {
  Cardfile& file;
  std::string card;
  hxint counter = 0;     // lines read, comment cards included
  hxint status = 0;      // of the read that failed
  bool badfield = false;  // a field of the card just read is no number
  bool large = false;
  bool wide = false;     // the small format's coordinates 20 columns wide ("E20.0")
  double ctl[93] = {};   // the control record, integers as reals
  hxint part = 0;
  hxint nnode0 = 0, nbrick0 = 0, nbeam0 = 0, nshell0 = 0;  // the mesh's counts before the read
  hxint matbase = 0;     // the material offset
  // What the read added.
  hxint nodes = 0, materials = 0, beamrules = 0, shellrules = 0, solids = 0, tshells = 0, beams = 0, shells = 0;
  hxint beamrule0 = 0, shellrule0 = 0;
  hxint lsys0 = 0, plane0 = 0;   // the local systems and boundary planes before the read
  hxint lsys = 0, planes = 0;    // ... and those it added
  hxint curve0 = 0, curves = 0;  // the load curves before the read, the highest of the deck
  hxint slide0 = 0, slides = 0, slidelines = 0;  // the sliding interfaces before the read, the deck's begun, its slidelines read
  hxint merge0 = 0, merges = 0;  // the rigid body merges before the read, and the deck's
  hxint joint0 = 0, joints = 0;  // the joints before the read, and the deck's
  hxint detpt0 = 0, detpoints = 0;  // the detonation points before the read, and the deck's
  hxint spmat0 = 0, spmats = 0;    // the spring and damper materials before the read, and the deck's
  hxint spring0 = 0, springs = 0;  // ... the springs and dampers
  hxint mass0 = 0, masses = 0;     // ... the point masses
  hxint rayleigh0 = 0, rayleighs = 0;  // ... the materials with Rayleigh damping
  hxint xsect0 = 0, xsects = 0;  // the cross sections for forces before the read, and those it began
  // The deck's nodes, kept until the read ends (the constraint sections
  // read their places and add to their codes), then put on the node page.
  Wavector<Nodeentry> nodelist;
  Wavector<hxint> elmats;  // the material of every element, solids, beams, shells, thick shells
  std::vector<hxint> shellcorners;  // the four corners of every shell read, for the faces of its pressures
  std::vector<std::string> notread;  // the sections the model keeps nothing of, named at the summary

  explicit D3read(Cardfile& f) : file(f) {}
  // The next card that is not a comment: false after the card-read
  // message (status then holds the read's failure).
  [[nodiscard]] bool next();
  // Columns from..from + w - 1 of the card as an integer or a real; a
  // field that is not one sets badfield (and gives 0).
  hxint i(std::size_t from, std::size_t w);
  double r(std::size_t from, std::size_t w);
  // The control word as an integer.
  hxint c(int word) const { return static_cast<hxint>(ctl[word]); }
  // " error - illegal parameter in card " with the card's line; the read
  // stops.
  D3end illegal();
  // A node number of the deck (1 to its nodal points) as the mesh's node;
  // 0 after the message of a node the deck does not define.
  hxint node(hxint k);
  // A material number of the deck (1 to its materials) as the model's; 0
  // after the illegal-parameter message.
  hxint material(hxint k);
  // A load curve number of the deck: 1 or more shifted after the curves
  // defined before the read, 0 none; past the deck's curves -1 after the
  // illegal-parameter message.
  hxint curve(hxint k);
  // count node numbers of width w from column from on, as the mesh's
  // nodes: false after a field no number (badfield) or the message of a
  // node the deck does not define; and how such a card ended the read (at
  // the summary for a field no number, at once for an undefined node).
  bool nodefields(hxint* n, int count, std::size_t from, std::size_t w);
  D3end ended() const { return badfield ? D3end::summary : D3end::stop; }
};

// The sections.
D3end d3dmaterials(D3read& r);
D3end d3drules(D3read& r);
D3end d3dnodes(D3read& r);
// The nodes read put on the node page (once).
void d3dnodesput(D3read& r);
D3end d3delements(D3read& r);
D3end d3dconstraints(D3read& r);
D3end d3dhistories(D3read& r);
D3end d3dgravity(D3read& r);
D3end d3dloads(D3read& r);
D3end d3dwalls(D3read& r);
D3end d3dnodecons(D3read& r);
// The sliding interfaces with the tie-breaking shell slidelines and tied
// node sets after them; the shell-solid interfaces; the one-dimensional
// slidelines.
D3end d3dinterfaces(D3read& r);
D3end d3dshellsolid(D3read& r);
// The rigid body merges, the extra nodes of rigid bodies and the joints;
// the rigid bodies with inertial properties.
D3end d3drigid(D3read& r);
D3end d3dinertia(D3read& r);
// The base accelerations and angular velocities, the momentum depositions
// and the detonation points; the nonreflecting boundary segments; the
// nodal temperatures.
D3end d3dbodyloads(D3read& r);
D3end d3dnonrefl(D3read& r);
D3end d3dtemperatures(D3read& r);
// The discrete springs, dampers and masses; their counts advanced at the
// summary (the tables made to hold them).
D3end d3dsprings(D3read& r);
void d3dspringcounts(const D3read& r);
// The Rayleigh damping, the rotation and body-force material lists, the
// trailing cards, then the control values copied into the DYNA3D options.
D3end d3doptions(D3read& r);
D3end d3dslidelines(D3read& r);

// The node-set services of the sections: the name of the node set of
// sliding boundary plane p (" sypl" and p in three digits); the distance
// that captures every member of node set s about the axis along d (axis)
// or the plane through the origin normal to d, times 1.00001, when every
// other node of the deck lies farther, else -1 (also for d = 0 or an empty
// set); members outside the deck's nodes count for nothing.
std::string d3dplaneset(hxint p);
// The 4 characters of prefix and the counter, raised first, in 4 digits
// (its last four), raised again while a node set bears that name.
std::string uniqnsetname(std::string_view prefix, hxint& counter);
double nsetgap(const D3read& r, hxint s, const double d[3], bool axis);
// One constraint (kind 26) in local system q for every member of set s: the
// axis pattern (x, y and the rotations about them fixed) or the plane
// pattern (z and the rotations about x and y fixed).
void nsetconstrain(const D3read& r, hxint s, hxint q, bool axis);

// The per-run reset of the reader's open deck (registered at start-up by
// readers/hooks).
void d3dreadreset();

}  // namespace hx
