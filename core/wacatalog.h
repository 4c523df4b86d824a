// The work-array catalogue: the meaning of every array number of the work
// space (core/workspace.h), the shared vocabulary of all subsystems. Use
// these names, never bare numbers. Numbers 211 and 216 to 300 carry no name
// in the memory usage report; those that subsystems use have their constant
// here all the same, and a subsystem that takes a new one adds it here.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

namespace wa {
inline constexpr hxint xcoord = 1;        // x-coordinates
inline constexpr hxint ycoord = 2;        // y-coordinates
inline constexpr hxint zcoord = 3;        // z-coordinates
inline constexpr hxint nodenum = 4;       // node numbers
inline constexpr hxint nodecons = 5;      // node constraints
inline constexpr hxint beamnodes = 6;     // beam nodes
inline constexpr hxint work7 = 7;         // work space
inline constexpr hxint work8 = 8;         // work space
inline constexpr hxint slideif9 = 9;      // sliding interface
inline constexpr hxint c2ddef = 10;       // 2D curve definition
inline constexpr hxint c2dptr = 11;       // pointers to 2D curve definition
inline constexpr hxint surf = 12;         // surface
inline constexpr hxint surfptr = 13;      // pointers to surface
inline constexpr hxint command = 14;      // command
inline constexpr hxint digsurf = 15;      // digitized surface
inline constexpr hxint digsurfptr = 16;   // pointers to surface
inline constexpr hxint extpoly = 17;      // exterior polygon
inline constexpr hxint tempsort = 18;     // temporary sorting
inline constexpr hxint iges19 = 19;       // IGES
inline constexpr hxint lcptr = 20;        // load curve pointers
inline constexpr hxint lcdata = 21;       // load curve data
inline constexpr hxint partdup22 = 22;    // part duplication data
inline constexpr hxint partdup23 = 23;    // part duplication data
inline constexpr hxint partdup24 = 24;    // part duplication data
inline constexpr hxint zbuffer = 25;      // z-buffer array
inline constexpr hxint slideif26 = 26;    // sliding interface
inline constexpr hxint piccoord = 27;     // picture coordinates
inline constexpr hxint temparr = 28;      // temporary arrays
inline constexpr hxint parttab44 = 29;  // part (the part table: 44 integer words a part)
inline constexpr hxint parttab25 = 30;  // part (the part table: 25 real words a part)
inline constexpr hxint globrot = 31;      // global rotations
inline constexpr hxint globtrans = 32;    // global translations
inline constexpr hxint locrot = 33;       // local rotations
inline constexpr hxint loctrans = 34;     // local translations
inline constexpr hxint deton = 35;        // detonation
inline constexpr hxint hidline36 = 36;    // hidden line objects
inline constexpr hxint hidline37 = 37;    // hidden line objects
inline constexpr hxint drawhilite = 38;   // draw highlighting
inline constexpr hxint edgeratio = 39;    // edge ratio arrays
inline constexpr hxint scrlev40 = 40;     // scratch levels
inline constexpr hxint scrlev41 = 41;     // scratch levels
inline constexpr hxint slideif42 = 42;    // sliding interface
inline constexpr hxint expressions = 43;  // expressions
inline constexpr hxint matheader = 44;    // material
inline constexpr hxint matparams = 45;    // material
inline constexpr hxint surfaces = 46;     // surfaces
inline constexpr hxint surfpiccoord = 47;  // picture coordinates of surfaces
inline constexpr hxint gwork48 = 48;      // graphics work space
inline constexpr hxint gwork49 = 49;      // graphics work space
inline constexpr hxint shellbrick = 50;   // shell/brick interface
inline constexpr hxint failnodes = 51;    // failure nodes
inline constexpr hxint failstrain52 = 52;  // failure strains
inline constexpr hxint failstrain53 = 53;  // failure strains
inline constexpr hxint distrib54 = 54;    // distribution
inline constexpr hxint distrib55 = 55;    // distribution
inline constexpr hxint arrtime56 = 56;    // arrival time
inline constexpr hxint arrtime57 = 57;    // arrival time
inline constexpr hxint springs58 = 58;    // springs, masses, and dampers array
inline constexpr hxint springs59 = 59;    // springs, masses, and dampers array
inline constexpr hxint shthick60 = 60;    // variable shell thickness curves
inline constexpr hxint shthick61 = 61;    // variable shell thickness curves
inline constexpr hxint velcurve62 = 62;   // variable velocity curves
inline constexpr hxint velcurve63 = 63;   // variable velocity curves
inline constexpr hxint iges64 = 64;       // IGES
inline constexpr hxint iges65 = 65;       // IGES
inline constexpr hxint nodethick = 66;    // surface-pair shell thickness at each merged number
inline constexpr hxint prescurve67 = 67;  // variable pressure curves
inline constexpr hxint massnodes = 68;    // mass nodes
inline constexpr hxint shmatang = 69;     // shell material angles
inline constexpr hxint eosdata = 70;      // eos data
inline constexpr hxint work71 = 71;       // work space
inline constexpr hxint bitarrays = 72;    // bit arrays
inline constexpr hxint redidxnodes = 73;  // reduced index nodes for graphics
inline constexpr hxint interwork = 74;    // interactive work space
inline constexpr hxint layers = 75;       // layers
inline constexpr hxint beamxsect = 76;    // beam cross section
inline constexpr hxint histtable = 77;    // history table
inline constexpr hxint compsurf = 78;     // composite surface
inline constexpr hxint eulerparm = 79;    // euler parameters
inline constexpr hxint nurbsparm = 80;    // NURBS parameter
inline constexpr hxint nurbswork = 81;    // work space for NURBS
inline constexpr hxint matlamin = 82;     // material lamination
inline constexpr hxint c3dptr = 83;       // pointers to 3D curve data
inline constexpr hxint c3ddata = 84;      // 3D curve data
inline constexpr hxint compcurves = 85;   // composite curves
inline constexpr hxint specpoly = 86;     // special polygons for graphics
inline constexpr hxint beamintrule = 87;  // beam integration rules
inline constexpr hxint shellintrule = 88;  // shell integration rules
inline constexpr hxint ansysnlmat = 89;   // non-linear ANSYS material models
inline constexpr hxint delflags = 90;     // deletion flags
inline constexpr hxint rigidmerge = 91;   // rigid body merge
inline constexpr hxint lcsystems = 92;    // local coordinate systems
inline constexpr hxint poly2ord = 93;     // second order polygon
inline constexpr hxint igesbindir = 94;   // IGES binary directory
inline constexpr hxint volint = 95;       // integer volume data
inline constexpr hxint volreal = 96;      // real volume data
inline constexpr hxint mtvpairs = 97;     // material pairs for mtv
inline constexpr hxint equdata = 98;      // equ data
inline constexpr hxint bbif99 = 99;       // block boundary interface
inline constexpr hxint blockinfo = 100;   // block information
inline constexpr hxint abaqmat = 101;     // ABAQUS material
inline constexpr hxint wirecoord = 102;   // wire frame coordinates of parts
inline constexpr hxint mattotmass = 103;  // material total masses
inline constexpr hxint abaqstepptr = 104;  // ABAQUS step pointers
inline constexpr hxint abaqstepdata = 105;  // ABAQUS step data
inline constexpr hxint bbif106 = 106;     // block boundary interface
inline constexpr hxint igesnurbsptr = 107;  // pointers to IGES NURBS surfaces
inline constexpr hxint igesothptr = 108;  // pointers to IGES other surfaces
inline constexpr hxint igesplaneptr = 109;  // pointers to IGES planes
inline constexpr hxint eleminvert = 110;  // element inversion flag
inline constexpr hxint compmesh = 111;    // computational mesh
inline constexpr hxint igescurveptr = 112;  // pointers to IGES curves
inline constexpr hxint chgnodecoord = 113;  // changed nodal coordinates
inline constexpr hxint offsetsurf = 114;  // offset surface workspace
inline constexpr hxint mergemoved = 115;  // nodes moved in the merge phase
inline constexpr hxint ptmass116 = 116;   // point masses
inline constexpr hxint ptmass117 = 117;   // point masses
inline constexpr hxint nodeset118 = 118;  // node set
inline constexpr hxint nodeset119 = 119;  // node set
inline constexpr hxint nodecond = 120;    // nodal conditions
inline constexpr hxint springdamp = 121;  // springs/dampers
inline constexpr hxint brickhilite = 122;  // brick element highlighting
inline constexpr hxint nodesets = 123;    // node sets
inline constexpr hxint xsectforce = 124;  // cross section forces
inline constexpr hxint setwork = 125;     // work space to set data
inline constexpr hxint nastcsys = 126;    // NASTRAN coordinate systems
inline constexpr hxint beamxdata = 127;   // beam cross sectional data
inline constexpr hxint surffit = 128;     // surface fitting
inline constexpr hxint slavemaster = 129;  // slave and master materials
inline constexpr hxint c2d130 = 130;      // 2D curves
inline constexpr hxint c2d131 = 131;      // 2D curves
inline constexpr hxint delbrick132 = 132;  // faces from deleted brick
inline constexpr hxint ptoldata = 133;    // ptol and bptol data
inline constexpr hxint activenodes = 134;  // active nodes bit vector
inline constexpr hxint delbrick135 = 135;  // faces from deleted brick
inline constexpr hxint buoyancy = 136;    // buoyancy loading
inline constexpr hxint lists = 137;       // lists
inline constexpr hxint tvv138 = 138;      // tvv and z-buffer data
inline constexpr hxint tvv139 = 139;      // tvv and z-buffer data
inline constexpr hxint tvv140 = 140;      // tvv and z-buffer data
inline constexpr hxint tvv141 = 141;      // tvv and z-buffer data
inline constexpr hxint tvv142 = 142;      // tvv and z-buffer data
inline constexpr hxint tvv143 = 143;      // tvv and z-buffer data
inline constexpr hxint tvv144 = 144;      // tvv and z-buffer data
inline constexpr hxint tvv145 = 145;      // tvv and z-buffer data
inline constexpr hxint arrtimedist = 146;  // arrival time distribution
inline constexpr hxint distrib147 = 147;  // distribution
inline constexpr hxint faceset = 148;     // faces set
inline constexpr hxint facesetlist = 149;  // face set linked lists
inline constexpr hxint cfxglue = 150;     // grid gluings for CFX
inline constexpr hxint seg2dalg = 151;    // 2D curve segment algebraic forms
inline constexpr hxint seg2dlist = 152;   // 2D curve segment lists
inline constexpr hxint seg2d = 153;       // 2D curve segments
inline constexpr hxint facesetcmt = 154;  // comments for face sets
inline constexpr hxint elemsetname = 155;  // name and pointer to element sets
inline constexpr hxint elemsetmass = 156;  // mass data area for element sets
inline constexpr hxint elemsetcmt = 157;  // comments for element sets
inline constexpr hxint bulkfluid = 158;   // bulk fluids
inline constexpr hxint surfcolor = 159;   // surface colors
inline constexpr hxint bbifint = 160;     // integer bb interfaces data
inline constexpr hxint multiregion = 161;  // multiple region storage
inline constexpr hxint spotweld = 162;    // spot welds - 3 words per spot weld
inline constexpr hxint compsurfname = 163;  // named composite surface information
inline constexpr hxint sphprojint = 164;  // integer spherical projection data
inline constexpr hxint sphprojreal = 165;  // real spherical projection data
inline constexpr hxint mergepartid = 166;  // array of part id numbers for merge
inline constexpr hxint spotweldarr = 167;  // array for spotwelds
inline constexpr hxint rayleigh = 168;    // store generalized Rayleigh damping
inline constexpr hxint spotweldnodes = 169;  // list of nodes for spotwelds
inline constexpr hxint spotweldptr = 170;  // pointer to spotweld list
inline constexpr hxint kwverbatim = 171;  // verbatim data for key word output
inline constexpr hxint ribbonnodes = 172;  // node numbers of triangle ribbons
// The same array holds the ABAQUS output request records of "abstep" (no
// triangle ribbon uses it).
inline constexpr hxint abaqoutreq = 172;
inline constexpr hxint ribbonint = 173;   // integer polygon ribbon data
inline constexpr hxint depmaster = 174;   // dependency master records array
inline constexpr hxint depslave = 175;    // dependency slave records
inline constexpr hxint fntable = 176;     // function table
inline constexpr hxint fncodes = 177;     // function stacks
inline constexpr hxint scratch178 = 178;  // scratch area
inline constexpr hxint lcreal = 179;      // load curve real data
inline constexpr hxint rigidelem = 180;   // rigid element table
inline constexpr hxint rigidparm = 181;   // rigid element parameter data
inline constexpr hxint lcint = 182;       // load curve integer data
inline constexpr hxint c3dparm = 183;     // 3D curve parameter data
inline constexpr hxint setroot = 184;     // set root linked list elements
inline constexpr hxint slicepoly = 185;   // slice polygons
inline constexpr hxint dynthermint = 186;  // integer LS-DYNA Thermal data
inline constexpr hxint dynthermreal = 187;  // real LS-DYNA Thermal data
inline constexpr hxint exclparts = 188;   // data for excluded parts
inline constexpr hxint exclnodemap = 189;  // node mapping for excluded parts
inline constexpr hxint readmesh = 190;    // storage readmesh nodes and elements
inline constexpr hxint polysetdata = 191;  // set data for polygon sets
inline constexpr hxint polysetmass = 192;  // mass data area for polygon sets
inline constexpr hxint rebuild = 193;     // rebuild data structures
inline constexpr hxint scratch194 = 194;  // scratch area
inline constexpr hxint ansystemp = 195;   // ANSYS temperature data tables
inline constexpr hxint shellsolidbits = 196;  // Shell to solid bit vectors
inline constexpr hxint smoothbits = 197;  // Smoothing bit vectors
inline constexpr hxint facesetopbits = 198;  // Face set operations bit vector
inline constexpr hxint dowhiletext = 199;  // Dowhile strings
inline constexpr hxint dowhileptr = 200;  // Pointer array for dowhile strings
inline constexpr hxint hwnodelist = 201;  // Node list in hardware graphics
inline constexpr hxint hwstrips = 202;    // Strip list of hardware graphics
inline constexpr hxint hwidxpart = 203;   // Index array for HW (part phase)
inline constexpr hxint flowlabels = 204;  // FLOWint command labels
inline constexpr hxint hwnewstrip = 205;  // Flag for new strip after split HW
inline constexpr hxint hwcentmerge = 206;  // Center Coord for quad elm HW(merge)
// The same array holds the tie-break pairs of "tibrk" (no hardware picture
// uses it): 3 words a pair, the master and the slave node set's numbers and
// the plastic strain at failure (a real).
inline constexpr hxint tiebreaks = 206;
inline constexpr hxint hwcentpart = 207;  // Center Coord for quad elm HW(part)
inline constexpr hxint compsurfsel = 208;  // Surfaces selected for Composite srf
inline constexpr hxint hwidxmerge = 209;  // Index array for HW (merge phase)
inline constexpr hxint dynafsi = 210;     // LS-DYNA DATABASE_FSI area
inline constexpr hxint bptolint = 212;    // Between Part Tol integer data
inline constexpr hxint bptolreal = 213;   // Between Part Tol real data
inline constexpr hxint arrdesc = 214;     // Dimension of arrays
inline constexpr hxint arrdata = 215;     // Contents of arrays
// Not named in the memory usage report.
inline constexpr hxint holepiece = 226;    // hole pieces of the part, 34 words each
inline constexpr hxint holepoints = 227;   // outline and ring points of the hole groups
inline constexpr hxint latcurve = 228;     // points of the lattice curve: x, y, z blocks
inline constexpr hxint holegroup = 229;    // hole groups, 7 words each
inline constexpr hxint holemaps = 230;     // cell maps of the hole groups
inline constexpr hxint mergedfirst = 233;  // the lowest node of each merged number
inline constexpr hxint qualnodes = 234;    // nodal values of the quality measures
inline constexpr hxint mpcerec = 235;      // constraint equations
inline constexpr hxint regpairtab = 236;   // region pairs of the part, 24 words each
}  // namespace wa

// The 43-character label of array n in the memory usage report; empty for
// the numbers without a name.
std::string walabel(hxint n);

}  // namespace hx
