// GRAPH data files as point-grid surfaces: see graphsurf.h.
#include "geometry/surfaces/graphsurf.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/elemgeom.h"
#include "core/ossvc.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/bingrid.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surftable.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr hxint graphunit = 35;
// The limit itself counts as undefined, as Graph::defined asks for more than it.
constexpr double undefined = -3.16e18;
constexpr double degree = 0.017453292519943295;

// The numbers of the file, list by list: each list starts on a new line and
// runs on over the lines it needs.
struct Lister {
  hxint unit;
  hxint line = 0;
  bool text(std::string& t) {
    if (unitreadline(unit, t) != 0) return false;
    ++line;
    return true;
  }
  // n numbers; false at a token that is no number or the end of the file.
  bool list(std::size_t n, std::vector<double>& out) {
    // Numbers left on the line after the n-th are dropped, since the next list reads a new line:
    // list(2) on "3 4 9" gives 3 and 4, and the 9 is lost.
    out.clear();
    std::string t;
    while (out.size() < n) {
      if (!text(t)) return false;
      std::size_t k = 0;
      while (k < t.size() && out.size() < n) {
        while (k < t.size() && (t[k] == ' ' || t[k] == ',' || t[k] == '\t' || t[k] == '\r')) ++k;
        const std::size_t b = k;
        while (k < t.size() && t[k] != ' ' && t[k] != ',' && t[k] != '\t' && t[k] != '\r') ++k;
        // Only separators were left, so the outer loop goes on to the next line; blank lines
        // inside a list are passed over in this way.
        if (k == b) break;
        double v = 0.0;
        if (!numtoreal(std::string_view(t).substr(b, k - b), v) || !std::isfinite(v)) return false;
        out.push_back(v);
      }
    }
    return true;
  }
};

// The file read: its kind, the blocks, the ranges.
struct Graph {
  bool radial = false, rgb = false;
  hxint nc = 0, nr = 0;
  std::vector<double> col, rowval, vals;  // vals nr x nc, row by row
  std::vector<double> x, y, z;
  // The ranges start inside out, so the first defined row sets both ends; gap rows do not enter
  // them.
  double rowlo = 3.16e18, rowhi = -3.16e18, vallo = 3.16e18, valhi = -3.16e18;
  std::vector<std::pair<hxint, hxint>> runs;  // first row, row count
  bool defined(hxint r) const { return rowval[static_cast<std::size_t>(r)] > undefined; }
};

// Both ways of giving the message end in status 1, so that graphread can return the call itself.
hxint refuse(const std::string& text, bool report) {
  if (report) inputerrtext(text);
  else putmsgtext(text);
  return 1;
}

// Reads the file into g, then closes a full circle, then places the points and last finds the
// runs. The runs must come last because the closing row can belong to one. On a non-zero status g
// may be partly filled; no surface record has been written by then.
hxint graphread(Graph& g) {
  char buf[257];
  hxint st = 0;
  readfilename(" name of data file:", buf, 256, st);
  if (st == 1) return 2;
  if (st == -1) return refuse(" error - filename too long (max of 256 characters)", true);
  const std::string name(buf, static_cast<std::size_t>(trimlen(buf, 256)));
  hxint size = 0;
  {
    const Sysfd fd(name.c_str());
    if (fd.fd() >= 0) size = fdsize(fd.fd());
  }
  const Unitscope u(graphunit, name, {.status = Fstatus::old, .action = Faction::read});
  if (u.status() != 0) return refuse("error - cannot open input file", true);
  Lister in{graphunit};
  std::string t;
  for (;;) {
    if (!in.text(t)) return refuse(" error - cannot locate GRAPH type", true);
    // Only the end of the line is trimmed before an exact comparison, so the kind must start in
    // the first column and be in capitals. Any other line is skipped.
    const std::string w(t.substr(0, trimlen(t.data(), static_cast<hxint>(t.size()))));
    if (w == "RADIAL GRAPH" || w == "LINEAR GRAPH") {
      g.radial = w[0] == 'R';
      break;
    }
  }
  if (!in.text(t)) return refuse(" error - while reading RGB type", true);
  const std::string rgb(t.substr(0, trimlen(t.data(), static_cast<hxint>(t.size()))));
  if (rgb != "RGB FALSE" && rgb != "RGB TRUE") return refuse(" error - invalid RGB specifier", true);
  g.rgb = rgb == "RGB TRUE";
  std::vector<double> v;
  if (!in.list(2, v)) return refuse("error - read error while reading dimensions", true);
  bool fits = true;
  const hxint nr = realtoint(v[0], fits), nc = realtoint(v[1], fits);
  if (!fits || nr < 2 || nc < 2) return refuse("error - dimensions are less than 2", true);
  // Every number takes a character and a separator: counts beyond the file
  // are refused before anything is sized by them.
  const double numbers = static_cast<double>(nr) * static_cast<double>(nc + 1) + static_cast<double>(nc);
  // The counts are multiplied as reals, so huge ones cannot overflow before they are refused. For
  // 3 rows of 4 values, 3 * 5 + 4 = 19 numbers are needed, which takes a file of at least 36
  // bytes; the 1.0 allows for a last number without a separator.
  if (numbers > static_cast<double>(size) / 2.0 + 1.0)
    return refuse(" error - dimensions are larger than the data file can hold", true);
  g.nr = nr, g.nc = nc;
  // A radial graph is counted with one row more, for the closing row that may be added below.
  raisepicgrid(g.radial ? nc * (nr + 1) : nc * nr);
  if (!in.list(static_cast<std::size_t>(nc), g.col)) return refuse("error - read error for radii", false);
  for (hxint r = 0; r < nr; ++r) {
    if (!in.list(static_cast<std::size_t>(nc + 1), v))
      return refuse("error - read error on line " + fmti(r + 4, 8), false);
    g.rowval.push_back(v[0]);
    g.vals.insert(g.vals.end(), v.begin() + 1, v.end());
    // The values of a gap row are already stored, which keeps the row numbering of vals intact;
    // they are only kept out of the ranges.
    if (v[0] <= undefined) continue;
    g.rowlo = std::min(g.rowlo, v[0]);
    g.rowhi = std::max(g.rowhi, v[0]);
    for (hxint c = 1; c <= nc; ++c) {
      g.vallo = std::min(g.vallo, v[static_cast<std::size_t>(c)]);
      g.valhi = std::max(g.valhi, v[static_cast<std::size_t>(c)]);
    }
  }
  // A radial graph round the full circle is closed by a copy of its first row.
  if (g.radial && g.defined(0) && (g.rowval.front() + 360.0) - g.rowval.back() <= 0.11) {
    g.rowval.push_back(g.rowval.front());
    g.vals.insert(g.vals.end(), g.vals.begin(), g.vals.begin() + nc);
    ++g.nr;
  }
  const std::size_t n = static_cast<std::size_t>(g.nr * nc);
  g.x.resize(n), g.y.resize(n), g.z.resize(n);
  for (hxint r = 0; r < g.nr; ++r)
    for (hxint c = 0; c < nc; ++c) {
      const std::size_t k = static_cast<std::size_t>(c + nc * r);
      const double rv = g.rowval[static_cast<std::size_t>(r)], cv = g.col[static_cast<std::size_t>(c)];
      g.z[k] = g.vals[k];
      // Gap rows get points too, so that c + nc * r finds the point of every row; the runs leave
      // these rows out, so no surface takes them up.
      if (!g.defined(r)) {
        g.x[k] = g.radial ? undefined : cv;
        g.y[k] = undefined;
      } else if (g.radial) {
        g.x[k] = cv * std::cos(rv * degree);
        g.y[k] = cv * std::sin(rv * degree);
      } else {
        g.x[k] = cv;
        g.y[k] = rv;
      }
    }
  for (hxint r = 0; r < g.nr;) {
    if (!g.defined(r)) {
      ++r;
      continue;
    }
    // e stops one past the run's last row. A run of a single row has no cells and is dropped: rows
    // defined, defined, gap, defined, defined, defined, gap, defined give the runs (0, 2) and (3,
    // 3).
    hxint e = r;
    while (e < g.nr && g.defined(e)) ++e;
    if (e - r >= 2) g.runs.push_back({r, e - r});
    r = e;
  }
  return 0;
}

}  // namespace

// A file without a usable run returns 0 with nothing defined. With several runs the composite is
// set up before its members, whose numbers are known in advance, and its box is filled in at the
// very end. found becomes 1 when srfdefine sets its flag to 1 for any of the surfaces.
hxint graphsurf(hxint s, hxint display, hxint type, hxint& found) {
  found = 0;
  Graph g;
  if (const hxint st = graphread(g); st != 0) return st;
  const hxint runs = static_cast<hxint>(g.runs.size());
  if (runs == 0) return 0;
  const double kind = g.radial ? (g.rgb ? 2.0 : 1.0) : (g.rgb ? 4.0 : 3.0);
  // The table must reach the last number used: with s = 5 and three runs the composite is 5 and
  // the runs are 6 to 8.
  srfgrow(runs < 2 ? s : s + runs);
  hxint h0 = -1;
  if (runs >= 2) {
    const hxint d = walen(wa::compsurf);
    waensure(wa::compsurf, d + runs);
    for (hxint k = 1; k <= runs; ++k) wasetint(wa::compsurf, d + k, s + k);
    // h0 is kept as an offset, which stays good while the runs append their own records behind
    // this one.
    h0 = walen(wa::surfaces);
    waensure(wa::surfaces, h0 + 40);
    Srfdef c;
    c.type = stype::composite;
    c.display = display;
    c.offset = h0;
    c.p[3] = static_cast<double>(d);
    c.p[4] = static_cast<double>(runs);
    c.p[9] = kind;
    hxint f = 0;
    srfdefine(s, c, f);
    if (f == 1) found = 1;
  }
  double all[6] = {3.16e18, -3.16e18, 3.16e18, -3.16e18, 3.16e18, -3.16e18};
  const hxint nc = g.nc;
  for (hxint k = 0; k < runs; ++k) {
    const auto [r0, m] = g.runs[static_cast<std::size_t>(k)];
    // The first direction is the radius for a radial graph and the row value for a linear one; the
    // ranges in d.p below follow the same order.
    const hxint ni = g.radial ? nc : m, nj = g.radial ? m : nc;
    const hxint n = ni * nj;
    std::vector<double> x(static_cast<std::size_t>(n)), y(x.size()), z(x.size());
    for (hxint j = 0; j < nj; ++j)
      for (hxint i = 0; i < ni; ++i) {
        // Radial: i along a row; linear: i along the rows (transposed).
        const hxint row = r0 + (g.radial ? j : i), c = g.radial ? i : j;
        // In a linear graph with nc = 4 and a run of m = 3 rows from r0 = 2, i = 1 and j = 3 mean
        // row 3, column 3: the point is copied from 3 + 4 * 3 = 15 to 1 + 3 * 3 = 10.
        const std::size_t from = static_cast<std::size_t>(c + nc * row), to = static_cast<std::size_t>(i + ni * j);
        x[to] = g.x[from], y[to] = g.y[from], z[to] = g.z[from];
      }
    // x and y are bounded by this run's own points, but z by the values of the whole file, so all
    // runs share one value range.
    double box[6] = {*std::min_element(x.begin(), x.end()), *std::max_element(x.begin(), x.end()),
                     *std::min_element(y.begin(), y.end()), *std::max_element(y.begin(), y.end()),
                     g.vallo, g.valhi};
    double ext[3];
    for (int d = 0; d < 3; ++d) {
      // An x range of 0 to 10 becomes -0.05 to 10.05, which keeps the outermost points off the
      // border of the buckets. An extent of zero stays zero and gets one layer of buckets.
      const double w = 0.005 * (box[2 * d + 1] - box[2 * d]);
      box[2 * d] -= w, box[2 * d + 1] += w;
      ext[d] = box[2 * d + 1] - box[2 * d];
      all[2 * d] = std::min(all[2 * d], box[2 * d]);
      all[2 * d + 1] = std::max(all[2 * d + 1], box[2 * d + 1]);
    }
    double cell = binsize(n, ext[0], ext[1], ext[2]);
    // The cell size is divided by next, so a zero or a value that is no number is replaced.
    if (!(cell > 0.0)) cell = 1.0;
    const Bingrid bg{box[0], box[2], box[4], 1.0 / cell, static_cast<hxint>(ext[0] / cell) + 1,
                     static_cast<hxint>(ext[1] / cell) + 1, static_cast<hxint>(ext[2] / cell) + 1};
    const hxint nb = bg.ncell();
    std::vector<hxint> entries(static_cast<std::size_t>(n)), starts(static_cast<std::size_t>(nb + 2));
    binpoints(x, y, z, bg, n, entries, starts);
    double smallest = 0.0, largest = 0.0;
    blkseglen(ni, nj, 1, x.data(), y.data(), z.data(), 1, 1, 1, ni, nj, 1, smallest, largest);
    // The length is 40 head words, 3 n coordinates, n point numbers and nb + 2 cell starts. With n
    // = 12 and nb = 8 it is 98, and the last start is indeed at word 41 + 48 + 9 = 98.
    const hxint len = nb + 4 * n + 42;
    const hxint h = walen(wa::surfaces);
    // The radii and angles of a radial graph lie behind len and are not counted in the length
    // stored in d.p[4].
    waensure(wa::surfaces, h + len + (g.radial ? nc + m : 0));
    auto put = [&](hxint w, double v) { wasetreal(wa::surfaces, h + w, v); };
    put(1, static_cast<double>(ni));
    put(2, static_cast<double>(nj));
    for (int w = 0; w < 4; ++w) put(3 + w, box[w]);
    // Words 7 and 8 hold the plain value range, while the buckets were laid over the widened one.
    put(7, g.vallo);
    put(8, g.valhi);
    put(9, static_cast<double>(bg.nx));
    put(10, static_cast<double>(bg.ny));
    put(11, static_cast<double>(bg.nz));
    put(12, static_cast<double>(nb));
    put(13, cell);
    put(14, largest);
    put(18, 1.0), put(22, 1.0), put(26, 1.0);
    for (hxint q = 0; q < n; ++q) {
      put(41 + q, x[static_cast<std::size_t>(q)]);
      put(41 + n + q, y[static_cast<std::size_t>(q)]);
      put(41 + 2 * n + q, z[static_cast<std::size_t>(q)]);
    }
    // The bucket words are stored as integers among the reals of the same array and must be read
    // back as such.
    for (hxint q = 0; q < n; ++q) wasetint(wa::surfaces, h + 41 + 3 * n + q, entries[static_cast<std::size_t>(q)]);
    for (hxint q = 0; q < nb + 2; ++q)
      wasetint(wa::surfaces, h + 41 + 4 * n + q, starts[static_cast<std::size_t>(q)]);
    if (g.radial) {
      // The radii of the run's first row, then the rows' angles, unwound.
      for (hxint i = 0; i < nc; ++i)
        put(len + 1 + i, std::hypot(x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]));
      double prev = 0.0;
      for (hxint j = 0; j < m; ++j) {
        const double px = x[static_cast<std::size_t>(ni * j)], py = y[static_cast<std::size_t>(ni * j)];
        // The angle is taken from the row's first point and brought into 0 to 2 pi, then raised by
        // a turn if it fell below the previous row's. Rows at 350 and 370 degrees give 6.109 and
        // 0.175, and the second becomes 6.458, so the angles do not drop where the circle starts
        // again.
        double a = (px == 0.0 && py == 0.0) ? 0.0 : std::atan2(py, px);
        if (a < 0.0) a += 2.0 * M_PI;
        if (j > 0 && a < prev) a += 2.0 * M_PI;
        put(len + 1 + nc + j, a);
        prev = a;
      }
    }
    const hxint num = runs >= 2 ? s + 1 + k : s;
    Srfdef d;
    d.type = type;
    d.display = display;
    d.offset = h;
    d.p[3] = static_cast<double>(num);
    d.p[4] = static_cast<double>(len);
    d.p[9] = kind;
    d.p[10] = static_cast<double>(s);
    // The columns may be listed downwards, so the two ends are put in order here.
    const double c0 = std::min(g.col.front(), g.col.back()), c1 = std::max(g.col.front(), g.col.back());
    if (g.radial) {
      d.p[11] = c0, d.p[12] = c1, d.p[13] = g.rowlo, d.p[14] = g.rowhi;
    } else {
      d.p[11] = g.rowlo, d.p[12] = g.rowhi, d.p[13] = c0, d.p[14] = c1;
    }
    hxint f = 0;
    srfdefine(num, d, f);
    if (f == 1) found = 1;
  }
  // The composite's box is the union of the runs' widened boxes, complete only after the last run.
  if (runs >= 2)
    for (int w = 0; w < 6; ++w) wasetreal(wa::surfaces, h0 + 3 + w, all[w]);
  return 0;
}

}  // namespace hx
