// The NEUTRAL file reader of "readmesh" "neutral": a PATRAN neutral file
// as one part. Its entry points are rdneutralopen, rdneutral and
// rdneutralend (readers/frame/meshreaders.h).
//
// READ reads the file in two passes: the nodes (packet 1) with the count
// the summary packet (26) announces, their fixed freedoms (the node card's
// flags and the constraints of packet 8), their forces and moments (packet
// 7) and prescribed displacements (packet 8), each the unit vector of the
// file's vector with its length as the amplitude (a packet 8's flagged
// freedom of value 0 held; its rotations named as not read), those given
// in a rectangular coordinate frame (packet 5) turned into the global
// system, the freedoms fixed in one constraints in a local system, then the
// elements (packet 2) of first and second order, whatever order the
// packets come in, and the
// pressures on the faces of the hexahedra and the linear shells (packet
// 6); every other packet is passed over by its card count and named in one
// warning. An element of a shape the part takes none of (a bar, a 9-node
// triangle ...) makes nothing: one warning a shape and node count says how
// many. A file material (the property id of 1 or more, the negative of one
// of -2 or less, as hx's own NEUTRAL files give the material, else 1) is
// the material offset plus it, the offset the materials defined before the
// first NEUTRAL read of the run (one above the material table's bound the
// elements' number alone); a copy of the part shifts it by the copy's
// material increment. A shell's thickness is that of the shell property
// (packet 4) of its property id, none where the file gives none.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/features/lsystems.h"
#include "core/faces.h"
#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/wacounted.h"
#include "core/wordops.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/endsteps/nodeconds.h"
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

// A load packet (6, 7 or 8) as read: its header, the line of its header,
// its first data card and the values of its second, blank fields left out.
struct Loadpacket {
  Header h;
  hxint line = 0;
  std::string card;
  std::vector<double> values;
};

// An element made, by its id: the kind of its record (as in Shape), its
// shape, its record (a brick's record number, minus a shell's number) and
// its corners in the file's order.
struct Elemref {
  hxint id = 0, iv = 0, ref = 0;
  int kind = 0;
  hxint corners[8] = {};
};

// A coordinate frame of packet 5: its type (1 rectangular, 2 cylindrical,
// 3 spherical), its axes (x, y, z, each a unit vector in the global
// system) and whether its three points span them.
struct Frame {
  hxint id = 0, type = 0;
  double axes[9] = {};
  double origin[3] = {};
  bool spans = false;
  // A vector given along the frame's axes, in the global system.
  void toglobal(const double v[3], double out[3]) const {
    for (int q = 0; q < 3; ++q) out[q] = v[0] * axes[q] + v[1] * axes[3 + q] + v[2] * axes[6 + q];
  }
};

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
  // A load packet's cards read into lp (its header h).
  [[nodiscard]] bool loadpacket(const Header& h, Loadpacket& lp);
  // The node of a load packet's id and the freedom flags of its first
  // card (f): the node's index, 0 after the message (what: the packet's
  // kind, for it).
  hxint loadnode(const Loadpacket& lp, const char* what, hxint f[6]) const;
  // The forces, moments, displacements and fixed freedoms of the packets 7
  // and 8: the fixed freedoms into the nodes' codes before the nodes are
  // written, the rest as nodal conditions after.
  [[nodiscard]] bool nodalfixes();
  [[nodiscard]] bool nodalloads();
  // The reals of the first n fields of 16 columns of the card read, its
  // blank fields left out, appended to out: false after the message of one
  // that does not read (what: the card's kind).
  [[nodiscard]] bool values(std::size_t n, const char* what, std::vector<double>& out) const;
  // The coordinate frame packet (5) of header h read into the frames.
  [[nodiscard]] bool frame(const Header& h);
  // The frame of a load packet's first card (columns 1-8, CID): false
  // after the message of one that does not read.
  [[nodiscard]] bool loadframe(const Loadpacket& lp, hxint& cid) const;
  // The frame of id cid that a packet or a node names: null when the
  // reader cannot take loads and constraints in it, counted by its cause
  // for the summary (what: 0 a node's fixed freedoms, 1 a load packet).
  const Frame* frameof(hxint cid, int what);
  // The fixed freedoms given in frames: constraints in the model's local
  // systems, after the nodes are written.
  void localfixes();
  // The pressures of the packets 6 on the elements made.
  [[nodiscard]] bool pressures();
  void pressure(const Loadpacket& lp, const Elemref& e);
  void passed(hxint it) {
    auto k = std::find_if(passed_.begin(), passed_.end(), [&](const auto& e) { return e.first == it; });
    if (k == passed_.end()) passed_.push_back({it, 1});
    else ++k->second;
  }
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
  std::vector<Loadpacket> nodeloads_, faceloads_;
  std::vector<Elemref> elems_;
  // The shell thickness of each property id of a shell property (packet 4).
  std::vector<std::pair<hxint, double>> thick_;
  // The packets passed over: (type, how many); the pressures not read by
  // what they lie on.
  std::vector<std::pair<hxint, hxint>> passed_;
  hxint pressnotface_ = 0, pressnotelem_ = 0;
  hxint rotsnotread_ = 0;  // the prescribed rotations of the packets 8
  std::vector<Frame> frames_;
  // The freedoms fixed in a frame: by node position and frame, the flags.
  std::vector<std::pair<std::pair<hxint, hxint>, std::array<hxint, 6>>> localfix_;
  // What names a frame the reader cannot take (by cause: the file does not
  // define it, it is curvilinear, its points span no axes): the nodes of
  // fixed freedoms and the load packets in it, and the first such frame.
  struct Lostframe {
    hxint nodes = 0, loads = 0, first = 0;
  };
  Lostframe lostframe_[3];
  // The file holds pressures (packet 6): the elements made are kept for
  // them, by their ids.
  bool pressed_ = false;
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
  // The freedoms the node card fixes, as the node's constraint code; in
  // the node's frame (CID), as a constraint in that frame.
  hxint fixed[6], code = 0;
  for (int k = 0; k < 6; ++k) fixed[k] = w[4 + k] != 0 ? 1 : 0;
  if (w[3] != 0 && std::find(fixed, fixed + 6, 1) != fixed + 6)
    localfix_.push_back({{i, w[3]}, {fixed[0], fixed[1], fixed[2], fixed[3], fixed[4], fixed[5]}});
  else
    octpack6(fixed, code);
  placed_.push_back({p[0], p[1], p[2], code});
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
    } else if (h.it == 6) {
      pressed_ = true;
    } else if (h.it == 7 || h.it == 8) {
      Loadpacket lp;
      if (!loadpacket(h, lp)) return false;
      nodeloads_.push_back(std::move(lp));
      continue;
    } else if (h.it == 5) {
      if (!frame(h)) return false;
      continue;
    } else if (h.it == 4) {
      // A shell property (shape 3 or 4): its material card, then its
      // thickness first on the next.
      if (h.iv == 3 || h.iv == 4) {
        used = std::min<hxint>(h.kc, 2);
        double t = 0.0;
        for (hxint k = 0; k < used; ++k)
          if (!packetcard()) return false;
        if (used == 2 && cardreal(cardcols(card_, 1, 16), t) && t > 0.0) thick_.push_back({h.id, t});
      }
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
  if (!nodalfixes()) return false;
  if (!placed_.empty())
    scrndaddmany(placed_.data(), static_cast<hxint>(placed_.size()), partbox(parmget(parm::nparts)));
  localfixes();
  return nodalloads();
}

bool Neutread::values(std::size_t n, const char* what, std::vector<double>& out) const {
  for (std::size_t k = 0; k < n; ++k) {
    const std::string_view f = cardcols(card_, 1 + 16 * k, 16);
    double v = 0.0;
    if (f.empty() || cardblank(f)) continue;
    if (!cardreal(f, v)) {
      fail(" error - illegal data in the " + std::string(what) + " card at line " +
           std::to_string(neutfile.file.line()) + " of NEUTRAL file");
      return false;
    }
    out.push_back(v);
  }
  return true;
}

bool Neutread::frame(const Header& h) {
  // The origin, a point on the z axis and one in the x-z plane: the last
  // nine values of the packet's cards (fields of 16 columns), whatever
  // cards they take.
  std::vector<double> v;
  for (hxint k = 0; k < h.kc; ++k) {
    if (!packetcard()) return false;
    if (!values(5, "coordinate frame", v)) return false;
  }
  Frame fr;
  fr.id = h.id;
  fr.type = h.iv;
  if (v.size() >= 9) {
    const double* a = v.data() + v.size() - 9;
    Vec3 o{a[0], a[1], a[2]}, z = Vec3{a[3], a[4], a[5]} - o, c = Vec3{a[6], a[7], a[8]} - o;
    const double lz = norm(z);
    if (lz > 0.0 && std::isfinite(lz)) {
      z = (1.0 / lz) * z;
      const Vec3 x = c - dot(c, z) * z;
      const double lx = norm(x);
      // The point of the x-z plane off the z axis by more than a rounding.
      if (lx > 1e-9 * std::max(lz, norm(c)) && std::isfinite(lx)) {
        const Vec3 ux = (1.0 / lx) * x, uy = cross(z, ux);
        const Vec3 ax[3] = {ux, uy, z};
        for (int q = 0; q < 3; ++q) {
          fr.axes[3 * q] = ax[q].x;
          fr.axes[3 * q + 1] = ax[q].y;
          fr.axes[3 * q + 2] = ax[q].z;
        }
        fr.origin[0] = o.x, fr.origin[1] = o.y, fr.origin[2] = o.z;
        fr.spans = true;
      }
    }
  }
  frames_.push_back(fr);
  return true;
}

bool Neutread::loadframe(const Loadpacket& lp, hxint& cid) const {
  if (cardint(cardcols(lp.card, 1, 8), cid)) return true;
  fail(" error - illegal coordinate frame in the load card at line " + std::to_string(lp.line + 1) +
       " of NEUTRAL file");
  return false;
}

const Frame* Neutread::frameof(hxint cid, int what) {
  const auto f = std::find_if(frames_.begin(), frames_.end(), [&](const Frame& x) { return x.id == cid; });
  const int cause = f == frames_.end() ? 0 : f->type != 1 ? 1 : !f->spans ? 2 : -1;
  if (cause < 0) return &*f;
  Lostframe& l = lostframe_[cause];
  if (l.first == 0) l.first = cid;
  ++(what == 0 ? l.nodes : l.loads);
  return nullptr;
}

void Neutread::localfixes() {
  // The model's local system of each frame, once a frame (one of the same
  // axes and origin met before taken again).
  std::vector<std::pair<hxint, hxint>> systems;
  std::sort(localfix_.begin(), localfix_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 0; k < localfix_.size(); ++k) {
    auto& [at, f] = localfix_[k];
    // The flags of one node and frame joined (a node card's and its
    // packets 8).
    while (k + 1 < localfix_.size() && localfix_[k + 1].first == at) {
      for (int q = 0; q < 6; ++q) f[q] |= localfix_[k + 1].second[q];
      localfix_.erase(localfix_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }
    const Frame* fr = frameof(at.second, 0);
    if (fr == nullptr) continue;
    auto sys = std::find_if(systems.begin(), systems.end(), [&](const auto& e) { return e.first == fr->id; });
    if (sys == systems.end()) {
      // The matrix column by column, its rows the frame's axes.
      const double m[9] = {fr->axes[0], fr->axes[3], fr->axes[6], fr->axes[1], fr->axes[4],
                           fr->axes[7], fr->axes[2], fr->axes[5], fr->axes[8]};
      hxint n = -1;
      lsysfind(fr->origin, m, n);
      if (n < 1) lsysadd(fr->origin, m, n);
      sys = systems.insert(systems.end(), {fr->id, n});
    }
    const hxint rec[10] = {nnode0_ + at.first, sys->second, f[0], f[1], f[2], f[3], nckind::localspc, f[4], f[5], 0};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
    meshadd(&Meshcounts::nlocalbc);
  }
}

bool Neutread::loadpacket(const Header& h, Loadpacket& lp) {
  lp.h = h;
  lp.line = neutfile.file.line();
  hxint used = 0;
  if (h.kc >= 1) {
    if (!packetcard()) return false;
    lp.card = card_;
    ++used;
  }
  if (h.kc >= 2) {
    if (!packetcard()) return false;
    ++used;
    if (!values(6, "load", lp.values)) return false;
  }
  return skip(h.kc - used);
}

namespace {

// The six freedom flags (columns 9 to 14) of a packet 7 or 8: false when
// they do not read.
bool loadflags(const std::string& card, hxint f[6]) {
  for (std::size_t k = 0; k < 6; ++k) {
    const std::string_view c = cardcols(card, 9 + k, 1);
    if (c.size() != 1 || (c[0] != '0' && c[0] != '1')) return false;
    f[k] = c[0] - '0';
  }
  return true;
}

bool allzero(const std::vector<double>& v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return x == 0.0; });
}

// The six values of a packet 7 or 8 (f its freedom flags): one a flagged
// freedom in their order (hx's own packets 7 give no other), or three a
// vector (hx's own packets 8: the three translations), forces then moments,
// the unflagged ones among them, or six; a packet 7's unflagged freedoms 0.
void packetvalues(const Loadpacket& lp, const hxint f[6], double v[6]) {
  std::fill(v, v + 6, 0.0);
  const auto given = static_cast<std::size_t>(std::count(f, f + 6, 1));
  const std::size_t n = lp.values.size();
  if (n == 6 || (n == 3 && given != 3)) {
    const int first = n == 3 && lp.h.it == 7 && f[0] + f[1] + f[2] == 0 ? 3 : 0;
    for (std::size_t k = 0; k < n && first + k < 6; ++k) v[first + k] = lp.values[k];
  } else {
    std::size_t at = 0;
    for (int k = 0; k < 6; ++k)
      if (f[k] != 0) v[k] = at < n ? lp.values[at++] : 0.0;
  }
  for (int k = 0; k < 6; ++k)
    if (f[k] == 0 && lp.h.it == 7) v[k] = 0.0;
}

}  // namespace

hxint Neutread::loadnode(const Loadpacket& lp, const char* what, hxint f[6]) const {
  if (!loadflags(lp.card, f)) {
    fail(" error - illegal freedom flags in the " + std::string(what) + " card at line " +
         std::to_string(lp.line + 1) + " of NEUTRAL file");
    return 0;
  }
  const hxint p = ids_.find(lp.h.id);
  if (p == 0) {
    rdundefnode(lp.h.id, lp.line);
    inputerr(1);
  }
  return p;
}


bool Neutread::nodalfixes() {
  for (const Loadpacket& lp : nodeloads_) {
    hxint f[6], cid = 0;
    if (lp.h.it != 8) continue;
    const bool zero = allzero(lp.values);
    const hxint p = loadnode(lp, zero ? "constraint" : "load", f);
    if (p == 0 || !loadframe(lp, cid)) return false;
    // A packet of values fixes its flagged freedoms of value 0 (the
    // others move as nodalloads reads them), and moves no rotation.
    if (!zero) {
      double v[6];
      packetvalues(lp, f, v);
      for (int k = 0; k < 6; ++k) {
        if (f[k] != 0 && v[k] != 0.0 && k >= 3) ++rotsnotread_;
        if (v[k] != 0.0) f[k] = 0;
      }
    }
    if (cid != 0) {
      // Fixed in the packet's frame: a constraint in it.
      if (std::find(f, f + 6, 1) != f + 6) localfix_.push_back({{p, cid}, {f[0], f[1], f[2], f[3], f[4], f[5]}});
      continue;
    }
    hxint code = 0;
    octpack6(f, code);
    placed_[static_cast<std::size_t>(p - 1)].code |= code;
  }
  return true;
}

bool Neutread::nodalloads() {
  for (const Loadpacket& lp : nodeloads_) {
    if (lp.h.it == 8 && allzero(lp.values)) continue;
    hxint f[6], cid = 0;
    const hxint p = loadnode(lp, "load", f);
    if (p == 0 || !loadframe(lp, cid)) return false;
    double v[6];
    packetvalues(lp, f, v);
    if (cid != 0) {
      // Given along the axes of the packet's frame: its vectors in the
      // global system, or none where the frame has no axes the reader takes.
      const Frame* fr = frameof(cid, 1);
      if (fr == nullptr) continue;
      double g[6];
      fr->toglobal(v, g);
      fr->toglobal(v + 3, g + 3);
      std::copy(g, g + 6, v);
    }
    // The file gives the vector itself: the record its unit direction
    // and, as the amplitude, its length (as the writers take a motion's or
    // a load's amplitude along its direction).
    auto put = [&](hxint kind, const double* c) {
      double len = 0.0;
      for (int a = 0; a < 3; ++a) len = std::hypot(len, c[a]);
      const double scale = len > 0.0 && std::isfinite(len) ? len : 1.0;
      hxint rec[10] = {nnode0_ + p, lp.h.iv, 0, 0, 0, std::bit_cast<hxint>(scale), kind, 0, 0, 0};
      hxint comps = 0;
      for (int a = 0; a < 3; ++a) {
        rec[2 + a] = std::bit_cast<hxint>(c[a] / scale);
        comps += c[a] != 0.0 ? 1 : 0;
      }
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
      nodecondcount(rec, kind == 1 ? 3 : comps);
    };
    if (lp.h.it == 8) {
      // (A packet of rotations alone moves nothing read: nodalfixes counts
      // them.)
      if (v[0] != 0.0 || v[1] != 0.0 || v[2] != 0.0) put(1, v);
      continue;
    }
    if (f[0] + f[1] + f[2] > 0) put(nckind::force, v);
    if (f[3] + f[4] + f[5] > 0) put(nckind::moment, v + 3);
  }
  return true;
}

hxint Neutread::material(hxint filemat) {
  hxint& base = readers::rdrunstate.neutbase;
  if (base < 0) base = rdmatbase(true);
  const hxint m = base + shift_ + filemat;
  // A material new to the model is marked as given (the header's word 6).
  // One above the material table's bound (the property field holds eight
  // digits) is the element's number alone, with no record, as the mesh of
  // the region that wrote it held it: the deck is read back as it was made.
  const bool fresh = m > matnums.maxmatno && m <= matnumbermax;
  (void)raisemaxmatno(m);
  if (fresh) setmatint(m, Matint::nastid, 1);
  if (m > mesh.maxmat) meshset(&Meshcounts::maxmat, m);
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
    if (pressed_) elems_.push_back({h.id, h.iv, 0, 0, {}});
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
    {
      // The ids met of each file material: bit 0 a positive, 1 a negative,
      // 2 the id 0 (which is material 1, as 1 and -1 are).
      auto k = std::find_if(signs_.begin(), signs_.end(), [&](const auto& e) { return e.first == filemat; });
      if (k == signs_.end()) k = signs_.insert(signs_.end(), {filemat, 0});
      k->second |= pid > 0 ? 1 : pid < 0 ? 2 : 4;
    }
    const hxint m = material(filemat);
    auto at = [&](int k) { return n[static_cast<std::size_t>(s->order[k] - 1)]; };
    // A shell's thickness: its property's, none where the file gives none.
    double thick = 0.0;
    if (s->kind == 4 || s->kind == 8)
      for (const auto& [id, t] : thick_)
        if (id == pid) thick = t;
    Elemref made{h.id, h.iv, 0, s->kind, {}};
    for (int k = 0; k < 8 && k < nodes; ++k) made.corners[k] = n[static_cast<std::size_t>(k)];
    switch (s->kind) {
      case 4: {
        const hxint c[4] = {at(0), at(1), at(2), at(3)};
        const double t[4] = {thick, thick, thick, thick};
        rdshellput(c, t, m);
        meshadd(&Meshcounts::nshell4);
        made.ref = -mesh.nshell4;
        std::copy(c, c + 4, made.corners);
        break;
      }
      case 8: {
        hxint rec[26] = {};
        for (int k = 0; k < 8; ++k) rec[Fc8w::nodes + k] = at(k);
        rec[Fc8w::mat] = m;
        for (int k = 0; k < 4; ++k) rec[Fc8w::thick + k] = std::bit_cast<hxint>(thick);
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
        made.ref = mesh.nbrick8;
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
    if (pressed_) elems_.push_back(made);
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
      return pressures();
    }
    if (h.it == 2) {
      if (!element(h)) return false;
      continue;
    }
    if (h.it == 6) {
      Loadpacket lp;
      if (!loadpacket(h, lp)) return false;
      faceloads_.push_back(std::move(lp));
      continue;
    }
    // The packets read in the first pass, and the thicknesses of the shell
    // properties.
    if (h.it != 1 && h.it != 5 && h.it != 7 && h.it != 8 && h.it != 25 && h.it != 26 &&
        !(h.it == 4 && (h.iv == 3 || h.iv == 4)))
      passed(h.it);
    if (!skip(h.kc)) return false;
  }
}

bool Neutread::pressures() {
  std::sort(elems_.begin(), elems_.end(), [](const Elemref& a, const Elemref& b) { return a.id < b.id; });
  for (const Loadpacket& lp : faceloads_) {
    const auto e = std::lower_bound(elems_.begin(), elems_.end(), lp.h.id,
                                    [](const Elemref& a, hxint id) { return a.id < id; });
    if (e == elems_.end() || e->id != lp.h.id) {
      fail(" error - undefined element " + std::to_string(lp.h.id) + " at line " + std::to_string(lp.line) +
           " of NEUTRAL file");
      return false;
    }
    // An element of a shape the part does not take holds no pressure.
    if (e->kind == 0) ++pressnotelem_;
    else pressure(lp, *e);
  }
  return true;
}

void Neutread::pressure(const Loadpacket& lp, const Elemref& e) {
  // The load type, the element and the node flags, the six component
  // flags, the eight node flags and the face: digits 0 and 1 in columns
  // 1 to 17, the face in 18 and 19.
  const std::string& c = lp.card;
  hxint face = 0;
  const bool digits = c.size() >= 19 && std::all_of(c.begin(), c.begin() + 17, [](char d) { return d == '0' || d == '1'; });
  const bool hexa = e.kind == 10 && e.iv == 8, shell = e.kind == 4;
  if (!digits || !cardint(cardcols(c, 18, 2), face) || lp.values.empty() || (!hexa && !shell) ||
      (hexa && (face < 1 || face > 6)) || (shell && face != 1) || c[3] != '1') {
    ++pressnotface_;
    return;
  }
  hxint rec[17] = {};
  double v[4] = {lp.values[0], lp.values[0], lp.values[0], lp.values[0]};
  if (shell) {
    std::copy(e.corners, e.corners + 4, rec + Fc4w::nodes);
    for (std::size_t q = 0; q < 4 && q < lp.values.size(); ++q) v[q] = lp.values[q];
  } else {
    // The model's face of the same corners (the file's hexahedron in the
    // record's order), its corners round the normal out of the brick as
    // its flag face runs; the values at the flagged positions in their
    // order.
    // The face the card's node flags name (columns 10 to 17, the
    // element's nodes in their order), else the one its face number does.
    int side = 0;
    for (int w = 1; w <= 6 && side == 0; ++w) {
      int hits = 0, set = 0;
      for (int p = 1; p <= 8; ++p) set += c[8 + p] == '1' ? 1 : 0;
      for (const int p : brickwordcorners[w - 1]) hits += c[8 + p] == '1' ? 1 : 0;
      if (set == 4 && hits == 4) side = w;
    }
    if (side == 0) side = solidfaceofpatran(Solid::hexa, static_cast<int>(face));
    const int f = brickwordflag[side - 1];
    const int* pf = brickwordcorners[side - 1];
    std::size_t at = 0;
    double byposition[8] = {};
    for (int p = 1; p <= 8; ++p)
      if (std::find(pf, pf + 4, p) != pf + 4) byposition[p - 1] = at < lp.values.size() ? lp.values[at++] : lp.values[0];
    if (lp.values.size() < 4) std::fill(byposition, byposition + 8, lp.values[0]);
    for (int q = 0; q < 4; ++q) {
      const int p = brickfacecorners[f - 1][q];
      rec[Fc4w::nodes + q] = e.corners[p - 1];
      v[q] = byposition[p - 1];
    }
    rec[Fc4w::face] = side;
  }
  rec[Fc4w::mat] = fc4pressure;
  rec[Fc4w::kind] = lp.h.iv;
  // The face's value the mean of its corners'.
  putfacevalues(rec + Fcpressw::value4, rec + Fc4w::nodes, v);
  rec[Fc4w::brick] = e.ref;
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
  meshadd(&Meshcounts::nprface4);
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
  for (const auto& [filemat, sign] : signs_) {
    if (std::popcount(static_cast<unsigned>(sign)) < 2) continue;
    std::vector<std::string> ids;
    if ((sign & 4) != 0) ids.push_back("0");
    if ((sign & 1) != 0) ids.push_back(std::to_string(filemat));
    if ((sign & 2) != 0) ids.push_back("-" + std::to_string(filemat));
    putmsgtext(" warning - NEUTRAL file " + neutfile.name + ": the property ids " + andlist(ids) +
               " are one material, " + std::to_string(rdrunstate.neutbase + shift_ + filemat));
  }
  for (const auto& [kind, count] : left_) {
    // Shape 2 is the bar; the part's elements are solids and shells.
    const std::string what = kind.first == 2 ? " bar elements" : " elements of shape " + std::to_string(kind.first) +
                                                                   " with " + std::to_string(kind.second) + " nodes";
    putmsgtext(" warning - " + fmti(count, 8) + what + " of the NEUTRAL file are not read: they make no element");
  }
  static constexpr struct {
    hxint it;
    const char* one;
    const char* many;
  } names[] = {{3, "material packet (3)", "material packets (3)"},
               {4, "element property packet (4)", "element property packets (4)"},
               {10, "nodal temperature packet (10)", "nodal temperature packets (10)"},
               {11, "element temperature packet (11)", "element temperature packets (11)"},
               {14, "multipoint constraint packet (14)", "multipoint constraint packets (14)"},
               {21, "named component packet (21)", "named component packets (21)"}};
  std::vector<std::string> notread;
  for (const auto& [it, count] : passed_) {
    const auto* n = std::find_if(std::begin(names), std::end(names), [&](const auto& e) { return e.it == it; });
    if (n != std::end(names)) notread.push_back(counted(count, n->one, n->many));
    else notread.push_back(counted(count, "packet " + std::to_string(it), "packets " + std::to_string(it)));
  }
  if (pressnotface_ > 0)
    notread.push_back(counted(pressnotface_, "pressure packet (6)", "pressure packets (6)") +
                      " on a face of no hexahedron or linear shell, or of a card of another layout");
  if (rotsnotread_ > 0)
    notread.push_back(counted(rotsnotread_, "prescribed rotation of the displacement packets (8)",
                              "prescribed rotations of the displacement packets (8)"));
  if (pressnotelem_ > 0)
    notread.push_back(counted(pressnotelem_, "pressure packet (6)", "pressure packets (6)") +
                      " on elements that make nothing");
  // The constraints and loads of frames the reader cannot take, left out
  // (not taken along the global axes), by the cause.
  static constexpr const char* causes[3] = {"a coordinate frame the file does not define",
                                            "a cylindrical or spherical coordinate frame, which the reader takes none in",
                                            "a coordinate frame whose three points span no axes"};
  for (int c = 0; c < 3; ++c) {
    const Lostframe& l = lostframe_[c];
    std::vector<std::string> what;
    if (l.nodes > 0) what.push_back("the fixed freedoms of " + counted(l.nodes, "node", "nodes"));
    if (l.loads > 0) what.push_back(counted(l.loads, "load packet (7, 8)", "load packets (7, 8)"));
    if (!what.empty())
      notread.push_back(andlist(what) + " given in " + causes[c] + " (frame " + std::to_string(l.first) + ")");
  }
  rdleftwarn("NEUTRAL", neutfile.name, notread, {});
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
