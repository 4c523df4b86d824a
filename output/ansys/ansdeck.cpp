// The ANSYS deck driver and what its section writers share: see ansdeck.h.
#include "output/ansys/ansdeck.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "analysis/options/ansysopts.h"
#include "core/gensettings.h"
#include "core/numfield.h"
#include "core/ossvc.h"
#include "core/parchunks.h"
#include "core/realbest.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/ansys/ansbeams.h"
#include "output/ansys/anscomps.h"
#include "output/ansys/anscontact.h"
#include "output/ansys/anscouple.h"
#include "output/ansys/ansdiscrete.h"
#include "output/ansys/ansmats.h"
#include "output/ansys/ansnodal.h"
#include "output/ansys/ansoptcards.h"
#include "output/ansys/anspres.h"
#include "output/ansys/ansshells.h"
#include "output/ansys/anssolids.h"
#include "output/ansys/anssymm.h"
#include "output/ansys/ansthermal.h"
#include "output/ansys/anstract.h"
#include "output/cardtext.h"
#include "output/deckcheck.h"
#include "output/lsdyna/nodetexts.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/lsdyna/nodetexts.h"
#include "output/writersvc.h"
#include "output/realint.h"
#include "output/writers.h"

namespace hx {

namespace {

// The program's version for the banner.
std::string version;
void putversion(const char* v, hxint vlen, const char*, hxint, const char*, hxint) {
  version = std::string(trimmed(v, static_cast<std::size_t>(std::max<hxint>(vlen, 0))));
}

// The widest numbers of the deck against their fields: node and element
// numbers in eight columns, material numbers in the three of the MP and TB
// cards. A number that does not fit refuses the deck before the first line:
// a field of asterisks would make a deck that reads as something else.
bool numbersfit(const Mergedmesh& mesh) {
  const Mergedcounts& c = mesh.counts;
  const hxint elements = c.brick8recs + c.brick20recs + c.nshell4 + c.nshell8 + c.nbeam2 + c.nbeam3 +
                         // a spring may be written in both passes
                         2 * static_cast<hxint>(mesh.springs.size() / Mergedmesh::springwords +
                                                mesh.springelems.size() / Mergedmesh::springelemwords) +
                         static_cast<hxint>(mesh.masses.size() + mesh.masspoints.size()) / Mergedmesh::masswords;
  hxint highmat = 0;
  for (hxint m = 1; m <= mesh.mats.count; ++m) {
    const double w = mesh.mats.paramword(m, 1);
    if (ansunset(w)) continue;
    if (const std::optional<hxint> k = realtoint(w)) highmat = std::max(highmat, std::abs(*k));
  }
  return deckint(idoffsets.nodes + mesh.nodes.nmerged, 8, "the NODE field", "the N commands") &&
         deckint(idoffsets.bricks + elements, 8, "the IEL field", "the EN commands") &&
         deckint(highmat, 3, "the MAT field", "the MP commands");
}

// The banner: a comment line with the program's version and the local date.
void banner() {
  verstrings(putversion);
  hxint y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::string when = "(no date)";
  if (datetime(y, mo, d, h, mi, s) != 0)
    when = fmtiz(y, 4) + "-" + fmtiz(mo, 2) + "-" + fmtiz(d, 2) + " " + fmtiz(h, 2) + ":" + fmtiz(mi, 2);
  deckput("/COM, Hexmaker " + version + " " + when);
}

// "/TITLE," and the first 68 characters of the mesh title, control
// characters as blanks (the title is the user's own text).
void title() {
  std::string t(titles.output, 68);
  for (char& ch : t)
    if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = ' ';
  deckput("/TITLE," + t);
}

// The node cards: every merged number once, at its first node index, in
// index order; node numbers are the node offset plus the written position.
// The lines are made in chunks on the work threads and written in order.
// The gathering's measures of the bricks hold for the deck (measured) where
// its coordinates are the model's (none moved by the zero tolerance) and
// each merged number is its own deck index, written with the node that
// stands for it.
void nodecards(Ansdeck& d) {
  const Mergednodes& nodes = d.mesh.nodes;
  const hxint merged = std::max<hxint>(nodes.nmerged, 0);
  // As the merge numbers the nodes, each merged number is its own deck
  // index, and no table of them is needed; the view's firsts, where they
  // are the first node of each number, are the node list as they stand.
  if (firstsrise(nodes)) {
    d.inverse = nodes.firsts;
    d.measured = !tolmoves(nodes, d.zerotol);
    d.ownindex = true;
  } else if (risingfirsts(nodes, merged, d.inversetable)) {
    d.inverse = d.inversetable;
    d.ownindex = true;
  } else {
    // The large table is cleared on the work threads (fresh pages, faulted
    // in by the caller alone, would cost as much as a card group).
    spreadassign(d.deckindex, static_cast<std::size_t>(merged), hxint{0});
    d.inversetable.reserve(static_cast<std::size_t>(merged));
    hxint count = 0;
    for (hxint i = 1; i <= nodes.n; ++i) {
      const hxint m = nodes.mergedin(i);
      if (m < 1 || m > static_cast<hxint>(d.deckindex.size()) || d.deckindex[static_cast<std::size_t>(m - 1)] != 0)
        continue;
      d.deckindex[static_cast<std::size_t>(m - 1)] = ++count;
      d.inversetable.push_back(i);
    }
    d.inverse = d.inversetable;
  }
  d.ndeck = static_cast<hxint>(d.inverse.size());
  // The N command reads its coordinates free, as doubles: seven figures,
  // or the figures "ndigits" asks where it asks for more, or fifteen where
  // seven would move a node by more than a thousandth of an edge at it.
  std::vector<hxint> order(static_cast<std::size_t>(d.ndeck) + 1, 0);
  for (hxint k = 1; k <= d.ndeck; ++k) order[static_cast<std::size_t>(k)] = d.inverse[static_cast<std::size_t>(k - 1)];
  const bool rough = longnodetexts(d.mesh, order, d.zerotol, [](double x) {
    char t[16];
    putpe(t, x, 13, 6);
    return std::fabs(std::strtod(std::string(t, 13).c_str(), nullptr) - x);
  });
  std::vector<hxint>().swap(order);
  const Gensettings& g = gensettings();
  const int figures = rough ? 15 : g.digitsflag != 0 && g.ndigits > 7 ? static_cast<int>(g.ndigits) : 7;
  d.figures = figures;
  const int width = figures + 6;
  static std::string said;
  said = "the " + std::to_string(figures) +
         " significant figures of the N commands change by more than a tenth: the model lies too far from the origin for its size";
  deckfigures(figures, nullptr, said.c_str());
  if (rough)
    putmsgtext(" warning - node coordinates are written with 15 significant digits: seven would move a node by more"
               " than 1e-3 of an element edge");
  // The coordinate fields met lately on each axis are kept: the nodes of a
  // block row share two coordinates, and its rows take the values of the
  // row before on the third.
  // The field and its length: width columns, one more where a negative
  // value's three-digit exponent keeps its letter.
  struct Coordfield {
    char text[24];
    int n;
  };
  using Fields = Axismemo<Coordfield, 1024>;
  ansnodetext<Fields>(d, [&](hxint k, std::string& text, Fields& fields) {
    const std::size_t i = static_cast<std::size_t>(d.inverse[static_cast<std::size_t>(k - 1)] - 1);
    // "    N," and the number and the coordinates, each after a comma: up
    // to 6 + 19 + 3 x (1 + 22) + 1 columns at fifteen figures.
    char line[128];
    std::memcpy(line, "    N,", 6);
    char* p = putcols(line + 6, k + idoffsets.nodes, 8);
    const double c[3] = {d.coord(i, 0), d.coord(i, 1), d.coord(i, 2)};
    for (int a = 0; a < 3; ++a) {
      *p++ = ',';
      const Coordfield& f = fields.at(a, c[a], [width, figures](double v, Coordfield& t) {
        putpe(t.text, v, width, figures - 1);
        t.n = freeexponent(t.text, width);
      });
      std::memcpy(p, f.text, static_cast<std::size_t>(f.n));
      p += f.n;
    }
    *p++ = '\n';
    text.append(line, static_cast<std::size_t>(p - line));
  });
}

// The closing block: the partial solutions of the labels stored, then the
// solution.
void closing() {
  deckput(" ALLSEL,ALL");
  const Ansopt& o = ansopt();
  const hxint labels = std::clamp<hxint>(o.psolve_n, 0, anstablemax);
  std::vector<std::string> kept;
  for (hxint k = 0; k < labels; ++k) {
    const std::string label(trimmed(o.psolvetab[k], answordlen));
    if (ansnameok(label, "partial-solution label")) kept.push_back(label);
  }
  if (!kept.empty()) {
    deckput("/SOLU");
    for (const std::string& l : kept) {
      std::string field = l;
      field.resize(answordlen, ' ');
      deckput("  PSOLVE," + field);
    }
    deckput("FINISH");
  }
  deckput("/SOLU");
  deckput("SOLVE");
  deckput("FINISH");
}

}  // namespace

hxint Ansdeck::nodenum(hxint i) const { return index(i) + idoffsets.nodes; }

hxint Ansdeck::addelement(Anskind kind, hxint record) {
  addelements(1);
  const hxint number = idoffsets.bricks + elemcount;
  setwritten(kind, record, {number});
  return number;
}

void Ansdeck::addelements(hxint count) { elemcount += std::max<hxint>(count, 0); }

void Ansdeck::zerowritten(Anskind kind, hxint n) {
  written[static_cast<int>(kind)] = Spreadarray<hxint>(static_cast<std::size_t>(std::max<hxint>(n, 0)), hxint{0}, workthreads());
}

void Ansdeck::setwritten(Anskind kind, hxint first, const std::vector<hxint>& numbers) {
  Spreadarray<hxint>& w = written[static_cast<int>(kind)];
  // Only the records the kind's table holds.
  const hxint from = std::max<hxint>(first, 1);
  const hxint to = std::min<hxint>(first + static_cast<hxint>(numbers.size()), static_cast<hxint>(w.size()) + 1);
  if (from < to)
    std::copy(numbers.begin() + (from - first), numbers.begin() + (to - first), w.data() + (from - 1));
}

hxint Ansdeck::writtennum(Anskind kind, hxint r) const {
  const Spreadarray<hxint>& w = written[static_cast<int>(kind)];
  return r >= 1 && r <= static_cast<hxint>(w.size()) ? w[static_cast<std::size_t>(r - 1)] : 0;
}

hxint Ansdeck::shellnum(hxint k, bool eightnode) const {
  const std::vector<hxint>& recs = eightnode ? shell8recs : shellrecs;
  return k >= 1 && k <= static_cast<hxint>(recs.size())
             ? writtennum(eightnode ? Anskind::shell8 : Anskind::shell4, recs[static_cast<std::size_t>(k - 1)])
             : 0;
}

hxint Ansdeck::typeof(hxint g) const {
  if (g < 1 || g > static_cast<hxint>(itype.size())) return -1;
  const std::size_t s = static_cast<std::size_t>(g - 1);
  return itype[s] > 0 ? itype[s] : asked[s] != 0 ? 0 : -1;
}

hxint Ansdeck::igestype(hxint g) const {
  return g >= 1 && g <= static_cast<hxint>(igesitype.size()) ? igesitype[static_cast<std::size_t>(g - 1)] : 0;
}

void Ansdeck::hold(hxint n) {
  // The counter starts at the count of the slots: it never meets a number
  // at or below it.
  if (n <= mesh.mats.count) return;
  if (n >= static_cast<hxint>(held.size())) held.resize(static_cast<std::size_t>(n) + 1, 0);
  held[static_cast<std::size_t>(n)] = 1;
}

void Ansdeck::matcards(hxint g, hxint t) {
  if (g != lastmat) {
    deckput("   MAT," + ansfield(g, 8, "the MAT field", "the MAT commands"));
    lastmat = g;
  }
  if (t != lasttype) {
    deckput("   TYPE," + ansfield(t, 8, "the ITYPE field", "the TYPE commands"));
    lasttype = t;
  }
}

hxint Ansdeck::integer(double v, hxint fallback) {
  if (const std::optional<hxint> k = realtoint(v)) return *k;
  if (++badvalues <= 10) putmsgtext(" warning - bad value in a record of the ANSYS deck: field left unset");
  return fallback;
}

void Ansxyz::at(hxint k, double p[3]) const {
  const hxint i = k >= 1 && k <= deck.ndeck ? deck.inverse[static_cast<std::size_t>(k - 1)] : 0;
  const std::size_t q = static_cast<std::size_t>(i - 1);
  for (int a = 0; a < 3; ++a) p[a] = i > 0 ? deck.coord(q, a) : 0.0;
}

void ansselect(std::string_view cmd, std::string_view what, const std::vector<char>& marks, hxint offset,
               bool packed) {
  const hxint n = static_cast<hxint>(marks.size()) - 1;
  bool first = true;
  for (hxint k = 1; k <= n;) {
    if (marks[static_cast<std::size_t>(k)] == 0) {
      ++k;
      continue;
    }
    hxint e = k;
    while (e + 1 <= n && marks[static_cast<std::size_t>(e + 1)] != 0) ++e;
    std::string card = "    " + std::string(cmd) + (first ? ",S," : ",A,") + std::string(what) + ",," + ansfield(k + offset, 8, "the VMIN field", cmd == "ESEL" ? "the ESEL commands" : "the NSEL commands");
    if (e > k) card += "," + ansfield(e + offset, 8, "the VMAX field", cmd == "ESEL" ? "the ESEL commands" : "the NSEL commands");
    if (packed) {
      std::string tail = card.substr(4);
      commapack(tail);
      card = "    " + tail;
    }
    deckput(card);
    first = false;
    k = e + 1;
  }
}

bool ansnameok(std::string_view name, std::string_view what) { return cardnameok(name, what); }

std::string ansfield(hxint v, int w, std::string_view field, std::string_view card) {
  if (!deckint(v, w, field, card)) return std::to_string(v);
  return fmti(v, w);
}

std::string anscoord(double v, int w, int d) { return freeexponent(fmtpe(v, w, d)); }
std::string ansfree(std::string text, double v) {
  text = freeexponent(std::move(text));
  return ansunset(v) ? text : keepall(text, v);
}
std::string ansreal(double v, int w, int d) { return ansfree(fmtpe(v, w, d), v); }
std::string ansfree(const char* field, int w, double v) { return ansfree(std::string(field, static_cast<std::size_t>(w)), v); }

void ansdeck(const Mergedmesh& given, Deck& deck) {
  // The records of "ansymats" only: another code's material is a number
  // not defined.
  static constexpr Outcode owncode[] = {Outcode::ansys};
  const Ownmaterials own(given, owncode, Outcode::none);
  const Mergedmesh& mesh = own.mesh();
  const Deckscope scope(deck, mesh);
  mesh.check();
  if (!numbersfit(mesh)) return;
  Ansdeck d(mesh);
  d.zerotol = coordtol.zerotol;
  d.realcount = mesh.mats.count;
  ansetnum(d);
  putmsgtext(" creating ANSYS input deck");
  deckput("FINISH");
  deckput("/CLEAR");
  deckput("/PREP7");
  title();
  banner();
  ansanalysis();
  anssolctl();
  ansdamping();
  ansspectrum(mesh.curves);
  ansspectype();
  decktext();
  ansmatwrite(d);
  anscontet(d);
  nodecards(d);
  ansrotnodes(d);
  ansdisp(d);
  anscouple(d);
  ansceqn(d);
  anssymm(d);
  anssolids(d);
  ansshells(d);
  ansbeamwrite(d);
  ansprings(d);
  ansmasses(d);
  anstract(d);
  anspres(d);
  anstemps(d);
  anshgen(d);
  ansconv(d);
  ansheatflow(d);
  ansforce(d);
  ansvolt(d);
  anscurveshapes(d);
  ansnodecomp(d, anselemcomp(d));
  anscontsurf(d);
  closing();
  mesh.check();
}

}  // namespace hx
