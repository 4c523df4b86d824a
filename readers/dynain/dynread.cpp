// The dynain file reader of "readmesh" "dynain": the nodes, solids and
// shells of a dynain file (the keyword file LS-DYNA writes at the end of a
// run) as one part, the elements' materials the material offset plus their
// part ids, and the file's identifiers of its nodes, shells and solids kept
// for the dynain deck. Its entry points are rddynainopen, rddynain and
// rddynainend (readers/frame/meshreaders.h).
//
// READ reads the file in two passes, the nodes and then the elements, of
// cards in fixed columns or in the free format of the keyword files (values
// between commas), "$" a comment; a keyword other than those read ends the
// data of the one before it, so that its cards are never taken for nodes
// or elements, and is named in one warning with the count of its cards;
// the shells are those of the plain keyword, _THICKNESS and _BETA (its
// angle after the thicknesses). The nodes of a set of "*CONSTRAINED_TIED_NODES_FAILURE" (a
// "*SET_NODE_LIST") are read as one node, at its first node's place: hx's
// dynain deck writes each node its merge made one of several under its own
// identifier, the several so tied. A file LS-DYNA wrote opens with "*KEYWORD" and ends with
// "*END"; one that opens so and ends without it is cut short and refused.
// hx's dynain deck, made to be included in another deck, has neither: its
// end of file ends it.
#include "readers/dynain/dynread.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/wacounted.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "readers/frame/cardfields.h"
#include "readers/frame/idmaps.h"
#include "readers/frame/meshreaders.h"
#include "readers/frame/rdties.h"
#include "readers/frame/readframe.h"

namespace hx {

namespace {

// A free-format card may run past column 80 (ten values of eight digits).
struct Dynfile {
  std::string name;
  Cardfile file{linelen, cardwidth};
};
Dynfile dynfile;

// The part ids a dynain element may have: ten digits at most, as many as
// any 32-bit id has, so that the material offset plus one stays far inside
// the integers. A material above the material table's bound is the
// elements' number alone, with no record, as the region that wrote it held
// it: the deck is read back as it was made.
inline constexpr hxint dynpidmax = 9999999999;

enum class Kw { none, node, solid, solidform, shell, shellthick, shellbeta, nodeset, tied, other };

// The keyword of a card that begins with "*"; end for "*END". The solids
// are those of "*ELEMENT_SOLID" alone: an option of it (the 20- and
// 27-node bricks, ten-node tetrahedra ...) lays its cards out otherwise,
// a solidform, which the file is refused for.
Kw keyword(std::string_view card, bool& end) {
  const std::string_view k = card.substr(1);
  auto starts = [&](std::string_view w) { return k.substr(0, w.size()) == w; };
  end = false;
  if (starts("NODE")) return Kw::node;
  if (starts("SET_NODE_LIST")) return Kw::nodeset;
  if (starts("CONSTRAINED_TIED_NODES_FAILURE")) return Kw::tied;
  if (starts("ELEMENT_SOLID")) return cardblank(k.substr(13, 30)) ? Kw::solid : Kw::solidform;
  // The shells of the forms hx's dynain deck writes; another option (an
  // offset, a material axis ...) lays its cards out otherwise, and is
  // passed over and named.
  if (starts("ELEMENT_SHELL_THICKNESS") && cardblank(k.substr(23, 30))) return Kw::shellthick;
  if (starts("ELEMENT_SHELL_BETA") && cardblank(k.substr(18, 30))) return Kw::shellbeta;
  if (starts("ELEMENT_SHELL") && cardblank(k.substr(13, 30))) return Kw::shell;
  if (starts("END")) end = true;
  return Kw::other;
}

// The fields of a data card: value j (from 1) is columns col..col+w-1 of a
// fixed-format card, or the j-th of the values between the commas of a card
// that holds one (a value not given is 0; the cards read have at most ten,
// and values past the room are not looked at).
class Dynfields {
 public:
  explicit Dynfields(std::string_view card) : card_(card), free_(card.find(',') != std::string_view::npos) {
    if (!free_) return;
    for (std::size_t at = 0; count_ < values_.size();) {
      const std::size_t comma = card.find(',', at);
      values_[count_++] = card.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
      if (comma == std::string_view::npos) break;
      at = comma + 1;
    }
  }
  [[nodiscard]] bool i(int j, std::size_t col, std::size_t w, hxint& v) const {
    if (!free_) return cardint(cardcols(card_, col, w), v);
    const std::string_view t = value(j);
    v = 0;
    return cardblank(t) || freeint(trimmed(t), v);
  }
  [[nodiscard]] bool r(int j, std::size_t col, std::size_t w, double& v) const {
    if (!free_) return cardreal(cardcols(card_, col, w), v);
    return cardreal(value(j), v);
  }

 private:
  std::string_view value(int j) const {
    return static_cast<std::size_t>(j) <= count_ ? values_[static_cast<std::size_t>(j) - 1] : std::string_view{};
  }
  static std::string_view trimmed(std::string_view t) {
    const std::size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    return a == std::string_view::npos ? std::string_view{} : t.substr(a, b - a + 1);
  }
  std::string_view card_;
  bool free_;
  std::array<std::string_view, 12> values_;
  std::size_t count_ = 0;
};

class Dynread {
 public:
  [[nodiscard]] bool nodes();
  [[nodiscard]] bool elements();
  void summary() const;
  void remember() const;

 private:
  // The next card that is no comment: card, the end of the file where it
  // ends the pass, or failed (after the message of a read that failed or of
  // the end of a file that opened with "*KEYWORD").
  enum class Got { card, end, failed };
  [[nodiscard]] Got next();
  // The card read, without the blanks that pad it.
  std::string_view text() const { return std::string_view(card_).substr(0, dynfile.file.length()); }
  [[nodiscard]] bool illegal() const;
  // The message of a card that does not read.
  static void cannotread();
  [[nodiscard]] bool solid();
  // A shell of its thickness card (thick), and of its beta angle after the
  // thicknesses (beta).
  [[nodiscard]] bool shell(bool thick, bool beta);
  // A keyword passed over: its name, the count of its data cards raised.
  void passed(std::string_view card);
  // The cards after "*END", which LS-DYNA does not read, counted (comments
  // and blank cards aside): false after a read that failed.
  [[nodiscard]] bool afterend();
  hxint node(hxint id);
  // A data card of "*SET_NODE_LIST" (card of the keyword's data cards,
  // from 1) or of "*CONSTRAINED_TIED_NODES_FAILURE".
  [[nodiscard]] bool setcard(hxint card, bool title);
  [[nodiscard]] bool tiedcard();
  // The nodes of each tied set made one, those of the file renumbered
  // without the others.
  void join();

  std::string card_;
  Wavector<Nodeentry> placed_;
  Wavector<hxint> nids_, shells_, solids_;
  Pairtable ids_;
  Rdties ties_;
  hxint nnode0_ = mesh.nnode, nbrick0_ = mesh.nbrick8, nshell0_ = mesh.nshell4;
  hxint matbase_ = rdmatbase(true), pidmax_ = 0;  // pidmax_: the largest part id of a material of the table
  // The element material of part id pid (counted in the mesh's largest).
  hxint material(hxint pid);
  // The keywords passed over in the element pass, each with the count of
  // its keyword cards and of its data cards.
  struct Passed {
    std::string name;
    hxint keywords = 0, cards = 0;
  };
  std::vector<Passed> passed_;
  std::size_t current_ = 0;  // the keyword passed over whose cards come
  hxint afterend_ = 0;       // the cards after "*END"
  bool lsdyna_ = false;  // the file opens with "*KEYWORD", as LS-DYNA writes it
};

Dynread::Got Dynread::next() {
  for (;;) {
    const hxint st = dynfile.file.next(card_);
    if (st == iostat_eof && !lsdyna_) return Got::end;
    if (st != 0) {
      cannotread();
      return Got::failed;
    }
    if (dynfile.file.line() == 1) lsdyna_ = std::string_view(card_).substr(0, 8) == "*KEYWORD";
    if (card_[0] != '$') return Got::card;
  }
}

void Dynread::cannotread() {
  putmsgtext(" error - cannot read card " + fmti(dynfile.file.line(), 10) + " in dynain file");
  inputerr(1);
}

bool Dynread::illegal() const {
  putmsgtext(" error - illegal format in card " + fmti(dynfile.file.line(), 10) + " dynain file");
  inputerr(1);
  return false;
}

bool Dynread::nodes() {
  Kw kw = Kw::none;
  hxint cards = 0;  // the data cards of the keyword so far
  bool title = false;
  for (;;) {
    const Got got = next();
    if (got == Got::failed) return false;
    if (got == Got::end) break;
    if (card_[0] == '*') {
      bool end = false;
      kw = keyword(card_, end);
      cards = 0;
      title = std::string_view(card_).find("_TITLE") != std::string_view::npos;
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
    ++cards;
    if (kw == Kw::nodeset && !setcard(cards, title)) return false;
    if (kw == Kw::tied && !tiedcard()) return false;
    if (kw != Kw::node) continue;
    hxint id = 0, tc = 0, rc = 0, code = 0;
    double p[3] = {};
    const Dynfields f(text());
    bool ok = f.i(1, 1, 8, id);
    for (int k = 0; k < 3; ++k) ok = f.r(2 + k, 9 + 16 * static_cast<std::size_t>(k), 16, p[k]) && ok;
    ok = f.i(5, 57, 8, tc) && f.i(6, 65, 8, rc) && ok;
    if (!ok || !rdtcrc(tc, rc, code)) return illegal();
    placed_.push_back({p[0], p[1], p[2], code});
    nids_.push_back(id);
    ids_.add(id, dynfile.file.line());
  }
  if (Pairtable::Twice t; !ids_.sort(t)) {
    rdtwice("node", t.id, t.first, t.second);
    return false;
  }
  join();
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
  return nnode0_ + ties_.kept(k);
}

bool Dynread::setcard(hxint card, bool title) {
  // A title card, the set's card (its id first), then cards of up to
  // eight node ids in fields of 10 columns.
  if (title && card == 1) return true;
  const Dynfields f(text());
  hxint id = 0;
  if (card == (title ? 2 : 1)) {
    if (!f.i(1, 1, 10, id)) return illegal();
    ties_.set(id);
    return true;
  }
  for (int k = 0; k < 8; ++k) {
    if (!f.i(1 + k, 1 + 10 * static_cast<std::size_t>(k), 10, id)) return illegal();
    if (id > 0) ties_.member(id);
  }
  return true;
}

bool Dynread::tiedcard() {
  hxint sid = 0;
  if (!Dynfields(text()).i(1, 1, 10, sid)) return illegal();
  ties_.tied(sid);
  return true;
}

void Dynread::join() {
  if (!ties_.any()) return;
  ties_.join(ids_, static_cast<hxint>(placed_.size()));
  // The file's nodes without those joined to earlier ones.
  Wavector<Nodeentry> placed;
  Wavector<hxint> nids;
  double apart = 0.0;
  for (std::size_t k = 1; k <= placed_.size(); ++k) {
    const auto at = static_cast<hxint>(k);
    if (ties_.joins(at)) {
      const Nodeentry &a = placed_[k - 1], &b = placed_[static_cast<std::size_t>(ties_.root(at)) - 1];
      apart = std::max({apart, std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
      continue;
    }
    placed.push_back(placed_[k - 1]);
    nids.push_back(nids_[k - 1]);
  }
  placed_ = std::move(placed);
  nids_ = std::move(nids);
  ties_.report(apart);
}

hxint Dynread::material(hxint pid) {
  const hxint m = matbase_ + pid;
  if (m <= matnumbermax) pidmax_ = std::max(pidmax_, pid);
  if (m > mesh.maxmat) meshset(&Meshcounts::maxmat, m);
  return m;
}

bool Dynread::solid() {
  hxint eid = 0, pid = 0, n[8] = {};
  const Dynfields f(text());
  bool ok = f.i(1, 1, 8, eid) && f.i(2, 9, 8, pid);
  for (int k = 0; k < 8; ++k) ok = f.i(3 + k, 17 + 8 * static_cast<std::size_t>(k), 8, n[k]) && ok;
  if (!ok || pid <= 0 || pid > dynpidmax) return illegal();
  for (hxint& v : n)
    if ((v = node(v)) == 0) return false;
  rdsolidput(n, material(pid));
  solids_.push_back(eid);
  return true;
}

bool Dynread::shell(bool thick, bool beta) {
  hxint eid = 0, pid = 0, n[4] = {};
  const Dynfields f(text());
  bool ok = f.i(1, 1, 8, eid) && f.i(2, 9, 8, pid);
  for (int k = 0; k < 4; ++k) ok = f.i(3 + k, 17 + 8 * static_cast<std::size_t>(k), 8, n[k]) && ok;
  if (!ok || pid <= 0 || pid > dynpidmax) return illegal();
  for (hxint& v : n)
    if ((v = node(v)) == 0) return false;
  double t[4] = {}, angle = 0.0;
  if (thick) {
    // The thickness card follows its shell: the file cannot end there.
    const Got got = next();
    if (got == Got::failed) return false;
    if (got == Got::end || card_[0] == '*') return illegal();
    const Dynfields g(text());
    for (int k = 0; k < 4; ++k) ok = g.r(1 + k, 1 + 16 * static_cast<std::size_t>(k), 16, t[k]) && ok;
    if (beta) ok = g.r(5, 65, 16, angle) && ok;
    if (!ok) return illegal();
  }
  rdshellput(n, t, material(pid), 0.0, angle);
  shells_.push_back(eid);
  return true;
}

void Dynread::passed(std::string_view card) {
  std::string_view k = card.substr(0, card.find_first_of(" ,"));
  auto at = std::find_if(passed_.begin(), passed_.end(), [&](const Passed& p) { return p.name == k; });
  if (at == passed_.end()) at = passed_.insert(passed_.end(), {std::string(k)});
  ++at->keywords;
  current_ = static_cast<std::size_t>(at - passed_.begin());
}

bool Dynread::elements() {
  Kw kw = Kw::none;
  for (;;) {
    const Got got = next();
    if (got != Got::card) return got == Got::end;
    if (card_[0] == '*') {
      bool end = false;
      kw = keyword(card_, end);
      if (end) return afterend();
      // "*KEYWORD" opens the file and holds no data.
      if (kw == Kw::other && text().substr(0, 8) != "*KEYWORD") passed(text());
      else if (kw == Kw::other) kw = Kw::none;
      continue;
    }
    bool ok = true;
    if (kw == Kw::solid) ok = solid();
    else if (kw == Kw::shell || kw == Kw::shellthick || kw == Kw::shellbeta)
      ok = shell(kw != Kw::shell, kw == Kw::shellbeta);
    else if (kw == Kw::other) ++passed_[current_].cards;
    if (!ok) return false;
  }
}

bool Dynread::afterend() {
  for (;;) {
    const hxint st = dynfile.file.next(card_);
    if (st == iostat_eof) return true;
    if (st != 0) {
      cannotread();
      return false;
    }
    if (card_[0] != '$' && !cardblank(text())) ++afterend_;
  }
}

void Dynread::summary() const {
  putmsgtext(" The DYNA3D File Added the Following Features:");
  if (pidmax_ > 0) (void)raisemaxmatno(matbase_ + pidmax_);
  rdadded(" Nodes from ", nnode0_, static_cast<hxint>(placed_.size()), &Meshcounts::nnode);
  rdadded(" Bricks from ", nbrick0_, static_cast<hxint>(solids_.size()), &Meshcounts::nbrick8);
  rdadded(" Shells from ", nshell0_, static_cast<hxint>(shells_.size()), &Meshcounts::nshell4);
  std::vector<std::string> notread;
  for (const Passed& p : passed_)
    notread.push_back(counted(p.keywords, p.name + " keyword", p.name + " keywords") + " of " +
                      counted(p.cards, "data card", "data cards"));
  if (afterend_ > 0) notread.push_back(counted(afterend_, "card", "cards") + " after *END");
  rdleftwarn("dynain", dynfile.name, notread, {});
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
