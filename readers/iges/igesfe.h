// The IGES finite-element reader of "readmesh" "iges": the finite-element
// entities of a file that "igesfile" loaded into the IGES tables (nodes 134,
// elements 136) as one part. Its entry points are rdigesopen, rdiges and
// rdigesend (readers/frame/meshreaders.h); this header holds what its OPEN
// and READ share: the part options and the label materials.
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "core/types.h"

namespace hx {

// The load cases "ndcons" may select.
inline constexpr hxint igeslcmax = 5000;

// The options of an IGES part, set at its OPEN and read by every READ of
// its copies: the materials of each element kind (0 skips the kind; a
// spring or damper material below 1 skips them), the rigid beams and nodal
// conditions taken, the load cases selected and the mass of every point
// mass (0 or less: none).
struct Igesopts {
  std::string name;  // the file name as given
  hxint beammat = 0, lshellmat = 0, qshellmat = 0, lbrickmat = 0, qbrickmat = 0, springmat = 0, dampermat = 0;
  bool rigid = true, cond = true;
  hxint lccount = 0, lcmax = 0;
  std::bitset<igeslcmax + 56> lcset;  // bit n - 1 for load case n
  double ptmass = 1.0;
};
namespace readers {
inline Igesopts igesopts;  // the mutable instance: readers/ only
}
inline const Igesopts& igesopts = readers::igesopts;

// The words of a label material ("maplabel"): its header's model and
// origin words, the link header word set at the end of a READ (the first
// earlier label material of the same material id, 0 none, -1 no values),
// and the parameter words of the 13 property values, of the label, the
// file name and the material id (8 words each).
namespace igeslabel {
inline constexpr hxint model = 4, origin = 100;
inline constexpr hxint link = 10;
inline constexpr hxint values = 21, label = 51, file = 59, id = 67;
}  // namespace igeslabel

// The label material whose label (the first 32 characters packed in 8
// words) is label; 0 for none.
hxint labelmatfind(const hxint label[8]);

// The 13 material values of an element's properties (the unset real where
// none is given): the triple of type 1, of type 2, the value of type 5, the
// triple of type 3, of type 6; any: a material type was read.
struct Igesmatvals {
  double v[13];
  bool any = false;
  Igesmatvals();
};
// The properties of a solid or shell: its material values, a shell's
// thickness and material direction (the unset real: none), the load case
// of its last surface load or face pressure, whether one was taken and
// what it adds (the pressure and force of the surface loads, the face
// pressure).
struct Igesprops {
  Igesmatvals mats;
  double thick = 0.0, angle = -3.16e18;
  hxint lcase = 0;
  bool surface = false, face = false;
  double p = 0.0, f[3] = {}, pface = 0.0;
};
// The properties (406 of the file's entries first..last) that the element
// whose parameters start at off points to: the material types, the
// thickness (17), and for a linear shell (corners xyz, the fourth the
// third's for a triangle) its direction (5005), surface loads (5006) and
// face pressures (5007) of the load cases the options take.
void igeselemprops(hxint off, hxint first, hxint last, bool linearshell, const double (&xyz)[4][3], Igesprops& out);
// The material of the values for an element of topology topo: the first
// material made from properties with the element's class and these values,
// else a new one (0 when no more materials can be made).
hxint propmatfind(const Igesmatvals& m, hxint topo);

// What a beam's properties need of the beam: the coordinates of its end
// nodes and of its orientation node (the unset real without one), and the
// mesh numbers of its end nodes, which take its loads.
using Igesvec = std::array<double, 3>;
struct Igesbeamends {
  Igesvec p1{}, p2{}, orient{};
  hxint n1 = 0, n2 = 0;
};
// What they give the beam's record: the material values and the label of
// a label material, the release codes and offsets of the two ends, the
// reference vector (the unset real: none) and the cross section (0 none).
struct Igesbeam {
  Igesmatvals mats;
  bool labelled = false;
  hxint label[8] = {};
  hxint release[2] = {};
  Igesvec offset[2] = {};
  Igesvec ref;
  hxint section = 0;
  Igesbeam();
};
// The properties of the beam of topology topo whose parameters start at
// off: material values, cross section (found among those of the same
// values, else made), releases, offsets, reference point, label; its beam
// loads of the load cases the options take become nodal loads of its ends.
void igesbeamprops(hxint off, hxint first, hxint last, hxint topo, const Igesbeamends& ends, Igesbeam& out);
// The values m stored in label material mat, the unset components of a
// triple given as its first.
void labelmatset(const Igesmatvals& m, hxint mat);
// The links of the label materials, at the end of a READ.
void igeslabellinks();

// Whether "igesfile" has loaded entities of a file of the name, or else
// of its base name, which the READ would take.
bool igesfeloaded(const std::string& name);

// The per-run reset of the options (registered at start-up by
// readers/hooks).
void igesfereset();

}  // namespace hx
