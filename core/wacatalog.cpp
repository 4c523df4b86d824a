// The work-array catalogue's report labels and the memory usage report.
#include "core/wacatalog.h"

#include <string>

#include "core/textfmt.h"
#include "core/units.h"
#include "core/workspace.h"

namespace hx {

namespace {

// Turns work-array numbers into fixed-width labels and writes the memory usage table to the
// journal unit. Both tables here hold pairs of a number and a text, and every lookup goes by the
// number, not by the position. wareport walks the catalogue in its order, reads capacity, base and
// pending size for each number from the shared array directory, and asks walabel for the start of
// the line. walabel tries the finished labels first and otherwise builds one from the name catname
// finds. The directory is only read here, so a report changes no array.
struct Named {
  // Search key, which is also the index into the directory's cap, base and pend in wareport.
  hxint n;
  // A bare name in the catalogue, but a whole label with number and padding in the fixed table;
  // the two are not interchangeable.
  const char* name;
};

// The order of the rows is the order of the report, and a number entered twice would be reported
// twice. Names may repeat (7, 8 and 71 are all "work space"), so a name does not identify an
// array. There is no row for 211, so 212 sits at index 210 and the table cannot be indexed by n -
// 1. A number added here must also be a valid index into the directory arrays, because wareport
// uses it unchecked.
constexpr Named catalogue[] = {
    {1, "x-coordinates"},
    {2, "y-coordinates"},
    {3, "z-coordinates"},
    {4, "node numbers"},
    {5, "node constraints"},
    {6, "beam nodes"},
    {7, "work space"},
    {8, "work space"},
    {9, "sliding interface"},
    {10, "2D curve definition"},
    {11, "pointers to 2D curve definition"},
    {12, "surface"},
    {13, "pointers to surface"},
    {14, "command"},
    {15, "digitized surface"},
    {16, "pointers to surface"},
    {17, "exterior polygon"},
    {18, "temporary sorting"},
    {19, "IGES"},
    {20, "load curve pointers"},
    {21, "load curve data"},
    {22, "part duplication data"},
    {23, "part duplication data"},
    {24, "part duplication data"},
    {25, "z-buffer array"},
    {26, "sliding interface"},
    {27, "picture coordinates"},
    {28, "temporary arrays"},
    {29, "part"},
    {30, "part"},
    {31, "global rotations"},
    {32, "global translations"},
    {33, "local rotations"},
    {34, "local translations"},
    {35, "detonation"},
    {36, "hidden line objects"},
    {37, "hidden line objects"},
    {38, "draw highlighting"},
    {39, "edge ratio arrays"},
    {40, "scratch levels"},
    {41, "scratch levels"},
    {42, "sliding interface"},
    {43, "expressions"},
    {44, "material"},
    {45, "material"},
    {46, "surfaces"},
    {47, "picture coordinates of surfaces"},
    {48, "graphics work space"},
    {49, "graphics work space"},
    {50, "shell/brick interface"},
    {51, "failure nodes"},
    {52, "failure strains"},
    {53, "failure strains"},
    {54, "distribution"},
    {55, "distribution"},
    {56, "arrival time"},
    {57, "arrival time"},
    {58, "springs, masses, and dampers array"},
    {59, "springs, masses, and dampers array"},
    {60, "variable shell thickness curves"},
    {61, "variable shell thickness curves"},
    {62, "variable velocity curves"},
    {63, "variable velocity curves"},
    {64, "IGES"},
    {65, "IGES"},
    {66, "variable pressure curves"},
    {67, "variable pressure curves"},
    {68, "mass nodes"},
    {69, "shell material angles"},
    {70, "eos data"},
    {71, "work space"},
    {72, "bit arrays"},
    {73, "reduced index nodes for graphics"},
    {74, "interactive work space"},
    {75, "layers"},
    {76, "beam cross section"},
    {77, "history table"},
    {78, "composite surface"},
    {79, "euler parameters"},
    {80, "NURBS parameter"},
    {81, "work space for NURBS"},
    {82, "material lamination"},
    {83, "pointers to 3D curve data"},
    {84, "3D curve data"},
    {85, "composite curves"},
    {86, "special polygons for graphics"},
    {87, "beam integration rules"},
    {88, "shell integration rules"},
    {89, "non-linear ANSYS material models"},
    {90, "deletion flags"},
    {91, "rigid body merge"},
    {92, "local coordinate systems"},
    {93, "second order polygon"},
    {94, "IGES binary directory"},
    {95, "integer volume data"},
    {96, "real volume data"},
    {97, "material pairs for mtv"},
    {98, "equ data"},
    {99, "block boundary interface"},
    {100, "block information"},
    {101, "ABAQUS material"},
    {102, "wire frame coordinates of parts"},
    {103, "material total masses"},
    {104, "ABAQUS step pointers"},
    {105, "ABAQUS step data"},
    {106, "block boundary interface"},
    {107, "pointers to IGES NURBS surfaces"},
    {108, "pointers to IGES other surfaces"},
    {109, "pointers to IGES planes"},
    {110, "element inversion flag"},
    {111, "computational mesh"},
    {112, "pointers to IGES curves"},
    {113, "changed nodal coordinates"},
    {114, "offset surface workspace"},
    {115, "nodes moved in the merge phase"},
    {116, "point masses"},
    {117, "point masses"},
    {118, "node set"},
    {119, "node set"},
    {120, "nodal conditions"},
    {121, "springs/dampers"},
    {122, "brick element highlighting"},
    {123, "node sets"},
    {124, "cross section forces"},
    {125, "work space to set data"},
    {126, "NASTRAN coordinate systems"},
    {127, "beam cross sectional data"},
    {128, "surface fitting"},
    {129, "slave and master materials"},
    {130, "2D curves"},
    {131, "2D curves"},
    {132, "faces from deleted brick"},
    {133, "ptol and bptol data"},
    {134, "active nodes bit vector"},
    {135, "faces from deleted brick"},
    {136, "buoyancy loading"},
    {137, "lists"},
    {138, "tvv and z-buffer data"},
    {139, "tvv and z-buffer data"},
    {140, "tvv and z-buffer data"},
    {141, "tvv and z-buffer data"},
    {142, "tvv and z-buffer data"},
    {143, "tvv and z-buffer data"},
    {144, "tvv and z-buffer data"},
    {145, "tvv and z-buffer data"},
    {146, "arrival time distribution"},
    {147, "distribution"},
    {148, "faces set"},
    {149, "face set linked lists"},
    {150, "grid gluings for CFX"},
    {151, "2D curve segment algebraic forms"},
    {152, "2D curve segment lists"},
    {153, "2D curve segments"},
    {154, "comments for face sets"},
    {155, "name and pointer to element sets"},
    {156, "mass data area for element sets"},
    {157, "comments for element sets"},
    {158, "bulk fluids"},
    {159, "surface colors"},
    {160, "integer bb interfaces data"},
    {161, "multiple region storage"},
    {162, "spot welds - 3 words per spot weld"},
    {163, "named composite surface information"},
    {164, "integer spherical projection data"},
    {165, "real spherical projection data"},
    {166, "array of part id numbers for merge"},
    {167, "array for spotwelds"},
    {168, "store generalized Rayleigh damping"},
    {169, "list of nodes for spotwelds"},
    {170, "pointer to spotweld list"},
    {171, "verbatim data for key word output"},
    {172, "node numbers of triangle ribbons"},
    {173, "integer polygon ribbon data"},
    {174, "dependency master records array"},
    {175, "dependency slave records"},
    {176, "function table"},
    {177, "function stacks"},
    {178, "scratch area"},
    {179, "load curve real data"},
    {180, "rigid element table"},
    {181, "rigid element parameter data"},
    {182, "load curve integer data"},
    {183, "3D curve parameter data"},
    {184, "set root linked list elements"},
    {185, "slice polygons"},
    {186, "integer LS-DYNA Thermal data"},
    {187, "real LS-DYNA Thermal data"},
    {188, "data for excluded parts"},
    {189, "node mapping for excluded parts"},
    {190, "storage readmesh nodes and elements"},
    {191, "set data for polygon sets"},
    {192, "mass data area for polygon sets"},
    {193, "rebuild data structures"},
    {194, "scratch area"},
    {195, "ANSYS temperature data tables"},
    {196, "Shell to solid bit vectors"},
    {197, "Smoothing bit vectors"},
    {198, "Face set operations bit vector"},
    {199, "Dowhile strings"},
    {200, "Pointer array for dowhile strings"},
    {201, "Node list in hardware graphics"},
    {202, "Strip list of hardware graphics"},
    {203, "Index array for HW (part phase)"},
    {204, "FLOWint command labels"},
    {205, "Flag for new strip after split HW"},
    {206, "Center Coord for quad elm HW(merge)"},
    {207, "Center Coord for quad elm HW(part)"},
    {208, "Surfaces selected for Composite srf"},
    {209, "Index array for HW (merge phase)"},
    {210, "LS-DYNA DATABASE_FSI area"},
    {212, "Between Part Tol integer data"},
    {213, "Between Part Tol real data"},
    {214, "Dimension of arrays"},
    {215, "Contents of arrays"},
};

// Labels that do not follow the rule of walabel, used as they stand.
constexpr Named fixedlabels[] = {
    {42, "c  42 sliding interface................... "},
    {122, "c i22 brick element highlighting ......... "},
    {133, "c 133 ptol and bptol data................. "},
    {163, "c 163  named composite surface information "},
    {190, "c 190  storage readmesh nodes and elements "},
    {193, "c 193  rebuild data structures............ "},
    {200, "c 200  Pointer array for dowhile strings.. "},
    {203, "c 203  Index array for HW (part phase).... "},
    {205, "c 205  Flag for new strip after split HW.. "},
    {206, "c 206  Center Coord for quad elm HW(merge)."},
    {207, "c 207  Center Coord for quad elm HW(part).."},
    {208, "c 208  Surfaces selected for Composite srf."},
    {209, "c 209  Index array for HW (merge phase)... "},
};

// Linear search for the bare name. The pointer refers to a string literal, so it stays valid and
// must not be freed.
const char* catname(hxint n) {
  for (const Named& e : catalogue)
    if (e.n == n) return e.name;
  // Reached for 211 and for numbers outside 1 to 215; walabel turns the null into an empty string.
  return nullptr;
}

}  // namespace

// Gives the label that starts an array's line, 43 columns wide when built by the rule, so that the
// figures put after it line up. An unknown number gives an empty string, not a padded blank.
std::string walabel(hxint n) {
  // This search has to come first: the numbers in the fixed table are in the catalogue too, and
  // the rule below would give some of them a different text. For 207 the fixed label ends in a dot
  // at column 43, where the rule would put a blank.
  for (const Named& e : fixedlabels)
    if (e.n == n) return e.name;
  // The null test must precede the concatenation below, since adding a null char pointer to a
  // string is undefined.
  const char* name = catname(n);
  if (name == nullptr) return {};
  // "c", the number in four columns, one blank (two for 97 and 151 to 215),
  // the name, a blank, dots to column 42 and a blank in column 43.
  std::string s = "c" + fmti(n, 4) + (n == 97 || n >= 151 ? "  " : " ") + name + " ";
  // For n = 1 the text so far has 1 + 4 + 1 + 13 + 1 = 20 characters, so 22 dots follow. The size
  // test matters because the subtraction is unsigned: a text longer than 42 would wrap round to a
  // huge count.
  if (s.size() < 42) s.append(42 - s.size(), '.');
  // Changes only a text longer than 42, which is cut at the end so that the columns after it do
  // not shift.
  s.resize(42, ' ');
  return s + " ";
}

// Writes the table for the arrays in use, those with a pending request, and array n even if it has
// no capacity. An n that is not in the catalogue, such as 0, simply forces no extra row.
void wareport(hxint n) {
  // Bound by reference, so the directory is not copied.
  const Arraydir& d = core::arraydir;
  // The result of the write is discarded, so the report carries on with its next line whatever
  // that result is.
  auto put = [](const std::string& line) { (void)unitwriteline(journalunit, line); };
  put("c");
  put("c  MEMORY USAGE TABLE");
  put("c");
  // The numbers come from the catalogue itself, so walabel finds a name for each of them.
  for (const Named& e : catalogue) {
    const hxint k = e.n;
    // A pending size counts for arrays other than n only while the directory's pendcount is above
    // zero.
    const bool pending = d.pend[k] > 0 && d.pendcount > 0;
    if (d.cap[k] > 0 || k == n || pending)
      put(walabel(k) + fmti(d.cap[k], 12) + " words at " + fmti(d.base[k], 12));
    // Whenever this test holds, the one above held too, so a request line directly follows the
    // line of its array. For array n the request is shown even when pendcount is zero. The size is
    // rounded up to an even number of words: 7 is shown as 8, and 8 stays 8.
    if (d.pend[k] > 0 && (k == n || d.pendcount > 0))
      put("c" + std::string(21, ' ') + fmti((d.pend[k] + 1) & ~hxint{1}, 12) + " words requested");
  }
  // The total for the tables outside the numbered arrays gets a line only when it is positive.
  if (d.charged > 0) {
    std::string label = "c     tables beside the arrays ";
    // The text has 31 characters, so 11 dots are added; with the blank put after them the count
    // starts in column 44, under the capacities. The subtraction has no guard as in walabel, so
    // this text must not grow beyond 42 characters.
    label.append(42 - label.size(), '.');
    put(label + " " + fmti(d.charged, 12) + " words");
  }
}

}  // namespace hx
