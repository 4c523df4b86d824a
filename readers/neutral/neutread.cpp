// The NEUTRAL file reader of "readmesh" "neutral": a PATRAN neutral file
// as one part. Its entry points are rdneutralopen, rdneutral and
// rdneutralend (readers/frame/meshreaders.h).
//
// READ reads the file in two passes: the nodes (packet 1) with the count
// the summary packet (26) announces, then the elements (packet 2) of first
// and second order, whatever order the packets come in; every other packet
// is passed over by its card count. An element of a shape the part takes
// none of (a bar, a 9-node triangle ...) makes nothing: one warning a shape
// and node count says how many. A file material (the property id of 1 or
// more, the negative of one of -2 or less, as hx's own NEUTRAL files give
// the material, else 1) is the material offset plus it, the offset the
// materials defined before the first NEUTRAL read of the run; a copy of
// the part shifts it by the copy's material increment.
#include <algorithm>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacounted.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "readers/frame/cardfields.h"
#include "readers/frame/idmaps.h"
#include "readers/frame/meshreaders.h"
#include "readers/frame/quadcentres.h"
#include "readers/frame/readframe.h"
#include "readers/frame/readstate.h"
#include "readers/neutral/neutread.h"

namespace hx {

namespace {

struct Neutfile {
  std::string name;
  Cardfile file;
};
Neutfile neutfile;

// A packet's header card: its type, its id, its shape, its card count and
// the first of its five further counts.
struct Header {
  hxint it = 0, id = 0, iv = 0, kc = 0, n1 = 0;
};

// How a step of the read ended.
enum class Got { ok, end, failed };

class Neutread {
 public:
  explicit Neutread(hxint shift) : shift_(shift) {}
  [[nodiscard]] bool nodes();
  [[nodiscard]] bool elements();
  void summary() const;

 private:
  // The next card: end at the end of the file, failed after the message
  // of a read that failed.
  Got card();
  // The next card of a packet: the file may not end there.
  [[nodiscard]] bool packetcard();
  Got header(Header& h);
  [[nodiscard]] bool skip(hxint n);
  void fail(const std::string& text) const;
  [[nodiscard]] bool node(const Header& h, hxint used);
  [[nodiscard]] bool element(const Header& h);
  // The 20-node solids read (after quad0) given their centre nodes in the
  // 27-node mode, the nodes written after the file's.
  void centres(hxint quad0);
  hxint material(hxint filemat);

  hxint shift_;
  std::string card_;
  Wavector<Nodeentry> placed_;
  Pairtable ids_;
  hxint announced_ = -1;
  hxint nnode0_ = mesh.nnode, nbrick0_ = mesh.nbrick8, nshell0_ = mesh.nshell4;
  hxint filematmax_ = 0;  // the largest file material met
  // The file materials met of a property id of each sign (bit 0 the
  // positive, bit 1 the negative): an id and its negative are one.
  std::vector<std::pair<hxint, int>> signs_;
  // The elements that made nothing: (shape, node count) and how many.
  std::vector<std::pair<std::pair<hxint, hxint>, hxint>> left_;
};

void Neutread::fail(const std::string& text) const {
  putmsgtext(text);
  inputerr(1);
}

Got Neutread::card() {
  const hxint st = neutfile.file.next(card_);
  if (st == iostat_eof) return Got::end;
  if (st != 0) {
    fail(" error - cannot read NEUTRAL file at line " + std::to_string(neutfile.file.line()));
    return Got::failed;
  }
  return Got::ok;
}

bool Neutread::packetcard() {
  const Got g = card();
  if (g == Got::end) fail(" error - cannot read NEUTRAL file at line " + std::to_string(neutfile.file.line()));
  return g == Got::ok;
}

Got Neutread::header(Header& h) {
  const Got g = card();
  if (g != Got::ok) return g;
  hxint v[5] = {};
  bool ok = cardint(cardcols(card_, 1, 2), h.it);
  for (int k = 0; k < 5; ++k) ok = cardint(cardcols(card_, 3 + 8 * static_cast<std::size_t>(k), 8), v[k]) && ok;
  if (!ok || v[2] < 0) {
    fail(" error - cannot read NEUTRAL file at line " + std::to_string(neutfile.file.line()));
    return Got::failed;
  }
  h.id = v[0];
  h.iv = v[1];
  h.kc = v[2];
  h.n1 = v[3];
  return Got::ok;
}

bool Neutread::skip(hxint n) {
  for (hxint k = 0; k < n; ++k)
    if (!packetcard()) return false;
  return true;
}

bool Neutread::node(const Header& h, hxint used) {
  if (announced_ < 0) {
    fail(" error - node packet before the summary packet (26) at line " + std::to_string(neutfile.file.line()) +
         " of NEUTRAL file");
    return false;
  }
  const auto i = static_cast<hxint>(placed_.size()) + 1;
  const hxint line = neutfile.file.line();  // the packet's header card
  if (i > announced_) {
    fail(" error - number of nodes exceeds number in NEUTRAL file card 26");
    return false;
  }
  double p[3] = {};
  hxint w[10] = {};
  bool ok = packetcard();
  if (!ok) return false;
  for (int k = 0; k < 3; ++k) ok = cardreal(cardcols(card_, 1 + 16 * static_cast<std::size_t>(k), 16), p[k]) && ok;
  if (!packetcard()) return false;
  // ICF, the coordinate type (a letter), NDF, CONFIG, CID, two blanks and
  // the six freedom flags.
  ok = cardint(cardcols(card_, 1, 1), w[0]) && ok;
  for (int k = 0; k < 3; ++k) ok = cardint(cardcols(card_, 3 + 8 * static_cast<std::size_t>(k), 8), w[1 + k]) && ok;
  for (int k = 0; k < 6; ++k) ok = cardint(cardcols(card_, 29 + static_cast<std::size_t>(k), 1), w[4 + k]) && ok;
  if (!ok) {
    fail(" error - illegal data in nodal card " + fmti(i, 8));
    return false;
  }
  placed_.push_back({p[0], p[1], p[2], 0});
  ids_.add(h.id, line);
  return skip(h.kc - used);
}

bool Neutread::nodes() {
  for (;;) {
    Header h;
    const Got g = header(h);
    if (g == Got::failed) return false;
    if (g == Got::end || h.it == 99) break;
    hxint used = 0;
    if (h.it == 26) {
      // The date, the time and the version, then the node count.
      if (!packetcard()) return false;
      used = 1;
      announced_ = h.n1;
    } else if (h.it == 1) {
      if (!node(h, 2)) return false;
      continue;
    }
    if (!skip(h.kc - used)) return false;
  }
  if (announced_ > static_cast<hxint>(placed_.size())) {
    fail(" error - fewer nodes than announced in NEUTRAL file");
    return false;
  }
  if (Pairtable::Twice t; !ids_.sort(t)) {
    rdtwice("node", t.id, t.first, t.second);
    return false;
  }
  if (!placed_.empty())
    scrndaddmany(placed_.data(), static_cast<hxint>(placed_.size()), partbox(parmget(parm::nparts)));
  return true;
}

hxint Neutread::material(hxint filemat) {
  hxint& base = readers::rdrunstate.neutbase;
  if (base < 0) base = rdmatbase(true);
  const hxint m = base + shift_ + filemat;
  if (m > matnumbermax) {
    fail(std::string(matnumbertoolarge));
    return 0;
  }
  // A material new to the model is marked as given (the header's word 6).
  const bool fresh = m > matnums.maxmatno;
  (void)raisemaxmatno(m);
  if (fresh) setmatint(m, Matint::nastid, 1);
  filematmax_ = std::max(filematmax_, filemat);
  return m;
}

// The element's node positions (from 1) of each shape, in the order of
// its record.
struct Shape {
  hxint iv, nodes;
  int kind;  // 4 a 4-node face, 8 an 8-node face, 10 an 8-node solid, 20 a 20-node solid
  int order[20];
};
constexpr Shape shapes[] = {
    {3, 3, 4, {1, 2, 3, 1}},
    {3, 6, 8, {1, 2, 3, 1, 4, 5, 6, 1}},
    {4, 4, 4, {1, 2, 3, 4}},
    {4, 5, 4, {1, 2, 3, 4}},
    {4, 8, 8, {1, 2, 3, 4, 5, 6, 7, 8}},
    {5, 4, 10, {1, 2, 3, 1, 4, 4, 4, 4}},
    {5, 10, 20, {1, 2, 3, 3, 4, 4, 4, 4, 5, 6, 3, 7, 4, 4, 4, 4, 8, 9, 10, 10}},
    {6, 5, 10, {1, 2, 3, 4, 5, 5, 5, 5}},
    {6, 13, 20, {1, 2, 3, 4, 5, 5, 5, 5, 6, 7, 8, 9, 5, 5, 5, 5, 10, 11, 12, 13}},
    {7, 6, 10, {1, 3, 6, 4, 2, 2, 5, 5}},
    {7, 15, 20, {1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 3, 9, 13, 14, 6, 15, 10, 11, 12, 12}},
    {8, 8, 10, {1, 2, 3, 4, 5, 6, 7, 8}},
    {8, 20, 20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20, 13, 14, 15, 16}},
};

bool Neutread::element(const Header& h) {
  hxint used = 1;
  if (!packetcard()) return false;
  hxint nodes = 0, config = 0, pid = 0, ceid = 0;
  double angle = 0.0;
  bool ok = cardint(cardcols(card_, 1, 8), nodes) && cardint(cardcols(card_, 9, 8), config) &&
            cardint(cardcols(card_, 17, 8), pid) && cardint(cardcols(card_, 25, 8), ceid);
  for (int k = 0; k < 3; ++k) ok = cardreal(cardcols(card_, 33 + 16 * static_cast<std::size_t>(k), 16), angle) && ok;
  if (!ok || nodes < 0) {
    fail(" error - illegal data in element card");
    return false;
  }
  nodes = std::min<hxint>(nodes, 32);
  std::vector<hxint> ids(static_cast<std::size_t>(nodes));
  std::vector<hxint> lines(static_cast<std::size_t>(nodes));
  for (hxint k = 0; k < nodes; ++k) {
    if (k % 10 == 0) {
      if (!packetcard()) return false;
      ++used;
    }
    if (!cardint(cardcols(card_, 1 + 8 * static_cast<std::size_t>(k % 10), 8), ids[static_cast<std::size_t>(k)])) {
      fail(" error - illegal data in element card");
      return false;
    }
    lines[static_cast<std::size_t>(k)] = neutfile.file.line();
  }
  for (hxint c = 0; c < (std::max<hxint>(h.n1, 0) + 4) / 5; ++c) {
    if (!packetcard()) return false;
    ++used;
    double v = 0.0;
    for (int k = 0; k < 5; ++k) ok = cardreal(cardcols(card_, 1 + 16 * static_cast<std::size_t>(k), 16), v) && ok;
    if (!ok) {
      fail(" error - illegal data in element card");
      return false;
    }
  }
  const Shape* s = std::find_if(std::begin(shapes), std::end(shapes),
                                [&](const Shape& t) { return t.iv == h.iv && t.nodes == nodes; });
  if (s == std::end(shapes)) {
    const std::pair<hxint, hxint> kind{h.iv, nodes};
    auto k = std::find_if(left_.begin(), left_.end(), [&](const auto& e) { return e.first == kind; });
    if (k == left_.end()) left_.push_back({kind, 1});
    else ++k->second;
  } else {
    // The element's nodes as the mesh's.
    std::vector<hxint> n(static_cast<std::size_t>(nodes));
    for (hxint k = 0; k < nodes; ++k) {
      const hxint p = ids_.find(ids[static_cast<std::size_t>(k)]);
      if (p == 0) {
        rdundefnode(ids[static_cast<std::size_t>(k)], lines[static_cast<std::size_t>(k)]);
        inputerr(1);
        return false;
      }
      n[static_cast<std::size_t>(k)] = nnode0_ + p;
    }
    const hxint filemat = pid >= 1 ? pid : pid <= -2 ? -pid : 1;
    if (pid >= 1 || pid <= -2) {
      auto k = std::find_if(signs_.begin(), signs_.end(), [&](const auto& e) { return e.first == filemat; });
      if (k == signs_.end()) k = signs_.insert(signs_.end(), {filemat, 0});
      k->second |= pid > 0 ? 1 : 2;
    }
    const hxint m = material(filemat);
    if (m == 0) return false;
    auto at = [&](int k) { return n[static_cast<std::size_t>(s->order[k] - 1)]; };
    switch (s->kind) {
      case 4: {
        const hxint c[4] = {at(0), at(1), at(2), at(3)};
        const double t[4] = {1.0, 1.0, 1.0, 1.0};
        rdshellput(c, t, m);
        meshadd(&Meshcounts::nshell4);
        break;
      }
      case 8: {
        hxint rec[26] = {};
        for (int k = 0; k < 8; ++k) rec[Fc8w::nodes + k] = at(k);
        rec[Fc8w::mat] = m;
        for (int k = 0; k < 4; ++k) rec[Fc8w::thick + k] = std::bit_cast<hxint>(1.0);
        scrfc8put(rec);
        meshadd(&Meshcounts::nface8rec);
        meshadd(&Meshcounts::nquadface);
        meshadd(&Meshcounts::nshell8);
        break;
      }
      case 10: {
        hxint c[8];
        for (int k = 0; k < 8; ++k) c[k] = at(k);
        rdbrickput(c, m, false);
        meshadd(&Meshcounts::nbrick8);
        break;
      }
      default: {
        hxint rec[29] = {};
        for (int k = 0; k < 20; ++k) rec[k] = at(k);
        rec[Br20w::mat] = m;
        rec[Br20w::flags] = 255;
        scrbr20put(rec);
        meshadd(&Meshcounts::nquadface, 6);
        meshadd(&Meshcounts::nbrick20);
        break;
      }
    }
  }
  return skip(h.kc - used);
}

bool Neutread::elements() {
  const hxint quad0 = mesh.nbrick20;
  for (;;) {
    Header h;
    const Got g = header(h);
    if (g == Got::failed) return false;
    if (g == Got::end || h.it == 99) {
      centres(quad0);
      return true;
    }
    if (h.it == 2) {
      if (!element(h)) return false;
      continue;
    }
    if (!skip(h.kc)) return false;
  }
}

void Neutread::centres(hxint quad0) {
  if (!rdneedcentres(mesh.nbrick20 - quad0, 0)) return;
  std::vector<Nodeentry> added;
  const auto n = static_cast<hxint>(placed_.size());
  rdcentres(quad0, mesh.nbrick20 - quad0, Rdentries(placed_.data(), nnode0_), nnode0_ + n + 1, added);
  if (added.empty()) return;
  scrndaddmany(added.data(), static_cast<hxint>(added.size()), partbox(parmget(parm::nparts)));
  for (const Nodeentry& e : added) placed_.push_back(e);
}

void Neutread::summary() const {
  rdadded(" Nodes from ", nnode0_, static_cast<hxint>(placed_.size()), &Meshcounts::nnode);
  if (filematmax_ > 0) {
    const hxint offset = rdrunstate.neutbase + shift_;
    rdrange(" Materials from ", offset + 1, offset + filematmax_, 6);
  }
  if (mesh.nbrick8 > nbrick0_) rdrange(" Bricks and thick shells from ", nbrick0_ + 1, mesh.nbrick8);
  if (mesh.nshell4 > nshell0_) rdrange(" Shells from ", nshell0_ + 1, mesh.nshell4);
  for (const auto& [filemat, sign] : signs_)
    if (sign == 3)
      putmsgtext(" warning - NEUTRAL file " + neutfile.name + ": the property ids " + std::to_string(filemat) +
                 " and -" + std::to_string(filemat) + " are one material, " +
                 std::to_string(rdrunstate.neutbase + shift_ + filemat));
  for (const auto& [kind, count] : left_) {
    // Shape 2 is the bar; the part's elements are solids and shells.
    const std::string what = kind.first == 2 ? " bar elements" : " elements of shape " + std::to_string(kind.first) +
                                                                   " with " + std::to_string(kind.second) + " nodes";
    putmsgtext(" warning - " + fmti(count, 8) + what + " of the NEUTRAL file are not read: they make no element");
  }
}

}  // namespace

void rdneutralopen(hxint& status) {
  rdopen({" NEUTRAL file name:", " NEUTRAL part:", " error - illegal NEUTRAL part command",
          " error - cannot open NEUTRAL file"},
         neutfile.name, &neutfile.file, status);
}

void rdneutral(hxint shift, hxint& status) {
  status = 1;
  if (!neutfile.file.isopen() || neutfile.file.rewind() != 0) return;
  Neutread r(shift);
  if (!r.nodes() || neutfile.file.rewind() != 0 || !r.elements()) return;
  r.summary();
  status = 0;
}

void rdneutralend() { neutfile.file.close(); }

void neutreadreset() {
  neutfile.file.close();
  neutfile.name.clear();
}

}  // namespace hx
