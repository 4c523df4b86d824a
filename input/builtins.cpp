// Built-in data arrays and function words: see builtins.h.
#include "input/builtins.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/matrec.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/curves2d.h"
#include "geometry/curves3d.h"
#include "geometry/surfnames.h"
#include "graphics/picbox.h"
#include "input/message.h"
#include "part/partidx.h"
#include "main/runstate.h"
#include "merge/loadcurves.h"
#include "merge/quality.h"
#include "partphase/buildstate.h"
#include "partphase/parsestate.h"

namespace hx {

namespace {

constexpr std::string_view arraynames[11] = {"idxlist", "jdxlist", "kdxlist", "splks",
                                             "splkps",  "splcps",  "splwats", "x2dci",
                                             "y2dci",   "rarcl1",  "rarcl2"};

std::string_view nameof(const char* name16) { return trimmed(name16, 16); }

bool inpart() { return runmode.cmdphase == 2 || runmode.cmdphase == 100002; }

bool splinedefined() { return splrec.type >= 1 && splrec.type <= 3; }

hxint nknots() { return static_cast<hxint>(splrec.knots.size()); }

// Counts of the spline's point lists by its type.
hxint nknotpoints() {
  return splrec.type == 1 ? nknots() : nknots() - 2 * splrec.order + 2;
}
hxint ncontrolpoints() { return splrec.type == 1 ? 0 : nknots() - splrec.order; }
hxint nweights() { return splrec.type == 3 ? nknots() - splrec.order : 0; }

// The integer of a real word: its truncation while below 2.147e9, else 0.
hxint truncint(double v) { return std::fabs(v) < 2.147e9 ? static_cast<hxint>(std::trunc(v)) : 0; }

struct Word {
  std::string_view name;
  bool isreal;
  double (*real)();
  hxint (*integer)();
};

double none() { return 0.0; }
hxint inone() { return 0; }

const Word words[] = {
    {"nextsrf", false, none, [] { return nsurf + 1; }},
    {"nextcrv", false, none, [] { return ncrv3d + 1; }},
    {"nextlc", false, none, [] { return nlcrv + 1; }},
    {"nextln", false, none, [] { return ncrv2d + 1; }},
    {"nextmat", false, none, [] { return matnums.maxmatno + 1; }},
    {"nextbb", false, none, [] { return nbbid + 1; }},
    {"nextprt", false, none, [] { return parmget(parm::nparts) + 1; }},
    {"node", false, none, [] { return parmget(parm::pickednode); }},
    {"element", false, none, [] { return parmget(parm::pickedelem); }},
    {"xprj", true, [] { return parmgetr(parm::xprj); }, inone},
    {"yprj", true, [] { return parmgetr(parm::yprj); }, inone},
    {"zprj", true, [] { return parmgetr(parm::zprj); }, inone},
    {"xnrm", true, [] { return parmgetr(parm::xnrm); }, inone},
    {"ynrm", true, [] { return parmgetr(parm::ynrm); }, inone},
    {"znrm", true, [] { return parmgetr(parm::znrm); }, inone},
    {"xcrprod", true, [] { return parmgetr(parm::xcrprod); }, inone},
    {"ycrprod", true, [] { return parmgetr(parm::ycrprod); }, inone},
    {"zcrprod", true, [] { return parmgetr(parm::zcrprod); }, inone},
    {"inprod", true, [] { return parmgetr(parm::inprod); }, inone},
    {"distance", true, [] { return parmgetr(parm::distance); }, inone},
    {"subang", true, [] { return parmgetr(parm::subang); }, inone},
    {"mxiridx", false, none, [] { return idxtab.nred[0]; }},
    {"mxjridx", false, none, [] { return idxtab.nred[1]; }},
    {"mxkridx", false, none, [] { return idxtab.nred[2]; }},
    {"minmea", true, [] { return parmgetr(parm::minmea); }, inone},
    {"maxmea", true, [] { return parmgetr(parm::maxmea); }, inone},
    {"mean", true, [] { return parmgetr(parm::mean); }, inone},
    {"standev", true, [] { return parmgetr(parm::standev); }, inone},
    {"pi", true, [] { return 3.141592653589793; }, inone},
    {"xboxmin", true, [] { return picbox[0]; }, inone},
    {"yboxmin", true, [] { return picbox[1]; }, inone},
    {"zboxmin", true, [] { return picbox[2]; }, inone},
    {"xboxmax", true, [] { return picbox[3]; }, inone},
    {"yboxmax", true, [] { return picbox[4]; }, inone},
    {"zboxmax", true, [] { return picbox[5]; }, inone},
    {"maxrudi", false, none, [] { return idxtab.nred[0]; }},
    {"maxrudj", false, none, [] { return idxtab.nred[1]; }},
    {"maxrudk", false, none, [] { return idxtab.nred[2]; }},
    {"nextnode", false, none, [] { return parmget(parm::lastnode) + 1; }},
    {"nextlbrick", false, none, [] { return elemcounts.linbricks + 1; }},
    {"nextlshell", false, none, [] { return elemcounts.linshells + 1; }},
    {"nextqbrick", false, none, [] { return elemcounts.quadbricks + 1; }},
    {"nextqshell", false, none, [] { return elemcounts.quadshells + 1; }},
    {"nextlbeam", false, none, [] { return elemcounts.linbeams + 1; }},
    {"nextqbeam", false, none, [] { return elemcounts.quadbeams + 1; }},
    {"splord", false, none, [] { return splrec.order; }},
    {"splcn", false, none, [] { return splrec.curve; }},
    {"spltyp", false, none, [] { return splrec.type; }},
    {"splnk", false, none, [] { return nknots(); }},
    {"n2dint", false, none, [] { return static_cast<hxint>(int2drec.points.size()); }},
    {"mass", true, [] { return qualstate.lastmass; }, inone},
};

bool partword(std::string_view n) {
  return n == "mxiridx" || n == "mxjridx" || n == "mxkridx" || n == "maxrudi" ||
         n == "maxrudj" || n == "maxrudk";
}

const Word* findword(std::string_view n) {
  for (const Word& w : words)
    if (w.name == n) return &w;
  return nullptr;
}

// The layouts of the "apainfo" lines.
void description(std::string_view text) {
  std::memset(msgbuf, ' ', sizeof msgbuf);
  std::memcpy(msgbuf, text.data(), std::min<std::size_t>(text.size(), 60));
  putmsg(60);
}

// The name in 8 columns; the element-count words take 10.
std::string label(std::string_view name) {
  std::string l(name);
  l.resize(l.size() > 8 ? 10 : 8, ' ');
  return "     " + l + "=";
}

void intline(std::string_view name, hxint v) { putmsgtext(label(name) + fmti(v, 8)); }

void realline(std::string_view name, double v) { putmsgtext(label(name) + fmtpe(v, 13, 6)); }

void wordline(std::string_view name) {
  double r = 0.0;
  hxint i = 0;
  const Word* w = findword(name);
  if (w == nullptr) return;
  if (w->isreal) {
    r = w->real();
    realline(name, r);
  } else {
    i = w->integer();
    intline(name, i);
  }
}

// Values in D form, a blank before each, on a line of a fixed length.
void dline(std::string_view name, const double* v, int n, int length) {
  std::string s = label(name);
  for (int k = 0; k < n; ++k) s += " " + fmtpe(v[k], 13, 6, 'D');
  std::memset(msgbuf, ' ', sizeof msgbuf);
  std::memcpy(msgbuf, s.data(), std::min<std::size_t>(s.size(), sizeof msgbuf));
  putmsg(length);
}

void indexlist(std::string_view title, std::string_view name, int d) {
  description(title);
  std::string s = label(name);
  const hxint n = idxtab.nred[d];
  for (hxint r = 1; r <= n; ++r) {
    if (r > 1 && (r - 1) % 9 == 0) {
      putmsgtext(s);
      s = std::string(14, ' ');
    }
    s += fmti(idxtab.red[d][r - 1], 6);
  }
  putmsgtext(s);
}

}  // namespace

hxint builtinarrcode(const char* name16) {
  const std::string_view n = nameof(name16);
  for (hxint c = 0; c < 11; ++c)
    if (arraynames[c] == n) return c + 1;
  return 0;
}

hxint builtinarrrank(hxint code) { return code == 5 || code == 6 ? 2 : 1; }

void builtinarrget(hxint code, const hxint* indices, double& real, hxint& status) {
  status = 0;
  const hxint n = indices[0];
  if (code >= 1 && code <= 3) {
    if (!inpart()) {
      status = 2;
      return;
    }
    const int d = static_cast<int>(code - 1);
    if (n < 1 || n > idxtab.nred[d]) {
      status = 1;
      return;
    }
    real = static_cast<double>(idxtab.red[d][n - 1]);
    return;
  }
  if (code >= 4 && code <= 7) {
    if (!splinedefined()) {
      status = 1;
      return;
    }
    if (code == 5 || code == 6) {
      const hxint c = indices[0];
      const hxint p = indices[1];
      const hxint count = code == 5 ? nknotpoints() : ncontrolpoints();
      const std::vector<double>& pts = code == 5 ? splrec.knotpoints : splrec.controlpoints;
      if (c < 1 || c > 3 || p < 1 || p > count || 3 * p > static_cast<hxint>(pts.size())) {
        status = 1;
        return;
      }
      real = pts[static_cast<std::size_t>(3 * (p - 1) + c - 1)];
      return;
    }
    const std::vector<double>& v = code == 4 ? splrec.knots : splrec.weights;
    const hxint count = code == 4 ? nknots() : nweights();
    if (n < 1 || n > count || n > static_cast<hxint>(v.size())) {
      status = 1;
      return;
    }
    real = v[static_cast<std::size_t>(n - 1)];
    return;
  }
  if (code >= 8 && code <= 11) {
    if (n < 1 || n > static_cast<hxint>(int2drec.points.size())) {
      status = 1;
      return;
    }
    real = int2drec.points[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(code - 8)];
    return;
  }
  status = 2;
}

bool builtinword(const char* name16, double& real, hxint& integer) {
  const std::string_view n = nameof(name16);
  const Word* w = findword(n);
  if (w == nullptr || (partword(n) && !inpart())) return false;
  if (w->isreal) {
    real = w->real();
    integer = truncint(real);
  } else {
    integer = w->integer();
    real = static_cast<double>(integer);
  }
  return true;
}

void builtinlist() {
  if (inpart()) {
    indexlist("List of full i-indices of the part", "idxlist", 0);
    indexlist("List of full j-indices of the part", "jdxlist", 1);
    indexlist("List of full k-indices of the part", "kdxlist", 2);
    description("Maximun reduced index in the i-direction");
    intline("maxrudi", idxtab.nred[0]);
    description("Maximun reduced index in the j-direction");
    intline("maxrudj", idxtab.nred[1]);
    description("Maximun reduced index in the k-direction");
    intline("maxrudk", idxtab.nred[2]);
  }
  if (splinedefined() && splrec.curve > 0) {
    static const char* const titles[3] = {"Cubic Spline Data", "B-Spline Data", "NURBS Curve Data"};
    description(titles[splrec.type - 1]);
    intline("Curve # ", splrec.curve);
    intline("Order   ", splrec.order);
    intline("#_Knots ", nknots());
    auto values = [](const char* first, const std::vector<double>& v, hxint count, int per) {
      for (hxint k = 0; k < count && (k + 1) * per <= static_cast<hxint>(v.size()); ++k)
        dline(k == 0 ? first : "        ", v.data() + k * per, per, 56);
    };
    values("Knots   ", splrec.knots, nknots(), 1);
    values("K Points", splrec.knotpoints, nknotpoints(), 3);
    if (splrec.type >= 2) values("C Points", splrec.controlpoints, ncontrolpoints(), 3);
    if (splrec.type == 3) values("W Points", splrec.weights, nweights(), 1);
  }
  if (!int2drec.points.empty()) {
    putmsgtext("2D curve intersections");
    for (std::size_t k = 0; k < int2drec.points.size(); ++k)
      dline(k == 0 ? "c2Dint  " : "        ", int2drec.points[k].data(), 4, 70);
  }
  struct Row {
    const char* text;
    const char* name;  // nullptr: a description line alone
  };
  static const Row rows[] = {
      {"Next surface number", "nextsrf"},
      {"Next 3D curve number", "nextcrv"},
      {"Next load curve number", "nextlc"},
      {"Next 2D curve number", "nextln"},
      {"Next material number", "nextmat"},
      {"Next Block Boundary ID number from BB command", "nextbb"},
      {"Next part number", "nextprt"},
      {"Node number result from ajnp/sajnp and PICK>NODE functions ", "node"},
      {"Element number result from ajel/sagel functions", "element"},
      {"The functions ipil, trapt, tricent,", nullptr},
      {"bulc, circent, project, ptcor, pptcd, and nodcor/snodcor", nullptr},
      {"record their results in the following three parameters:", nullptr},
      {"X-component of projection", "xprj"},
      {"Y-component of projection", "yprj"},
      {"Z-component of projection", "zprj"},
      {"The functions circent, sp4pt, and project", nullptr},
      {"record their results in the following three parameters:", nullptr},
      {"X-component of a normal", "xnrm"},
      {"Y-component of a normal", "ynrm"},
      {"Z-component of a normal", "znrm"},
      {"X-component from cross product crprod function", "xcrprod"},
      {"Y-component from cross product crprod function", "ycrprod"},
      {"Z-component from cross product crprod function", "zcrprod"},
      {"Inner product from inprod function", "inprod"},
      {"Distance result from distance, circent, and sp4pt functions", "distance"},
      {"Subtended angle result from subang function", "subang"},
      {"Minimum mesh quality measure", "minmea"},
      {"Maximum mesh quality measure", "maxmea"},
      {"Mean of mesh quality measure", "mean"},
      {"Standard deviation of mesh quality measure", "standev"},
      {"Irrational constant circle circumference/diameter", "pi"},
      {"Minimum x-coordinate of the graphics containing box", "xboxmin"},
      {"Minimum y-coordinate of the graphics containing box", "yboxmin"},
      {"Minimum z-coordinate of the graphics containing box", "zboxmin"},
      {"Maximum x-coordinate of the graphics containing box", "xboxmax"},
      {"Maximum y-coordinate of the graphics containing box", "yboxmax"},
      {"Maximum z-coordinate of the graphics containing box", "zboxmax"},
      {"Next node number (befor merging)", "nextnode"},
      {"Next linear brick", "nextlbrick"},
      {"Next linear shell element", "nextlshell"},
      {"Next linear beam", "nextlbeam"},
      {"Next quadratic brick element", "nextqbrick"},
      {"Next quadratic shell element", "nextqshell"},
      {"Next quadratic beam element", "nextqbeam"},
  };
  for (const Row& r : rows) {
    description(r.text);
    if (r.name != nullptr) wordline(r.name);
  }
}

}  // namespace hx
