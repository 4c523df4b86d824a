// The GILA mesh file: see gila.h.
#include "output/cfd/gila.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/brickshape.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/degen.h"
#include "output/flowsvc.h"
#include "input/warnlimit.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {


// GILA's side number of brick face s (1 to 6).
constexpr hxint gilaside[7] = {0, 5, 1, 2, 3, 4, 6};

struct Gilaset {
  hxint n;           // the set's number
  std::string name;  // its first 8 characters
  std::vector<std::array<hxint, 2>> members;  // node sets: (0, output number); side sets: (element, side)
};

// The corners of a brick (merged numbers) in GILA's collapsed form, turned
// positive: false for a collapse of no such form (written as read, but a
// pyramid base first and apex last, right-handed).
bool gilacorners(const Nodexyz& xyz, const hxint c[8], hxint out[8]) {
  hxint d[8];
  int k = 0;
  for (int q = 0; q < 8; ++q)
    if (std::find(d, d + k, c[q]) == d + k) d[k++] = c[q];
  // The rows of hexrows are tried in order.
  auto inrow = [&](int r, int place) { return c[hexrows[r][place - 1] - 1]; };
  auto rowjac = [&](int r) {
    hxint o[8];
    for (int q = 0; q < 8; ++q) o[q] = inrow(r, q + 1);
    return nodejac(xyz, o);
  };
  auto put = [&](int r, std::initializer_list<int> places) {
    int q = 0;
    for (const int p : places) out[q++] = inrow(r, p);
  };
  std::copy(c, c + 8, out);
  switch (k) {
    case 8:
      if (nodejac(xyz, c) < 0.0)
        for (int q = 0; q < 4; ++q) std::swap(out[q], out[q + 4]);
      return true;
    case 7:
    case 6: {
      // The last row that fits decides.
      int found = -1;
      for (int r = 0; r < 24; ++r) {
        const bool fits = k == 7 ? inrow(r, 7) == inrow(r, 8) : inrow(r, 3) == inrow(r, 7) && inrow(r, 4) == inrow(r, 8);
        if (fits) found = r;
      }
      if (found < 0) return false;
      const bool positive = rowjac(found) >= 0.0;
      if (k == 7) {
        if (positive) put(found, {1, 2, 3, 4, 5, 6, 7, 7});
        else put(found, {2, 1, 4, 3, 6, 5, 7, 7});
      } else {
        if (positive) put(found, {6, 2, 1, 5, 3, 3, 4, 4});
        else put(found, {2, 6, 5, 1, 3, 3, 4, 4});
      }
      return true;
    }
    case 4: {
      double p[4][3];
      for (int q = 0; q < 4; ++q) xyz.at(d[q], p[q]);
      double a[3], b[3], n[3], e[3];
      for (int i = 0; i < 3; ++i) {
        a[i] = p[2][i] - p[1][i];
        b[i] = p[0][i] - p[1][i];
        e[i] = p[3][i] - p[1][i];
      }
      n[0] = a[1] * b[2] - a[2] * b[1];
      n[1] = a[2] * b[0] - a[0] * b[2];
      n[2] = a[0] * b[1] - a[1] * b[0];
      const bool negative = e[0] * n[0] + e[1] * n[1] + e[2] * n[2] < 0.0;
      out[0] = d[0];
      out[1] = negative ? d[2] : d[1];
      out[2] = negative ? d[1] : d[2];
      std::fill(out + 3, out + 8, d[3]);
      return true;
    }
    case 5: {
      // A pyramid has no such form (it is warned of), but it goes base
      // first and apex last, turned where it came inside out.
      bool turned = false;
      (void)pyramidnodes(xyz, out, turned);
      return false;
    }
    default: return false;
  }
}

class Gila {
 public:
  Gila(const Mergedmesh& mesh, Deck& deck) : mesh_(mesh), deck_(deck), xyz_(mesh.nodes) {}
  void write();

 private:
  // The connectivity lines pass over the elements twice: once to count
  // them and say what is wrong with them (no line written), once to write
  // their lines, so that no line is held.
  void bricklines(bool write);
  void shelllines(bool write);
  void line(hxint mat, const hxint c[8], int n);
  void gathersets();
  void setnames(const char* head, const std::vector<Gilaset>& sets);
  void setmembers(const std::vector<Gilaset>& sets, const char* title, const char* countline, const char* kind,
                  const char* items);

  const Mergedmesh& mesh_;
  Deck& deck_;
  Firstxyz xyz_;
  bool solid_ = false;
  hxint elems_ = 0;                      // the count of connectivity lines
  std::vector<std::int32_t> brickelem_;  // the element number of each brick record (0: none written)
  std::vector<Gilaset> nsets_, ssets_;
  hxint maxmat_ = 0;
};

// A connectivity line: 8 blanks, the material in 5 columns, n nodes in 8.
void Gila::line(hxint mat, const hxint c[8], int n) {
  char* p = deck_.room(96);
  std::memset(p, ' ', 8);
  p = putiw(p + 8, mat, 5);
  for (int q = 0; q < n; ++q) p = putiw(p, c[q], 8);
  *p++ = '\n';
  deck_.done(p);
}

void Gila::bricklines(bool write) {
  if (!write) brickelem_.assign(static_cast<std::size_t>(mesh_.counts.brick8recs) + 1, 0);
  Warnlimit shape;
  hxint k = 0;
  mesh_.forbricks8([&](hxint r, const Brick8& b) {
    if (b.mat <= 0 || b.nodes[0] == 0) return;
    ++k;
    hxint c[8], out[8];
    for (int q = 0; q < 8; ++q) c[q] = mesh_.nodes.merged(b.nodes[q]);
    const bool formed = gilacorners(xyz_, c, out);
    if (write) {
      line(b.mat, out, 8);
      return;
    }
    brickelem_[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(k);
    maxmat_ = std::max(maxmat_, b.mat);
    if (!formed && shape.take()) shape.say(" warning - solid element number " + msgi(k, 8) + " is degenerate");
  });
  if (write) return;
  elems_ = k;
  shape.close(" There are " + msgi(shape.count(), 8) + " bad solid element conditions");
}

void Gila::shelllines(bool write) {
  Warnlimit shape;
  hxint k = 0, f[17];
  for (hxint r = 1; r <= mesh_.counts.face4recs; ++r) {
    mesh_.face4(r, f);
    if (f[Fc4w::mat] <= 0 || f[Fc4w::kind] == -1) continue;
    ++k;
    hxint c[4];
    for (int q = 0; q < 4; ++q) c[q] = mesh_.nodes.merged(f[q]);
    hxint d[4];
    int n = 0;
    for (const hxint v : c)
      if (std::find(d, d + n, v) == d + n) d[n++] = v;
    const bool diagonal = c[0] == c[2] || c[1] == c[3];
    if (n == 3 && !diagonal) {
      // The repeated corner last.
      if (c[1] == c[2]) std::rotate(c, c + 3, c + 4);
      else if (c[0] == c[1]) std::rotate(c, c + 2, c + 4);
      else if (c[3] == c[0]) std::rotate(c, c + 1, c + 4);
    } else if (n < 4 && !write && shape.take()) {
      shape.say(" warning - shell element " + msgi(k, 8) + " is degenerate");
    }
    if (write) line(f[Fc4w::mat], c, 4);
    else maxmat_ = std::max(maxmat_, f[Fc4w::mat]);
  }
  if (write) return;
  elems_ = k;
  shape.close(" there are " + msgi(shape.count(), 8) + " bad shell element conditions");
}

void Gila::gathersets() {
  for (const Nodesetref& s : decknodesets()) {
    Gilaset g{s.n, std::string(s.name, 8), {}};
    nsetrewind(s.n);
    for (;;) {
      hxint node = 0, status = 0;
      nsetnext(s.n, node, status);
      if (status != 0) break;
      g.members.push_back({0, mesh_.nodes.merged(node)});
    }
    nsets_.push_back(std::move(g));
  }
  if (!solid_) return;
  // A face of a brick that the file does not hold is left out, counted:
  // each count is the faces listed.
  Warnlimit missing;
  for (hxint n = 2; n <= setcounts.nfsets; ++n) {
    char name[8];
    fsetname(n, name);
    if (name[0] == ' ') continue;
    Gilaset g{n, std::string(name, 8), {}};
    for (const hxint e : fsetentries(n, 2)) {
      hxint key = fsetentryword(e, 1);
      if (key == 0) key = fsetentryword(e, 4);
      const hxint m = setkey(key), b = m / 8, s = m % 8;
      const hxint elem = b >= 1 && b < static_cast<hxint>(brickelem_.size()) ? brickelem_[static_cast<std::size_t>(b)] : 0;
      if (elem == 0 || s < 1 || s > 6) {
        if (missing.take(g.name, "side sets"))
          missing.say(" warning - a face of side set " + g.name + " lies on no element of the file and is left out");
        continue;
      }
      g.members.push_back({elem, gilaside[s]});
    }
    if (!g.members.empty()) ssets_.push_back(std::move(g));
  }
  missing.close(" warning - " + msgi(missing.count(), 8) + " side-set faces were left out");
}

void Gila::setnames(const char* head, const std::vector<Gilaset>& sets) {
  if (sets.empty()) return;
  deck_.line("#");
  deck_.line(head);
  hxint k = 0;
  for (const Gilaset& s : sets) deck_.line("#" + fmti(++k, 8) + "    " + s.name);
}

void Gila::setmembers(const std::vector<Gilaset>& sets, const char* title, const char* countline, const char* kind,
                      const char* items) {
  if (sets.empty()) return;
  const auto n = static_cast<hxint>(sets.size());
  deck_.line("#");
  deck_.line("# " + fmti(n, 5) + " " + title);
  deck_.line("#");
  deck_.line(fmti(n, 10));
  deck_.line(countline);
  hxint k = 0;
  for (const Gilaset& s : sets) deck_.line(fmti(++k, 10) + fmti(static_cast<hxint>(s.members.size()), 10));
  k = 0;
  for (const Gilaset& s : sets) {
    deck_.line("#");
    deck_.line("# Hexmaker Name   : " + s.name);
    deck_.line(std::string("# ") + kind + " Number : " + fmti(++k, 8));
    deck_.line(std::string("# ") + items + fmti(static_cast<hxint>(s.members.size()), 8));
    deck_.line("#");
    hxint q = 0;
    for (const auto& [a, b] : s.members) deck_.line(fmti(a == 0 ? ++q : a, 10) + fmti(b, 10));
  }
}

void Gila::write() {
  putmsgtext(" creating GILA input deck");
  deckfigures(14, nullptr, "the 14 significant figures of the node lines change by more than a tenth: the model lies too far from the origin for its size");
  solid_ = mesh_.counts.nbrick8 > 0;
  if (solid_) bricklines(false);
  else shelllines(false);
  gathersets();
  // A material takes 5 columns of a connectivity line, a node or an element
  // number 8: one that does not fit refuses the deck before the first line.
  if (!deckint(maxmat_, 5, "the material field", "the connectivity lines") ||
      !deckint(mesh_.nodes.nmerged, 8, "the node number field", "the node lines") ||
      !deckint(elems_, 8, "the element field", "the side set member lines"))
    return;
  deck_.line(std::string(titles.output, 72));
  const std::string when = clocktext();
  if (!when.empty()) {
    deck_.line("#");
    deck_.line("# Generated:" + when);
  }
  makerblock(deck_, '#');
  deck_.line("#");
  deck_.line("# Nnp      " + fmti(mesh_.nodes.nmerged, 10));
  deck_.line("# Nel      " + fmti(elems_, 10));
  deck_.line("# Nnpe     " + fmti(solid_ ? 8 : 4, 10));
  deck_.line("# Ndim     " + fmti(solid_ ? 3 : 2, 10));
  deck_.line("# Nel_blk  " + fmti(std::max(maxmat_, mesh_.mats.count), 10));
  deck_.line("# Nnd_sets " + fmti(static_cast<hxint>(nsets_.size()), 10));
  deck_.line("# Nsd_sets " + fmti(static_cast<hxint>(ssets_.size()), 10));
  deck_.line("# end");
  setnames("# Nodeset    Hexmaker Name", nsets_);
  setnames("# Sideset    Hexmaker Name", ssets_);
  deck_.line("#");
  deck_.line("# ===== Nodal Coordinates =====");
  deck_.line("#");
  const Mergednodes& nd = mesh_.nodes;
  for (hxint m = 1; m <= nd.nmerged; ++m) {
    const hxint i = nd.first(m);
    std::string l = fmti(m, 8) + "     ";
    for (int a = 0; a < (solid_ ? 3 : 2); ++a) l += fmtpe(nd.coord(i, a), 20, 13);
    deck_.line(l);
  }
  deck_.line("#");
  deck_.line("# ===== Element Connectivity =====");
  deck_.line("#");
  if (solid_) bricklines(true);
  else shelllines(true);
  // Node members as (running number, output number); side members as
  // (element, side).
  setmembers(nsets_, "Node Sets", "# Node set   Number of Nodes", "Node Set", "No. of Nodes    : ");
  setmembers(ssets_, "Side-sets", "# Side Set  Number of Sides", "Side Set", "No. of Segments : ");
}

}  // namespace

void wrtgila(const Mergedmesh& mesh, Deck& deck) {
  Gila g(mesh, deck);
  g.write();
}

}  // namespace hx
