// The ABAQUS deck driver and the numbering its section writers share: see
// abqdeck.h.
#include "output/abaqus/abqdeck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/gensettings.h"
#include "core/numfield.h"
#include "core/parchunks.h"
#include "core/realbest.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/abaqus/abqamplitude.h"
#include "output/abaqus/abqfield.h"
#include "output/abaqus/abqbeams.h"
#include "output/abaqus/abqcontact.h"
#include "output/abaqus/abqequations.h"
#include "output/abaqus/abqinter.h"
#include "output/abaqus/abqinitial.h"
#include "output/abaqus/abqmasses.h"
#include "output/abaqus/abqmaterial.h"
#include "output/abaqus/abqnamed.h"
#include "output/abaqus/abqoblique.h"
#include "output/abaqus/abqsets.h"
#include "output/abaqus/abqshells.h"
#include "output/abaqus/abqsolids.h"
#include "output/abaqus/abqsymm.h"
#include "output/abaqus/abqsteps.h"
#include "output/cardtext.h"
#include "output/deckcheck.h"
#include "output/symmtab.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The node lines of deck indices from to to, made in chunks on the work
// threads and written in order.
void nodelines(const Abqdeck& d, hxint from, hxint to) {
  constexpr hxint batch = 8192;
  const hxint chunks = (to - from + batch) / batch;
  orderedchunks<std::string>(
      chunks, slotthreads(chunks, workthreads()),
      [&](hxint q, std::string& text) {
        text.clear();
        for (hxint k = from + q * batch; k <= std::min(to, from + q * batch + batch - 1); ++k) {
          const std::size_t i = static_cast<std::size_t>(d.inverse[static_cast<std::size_t>(k - 1)] - 1);
          Abqnumline line;
          line.num(k + idoffsets.nodes).realw(d, d.x[i]).realw(d, d.y[i]).realw(d, d.z[i]);
          text.append(line.text());
          text += '\n';
        }
      },
      [](hxint, std::string& text) { decktextput(text); });
}

// The deck nodes: each merged number once, at its first node in part
// order. The last deck index of the nodes first written with each part.
std::vector<hxint> decknodes(Abqdeck& d) {
  const Mergednodes& nodes = d.mesh.nodes;
  d.inverse.reserve(static_cast<std::size_t>(std::max<hxint>(nodes.nmerged, 0)));
  std::vector<hxint> last;
  for (hxint p = 1; p <= d.mesh.nparts(); ++p) {
    const Mergedpart& part = d.mesh.part(p);
    for (hxint i = std::max<hxint>(part.firstnode, 1); i <= std::min(part.lastnode, nodes.n); ++i) {
      const hxint m = nodes.mergedin(i);
      if (m < 1 || m > static_cast<hxint>(d.deckindex.size()) || d.deckindex[static_cast<std::size_t>(m - 1)] != 0) continue;
      d.deckindex[static_cast<std::size_t>(m - 1)] = ++d.ndeck;
      d.inverse.push_back(i);
    }
    last.push_back(d.ndeck);
  }
  return last;
}

// The nodes under "*NODE,NSET=PART" and the part number for those first
// written with that part.
void nodecards(const Abqdeck& d, const std::vector<hxint>& last) {
  hxint before = 0;
  for (std::size_t q = 0; q < last.size(); ++q) {
    if (last[q] == before) continue;
    abqcard("*NODE,NSET=" + d.names.own(Abqspace::nodes, "PART" + std::to_string(static_cast<hxint>(q) + 1 + idoffsets.parts)));
    nodelines(d, before + 1, last[q]);
    before = last[q];
  }
}

// The materials past the records that elements name (a region's number
// past the records' limit), in increasing order: the shells' and beams'
// from their sections, the solids' from their records.
std::vector<hxint> namedpast(const Abqdeck& d, const std::vector<Abqbeamsig>& beamsecs) {
  const Mergedmesh& mesh = d.mesh;
  const hxint top = mesh.mats.count;
  std::vector<hxint> m;
  if (mesh.mats.highest <= top) return m;
  auto take = [&](hxint mat) {
    if (mat > top) m.push_back(mat);
  };
  for (const auto& s : d.shellsecs) take(s.second);
  for (const Abqbeamsig& s : beamsecs) take(static_cast<hxint>(s[14]));
  mesh.forbricks8([&](hxint, const Brick8& b) { take(b.mat); });
  for (hxint r = 1; r <= mesh.counts.brick20recs; ++r) {
    hxint rec[29] = {};
    mesh.brick20(r, rec);
    take(rec[Br20w::mat]);
  }
  std::sort(m.begin(), m.end());
  m.erase(std::unique(m.begin(), m.end()), m.end());
  return m;
}

}  // namespace

// The local coordinate systems as "*ORIENTATION" cards named LSYS and the
// system number: a point on the local x axis, one on the local y axis and
// the origin, then an empty line; a system never defined (no x axis) is
// left out.
void abqlsys(const Abqdeck& d) {
  const Mergedmesh& m = d.mesh;
  for (hxint i = 1; i <= m.nsystems; ++i) {
    auto w = [&](hxint k) { return m.sysword(i, k); };
    if (w(4) == 0.0 && w(5) == 0.0 && w(6) == 0.0) continue;
    abqcard("*ORIENTATION,NAME=LSYS" + abqint(i, 10));
    const double v[9] = {w(1) + w(4), w(2) + w(7), w(3) + w(10), w(1) + w(5), w(2) + w(8),
                         w(3) + w(11), w(1),        w(2),        w(3)};
    std::string line;
    for (int k = 0; k < 9; ++k) line += (k > 0 ? "," : "") + abqreal10(v[k]);
    abqcard(line);
    deckput("");
  }
}


void abqsupports(const Abqdeck& d, bool renewed) {
  // The fixed freedoms: the keyword once, then a line of the node and the
  // freedom for every nonzero octal digit of its constraint code, blanks
  // kept.
  bool carded = false;
  auto keyword = [&] {
    if (!carded) deckput(renewed ? "*BOUNDARY,OP=NEW" : "*BOUNDARY");
    carded = true;
  };
  for (hxint k = 1; k <= d.ndeck; ++k) {
    const hxint i = d.inverse[static_cast<std::size_t>(k - 1)];
    const hxint code = d.mesh.nodes.code(d.mesh.nodes.mergedin(i));
    if (code == 0) continue;  // as nearly every node: no digit to unpack
    hxint f[6];
    octunpack6(f, code);
    for (int j = 0; j < 6; ++j) {
      if (f[j] == 0) continue;
      keyword();
      deckput(abqint(k + idoffsets.nodes, 9) + ',' + abqint(j + 1, 5));
    }
  }
  if (!renewed) return;
  // A step that removes the motions of the steps before it removes every
  // boundary condition, the model's own with them: it gives them again.
  keyword();
  for (const Abqhold& h : d.symmholds) {
    deckput("*BOUNDARY");
    for (const int f : h.freedoms) deckput("  " + h.set + ',' + std::to_string(f));
  }
}

hxint Abqdeck::index(hxint i) const {
  const hxint m = mesh.nodes.merged(i);
  return m >= 1 && m <= static_cast<hxint>(deckindex.size()) ? deckindex[static_cast<std::size_t>(m - 1)] : 0;
}

hxint Abqdeck::nodenum(hxint i) const { return index(i) + idoffsets.nodes; }

hxint Abqdeck::elemnum(Abqkind kind, hxint record) const {
  const Mergedcounts& c = mesh.counts;
  const hxint before[] = {0,
                          c.brick8recs,
                          c.brick8recs + c.brick20recs,
                          c.brick8recs + c.brick20recs + c.nshell4,
                          c.brick8recs + c.brick20recs + c.nshell4 + c.nshell8,
                          c.brick8recs + c.brick20recs + c.nshell4 + c.nshell8 + c.nbeam2};
  return idoffsets.bricks + before[static_cast<int>(kind)] + record;
}

Abqnumline& Abqnumline::num(hxint v) {
  // Room for a comma and 20 digits is kept below the end; a longer line is
  // a fault of the caller.
  if (n_ + 22 > sizeof buf_) return *this;
  comma();
  n_ = static_cast<std::size_t>(std::to_chars(buf_ + n_, buf_ + sizeof buf_, v).ptr - buf_);
  return *this;
}

Abqnumline& Abqnumline::realw(const Abqdeck& d, double v) {
  if (n_ + 22 > sizeof buf_) return *this;
  comma();
  // A free-format deck's real keeps the letter of its exponent.
  n_ += static_cast<std::size_t>(freeexponent(buf_ + n_, realwtext(d.realwidth, buf_ + n_, v)));
  return *this;
}

void Abqnumline::put() const { deckput(text()); }

void abqcard(std::string_view assembled) {
  std::string out(assembled.size(), ' ');
  hxint len = 0;
  unscorename(assembled.data(), static_cast<hxint>(assembled.size()), out.data(), len);
  out.resize(static_cast<std::size_t>(len));
  std::replace(out.begin(), out.end(), abqnameunder, '_');
  deckput(out);
}

std::string abqnumname(std::string_view prefix, hxint n, int digits) {
  std::string t = std::to_string(n);
  if (n >= 0 && t.size() < static_cast<std::size_t>(digits)) t.insert(0, static_cast<std::size_t>(digits) - t.size(), '0');
  return std::string(prefix) + t;
}

std::string abqsetname(char letter, hxint n) { return abqnumname(std::string_view(&letter, 1), n, 4); }

namespace {
// A field of one of the number-field routines, the letter of a three-digit
// exponent kept: the deck is free-format, so the field keeps every figure
// of the value (its text where that reads back as the value, round values
// byte for byte).
std::string freefield(std::string f, double v) {
  f = freeexponent(std::move(f));
  return abqgiven(v) ? keepall(f, v) : f;
}
template <void (*fmt)(char*, double), std::size_t width>
std::string numfield(double v) {
  std::string f(width, ' ');
  fmt(f.data(), v);
  return freefield(std::move(f), v);
}
}  // namespace

std::string abqreal9(double v) { return numfield<realfmt9, 9>(v); }
std::string abqreal10(double v) { return numfield<realfmt10, 10>(v); }
std::string abqreal12(double v) { return numfield<realfmt12, 12>(v); }
std::string abqreal16(double v) { return numfield<realfmt16, 16>(v); }
std::string abqrealw(const Abqdeck& d, double v) {
  std::string f(20, ' ');
  realfmtw(d.realwidth, f.data(), v);
  return freefield(std::move(f), v);
}

bool abqgiven(double v) { return v != unsetreal; }
hxint abqrounded(double v) {
  return abqgiven(v) && std::isfinite(v) && std::fabs(v) < 1e15 ? static_cast<hxint>(std::floor(v + 0.5)) : 0;
}

std::string abqint(hxint v, int w) {
  std::string t = std::to_string(v);
  if (t.size() < static_cast<std::size_t>(w)) t.insert(0, static_cast<std::size_t>(w) - t.size(), ' ');
  return t;
}

std::vector<std::string> abqelemlinetexts(const std::vector<hxint>& members) {
  std::vector<std::string> lines;
  std::string line;
  int count = 0;
  for (const hxint e : members) {
    if (!line.empty()) {
      line += ',';
      if (line.size() > 69 || count >= 16) {
        lines.push_back(line);
        line.clear();
        count = 0;
      }
    }
    line += std::to_string(e);
    ++count;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> abqnodelinetexts(const std::vector<hxint>& members) {
  std::vector<std::string> lines;
  std::string line;
  int count = 0;
  for (const hxint n : members) {
    if (count >= 16 || line.size() >= 70) {
      lines.push_back(line + ',');
      line.clear();
      count = 0;
    } else if (!line.empty()) {
      line += ',';
    }
    line += std::to_string(n);
    ++count;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void abqelemlines(const std::vector<hxint>& members) {
  for (const std::string& l : abqelemlinetexts(members)) deckput(l);
}

void abqnodelines(const std::vector<hxint>& members) {
  for (const std::string& l : abqnodelinetexts(members)) deckput(l);
}

void abqdeck(const Mergedmesh& given, Deck& deck) {
  deckshellsjudged();  // its shells of no area are said by its own warnings
  // The records of "abaqmats" only: another code's material is a number not
  // defined, which the material cards say.
  static constexpr Outcode owncode[] = {Outcode::abaqus};
  const Ownmaterials own(given, owncode, Outcode::none);
  const Mergedmesh& mesh = own.mesh();
  const Deckscope scope(deck, mesh);
  mesh.check();
  putmsgtext(" creating ABAQUS input deck");
  Abqdeck d(mesh);
  d.realwidth = static_cast<int>(std::min<hxint>(gensettings().ndigits + 7, 20));
  // Its coordinates keep as many significant figures as the width leaves
  // beside the sign, point and exponent, one more in exponent form.
  deckfigures(std::max(d.realwidth, 8) - 7, realwreadback(d.realwidth));
  const Mergednodes& nodes = mesh.nodes;
  // The deck's tables are fresh memory the size of the mesh: their pages
  // are brought in on the work threads, not faulted in one by one here.
  const std::size_t n = static_cast<std::size_t>(std::max<hxint>(nodes.n, 0));
  for (std::vector<double>* c : {&d.x, &d.y, &d.z}) spreadassign(*c, n, 0.0);
  tolcoords(nodes, coordtol.zerotol, d.x, d.y, d.z);
  spreadassign(d.deckindex, static_cast<std::size_t>(std::max<hxint>(nodes.nmerged, 0)), hxint{0});
  const std::vector<hxint> parts = decknodes(d);
  // Before the first card that names a set.
  abqnamedclaims(d);
  deckput("*HEADING");
  deckput(std::string_view(titles.output, 80));
  decktext();
  nodecards(d, parts);
  abqsupports(d, false);
  std::vector<Abqbeamsig> beamsecs;
  abqbeamsecs(d, beamsecs);
  abqshellsecs(d);
  auto material = [&](hxint m) {
    d.matelems = 0;
    d.matwritten = false;
    d.matcode = 0;
    abqsolids(d, m);
    abqshells(d, m);
    abqbeams(d, m, beamsecs);
  };
  for (hxint m = 1; m <= mesh.mats.count; ++m) material(m);
  for (const hxint m : namedpast(d, beamsecs)) material(m);
  abqlsys(d);
  d.running = d.highest;
  abqinterfaces(d);
  abqcontact(d);
  abqmpcjoint(d);
  abqmpce(d);
  abqmasses(d);
  abqinitvel(d);
  // The temperatures that no load case holds, read only where given.
  const Abqfield field = d.mesh.temperatures || d.mesh.tempprofiles ? abqfield(d) : Abqfield{};
  abqinittemp(d, !field.empty() && abqstressstep(d));
  abqnamednodes(d);
  const std::vector<Abqnodal> nodals = abqnodaltable(d);
  const std::vector<char> transformed = abqtransformed(d, nodals);
  abqsymmsets(d, abqnsets(d, nodals, transformed));
  abqpsets(d);
  abqesets(d);
  abqfsets(d);
  abqamplitude(d);
  abqfieldamplitudes(d, field);
  abqsteps(d, field, nodals, transformed);
  d.names.summary();
  mesh.check();
}

}  // namespace hx
