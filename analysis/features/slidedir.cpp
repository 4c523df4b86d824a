// The sliding-interface directory, the shell-to-solid bits and the merge's
// pair tests: see slidedir.h.
#include "analysis/features/slidedir.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/features/featdefs.h"
#include "analysis/features/slideifs.h"
#include "core/scratchrec.h"
#include "core/sortrand.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/wireframe/featview.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// The types whose slave side is given by nodes: for 4-node segments, and
// the shorter list for 8-node segments.
bool nodeslave4(hxint t) {
  for (hxint c : {5, 6, 7, 8, 15, 18, 24, 26, 46, 100})
    if (t == c) return true;
  return false;
}
bool nodeslave8(hxint t) {
  for (hxint c : {5, 6, 7, 8, 15, 46, 100})
    if (t == c) return true;
  return false;
}

// Word k of directory record n.
hxint rec(hxint n, hxint k) { return waint(wa::slideif9, slidedir.sitaboff + Sirw::words * (n - 1) + k); }
void setrec(hxint n, hxint k, hxint v) { wasetint(wa::slideif9, slidedir.sitaboff + Sirw::words * (n - 1) + k, v); }
void addrec(hxint n, hxint k) { setrec(n, k, rec(n, k) + 1); }

// Position in slideif9 of word p (from 1) of side s's area.
hxint areaword(int s, hxint p) { return (s == 0 ? slidedir.silistoff : slidedir.simstoff) + p; }

// The counts of one pass of the build: segments and nodes of each side, and
// the records refused with a warning.
struct Totals {
  hxint seg4[2] = {}, seg8[2] = {}, nodes[2] = {};
  Warnlimit warnings;
};

// A record naming interface n or side s that the table does not hold: a
// warning (the first ten printed), and the record skipped.
void warn(Totals& t, hxint n) { t.warnings.warn(n, "sliding interfaces", " warning - sliding interface" + fmti(n, 10) + " not defined for nodes"); }

bool inside(hxint n, hxint s) { return n >= 1 && n <= featcounts.sid && (s == 0 || s == 1); }

// The side a face record gives interface n, -1 when it is none (not a
// segment, or a slave segment of a node type); t counts the records
// refused when it is given.
int segside(hxint kind, hxint n, hxint s, bool quad, Totals* t) {
  if (kind != fc4slideseg) return -1;
  if (!inside(n, s)) {
    if (t != nullptr) warn(*t, n);
    return -1;
  }
  if (s == 0 && (quad ? nodeslave8(sidtype(n)) : nodeslave4(sidtype(n)))) return -1;
  return static_cast<int>(s);
}

// The side of a nodal-condition record: 0 for a slave node of a node type,
// 1 for a master node of a rebar or dummy interface, -1 for none.
int nodeside(const hxint r[10], Totals* t) {
  const hxint kind = r[Ncw::kind];
  if (kind != nckind::sislave && kind != nckind::simaster) return -1;
  const hxint n = r[Ncw::siface];
  if (!inside(n, 0)) {
    if (t != nullptr) warn(*t, n);
    return -1;
  }
  const hxint type = sidtype(n);
  if (type == 0) {
    if (t != nullptr) warn(*t, n);
    return kind == nckind::sislave ? 0 : 1;
  }
  if (kind == nckind::sislave) return nodeslave4(type) ? 0 : -1;
  return type == sitype::rebar || type == sitype::dummy ? 1 : -1;
}

// One pass over the three files: each selected record with its interface,
// side and nodes handed to each (count passes give t).
template <class Each>
void pass(Totals* t, bool nodes, Each each) {
  hxint f4[17];
  scrfc4rew();
  for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
    scrfc4get(f4);
    const int s = segside(f4[Fc4w::mat], f4[Fc4w::siface], f4[Fc4w::siside], false, t);
    if (s >= 0) each(f4[Fc4w::siface], s, 4, f4 + Fc4w::nodes);
  }
  hxint f8[26];
  scrfc8rew();
  for (hxint r = 1; r <= scrstate.fc8.count; ++r) {
    scrfc8get(f8);
    const int s = segside(f8[Fc8w::kind], f8[Fc8w::siface], f8[Fc8w::siside], true, t);
    if (s >= 0) each(f8[Fc8w::siface], s, 8, f8 + Fc8w::nodes);
  }
  if (!nodes) return;
  hxint nc[10];
  scrncrew();
  for (hxint r = 1; r <= scrstate.nc.count; ++r) {
    scrncget(nc);
    const int s = nodeside(nc, t);
    if (s >= 0) each(nc[Ncw::siface], s, 1, nc + Ncw::node);
  }
}

// The segments and nodes of each list, as the summary shows them.
void summary() {
  bool head = false;
  for (hxint n = 1; n <= featcounts.sid; ++n) {
    if (rec(n, Sirw::snodes) <= 0 && rec(n, Sirw::mnodes) <= 0) continue;
    if (!head) {
      putmsgtext("                 SLIDING INTERFACE SUMMARY");
      putmsgtext("  Surf   S-node   S-lseg   S-qseg   M-node   M-lseg   M-qseg");
      head = true;
    }
    std::string line = fmti(n, 6);
    for (hxint k : {Sirw::snodes, Sirw::sseg4, Sirw::sseg8, Sirw::mnodes, Sirw::mseg4, Sirw::mseg8})
      line += fmti(rec(n, k), 9);
    putmsgtext(line);
  }
}

// Whether bit k - 1 of field f (1 to 3) is set; false outside the bits built.
bool shsolbit(hxint f, hxint k) {
  const hxint n = slidedir.bitnodes;
  if (k < 1 || k > n) return false;
  const hxint w = (n - 1) / 64 + 1;
  if (walen(wa::shellsolidbits) < 3 * w) return false;
  return bfget1(wordptr(wabase(wa::shellsolidbits) + (f - 1) * w), k - 1) != 0;
}

// Whether v is in the list of side s of interface n.
bool inlist(hxint n, int s, hxint v) {
  const hxint count = rec(n, s == 0 ? Sirw::snodes : Sirw::mnodes);
  const hxint start = rec(n, s == 0 ? Sirw::sstart : Sirw::mstart);
  if (count <= 0) return false;
  return bsearchi(v, wordptr(wabase(wa::slideif9) + areaword(s, start) - 1), count) > 0;
}

// The directory holds the table of every interface and its lists.
bool directory() {
  return slidedir.sidirok && slidedir.built == featcounts.sid && featcounts.sid > 0 &&
         walen(wa::slideif9) >= slidedir.silistoff;
}

// The interfaces as the pictures read them: each one's type and the nodes
// of its two sides from the directory (none while it is stale).
void publishslides() {
  Featview f = featview;
  f.slides.assign(static_cast<std::size_t>(std::max<hxint>(featcounts.sid, 0)), Featview::Slide{});
  const bool lists = directory();
  for (hxint n = 1; n <= featcounts.sid; ++n) {
    Featview::Slide& v = f.slides[static_cast<std::size_t>(n - 1)];
    v.type = sidtype(n);
    v.defined = v.type != 0;
    if (!lists) continue;
    for (int s = 0; s < 2; ++s) {
      std::vector<hxint>& l = s == 0 ? v.slaves : v.masters;
      const hxint count = rec(n, s == 0 ? Sirw::snodes : Sirw::mnodes);
      const hxint at = areaword(s, rec(n, s == 0 ? Sirw::sstart : Sirw::mstart));
      for (hxint q = 0; q < count; ++q) l.push_back(waint(wa::slideif9, at + q));
    }
  }
  setfeatview(f);
}

}  // namespace

void sidirclear() { analysis::slidedir.sidirok = false; }

void slideindex() {
  if (mesh.nshtosoedge > 0) shsolbits();
  const hxint ns = featcounts.sid;
  Slidedir& d = analysis::slidedir;
  const bool same = d.fc4 == scrstate.fc4.count && d.fc8 == scrstate.fc8.count && d.nc == scrstate.nc.count;
  if (ns == 0 || (d.sidirok && same && d.built == ns)) {
    publishslides();
    return;
  }
  waensure(wa::slideif9, Sirw::words * ns + Sirw::words);
  d.sitaboff = 0;
  d.silistoff = Sirw::words * ns + Sirw::words;
  sidirbuild(d.sitaboff, d.silistoff);
  d.sidirok = true;
  d.built = ns;
  d.fc4 = scrstate.fc4.count;
  d.fc8 = scrstate.fc8.count;
  d.nc = scrstate.nc.count;
  publishslides();
}

void sidirbuild(hxint tab, hxint list) {
  const hxint ns = featcounts.sid;
  Slidedir& d = analysis::slidedir;
  d.sitaboff = tab;
  d.silistoff = list;
  for (hxint w = 1; w <= Sirw::words * (ns + 1); ++w) wasetint(wa::slideif9, tab + w, 0);
  Totals t;
  const bool nodes = mesh.nsibeamnodes + mesh.nsipartnodes > 0;
  // Count: the segments of each side, then the nodes.
  pass(&t, nodes, [&](hxint n, int s, int k, const hxint*) {
    if (k == 1) {
      addrec(n, s == 0 ? Sirw::snodes : Sirw::mnodes);
      ++t.nodes[s];
    } else if (k == 4) {
      addrec(n, Sirw::sseg4 + s);
      ++t.seg4[s];
    } else {
      addrec(n, Sirw::sseg8 + s);
      ++t.seg8[s];
    }
  });
  // Starts: room for every node before repetitions are removed.
  setrec(1, Sirw::sstart, 1);
  setrec(1, Sirw::mstart, 1);
  for (hxint n = 1; n <= ns; ++n) {
    setrec(n + 1, Sirw::sstart,
           rec(n, Sirw::sstart) + rec(n, Sirw::snodes) + 4 * rec(n, Sirw::sseg4) + 8 * rec(n, Sirw::sseg8));
    setrec(n + 1, Sirw::mstart,
           rec(n, Sirw::mstart) + rec(n, Sirw::mnodes) + 4 * rec(n, Sirw::mseg4) + 8 * rec(n, Sirw::mseg8));
    setrec(n, Sirw::snodes, 0);
    setrec(n, Sirw::mnodes, 0);
  }
  const hxint sarea = 4 * t.seg4[0] + 8 * t.seg8[0] + t.nodes[0];
  const hxint marea = 4 * t.seg4[1] + 8 * t.seg8[1] + t.nodes[1];
  d.simstoff = list + sarea;
  waensure(wa::slideif9, list + sarea + marea);
  for (hxint w = list + 1; w <= list + sarea + marea; ++w) wasetint(wa::slideif9, w, 0);
  // Fill: the same records, their nodes in order into the lists.
  pass(nullptr, nodes, [&](hxint n, int s, int k, const hxint* v) {
    const hxint cw = s == 0 ? Sirw::snodes : Sirw::mnodes;
    const hxint start = rec(n, s == 0 ? Sirw::sstart : Sirw::mstart);
    for (int q = 0; q < k; ++q) {
      wasetint(wa::slideif9, areaword(s, start + rec(n, cw)), v[q]);
      addrec(n, cw);
    }
  });
  // Each list sorted, its repetitions removed.
  std::vector<hxint> l;
  for (hxint n = 1; n <= ns; ++n)
    for (int s = 0; s < 2; ++s) {
      const hxint cw = s == 0 ? Sirw::snodes : Sirw::mnodes;
      const hxint count = rec(n, cw);
      if (count < 2) continue;
      const hxint at = areaword(s, rec(n, s == 0 ? Sirw::sstart : Sirw::mstart));
      l.resize(static_cast<std::size_t>(count));
      for (hxint q = 0; q < count; ++q) l[static_cast<std::size_t>(q)] = waint(wa::slideif9, at + q);
      std::sort(l.begin(), l.end());
      l.erase(std::unique(l.begin(), l.end()), l.end());
      for (std::size_t q = 0; q < l.size(); ++q) wasetint(wa::slideif9, at + static_cast<hxint>(q), l[q]);
      setrec(n, cw, static_cast<hxint>(l.size()));
    }
  summary();
  t.warnings.close(" " + fmti(t.warnings.count(), 10) + " warning conditions encountered in creating this summary");
}

void shsolbits() {
  const hxint n = std::max<hxint>(mesh.nnode, 1);
  const hxint w = (n - 1) / 64 + 1;
  waensuremin(wa::shellsolidbits, 3 * w);
  for (hxint k = 1; k <= 3 * w; ++k) wasetint(wa::shellsolidbits, k, 0);
  analysis::slidedir.bitnodes = n;
  auto set = [&](hxint f, hxint k) {
    if (k >= 1 && k <= n) bfput1(wordptr(wabase(wa::shellsolidbits) + (f - 1) * w), k - 1, 1);
  };
  hxint f4[17];
  scrfc4rew();
  for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
    scrfc4get(f4);
    if (f4[Fc4w::mat] > 0)
      for (int q = 0; q < 4; ++q) set(1, f4[Fc4w::nodes + q]);
  }
  hxint nc[10];
  scrncrew();
  for (hxint r = 1; r <= scrstate.nc.count; ++r) {
    scrncget(nc);
    if (nc[Ncw::kind] == nckind::shtoso) set(2, nc[Ncw::node]);
  }
  scrfc4rew();
  for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
    scrfc4get(f4);
    if (f4[Fc4w::mat] != fc4shtoso) continue;
    for (int q : {0, 1, 2, 3, 6, 7, 8, 9, 10})
      if (f4[q] > 0) set(3, f4[q]);
  }
}

void markflags(std::vector<char>& flags, const hxint* list, hxint n) {
  for (hxint q = 0; q < n; ++q) {
    const hxint v = list[q];
    if (v > 0 && v <= static_cast<hxint>(flags.size())) flags[static_cast<std::size_t>(v - 1)] = 1;
  }
}

void simarknodes(std::vector<char>& flags) {
  if (!directory()) return;
  for (hxint n = 1; n <= featcounts.sid; ++n) {
    // Word 5 is the merge flag but where it holds a rebar's displacement
    // or the ANSYS family's options: those interfaces always stay apart.
    const hxint type = sidtype(n);
    const bool kept = type == sitype::rebar || type == sitype::ansysnts || type == sitype::ansysts;
    if (!kept && sidword(n, Sidw::merge) == 1.0) continue;
    for (int s = 0; s < 2; ++s) {
      const hxint count = rec(n, s == 0 ? Sirw::snodes : Sirw::mnodes);
      if (count <= 0) continue;
      const hxint at = areaword(s, rec(n, s == 0 ? Sirw::sstart : Sirw::mstart));
      markflags(flags, wordptr(wabase(wa::slideif9) + at - 1), count);
    }
  }
}

bool sioppside(hxint p, hxint q) {
  if (!directory()) return false;
  for (hxint n = 1; n <= featcounts.sid; ++n) {
    if (rec(n, Sirw::snodes) <= 0 || rec(n, Sirw::mnodes) <= 0) continue;
    if ((inlist(n, 0, p) && inlist(n, 1, q)) || (inlist(n, 1, p) && inlist(n, 0, q))) return true;
  }
  return false;
}

void shsolmark(std::vector<char>& flags) {
  const hxint n = std::min(slidedir.bitnodes, static_cast<hxint>(flags.size()));
  for (hxint k = 1; k <= n; ++k)
    if (shsolbit(2, k) || shsolbit(3, k)) flags[static_cast<std::size_t>(k - 1)] = 1;
}

bool shsolpairok(hxint p, hxint q) {
  if (shsolbit(2, p) && !shsolbit(1, q)) return false;
  if (shsolbit(2, q) && !shsolbit(1, p)) return false;
  return true;
}

void slidedirreset() { analysis::slidedir = Slidedir{}; }

}  // namespace hx
