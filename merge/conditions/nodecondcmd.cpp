// The nodal conditions of the merge phase: see nodecondcmd.h.
//
// A command reads its node selection and all its operands before anything
// is written, so an abort or an error at any prompt leaves the file and the
// counts as they were. The words "fc", "ve", "mom", "ft", "tm", "mp" and
// "v" replace the older record of their kind on the same node: the older
// one is switched off in place (its kind becomes -10000 - kind), as "rml"
// does, so that "rsl" can bring it back.
#include "merge/conditions/nodecondcmd.h"

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/features/featdefs.h"
#include "analysis/features/loadcurves.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "input/formeval.h"
#include "input/formula.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"
#include "part/partopts.h"
#include "partphase/commands/conscmds.h"
#include "partphase/commands/exprcmds.h"
#include "partphase/commands/runflags.h"
#include "partphase/endsteps/nodeconds.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

hxint bits(double v) { return std::bit_cast<hxint>(v); }
double real(hxint w) { return std::bit_cast<double>(w); }

hxint rows() {
  const hxint n = mesh.nnode;
  return walen(wa::work7) >= nodecols * n ? n : 0;
}
hxint numberof(hxint r) { return waint(wa::work7, nodecolpos(mesh.nnode, Nodecol::merged, r)); }
double coordof(hxint r, int a) { return wareal(wa::work7, nodecolpos(mesh.nnode, coordcol(a), r)); }

// The first row that carries merged number n (0: none).
hxint firstrowof(hxint n) { return mrgfirstrow(n); }

// The record being built, in the order of its words.
struct Ncrec {
  hxint node = 0, lc = 0;
  hxint val[3] = {0, 0, 0};
  hxint scale = bits(1.0);
  hxint kind = 0, flag = 0, death = 0, birth = 0;
  void fill(hxint out[10]) const {
    const hxint w[10] = {node, lc, val[0], val[1], val[2], scale, kind, flag, death, birth};
    for (int k = 0; k < 10; ++k) out[k] = w[k];
  }
};

// The nonzero values among the three directional words.
hxint components(const Ncrec& c) {
  hxint d = 0;
  for (const hxint v : c.val) d += real(v) != 0.0 ? 1 : 0;
  return d;
}

void putrecord(const hxint rec[10]) {
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

// The three directional coordinates, from the first prompt on.
bool readdirs(Ncrec& c) {
  double v[3];
  if (!readrealvals({" 1st directional coordinate:", " 2nd directional coordinate:",
                     " 3rd directional coordinate:"},
                    v))
    return false;
  for (int a = 0; a < 3; ++a) c.val[a] = bits(v[a]);
  return true;
}

bool readreal(std::string_view prompt, hxint& w) {
  double v = 0.0;
  if (!readrealval(prompt, v)) return false;
  w = bits(v);
  return true;
}

// A load curve or case number: held to the 8 columns the decks give it.
bool readcurve(std::string_view prompt, hxint& n) { return readintval(prompt, n) && fitseight(n); }

// A load curve or set id that must not be negative.
bool readnonneg(std::string_view prompt, hxint& n) {
  if (!readcurve(prompt, n)) return false;
  if (n >= 0) return true;
  inputerrtext(" error - load curve/set id number must be non-negative");
  return false;
}

void curvewarn(hxint n) {
  if (n != 0 && !lcdefined(n))
    putmsgtext(" warning - load curve " + fmti(n, 8) + " not defined (see LCD, FLCD)");
}

bool peekisword(std::string_view prompt, bool& word) {
  char w[8];
  hxint kind = 0;
  if (peekword(prompt, w, kind) != Status::ok) return false;
  word = kind == 3;
  return true;
}

// "fd", "fv", "acc": the options before the coordinates.
bool motionopts(Ncrec& c) {
  for (;;) {
    bool word = false;
    if (!peekisword(" option or 1st directional coordinate:", word)) return false;
    if (!word) return readdirs(c);
    char w[8];
    if (readword(" option:", w) != Status::ok) return false;
    if (wordis(w, "exclude")) {
      c.flag = 1;
    } else if (wordis(w, "birth")) {
      if (!readreal(" birth time:", c.birth)) return false;
    } else if (wordis(w, "death")) {
      if (!readreal(" death time:", c.death)) return false;
    } else {
      inputerrtext(" error - illegal boundary option");
      return false;
    }
  }
}

// "ve", "dis": the options, then the components.
bool velocityopts(Ncrec& c, hxint rkind) {
  for (;;) {
    bool word = false;
    if (!peekisword(" option or x-component of the velocity:", word)) return false;
    if (!word) break;
    char w[8];
    if (readword(" option:", w) != Status::ok) return false;
    if (wordis(w, "sid")) {
      if (!readintval(" set identified:", c.lc) || !fitseight(c.lc)) return false;
    } else if (wordis(w, "r")) {
      c.kind = rkind;
    } else {
      inputerrtext(" error - illegal option");
      return false;
    }
  }
  double v[3];
  if (!readrealvals({" x-component of the velocity:", " y-component of the velocity:",
                     " z-component of the velocity:"},
                    v))
    return false;
  for (int a = 0; a < 3; ++a) c.val[a] = bits(v[a]);
  return true;
}

// "frb": the curve, amplitude, options, type and rotational property.
bool rigidmotion(Ncrec& c, double off[2]) {
  if (!readnonneg(" load curve #:", c.lc)) return false;
  curvewarn(c.lc);
  if (!readreal(" amplitude:", c.scale)) return false;
  static constexpr Wordcode<hxint> types[] = {{"v", 60},    {"a", 61},    {"d", 62},
                                              {"dofv", 63}, {"dofa", 64}, {"dofd", 65}};
  for (;;) {
    char w[8];
    if (readword(" option or type of condition:", w) != Status::ok) return false;
    if (wordis(w, "death")) {
      if (!readreal(" time motion/constraint is removed:", c.death)) return false;
    } else if (wordis(w, "birth")) {
      if (!readreal(" time motion/constraint is activated:", c.birth)) return false;
    } else if (wordis(w, "offset")) {
      if (!readrealvals({" 1st coordinate offset:", " 2nd coordinate offset:"}, off)) return false;
    } else if (const hxint k = wordcode(w, types); k != 0) {
      c.kind = k;
      break;
    } else {
      inputerrtext(" error - illegal boundary option");
      return false;
    }
  }
  char w[8];
  if (readword(" rotational property:", w) != Status::ok) return false;
  static constexpr Wordcode<hxint> axes[] = {{"x", 1}, {"ex", -1}, {"y", 2}, {"ey", -2},
                                             {"z", 3}, {"ez", -3}, {"v", 4}, {"ev", -4}};
  const hxint a = wordcode(w, axes);
  if (a == 0 || ((a == 4 || a == -4) && c.kind >= 63)) {
    inputerrtext(" error - illegal boundary option");
    return false;
  }
  if (a < 0) c.flag = 1;
  const hxint axis = a < 0 ? -a : a;
  if (axis == 4) return readdirs(c);
  c.val[axis - 1] = bits(1.0);
  return true;
}

// The expressions of "tepro", "fvv" and "vacc", compiled with x, y, z.
bool readexprs(hxint n, std::vector<Exprcode>& codes) {
  static constexpr char names[] = "x       y       z       ";
  codes.resize(static_cast<std::size_t>(n));
  for (Exprcode& code : codes) {
    hxint st = 0;
    exprcheck(names, 3, code, st);
    if (st != 0) return false;
  }
  return true;
}

double evalat(const Exprcode& code, const double p[3]) {
  double v = 0.0;
  expreval(v, p[0], p[1], p[2], 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, code.ops, code.consts, code.nops);
  return v;
}

bool replacing(Wordview word) { return wordin(word, {"fc", "ve", "mom", "ft", "tm", "mp", "v"}); }

// The older records of the new record's kind on the selected nodes are
// switched off (kind 25 only where an axis is shared; kind 0 over a set
// only with the same load curve).
void replaceolder(const Ncrec& c, const Nodesel& s, const std::vector<char>& member) {
  const hxint n = scrstate.nc.count;
  const hxint N = rows();
  hxint rec[10];
  for (hxint r = 1; r <= n; ++r) {
    scrncgetn(r, rec);
    const hxint node = rec[Ncw::node];
    if (rec[Ncw::kind] != c.kind || !isnoderecord(c.kind, node)) continue;
    const bool on = s.set == 0 ? node == s.row : (node >= 1 && node <= N && member[static_cast<std::size_t>(node)]);
    if (!on) continue;
    if (c.kind == 25) {
      bool shared = false;
      for (int a = 0; a < 3; ++a) shared = shared || (real(rec[2 + a]) != 0.0 && real(c.val[a]) != 0.0);
      if (!shared) continue;
    }
    if (c.kind == 0 && s.set != 0 && rec[1] != c.lc) continue;
    rec[Ncw::kind] = nckind::offbase - c.kind;
    scrncupd(r, rec);
  }
}

// The counts a node's record raises beyond those of the part phase.
void countmore(const Ncrec& c) {
  if (c.kind == 43) meshadd(&Meshcounts::nsibeamnodes);
  else if (c.kind == 44) meshadd(&Meshcounts::nsipartnodes);
  else if (c.kind == 26) meshadd(&Meshcounts::nlocalbc);
  else if (c.kind == 50) meshadd(&Meshcounts::nplaneforces);
  else if (c.kind == 51) meshadd(&Meshcounts::nplanemoments);
}

// The nodes of the selection in order (one row, or the set's members).
std::vector<hxint> selected(const Nodesel& s) {
  if (s.set == 0) return {s.row};
  std::vector<hxint> nodes;
  nsetrewind(s.set);
  for (;;) {
    hxint node = 0, st = 0;
    nsetnext(s.set, node, st);
    if (st != 0) break;
    nodes.push_back(node);
  }
  return nodes;
}

// "b": the codes of the merged node table in place (set id 0), or kind-54
// records.
void constraints(const Nodesel& s) {
  hxint f[6], id = 0, st = 0;
  readbcflags(f, id, st);
  if (st != 0) return;
  if (id >= 1) {
    for (hxint& v : f)
      if (v == 3) v = 0;
    meshset(&Meshcounts::minsetbc, mesh.nsetbc == 0 ? id : std::min(mesh.minsetbc, id));
  }
  if (id == 0) {
    // The codes in place; kept with the merge phase's own changes, so that
    // the column read again after a deck keeps them.
    hxint set = 0, clear = 0;
    for (int q = 0; q < 6; ++q) {
      const hxint bit = hxint{1} << (3 * q);
      if (f[q] == 0) clear |= bit;
      else if (f[q] == 1) set |= bit;
    }
    mrgeditcodes(selected(s), set, clear);
    return;
  }
  for (const hxint node : selected(s)) {
    const hxint rec[10] = {node, id, f[0], f[1], f[2], 0, nckind::setcons, f[3], f[4], f[5]};
    putrecord(rec);
    meshadd(&Meshcounts::nsetbc);
  }
}

}  // namespace

hxint nearestrow(double x, double y, double z) {
  const hxint N = rows();
  hxint c = 0, best = 0;
  double bestd = 3.16e18;
  for (hxint r = 1; r <= N; ++r) {
    if (numberof(r) < c) continue;
    ++c;
    const double dx = coordof(r, 0) - x, dy = coordof(r, 1) - y, dz = coordof(r, 2) - z;
    const double s = dx * dx + dy * dy + dz * dz;
    const double d = s > 0.0 ? std::sqrt(s) : 0.0;
    if (d < bestd) {
      bestd = d;
      best = r;
    }
  }
  return best;
}

bool readnodesel(Wordview sel, Nodesel& s) {
  s = Nodesel{};
  char w[8];
  for (int k = 0; k < 8; ++k) w[k] = sel[static_cast<std::size_t>(k)];
  if (wordis(w, "") && readword(" type of node specification:", w) != Status::ok) return false;
  if (wordis(w, "nset")) {
    char name[8];
    if (readcaseword(" node set name:", name) != Status::ok) return false;
    hxint st = 0;
    (void)nsetnamed(std::string_view(name, 8));
    nsetfind(std::string_view(name, 8), s.set, st);
    return true;
  }
  if (wordis(w, "n")) {
    hxint n = 0;
    if (!readintval(" node number:", n)) return false;
    s.row = firstrowof(n);
    if (s.row >= 1) return true;
    inputerrtext(" error - illegal node number");
    return false;
  }
  double p[3];
  if (wordis(w, "rt")) {
    if (!readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, p)) return false;
  } else if (wordis(w, "cy")) {
    if (!readrealvals({" radius:", " angle:", " z-coordinate:"}, p)) return false;
    pol2cartip(p[0], p[1]);
    lcstoglobal(p[0], p[1], p[2]);
  } else if (wordis(w, "sp")) {
    if (!readrealvals({" radius:", " first angle:", " second angle:"}, p)) return false;
    sph2cart1(p[0], p[1], p[2]);
  } else {
    inputerrtext(" error - illegal node specification");
    return false;
  }
  s.row = nearestrow(p[0], p[1], p[2]);
  if (s.row >= 1) return true;
  // No node to be nearest to: the number typed cannot be found either.
  inputerrtext(" error - illegal node number");
  return false;
}

bool isnodecondword(Wordview word) {
  return wordin(word, {"fd", "acc", "fv", "fc", "ve", "fa", "mom", "b", "lb", "sw", "ft", "frb",
                       "ffc", "fmom", "fvv", "vacc", "te", "tm", "mp", "v", "npb", "tepro", "dis"});
}

void nodecondcmd(Wordview word, Wordview sel) {
  Nodesel s;
  if (!readnodesel(sel, s)) return;
  if (wordis(word, "b")) return constraints(s);
  Ncrec c;
  double off[2] = {0.0, 0.0};
  std::vector<Exprcode> exprs;
  bool evalscale = false;  // "fvv", "vacc": the first expression is the amplitude
  if (wordin(word, {"fd", "fv", "acc"})) {
    c.kind = wordis(word, "fd") ? 1 : (wordis(word, "fv") ? 2 : 20);
    if (!readcurve(" load curve/case #:", c.lc) || !readreal(" amplitude:", c.scale) || !motionopts(c)) return;
  } else if (wordis(word, "fc")) {
    if (!readcurve(" load curve/case #:", c.lc) || !readreal(" amplitude:", c.scale) || !readdirs(c)) return;
  } else if (wordin(word, {"ve", "dis"})) {
    c.kind = wordis(word, "ve") ? 27 : 56;
    if (!velocityopts(c, wordis(word, "ve") ? 57 : 58)) return;
    if (c.kind == 27) setvelgiven();
  } else if (wordis(word, "fa")) {
    c.kind = 23;
    double v[3];
    if (!readrealvals({" 1st angle of rotation:", " 2nd angle of rotation:", " 3rd angle of rotation:"}, v)) return;
    for (int a = 0; a < 3; ++a) c.val[a] = bits(v[a]);
  } else if (wordin(word, {"ffc", "fmom"})) {
    c.kind = wordis(word, "ffc") ? 50 : 51;
    if (!readnonneg(" load curve/set id #:", c.lc) || !readreal(" amplitude:", c.scale)) return;
    static constexpr std::string_view prompts[3] = {" 1st node number defining a plane:",
                                                    " 2nd node number defining a plane:",
                                                    " 3rd node number defining a plane:"};
    for (int a = 0; a < 3; ++a)
      if (!readintval(prompts[a], c.val[a])) return;
  } else if (wordis(word, "frb")) {
    if (!rigidmotion(c, off)) return;
  } else if (wordis(word, "mom")) {
    c.kind = 25;
    if (!readcurve(" load curve/case #:", c.lc) || !readreal(" amplitude:", c.scale)) return;
    char w[8];
    if (readword(" rotation about the x, y, or z-axis:", w) != Status::ok) return;
    static constexpr Wordcode<hxint> axes[] = {{"x", 1}, {"y", 2}, {"z", 3}};
    const hxint a = wordcode(w, axes);
    if (a == 0) return inputerrtext(" error - illegal direction of rotation");
    c.val[a - 1] = bits(1.0);
  } else if (wordis(word, "lb")) {
    c.kind = 26;
    if (!readintval(" system definition number:", c.lc)) return;
    hxint f[6], id = 0, st = 0;
    readbcflags(f, id, st);
    if (st != 0) return;
    if (id != 0) return inputerrtext(" error - sid option is not available in this command");
    for (hxint& v : f)
      if (v == 3) v = 0;
    c.val[0] = f[0];
    c.val[1] = f[1];
    c.val[2] = f[2];
    c.scale = f[3];
    c.flag = f[4];
    c.death = f[5];
  } else if (wordis(word, "sw")) {
    c.kind = 5;
    if (!readintval(" stone wall number:", c.lc)) return;
    if (c.lc < 1) return inputerrtext(" error - stone wall plane number must be positive");
    if (c.lc > 200) return inputerrtext(" error - stone wall plane number must not exceed " + fmti(200, 3));
    if (!stonewallplane(c.lc))
      putmsgtext(" warning - stone wall number " + fmti(c.lc, 3) + " not defined (PLANE)");
  } else if (wordis(word, "ft")) {
    c.kind = 3;
    if (!readcurve(" load curve/case #:", c.lc) || !readreal(" amplitude:", c.scale)) return;
  } else if (wordis(word, "tepro")) {
    c.kind = 48;
    if (!readnonneg(" load curve number:", c.lc) || !readexprs(2, exprs)) return;
    setrunflag(&Runflags::tepro, 1);
  } else if (wordin(word, {"fvv", "vacc"})) {
    c.kind = wordis(word, "fvv") ? 2 : 20;
    if (!readnonneg(" load curve number:", c.lc) || !readexprs(4, exprs)) return;
    evalscale = true;
  } else if (wordis(word, "te")) {
    c.kind = 30;
    if (!readreal(" temperature:", c.scale)) return;
    setrunflag(&Runflags::tempgiven, 1);
  } else if (wordis(word, "tm")) {
    c.kind = 4;
    if (!readreal(" amplitude:", c.scale)) return;
  } else if (wordis(word, "mp")) {
    c.kind = 24;
    if (!readreal(" magnetic potential:", c.scale)) return;
  } else if (wordis(word, "v")) {
    c.kind = 8;
    if (!readreal(" electrostatic potential:", c.scale)) return;
  } else if (wordis(word, "npb")) {
    c.kind = 11;
  } else if (wordis(word, "si")) {
    if (!readintval(" sliding interface number:", c.lc)) return;
    if (c.lc < 1) return inputerrtext(" error - sliding interface must be positive");
    char w[8];
    if (readword(" master (m) or slave (s):", w) != Status::ok) return;
    if (wordin(w, {"s", "slave"})) c.kind = 43;
    else if (wordin(w, {"m", "master"})) c.kind = 44;
    else return inputerrtext(" error - illegal nodal interface option");
    c.scale = 0;
  } else {
    return;
  }
  const hxint N = rows();
  std::vector<char> member;
  std::vector<hxint> nodes = selected(s);
  if (s.set != 0) {
    member.assign(static_cast<std::size_t>(N + 1), 0);
    for (const hxint n : nodes)
      if (n >= 1 && n <= N) member[static_cast<std::size_t>(n)] = 1;
  }
  if (replacing(word)) replaceolder(c, s, member);
  if (s.set != 0 && nodes.empty()) return putmsgtext(" warning - node set is empty");
  // The expressions take the coordinates of the first row of the node's
  // merged number (a row of number 0, left out of the mesh, its own).
  std::vector<hxint> firstrow;
  if (!exprs.empty()) {
    firstrow.assign(static_cast<std::size_t>(N + 1), 0);
    for (hxint r = N; r >= 1; --r) {
      const hxint m = numberof(r);
      if (m >= 1 && m <= N) firstrow[static_cast<std::size_t>(m)] = r;
    }
  }
  for (const hxint node : nodes) {
    c.node = node;
    if (!exprs.empty()) {
      hxint at = node;
      if (node >= 1 && node <= N) {
        const hxint m = numberof(node);
        if (m >= 1 && m <= N && firstrow[static_cast<std::size_t>(m)] != 0) at = firstrow[static_cast<std::size_t>(m)];
      }
      double p[3] = {0.0, 0.0, 0.0};
      if (at >= 1 && at <= N)
        for (int a = 0; a < 3; ++a) p[a] = coordof(at, a);
      if (evalscale) {
        c.scale = bits(evalat(exprs[0], p));
        for (int a = 0; a < 3; ++a) c.val[a] = bits(evalat(exprs[static_cast<std::size_t>(a + 1)], p));
      } else {
        c.val[0] = bits(evalat(exprs[0], p));
        c.val[1] = bits(evalat(exprs[1], p));
      }
    }
    hxint rec[10];
    c.fill(rec);
    putrecord(rec);
    nodecondcount(rec, components(c));
    countmore(c);
    if (c.kind >= 60 && c.kind <= 65) {
      // The offsets follow in a record of their own, where the part phase
      // puts them and the deck writers read them.
      const hxint second[10] = {bits(off[0]), bits(off[1]), 0, 0, 0, 0, c.kind, 0, 0, 0};
      putrecord(second);
    }
  }
}

}  // namespace hx
