// The LS-DYNA analysis settings: the control block dynactl (the values of
// the "*CONTROL_" cards with their card-given flags, the memory size, the
// body loads during dynamic relaxation, the spring back and the staged
// construction), and the LS-DYNA parts of the option blocks dynaopt (body
// loads, the DYNA3D options, ASCII history files, binary extent, nodal
// force groups, spring forward, and the TOPAZ3D options with their
// emissivity table emisstab) and dynadb (Brode, ADAMS, binary databases,
// AVS/MPGS/MOVIE and SSSTAT extents, format, cross sections, FSI,
// superplastic forming, and the counts of the condition commands), with the
// NIKE option fields of dynaopt. Every field holds its start value from
// program start; the option words set them and nothing resets them. The
// keyword deck writers and the NIKE3D-family deck writers read them.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"

namespace hx {

// Card-given flags (dynactl cardgiven), numbered as the option words mark them.
namespace card {
inline constexpr int adaptive = 1, ale = 2, bulkvisc = 3, contact = 4, coupling = 5, cpu = 6;
inline constexpr int dynrelax = 7, energy = 8, hourglass = 9, output = 10, parallel = 11;
inline constexpr int shell = 12, subcycle = 13, structured = 14, termination = 15;
inline constexpr int timestep = 16, solution = 17, thermnonlin = 18, thermsolver = 19;
inline constexpr int thermstep = 20, thermtopaz = 21, accuracy = 22, adapstep = 23;
inline constexpr int explshadow = 24, impauto = 25, impdynamics = 26, impgeneral = 27;
inline constexpr int impsolver = 28, impsolution = 29, impstab = 30, rigid = 31, sph = 32;
inline constexpr int cfdgeneral = 33, cfdmomentum = 34, cfdpressure = 35, cfdtransport = 36;
inline constexpr int cfdturbulence = 37, coarsen = 38, impeigen = 39, solid = 40, cfdauto = 41;
inline constexpr int nonlocal = 42, remeshing = 43;
inline constexpr int count = 43;
}  // namespace card

struct Dynactl {
  hxint cardgiven[card::count + 1] = {};  // 1..43: 1 once an option word of the card stored a value
  hxint adpcard2 = 0;                     // 1: the second "*CONTROL_ADAPTIVE" card is asked for

  // *CONTROL_ACCURACY
  hxint nosu = 0, inn = 0, pidosu = 0;
  // *CONTROL_ADAPSTEP
  double factin = 1.0, dfactr = 0.01;
  // *CONTROL_ADAPTIVE, first and second card
  double adpfreq = 0.0, adptol = 0.0;
  hxint adpopt = 0, maxlvl = 0;
  double tbirth = 0.0, tdeath = 1e20;
  hxint lcadp = 0, gsam = 0;
  double mnelsz = 0.0;
  hxint npss = 0, ireflg = 0;
  double adpene = 0.0, adpth = 0.0;
  hxint imem = 0, orient = 0, maxel = 0;
  // *CONTROL_ALE
  hxint dct = 0, nadv = 0, meth = 0;
  double afac = 0.0, bfac = 0.0, cfac = 0.0, dfac = 0.0, efac = 0.0;
  double tbeg = 0.0, tend = 0.0, aafac = 0.0, vfact = 0.0, vlimit = 0.0;
  hxint ebc = 0;
  // *CONTROL_BULK_VISCOSITY
  double q1 = 0.0, q2 = 0.0;
  hxint ibq = 1;
  // *CONTROL_COARSEN
  hxint icoarse = 0;
  double fangl = 0.0;
  hxint sn[8] = {};  // "sn1" to "sn8"
  // *CONTROL_CONTACT
  double slsfac = 0.1, rwpnal = 0.0;
  hxint islchk = 1, shlthk = 0, penopt = 1, thkchg = 0, orien = 1, dkeep = 0;
  hxint usrstr = 0, usrfrc = 0, nsbcs = 10, interm = 0;
  double xpene = 4.0;
  hxint tfst = 0, itftss = 0, itfpsn = 0;
  double dsfric = 0.0, ddfric = 0.0, dedc = 0.0, dvfc = 0.0, dth = 0.0, dthsf = 0.0, dpensf = 0.0;
  hxint ignore = 0, frceng = 0;
  // *CONTROL_COUPLING
  double unleng = 1.0, untime = 1.0, unforc = 1.0, timidl = 0.0;
  hxint flipx = 0, flipy = 0, flipz = 0, sybcyl = 1, mrpc = 0, icsc = 0, nsmcol = 0;
  // *CONTROL_CPU
  double cputim = 0.0;
  // *CONTROL_DYNAMIC_RELAXATION
  hxint nrcyck = 250;
  double drtol = 0.001, drfctr = 0.995, drterm = 0.0, tssfdr = 0.0;
  hxint irelal = 0;
  double edttl = 0.04;
  hxint idrflg = 0;
  // *CONTROL_ENERGY
  hxint hgen = 1, rwen = 2, slnten = 1, rylen = 1;
  // *CONTROL_HOURGLASS (n36flg: the "_936" form)
  hxint n36flg = 0, ihq = 1;
  double qh = 0.1;
  // *CONTROL_NONLOCAL
  hxint nmem = 0;
  // *CONTROL_OUTPUT
  hxint npopt = 0, neecho = 0, nrefup = 0, iaccop = 0;
  double opifs = 0.0;
  hxint ipnint = 0, ikedit = 100, iflush = 5000, iprtf = 0;
  // *CONTROL_PARALLEL
  hxint ncpu = 1, numrhs = 0, iconst = 2, ipllacc = 0;
  // *CONTROL_REMESHING
  double remin = 0.0, remax = 0.0;
  // *CONTROL_RIGID
  hxint lmf = 0, jntf = 0, orthmd = 0, partm = 0, sparse = 0;
  // *CONTROL_SHELL ("itrist" keeps no value: the card's field stays 0)
  double wrpang = 20.0;
  hxint itrist = 0, irnxx = -1, istupd = 0, theory = 2, bwc = 2, miter = 1, shproj = 0;
  double rotascl = 0.0;
  hxint intgrd = 0, lamsht = 0;
  // *CONTROL_SOLID
  hxint esort = 0;
  // *CONTROL_SOLUTION
  hxint ianprc = 0;
  // *CONTROL_SPH
  hxint ncbs = 1, boxid = 0;
  double sphdt = 1e20;
  hxint idim = 0, sphmem = 0, sphform = 0;
  double sphstart = 0.0, sphmaxv = 0.0;
  hxint sphcont = 0, sphderiv = 0, sphini = 0;
  // *CONTROL_STRUCTURED (iterm: the "_TERM" form), *CONTROL_SUBCYCLE
  hxint structon = 0, iterm = 0, subcyl = 0;
  // *CONTROL_TERMINATION
  double endtim = 0.0;
  hxint endcyc = 0;
  double dtmin = 0.0, endeng = 0.0, endmas = 0.0;
  // *CONTROL_TIMESTEP
  double dtinit = 0.0, scft = 0.9;
  hxint isdo = 0;
  double tslimt = 0.0, dt2ms = 0.0;
  hxint lctm = 0, erode = 0, ms1st = 0;
  double dt2msf = 0.0;

  // *CONTROL_CFD_AUTO, _GENERAL (its initial step is dtinit), _MOMENTUM,
  // _PRESSURE, _TRANSPORT, _TURBULENCE
  hxint itsflg = 0;
  double epsdt = 0.0, dtsf = 0.0, adtmax = 0.0;
  hxint insol = 3;
  double cfl = 0.0;
  hxint ickdt = 10, iacurc = 0;
  hxint mimass = 1, iadvec = 10, ifct = 1;
  double divu = 1e-5, thetak = 0.5, thetaa = 0.5, thetaf = 0.5;
  hxint msol = 20, maxit = 100, ichkit = 2, iwrt = 0, ihist = 0;
  double eps = 1e-5;
  hxint ihg = 1;
  double ehg = 1.0;
  hxint ipsol = 22, maxitr = 0, ichcit = 5, idiag = 0, ihst = 0;
  double epsp = 1e-5;
  hxint nvec = 5, istab = 1;
  double pbeta = 0.0;
  hxint ssid = 0;
  double plev = 0.0;
  hxint plcid = 0;
  hxint itemp = 0, nspec = 0;
  hxint imss = 1, ibaltd = 10, iaflx = 1;
  double thetk = 0.5, thtaa = 0.5, thetf = 0.5;
  hxint itsol = 20, mxiter = 100, ickint = 2, idiagn = 0, ichist = 0;
  double epst = 1e-5;
  hxint ihgt = 1;
  double ehgt = 1.0;
  hxint itrb = 0;
  double smagc = 0.1;
  // *CONTROL_IMPLICIT_AUTO: a maximum step dtmaxi above 0, else the load
  // curve of the maximum step (dtmaxlc, the nearest integer to -dtmaxi)
  hxint iautf = 0, iteropt = 11, iterwin = 5;
  double dtmini = 0.0, dtmaxi = 0.0;
  hxint dtmaxlc = 0;
  // *CONTROL_IMPLICIT_DYNAMICS, _EIGENVALUE, _GENERAL
  hxint inal = 0;
  double newgam = 0.5, newbet = 0.25;
  hxint neig = 0;
  double center = 0.0;
  hxint lflag = 0;
  double lftend = 0.0;
  hxint rflag = 0;
  double rhtend = 0.0;
  hxint eigmth = 2;
  double shfscl = 0.0;
  hxint imflag = 0;
  double dt0 = 0.0;
  hxint imform = 2, nsbs = 1, istress = 2, cnstn = 0, form = 0, zerov = 0;
  // *CONTROL_IMPLICIT_SOLUTION (impln2, impln3: its second and third cards)
  hxint nsolvr = 2, ilimit = 11, maxref = 15;
  double dctoln = 0.001, ectoln = 0.001, lstoln = 0.9;
  hxint dnorm = 2, diverg = 1, istif = 1, nlprt = 0;
  hxint arcctl = 0, arcdir = 0;
  double arclen = 0.0;
  hxint arcmth = 1, arcdmp = 2;
  hxint impln2 = 0, impln3 = 0;
  // *CONTROL_IMPLICIT_SOLVER, _STABILIZATION
  hxint lsolvr = 4, lprint = 0, negev = 2, sorder = 0, drcm = 1;
  double drcprm = 0.0;
  hxint autospc = 1;
  double autotol = 0.0;
  hxint ias = 2;
  double ascale = 1.0, strttim = 0.0, endtime = 0.0;
  // *CONTROL_THERMAL_NONLINEAR, _SOLVER, _TIMESTEP
  hxint mxmrts = 10;
  double ctolt = 0.0, divcp = 1.0;
  hxint atype = 0, ptype = 0, thslvr = 3;
  double cgtol = 1e-4;
  hxint gpt = 8;
  double eqheat = 1.0, fwork = 1.0, sbc = 0.0;
  hxint ktst = 0;
  double tipt = 0.5, itst = 0.0, tmint = 0.0, tmaxt = 0.0, dtempt = 1.0, tscpt = 0.5;

  // *DAMPING_GLOBAL, _PART_MASS, _PART_STIFFNESS, _RELATIVE: each written
  // when its flag is 1; the six scale factors are shared by the global card
  // and the second part-mass card; pidrb is a material number held as a
  // real.
  hxint gflg = 0, mflg = 0, sflg = 0, rflg = 0;
  hxint iddlc = 0;
  double valdmp = 0.0;
  double stx = 0.0, sty = 0.0, stz = 0.0, srx = 0.0, sry = 0.0, srz = 0.0;
  hxint dmpid = 0, lcid = 0;
  double lcsf = 0.0;
  hxint icflg = 0, idstf = 0;
  double drayl = 0.0, cdamp = 0.0, frq = 0.0, pidrb = 0.0;
  hxint psid = 0;

  // The memory size of the deck's first line, in megawords (0: none).
  hxint lsnwds = 0;

  // Body loads during dynamic relaxation and the centres of rotation.
  hxint xgdr = 0, ygdr = 0, zgdr = 0, xavdr = 0, yavdr = 0, zavdr = 0;
  double xavcr[3] = {}, yavcr[3] = {}, zavcr[3] = {};
  // Spring back: type, thickness option, material list in work array 105,
  // shell history variables, file type, up to four nodes with their codes.
  hxint spbktype = 0, spbkthick = 0, spbkmatstart = 0, spbkmatcount = 0, spbknshv = 0;
  hxint spbkftype = 0, spbknode[4] = {}, spbkcode[4] = {};
  // Staged construction: the record in work array 105 and its stage count;
  // the material options of the construction stages set the count to -1
  // while it is 0.
  hxint stagestart = 0, stagecount = 0;
  // Gravity loading by depth ("gvst"): the acceleration, the direction (1
  // x, 2 y, 3 z), the materials it acts on, and its table of (mass density,
  // depth) pairs in the load-curve data (work array lcdata), from word
  // gvstpos on (-1: none); written when it has pairs.
  double gvstacc = 0.0;
  hxint gvstdir = 0, gvstnmat = 0;
  hxint gvstmat[13] = {};
  hxint gvstpos = -1, gvstnpair = 0;
};

// The ASCII history files, in the order of their output intervals.
namespace ascii {
inline constexpr int abstat = 0, avsflt = 1, bndout = 2, defgeo = 3, deforc = 4, elout = 5;
inline constexpr int gceout = 6, glstat = 7, h3out = 8, jntforc = 9, matsum = 10, movie = 11;
inline constexpr int mpgs = 12, ncforc = 13, nodfor = 14, nodout = 15, rbout = 16, rbdout = 17;
inline constexpr int rcforc = 18, rwforc = 19, sbtout = 20, secforc = 21, sleout = 22;
inline constexpr int spcforc = 23, sphout = 24, ssstat = 25, swforc = 26, tprint = 27;
inline constexpr int trhist = 28;
inline constexpr int count = 29;
}  // namespace ascii

struct Dynaopt {
  // Body loads, shared with the DYNA3D and NIKE option commands.
  double gravx = 0.0, gravy = 0.0, gravz = 0.0;
  hxint gravlcx = 0, gravlcy = 0, gravlcz = 0;
  double avelx = 0.0, avely = 0.0, avelz = 0.0;
  hxint avellcx = 0, avellcy = 0, avellcz = 0;
  // The thermal-effects option ("teo"); the keyword deck sets 0 to -9999 or -2.
  hxint teo = 0;
  // 1 once a Brode option was given.
  hxint brodeflag = 0;
  // The NIKE3D global augmented Lagrangian tolerance, which the rubber
  // material sets as well as the NIKE3D option "altol".
  double altol = 0.0;

  // The DYNA3D options (each field named after the word that sets it;
  // nrest, ssdm and sfor are the NIKE3D options' too). sfor: the default
  // shell formulation, 1 to 9 (0: none given); rfpf, defpf, edsdf: 0 or 1.
  hxint stat = 0, itrx = 250, stss = 0, prtflg = 0, lcmax = 0, nrest = 0, nrunr = 0;
  hxint ssdm = 0, snrs = 0, stup = 0, sfor = 0, plas = 0, drdb = 0;
  hxint rfpf = 0, defpf = 0, edsdf = 1;
  double term = 0.0, tsmin = 0.0, tolrx = 0.001, facrx = 0.995, scftrx = 0.0, iif = 0.0;
  double pnlt = 0.0, prti = 0.0, plti = 0.0, tssf = 0.0, itss = 0.0, stsm = 0.0;
  double ticsf = 0.0, rayl = 0.0;
  // The DYNA3D option values that only a DYNA3D input deck read as a part
  // sets: the generalized Rayleigh damping entries (the material number and
  // three damping values), the rotational initialization (three values and
  // its materials), the body force loads by material (six load curves with
  // their scale factors, and the materials).
  std::vector<std::array<double, 4>> rayleigh;
  double rotinit[3] = {};
  std::vector<hxint> rotmats;
  hxint bodycurves[6] = {};
  double bodyscales[6] = {};
  std::vector<hxint> bodymats;

  // ASCII history files (index ascii::...): output interval, binary flag,
  // given flag. rbout's pair is written under "*DATABASE_RBDOUT".
  double asciidt[ascii::count] = {};
  double asciibin[ascii::count] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  hxint asciigiven[ascii::count] = {};

  // *DATABASE_EXTENT_BINARY
  hxint neiph = 0, neips = 0, maxint = 3, strflg = 0, sigflg = 1, epsflg = 1, rltflg = 1;
  hxint engflg = 1, cmpflg = 0, ieverp = 0, beamip = 0, dcomp = 0, shge = 0, stssz = 0;
  hxint n3thdt = 2, nintsld = 1;
  hxint extentgiven = 0, extentcard3 = 0;

  // *DATABASE_NODAL_FORCE_GROUP: node set ids and coordinate system ids, pair k.
  hxint nfgnsidcount = 0, nfgcidcount = 0;
  double nfgnsid[10] = {}, nfgcid[10] = {};

  // *DATABASE_SPRING_FORWARD
  hxint sprfgiven = 0, sprftype = 0;

  // The TOPAZ3D and ES3D options (analysis/topaz/topazopts): times, units
  // (1 dimensionless, 2 centigrade, 3 fahrenheit, 4 kelvin, 5 rankine), the
  // solver and its memory, the time step (tzstep 0 fixed, 1 variable), the
  // dumps, the equilibrium and conductance iterations, the radiation type
  // (1 view, 2 exchange, 3 black body, 4 no-factor, -2 factor exchange),
  // transient (1) or steady (0), nonlinear (1) or linear (0), and the counts
  // of the emissivity table (tznrband break points in row 0, tznemiss the
  // highest curve given).
  double tztimin = 0.0, tztimend = 0.0;
  hxint tziunit = 0, tzsolver = 0;
  double tzcgtol = 0.0;
  hxint tzmem = 2, tzflux = 0, tzphase = 0, tzbwmo = 0;
  double tzdelt = 0.0;
  hxint tzstep = 0;
  double tzdctol = 0.0;
  hxint tziprt = 0, tziplt = 0;
  double tztipar = 0.0;
  hxint tznbsr = 0, tznbei = 0, tznibsr = 0, tzmsrf = 0, tzsbrf = 0, tzradiat = 0, tztransien = 0;
  double tzdtmin = 0.0, tzdtmax = 0.0, tzdcmx = 0.0, tzmfts = 0.0;
  hxint tznonlin = 0;
  double tzrelax = 0.0;
  hxint tznssd = 0;
  double tzsbc = 0.0, tzrctol = 0.0;
  hxint tzmrdi = 0, tznrband = 0, tznemiss = 0;

  // The NIKE option fields of "nikeopts" and "lsnkopts" (analysis/options/nikeopts),
  // which the NIKE3D-family deck writers read. anal: NIKE3D 0 static or
  // eigenvalue, 1 dynamic, 2 dyns; LS-NIKE3D 0 to 3, or minus the step count
  // of "imass". bwmo: NIKE3D 0 off, 1 new, 2 on, 3 read; LS-NIKE3D 0 off,
  // 1 on. nsmd 1 to 14 and munload 1 to 5 in the order of their words;
  // lsolver 0 fissle to 4 cholesky.
  hxint anal = 0, bwmo = 0, nstep = 0;
  double delt = 0.0, dctol = 0.0, ectol = 0.0;
  hxint maxmem = 0, iprt = 0, iplt = 0;
  double nip1 = 0.5, nip2 = 0.25;
  hxint nbsr = 0, nbei = 0, nibsr = 0, msrf = 0, nsmd = 1, neig = 0, neeig = 2;
  // The time step control: auto_ (the field auto) NIKE3D 1 "auto", 0
  // "fixed", 2 "ratl", 3 "cost", LS-NIKE3D 0 to 2; autoword the NIKE3D
  // deck's word for it ("auto", blanks, "ratl" or "cost").
  hxint auto_ = 0;
  char autoword[4] = {' ', ' ', ' ', ' '};
  hxint sw3 = 0, sw6 = 0, sw7 = 0;
  double shift = 0.0;
  hxint mxnre = 0, opnit = 0;
  double mnss = 0.0, mxss = 0.0;
  hxint itewin = 0;
  double lstol = 0.0;
  hxint bfor = 0, iobuf = 0, stifcore = 0, bfgscore = 0, brstif = 0;
  // The arc length method: arclcm 0 Crisfield, 1 Ramm; arcldamp 1 on.
  hxint nunload = 0, munload = 0, dispnode = 0, dispdir = 0;
  double arcl = 0.0;
  hxint arclcm = 0, arcldamp = 0;
  hxint lsolver = 0, mxitls = 0;
  double ictol = 0.0;
  hxint ilsbuf = 0, prlis = 0, segs = 0, bef = 0, begs = 0, nsbrr = 0, accflg = 0;
  hxint maxaug = 0, igapfg = 0;
  double retol = 0.0;
  hxint islvdt = 0, itpro = 0;
  // LS-NIKE3D only. idynrst: minus the materials whose stresses are
  // initialised; penstab: the penalty multiplier, or minus its load curve;
  // dtroc and ncycsp are numbers held as reals.
  hxint memsol = 0, ioro = 0, npsd = 0, initstr = 0, icnvrg = 0;
  hxint necho = 1, n3decho = 1, n2decho = 1, n1decho = 1;
  hxint ifpri = 0, icnt1 = 0, icnt2 = 0, idynrst = 0;
  double penstab = 0.0;
  hxint lauto = 0, nusrldp = 0, ifb = 0, iffd = 0;
  double dtroc = 0.0;
  hxint ndpt = 0, ifdof = 0;
  double dsfct = 0.0, fsfct = 0.0;
  hxint lclod1 = 0, lclod2 = 0, infnm1 = 0, infnm2 = 0;
  double target = 0.0, sprcnt1 = 0.0, sprcnt2 = 0.0, sclmin = 0.0, sclmax = 0.0, ncycsp = 0.0;
};

// The TOPAZ3D emissivity table: row 0 the wavelength break points, rows 1
// to 10 the emissivity curves, 8 values each (the counts in Dynaopt).
inline constexpr int emissrows = 11, emissvalues = 8;
struct Emisstab {
  double row[emissrows][emissvalues] = {};
};

// The binary databases, numbered 1 to 10.
namespace bindb {
inline constexpr int d3drlf = 1, d3dump = 2, d3mean = 3, d3part = 4, d3plot = 5, d3thdt = 6;
inline constexpr int runrsf = 7, intfor = 8, xtfile = 9, d3crck = 10;
// The eight settings of a database.
inline constexpr int dt = 0, lcdt = 1, beam = 2, npltc = 3, psetid = 4, istats = 5, tstart = 6,
                     iavg = 7;
}  // namespace bindb

struct Dynadb {
  // Brode blast: yield, height of burst, origin, burst time, two load
  // curves, three conversion factors.
  double yldb = 0.0, hiteb = 0.0, xb0 = 0.0, yb0 = 0.0, zb0 = 0.0, tb0 = 0.0;
  hxint lcb1 = 0, lcb2 = 0;
  double clb = 0.0, ctb = 0.0, cpb = 0.0;
  // *DATABASE_ADAMS
  double adamsflag = 0.0, adamsmass = 0.0, adamslength = 0.0, adamstime = 0.0;
  hxint adamsgiven = 0;
  // Binary databases 1 to 10: given flags and the eight settings each.
  hxint bingiven[11] = {};
  double binset[11][8] = {};
  // *DATABASE_EXTENT_AVS, _MPGS, _MOVIE (index 0, 1, 2): given flags, the
  // presence of each entity type 0 to 4, and the table marks of each type.
  hxint extgiven[3] = {};
  hxint exttype[3][5] = {};
  hxint exttab0[3][3] = {}, exttab1[3][7] = {}, exttab2[3][6] = {};
  hxint exttab3[3][60] = {}, exttab4[3][60] = {};
  // *DATABASE_EXTENT_SSSTAT
  hxint ssstatgiven = 0;
  double psid[8] = {};
  // *DATABASE_FORMAT
  hxint formatgiven = 0;
  double iform = 0.0, ibinary = 0.0;
  // *DATABASE_CROSS_SECTION: the count of sections given.
  hxint ncrosssect = 0;
  // *DATABASE_CROSS_SECTION_PLANE (cplane 1) or its _ID form (cplane 2):
  // psid, xct, yct, zct, xch, ych, zch, xhev, yhev, zhev, lenl, lenm, id,
  // itype (reals, the unset real where not given), the _ID form's section
  // number (a real) and descriptor (blanks or a zero end it).
  hxint cplane = 0;
  double cplanevals[14] = {};
  double csid = 0.0;
  char csdesc[70] = {};
  // *DATABASE_FSI: output interval, surface count (work array 210), given flag.
  double fsidt = 0.0;
  hxint nfsi = 0, fsigiven = 0;
  // *DATABASE_SUPERPLASTIC_FORMING: written when the interval is positive.
  double superpl = 0.0;
  // Counts of the condition commands that the deck driver tests.
  hxint nheatgen = 0;
  hxint nloadnode[3] = {};
  hxint nspcnode = 0;
  hxint ncompanion2 = 0;
};

// The blocks; only the option words of the LS-DYNA codes write them.
const Dynactl& dynactl();
const Dynaopt& dynaopt();
const Dynadb& dynadb();
const Emisstab& emisstab();
Dynactl& dynactlset();
Dynaopt& dynaoptset();
Dynadb& dynadbset();
Emisstab& emisstabset();
// Every block back to its start values (a new process): the settings block
// of the LS-DYNA codes in the code table, reset with every run.
void dynareset();

}  // namespace hx
