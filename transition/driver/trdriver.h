// The transition driver: the transitional block-boundary interfaces ("trbb",
// list 26) of one index block of a block, cylinder or blude part. Each
// recorded side that touches the block and whose master side an earlier part
// stored is compared with the master face direction by direction; what the
// generators cannot build is refused with its warnings; a side whose counts
// differ in one running direction by 2 or 3 is a volume transition, one that
// differs in both goes to the face transitions. The six face flags tell the
// caller where the transition elements take the place of the block's own
// element layer.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The part build's services that the transitions use, handed down by the
// part build (they live above this layer).
struct Trservices {
  // A new node of the part at (x, y, z) in its coordinates with code word
  // code on the node page: its number.
  hxint (*newnode)(double x, double y, double z, hxint code) = nullptr;
  // Grid g's box placed onto the master side of interface n (translation t,
  // matrix M by rows, corner set, mapping code 0 automatic): 0 placed.
  hxint (*mapslave)(hxint n, const hxint box[6], const Nodegrid& g, const double t[3], const double M[9],
                    hxint set, hxint orient) = nullptr;
  // The constraint codes of the 27 parts of box by layer axis code (1 i, 3
  // j, 5 k) and sense.
  void (*bcflags)(hxint code, hxint sense, const hxint box[6], hxint out[27]) = nullptr;
  // The material of an element with corners x, y, z (8, or 4 for a shell of
  // kind 1-3) at cell (i, j, k) after the part's remap records.
  bool (*remap)(double x[8], double y[8], double z[8], hxint i, hxint j, hxint k, hxint& mat,
                hxint kind) = nullptr;
  // The volume centroid of the hexahedron nodes of x, y, z (kind 2:
  // cylindrical coordinates).
  void (*hexcentroid)(hxint kind, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& cx,
                      double& cy, double& cz) = nullptr;
  // The border chains of the node grids a (m x n) and b (mb x nb) of a
  // transition (a face transition's, or a structured volume block's fine
  // and coarse grids) appended to the wire frame of the parts for the
  // AUTODYN writer: the words appended.
  hxint (*edgechains)(std::span<const hxint> a, hxint m, hxint n, std::span<const hxint> b, hxint mb,
                      hxint nb) = nullptr;
  // The centroid of the 4-node shell face nodes (thickness factor thick).
  void (*shellcentroid)(hxint kind, Realarr x, Realarr y, Realarr z, const hxint nodes[4], double& cx,
                        double& cy, double& cz, double thick) = nullptr;
};

struct Trfacebits;

// Why a part's build makes no transitions at all: its node numbering rule
// ("nerl" not 0) numbers the whole part in one sweep and calls no driver,
// or its output code lays out the part without them (KIVA-3V's blocks).
enum class Trunmade { no, numbering, code };

// What the part build hands the transitions: the part's nodes, its element
// order and coordinate kind, the counters of the four transition record
// files (units 87 to 90), which the end-of-part driver owns, the element
// settings of the block and the services above.
struct Trcontext {
  Nodegrid grid;
  hxint nodestep = 1;   // 1 linear, 2 quadratic and triquadratic
  hxint elemmode = 1;   // the element kind of the part: 3 triquadratic
  hxint coordkind = 1;  // 2: the nodes are cylindrical (r, theta deg, z)
  hxint exprflag = 0;   // 1: the part has coordinate assignments ("x=", "y=", "z=")
  hxint* counts = nullptr;  // the records written to units 87, 88, 89, 90
  hxint mat = 1;            // the block's material
  hxint remapon = 0;        // 1: the part remaps materials
  hxint intset = 0;         // the block's integer setting, thickness and offset of its shells
  double thick = 0.0;
  double offset = 0.0;
  // The offset bits along i, j, k of the part's element corners 1 to 8.
  hxint cornerbits[3][8] = {{0, 1, 1, 0, 0, 1, 1, 0}, {0, 0, 1, 1, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}};
  // The grid nodes already recorded on unit 89 in this part's build (the
  // face-node bits), which the transition output step passes over.
  Trfacebits* facebits = nullptr;
  Trunmade unmade = Trunmade::no;
  Trservices svc;
};

// The face flags, in the caller's order: 0 no transition, 1 the
// transitions made the element layer next to the face (-1, a refusal, lasts
// only while the driver runs).
enum class Trflag : int { ilow, jlow, klow, ihigh, jhigh, khigh };
// The boxes of the driver's box table, in their own order (boxes 1 to 6 the
// faces of the block, 7 the empty box, 8 the block itself).
enum class Trbox : int { ilow, ihigh, jlow, jhigh, klow, khigh, empty, block };
// The flag of face box b (b one of the six faces), and the face box of flag f.
Trflag trflagof(Trbox b);
Trbox trboxof(Trflag f);

// The driver's state while one record runs, which the generators and the
// face-region dispatcher read: the interface's transformation, the box table,
// the record's region reduced (i1, i2, j1, j2, k1, k2) and full (i1, j1, k1,
// i2, j2, k2), the transition block and the ratios.
struct Trstate {
  double shift[3] = {};
  double matrix[9] = {};
  hxint boxes[8][6] = {};
  hxint redreg[6] = {};
  hxint trreg[6] = {};
  hxint trblock[6] = {};
  hxint iface = 0;
  hxint mastn1 = 0, mastn2 = 0;  // the master counts of the first and second running direction
  hxint mapcode = 0;
  hxint trmode = 0;             // the pattern options: 0 none, 1 "sw", 2 "alt", 3 both
  hxint bratio[3] = {1, 1, 1};  // the slave face finer than the master by this, i, j, k
  hxint mratio[3] = {1, 1, 1};  // the master finer
  hxint bratioi = 1;            // the block-side ratio along i that the block preparation reads
  int constdir = 0;             // the face orientation: 0 constant i, 1 j, 2 k
  hxint faceidx = 0;            // the face plane index along constdir
  bool lowside = true;          // the face is the block's low face along constdir
  hxint blocknum[3] = {};       // the block's reduced low indices
};
const Trstate& trstate();
// The box table of the block box: its six faces, the empty box, the block.
void trboxtable(const hxint box[6], hxint boxes[8][6]);

// The transitions of the block (full region box, its reduced low corner red,
// handed to the generators only): the six face flags, 0 on entry. A side
// that the build's plan refused at the block is refused there, and an
// interface whose records at a face plane of the block were all refused
// is one that the end of the run names as left unjoined.
void trdriver(const Trcontext& ctx, const hxint box[6], const hxint red[3], hxint flags[6]);

// The full boxes of the current part's index blocks that make elements:
// those in no delete region, and those kept whatever the deletions.
using Trblockbox = std::array<hxint, 6>;
std::vector<Trblockbox> trmeshblocks();

// The plan of the current part's transitional sides, made at the start of
// every build of the part before any side is placed: the driver run dry
// over the part's index blocks, in the order and with the face flags of its
// real run, saying nothing, so that a side it refuses at any block it
// touches, for whatever reason (its counts, its plane, another side on the
// face or the opposite one, a block beside its layer, no face transition
// for its ratios), is refused at every block, neither placed onto its
// master nor held, and the part keeps its nodes as without the side. The placing's corner mapping
// of each side is the one its dry run takes, and the real run takes it
// too. clashes names, among the sides that would be placed (placed(record)
// true), those that cannot all be placed (two that share nodes and would
// put them in different places, two of one interface in one frame that
// would both take the whole master face, one that would turn a block of
// the part over): the driver refuses each wherever it lies, and the plan
// is run again without them until it settles.
// A build that makes no transitions (ctx.unmade) refuses every side with a
// stored master, none placed.
using Trclashes = std::function<std::vector<hxint>(const std::function<bool(hxint record)>& placed)>;
void trplan(const Trcontext& ctx, const Trclashes& clashes);

// The word of a build that makes no transitions, at its block loop: each
// side the plan refused for it is said once a build, with its face, and
// its interface is one that the end of the run names as left unjoined.
void trunmadesides();

// Whether the plan refuses the side of "trbb" record number record (at
// every block it touches). A side whose master is not stored, or which
// touches no block, is not refused here.
[[nodiscard]] bool trsiderefused(hxint record);

// The per-run reset of the driver's plan and of the interfaces that refused
// transitions left unjoined, which the end of the run names.
void trdriverreset();

}  // namespace hx
