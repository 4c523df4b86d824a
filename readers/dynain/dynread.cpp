// The dynain file reader of "readmesh" "dynain": the nodes, solids and
// shells of a dynain file (the keyword file LS-DYNA writes at the end of a
// run) as one part, the elements' materials the material offset plus their
// part ids, and the file's identifiers of its nodes, shells and solids kept
// for the dynain deck. Its entry points are rddynainopen, rddynain and
// rddynainend (readers/frame/meshreaders.h).
//
// READ reads the file in two passes, the nodes and then the elements, of
// fixed-column cards; a keyword other than those read ends the data of the
// one before it, so that its cards are never taken for nodes or elements.
#include "readers/dynain/dynread.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wacounted.h"
#include "core/workspace.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "readers/frame/cardfields.h"
#include "readers/frame/idmaps.h"
#include "readers/frame/meshreaders.h"
#include "readers/frame/readframe.h"

namespace hx {

namespace {

struct Dynfile {
  std::string name;
  Cardfile file;
};
Dynfile dynfile;

// The part ids a dynain element may have.
inline constexpr hxint dynpidmax = 100000;

enum class Kw { none, node, solid, solidform, shell, shellthick, other };

// The keyword of a card that begins with "*"; end for "*END". The solids
// are those of "*ELEMENT_SOLID" alone: an option of it (the 20- and
// 27-node bricks, ten-node tetrahedra ...) lays its cards out otherwise,
// a solidform, which the file is refused for.
Kw keyword(std::string_view card, bool& end) {
  const std::string_view k = card.substr(1);
  auto starts = [&](std::string_view w) { return k.substr(0, w.size()) == w; };
  end = false;
  if (starts("NODE")) return Kw::node;
  if (starts("ELEMENT_SOLID")) return cardblank(k.substr(13, 30)) ? Kw::solid : Kw::solidform;
  if (starts("ELEMENT_SHELL_THICKNESS")) return Kw::shellthick;
  if (starts("ELEMENT_SHELL") && cardblank(k.substr(13, 30))) return Kw::shell;
  if (starts("END")) end = true;
  return Kw::other;
}

class Dynread {
 public:
  [[nodiscard]] bool nodes();
  [[nodiscard]] bool elements();
  void summary() const;
  void remember() const;

 private:
  // The next card: false after the message at the end of the file or a
  // read that failed.
  [[nodiscard]] bool next();
  [[nodiscard]] bool illegal() const;
  [[nodiscard]] bool solid();
  [[nodiscard]] bool shell(bool thick);
  hxint node(hxint id);

  std::string card_;
  Wavector<Nodeentry> placed_;
  Wavector<hxint> nids_, shells_, solids_;
  Pairtable ids_;
  hxint nnode0_ = mesh.nnode, nbrick0_ = mesh.nbrick8, nshell0_ = mesh.nshell4;
  hxint matbase_ = rdmatbase(true), pidmax_ = 0;
};

bool Dynread::next() {
  const hxint st = dynfile.file.next(card_);
  if (st == 0) return true;
  putmsgtext(" error - cannot read card " + fmti(dynfile.file.line(), 10) + " in dynain file");
  inputerr(1);
  return false;
}

bool Dynread::illegal() const {
  putmsgtext(" error - illegal format in card " + fmti(dynfile.file.line(), 10) + " dynain file");
  inputerr(1);
  return false;
}

bool Dynread::nodes() {
  Kw kw = Kw::none;
  std::vector<Nodeentry> pending;
  for (;;) {
    if (!next()) return false;
    if (card_[0] == '*') {
      bool end = false;
      kw = keyword(card_, end);
      if (end) break;
      if (kw == Kw::solidform) {
        std::string_view k = std::string_view(card_).substr(0, 41);
        k = k.substr(0, k.find(' '));
        putmsgtext(" error - " + std::string(k) + " at line " + std::to_string(dynfile.file.line()) +
                   " is not read: the dynain reader takes the solids of *ELEMENT_SOLID alone");
        inputerr(1);
        return false;
      }
      continue;
    }
    if (kw != Kw::node) continue;
    hxint id = 0, tc = 0, rc = 0, code = 0;
    double p[3] = {};
    bool ok = cardint(cardcols(card_, 1, 8), id);
    for (int k = 0; k < 3; ++k) ok = cardreal(cardcols(card_, 9 + 16 * static_cast<std::size_t>(k), 16), p[k]) && ok;
    ok = cardint(cardcols(card_, 57, 8), tc) && cardint(cardcols(card_, 65, 8), rc) && ok;
    if (!ok || !rdtcrc(tc, rc, code)) return illegal();
    placed_.push_back({p[0], p[1], p[2], code});
    nids_.push_back(id);
    ids_.add(id, dynfile.file.line());
  }
  if (Pairtable::Twice t; !ids_.sort(t)) {
    rdtwice("node", t.id, t.first, t.second);
    return false;
  }
  if (!placed_.empty())
    scrndaddmany(placed_.data(), static_cast<hxint>(placed_.size()), partbox(parmget(parm::nparts)));
  return true;
}

hxint Dynread::node(hxint id) {
  const hxint k = ids_.find(id);
  if (k == 0) {
    rdundefnode(id, dynfile.file.line());
    inputerr(1);
    return 0;
  }
  return nnode0_ + k;
}

bool Dynread::solid() {
  hxint eid = 0, pid = 0, n[8] = {};
  bool ok = cardint(cardcols(card_, 1, 8), eid) && cardint(cardcols(card_, 9, 8), pid);
  for (int k = 0; k < 8; ++k) ok = cardint(cardcols(card_, 17 + 8 * static_cast<std::size_t>(k), 8), n[k]) && ok;
  if (!ok || pid <= 0 || pid > dynpidmax) return illegal();
  for (hxint& v : n)
    if ((v = node(v)) == 0) return false;
  rdsolidput(n, matbase_ + pid);
  pidmax_ = std::max(pidmax_, pid);
  solids_.push_back(eid);
  return true;
}

bool Dynread::shell(bool thick) {
  hxint eid = 0, pid = 0, n[4] = {};
  bool ok = cardint(cardcols(card_, 1, 8), eid) && cardint(cardcols(card_, 9, 8), pid);
  for (int k = 0; k < 4; ++k) ok = cardint(cardcols(card_, 17 + 8 * static_cast<std::size_t>(k), 8), n[k]) && ok;
  if (!ok || pid <= 0 || pid > dynpidmax) return illegal();
  for (hxint& v : n)
    if ((v = node(v)) == 0) return false;
  double t[4] = {};
  if (thick) {
    if (!next()) return false;
    for (int k = 0; k < 4; ++k) ok = cardreal(cardcols(card_, 1 + 16 * static_cast<std::size_t>(k), 16), t[k]) && ok;
    if (!ok || card_[0] == '*') return illegal();
  }
  rdshellput(n, t, matbase_ + pid);
  pidmax_ = std::max(pidmax_, pid);
  shells_.push_back(eid);
  return true;
}

bool Dynread::elements() {
  Kw kw = Kw::none;
  for (;;) {
    if (!next()) return false;
    if (card_[0] == '*') {
      bool end = false;
      kw = keyword(card_, end);
      if (end) return true;
      continue;
    }
    bool ok = true;
    if (kw == Kw::solid) ok = solid();
    else if (kw == Kw::shell || kw == Kw::shellthick) ok = shell(kw == Kw::shellthick);
    if (!ok) return false;
  }
}

void Dynread::summary() const {
  putmsgtext(" The DYNA3D File Added the Following Features:");
  if (pidmax_ > 0) (void)raisemaxmatno(matbase_ + pidmax_);
  rdadded(" Nodes from ", nnode0_, static_cast<hxint>(placed_.size()), &Meshcounts::nnode);
  rdadded(" Bricks from ", nbrick0_, static_cast<hxint>(solids_.size()), &Meshcounts::nbrick8);
  rdadded(" Shells from ", nshell0_, static_cast<hxint>(shells_.size()), &Meshcounts::nshell4);
}

// The identifiers for the dynain deck (work array readmesh): the counts of
// the nodes before the part, of its nodes, shells and solids, then the
// file identifier of every node up to the part's last (0 before the part),
// of its shells and of its solids in the order read.
void Dynread::remember() const {
  const auto n = static_cast<hxint>(nids_.size()), ns = static_cast<hxint>(shells_.size()),
             nb = static_cast<hxint>(solids_.size());
  const hxint len = 4 + nnode0_ + n + ns + nb;
  waensure(wa::readmesh, len);
  hxint at = 0;
  auto put = [&](hxint v) { wasetint(wa::readmesh, ++at, v); };
  for (const hxint v : {nnode0_, n, ns, nb}) put(v);
  for (hxint k = 0; k < nnode0_; ++k) put(0);
  for (const hxint v : nids_) put(v);
  for (const hxint v : shells_) put(v);
  for (const hxint v : solids_) put(v);
}

}  // namespace

void rddynainopen(hxint& status) {
  rdopen({" dynain file name:", " dynain part:", " error - illegal dynain part command",
          " error - cannot open dynain file"},
         dynfile.name, &dynfile.file, status);
}

void rddynain(hxint& status) {
  status = 1;
  if (!dynfile.file.isopen() || dynfile.file.rewind() != 0) return;
  Dynread r;
  const bool ok = r.nodes() && dynfile.file.rewind() == 0 && r.elements();
  dynfile.file.close();
  if (!ok) return;
  r.summary();
  r.remember();
  status = 0;
}

void rddynainend() {
  dynfile.file.close();
  rdendarrays();
}

void dynreadreset() {
  dynfile.file.close();
  dynfile.name.clear();
}

}  // namespace hx
