// The sets pass of the LS-DYNA keyword deck reader: each "*SET_NODE",
// "*SET_SEGMENT", "*SET_BEAM", "*SET_SHELL", "*SET_SOLID" and "*SET_TSHELL"
// block a named node, face or element set of the model, named by its set id
// after the numbers the model's set names already take; a segment set's
// segments matched with the faces of the deck's solids and its shells. See
// lsdycards.h.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "input/message.h"
#include "input/numform.h"
#include "part/meshcounts.h"
#include "partphase/sets/fsetcmd.h"
#include "partphase/sets/namedsets.h"
#include "readers/frame/cardfields.h"
#include "readers/frame/readframe.h"
#include "readers/frame/readtx.h"
#include "readers/lsdyna/lsdycards.h"

namespace hx {

namespace {

enum class Setkind { none, node, segment, beam, shell, solid, tshell };

// The keywords of the sets: their kind, the options they take, the prefix
// of their names, the words of their message, the element kind of their
// members.
// A set whose number does not fit the 8 characters of a name (a keyword
// deck's identifiers take ten columns) is named by the tag of its kind and
// a serial number of four digits, the first such name no set has: a name
// that no number spells, so it is clear of the sets named by their numbers
// and of the offsets the next reads take from those.
struct Setkw {
  const char* kw;
  Setkind kind;
  bool list;  // "LIST" taken besides "TITLE"
  const char* prefix;
  const char* what;
  hxint ekind;
  const char* tag;  // of the names of the sets whose numbers do not fit
};
constexpr Setkw setkws[] = {{"SET_NODE", Setkind::node, true, "", "NODE", 0, "lsnd"},
                            {"SET_SEGMENT", Setkind::segment, false, "", "SEGMENT", 0, "lssg"},
                            {"SET_BEAM", Setkind::beam, false, "BM", "BEAM", ekind::beam2, "lsbm"},
                            {"SET_SHELL", Setkind::shell, true, "SH", "SHELL", ekind::shell4, "lssh"},
                            {"SET_SOLID", Setkind::solid, false, "BR", "SOLID", ekind::brick8, "lsso"},
                            {"SET_TSHELL", Setkind::tshell, false, "TS", "TSHELL", ekind::brick8, "lsts"}};

// A segment turned so that its largest node comes first, the cyclic order
// kept; a triangle (nodes 3 and 4 the same) keeps its third node twice.
struct Segment {
  std::array<hxint, 4> n{};
  bool tri = false;
};
Segment normal(const hxint in[4]) {
  Segment s;
  s.tri = in[2] == in[3];
  const int m = s.tri ? 3 : 4;
  int top = 0;
  for (int k = 1; k < m; ++k)
    if (in[k] > in[top]) top = k;
  for (int k = 0; k < m; ++k) s.n[static_cast<std::size_t>(k)] = in[(top + k) % m];
  if (s.tri) s.n[3] = s.n[2];
  return s;
}
// The key a segment is matched by: a quadrilateral's first and third nodes,
// a triangle's first, then the larger and the smaller of the other two.
using Segkey = std::tuple<hxint, hxint, hxint>;
Segkey keyof(const Segment& s) {
  if (!s.tri) return {s.n[0], s.n[2], 0};
  return {s.n[0], std::max(s.n[1], s.n[2]), std::min(s.n[1], s.n[2])};
}

// The segments of one "*SET_SEGMENT" block, each with the codes of the
// element faces it matched (the first, then the last of the others), and
// its nodes as the card gave them: its first corner and its orientation
// are the deck's, which the face set keeps.
// A match of a quadratic brick's face or shell holds its nine node words
// (corners, mid-sides, centre) in the order of the brick's face or shell.
struct Segentry {
  Segment seg;
  std::array<hxint, 4> given{};
  hxint match1 = 0, match2 = 0;
  bool quad = false;  // match1 is a face of a 20- or 27-node brick, or an 8- or 9-node shell
  std::array<hxint, 9> quadface{};
};

// The nine node words of a quadratic brick's face f (0..5) of record r,
// its corners in the order of the segment given (g), its mid-sides those
// of the edges between them; in the face's own order when g is not its
// corners turned or turned over.
std::array<hxint, 9> quadwords(const std::array<hxint, 9>& face, const std::array<hxint, 4>& g) {
  std::array<hxint, 9> w = face;
  if (g[2] == g[3]) {
    // A triangle (a 10-node tetrahedron's, a wedge's face): the face's own
    // words, turned over when the segment runs the other way round.
    std::array<hxint, 3> d{};
    int n = 0;
    for (int q = 0; q < 4 && n < 3; ++q)
      if (std::find(d.begin(), d.begin() + n, face[static_cast<std::size_t>(q)]) == d.begin() + n)
        d[static_cast<std::size_t>(n++)] = face[static_cast<std::size_t>(q)];
    const auto at = std::find(d.begin(), d.end(), g[0]) - d.begin();
    if (n < 3 || at == 3 || d[static_cast<std::size_t>((at + 1) % 3)] == g[1]) return face;
    return {face[0], face[3], face[2], face[1], face[7], face[6], face[5], face[4], face[8]};
  }
  for (int q = 0; q < 4; ++q) {
    const hxint a = g[static_cast<std::size_t>(q)], b = g[static_cast<std::size_t>((q + 1) % 4)];
    int at = -1;
    for (int e = 0; e < 4 && at < 0; ++e) {
      const hxint c = face[static_cast<std::size_t>(e)], d = face[static_cast<std::size_t>((e + 1) % 4)];
      if ((c == a && d == b) || (c == b && d == a)) at = e;
    }
    if (at < 0 || a == b) return face;
    w[static_cast<std::size_t>(q)] = a;
    w[static_cast<std::size_t>(4 + q)] = face[static_cast<std::size_t>(4 + at)];
  }
  return w;
}

class Setpass {
 public:
  Setpass(Lsdypass& p, Lsdymesh& m) : p_(p), m_(m) {}
  int run();

 private:
  void keyword();
  [[nodiscard]] bool data();
  [[nodiscard]] bool setcard();
  [[nodiscard]] bool members();
  [[nodiscard]] bool segment();
  void matchsegments();
  // quad: the nine node words of a quadratic brick's face, null for
  // another element's.
  void record(const hxint face[4], hxint code, bool shell, const hxint* quad = nullptr);
  [[nodiscard]] std::string widename(const Setkw& k, hxint sid);
  [[nodiscard]] std::string titledname(const Setkw& k, hxint sid);
  [[nodiscard]] bool fail(const std::string& text) const;

  Lsdypass& p_;
  Lsdymesh& m_;
  // The count of the set keyword of an option not taken, whose cards are passed over.
  Rdcount<std::string>* left_ = nullptr;
  const Setkw* kw_ = nullptr;  // the block's keyword, null for none
  bool title_ = false;
  hxint cards_ = 0, set_ = 0;
  std::string titletext_;
  std::map<Segkey, Segentry> quads_, tris_;
  // The names given to the sets whose numbers do not fit, by kind and set
  // id, so that the blocks of one id fill one set as the others do.
  std::map<std::pair<Setkind, hxint>, std::string> wide_;
  // The names the sets took from their titles, by kind and set id.
  std::map<std::pair<Setkind, hxint>, std::string> titled_;
  const hxint noff_ = nsetmaxnum(), foff_ = fsetmaxnum(), eoff_ = esetmaxnum();
};

bool Setpass::fail(const std::string& text) const {
  putmsgtext(text);
  inputerr(1);
  return false;
}

// The set block of the keyword card just read: its keyword, when it is a
// set keyword whose every option is one it takes.
void Setpass::keyword() {
  matchsegments();
  kw_ = nullptr;
  left_ = nullptr;
  title_ = false;
  cards_ = 0;
  for (const Setkw& k : setkws) {
    if (!p_.kwis(k.kw)) continue;
    std::string_view rest = p_.kw().substr(std::string_view(k.kw).size());
    rest = rest.substr(0, rest.find(' '));
    bool ok = true;
    while (ok && !rest.empty()) {
      if (rest[0] != '_') {
        ok = false;
        break;
      }
      rest.remove_prefix(1);
      const std::string_view word = rest.substr(0, rest.find('_'));
      rest.remove_prefix(word.size());
      if (word.substr(0, 5) == "TITLE") title_ = true;
      else if (!(k.list && word.substr(0, 4) == "LIST")) ok = false;
    }
    if (ok) kw_ = &k;
    else left_ = &rdcount(m_.left, std::string(trimmed(p_.kw().data(), lsdykwlen)), 0);
    return;
  }
}

// The name of a set of kind k whose number does not fit (empty when every
// serial number is taken).
std::string Setpass::widename(const Setkw& k, hxint sid) {
  const auto known = wide_.find({k.kind, sid});
  if (known != wide_.end()) return known->second;
  for (hxint serial = 1; serial <= 9999; ++serial) {
    std::string name = std::string(k.tag) + fmtiz(serial, 4);
    const std::string name8 = name + "    ";
    const hxint taken = k.kind == Setkind::node      ? nsetlookup(name8)
                        : k.kind == Setkind::segment ? fsetlookup(name8)
                                                     : esetlookup(name8);
    if (taken != 0) continue;
    wide_.emplace(std::make_pair(k.kind, sid), name);
    return name;
  }
  return {};
}

// The name a set of kind k takes from the title card of its block: a title
// of one word of at most 8 characters that is no number (hx's keyword deck
// writes a set's name so, the numbered sets being named by their ids), no
// set of the kind bearing it already; empty for any other title, which is
// the set's description.
std::string Setpass::titledname(const Setkw& k, hxint sid) {
  if (const auto known = titled_.find({k.kind, sid}); known != titled_.end()) return known->second;
  std::string_view t = titletext_;
  const std::size_t a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  t = t.substr(a, t.find_last_not_of(' ') - a + 1);
  if (t.size() > 8 || numclass(t) == numint) return {};
  for (const char c : t)
    if (c == ' ' || c == ',' || c == '$' || c == '*' || c == '!' || c == '\'' || static_cast<unsigned char>(c) < 33 ||
        static_cast<unsigned char>(c) > 126)
      return {};
  std::string name8(t);
  name8.resize(8, ' ');
  const hxint taken = k.kind == Setkind::node      ? nsetlookup(name8)
                      : k.kind == Setkind::segment ? fsetlookup(name8)
                                                   : esetlookup(name8);
  if (taken != 0) return {};
  titled_.emplace(std::make_pair(k.kind, sid), std::string(t));
  return std::string(t);
}

// Whether the field j (columns col..col+9) of a set's card gives a value
// the model has no place for: a number other than 0, or a word other than
// LS-DYNA's default solver, MECH.
bool given(const Lsdyvalues& v, int j, std::size_t col) {
  const std::string_view w = v.word(j, col, 10);
  if (w.empty()) return false;
  double x = 0.0;
  if (cardreal(w, x)) return x != 0.0;
  std::string u(w);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u != "MECH";
}

bool Setpass::setcard() {
  Lsdyvalues v(p_);
  hxint sid = 0;
  if (!v.i(1, 1, 10, sid)) return false;
  // The set's attributes (DA1 to DA4) and its solver after the id, which
  // the named sets do not hold: named as not read.
  for (int j = 2; j <= 6; ++j)
    if (given(v, j, 1 + 10 * static_cast<std::size_t>(j - 1))) {
      rdcount(m_.part, std::string("setattrs"), 0);
      break;
    }
  const Setkw& k = *kw_;
  const hxint off = k.kind == Setkind::node ? noff_ : k.kind == Setkind::segment ? foff_ : eoff_;
  // The largest number that fits beside the prefix (compared before the
  // offset is added, which a free-format id could take past the integers).
  const hxint top = k.prefix[0] == '\0' ? 99999999 : 999999;
  std::string name = title_ ? titledname(k, sid) : std::string();
  const bool named = !name.empty();  // the title is the set's name, not its description
  if (!named) name = sid <= top - off ? std::string(k.prefix) + std::to_string(sid + off) : std::string();
  if (name.empty() || name.size() > 8) name = widename(k, sid);
  if (name.empty())
    return fail(" error - the LS-DYNA " + std::string(k.what) + " SET " + std::to_string(sid) +
                " makes a set name of more than 8 characters at line " + p_.lines().text(p_.line()));
  rdkeepsets();
  std::string name8 = name;
  name8.resize(8, ' ');
  hxint arr = 0;
  const char* what = "element";
  switch (k.kind) {
    case Setkind::node: {
      hxint st = 0;
      nsetfind(name8, set_, st);
      arr = wa::nodesets;
      what = "node";
      break;
    }
    case Setkind::segment:
      fsetfind(name8, set_);
      arr = wa::facesetcmt;
      what = "face";
      break;
    default:
      esetfind(name8, set_);
      arr = wa::elemsetcmt;
      break;
  }
  // The id in 8 columns, or in full where it is wider.
  const std::string id = std::to_string(sid);
  putmsgtext(" Creating " + std::string(what) + " set " + name8 + " from LS-DYNA " + k.what + " SET " +
             fmti(sid, std::max(8, static_cast<int>(id.size()))));
  if (title_ && !named) {
    titletext_.resize(80, ' ');
    setcommentput(arr, name8.data(), titletext_.data());
  }
  return true;
}

bool Setpass::members() {
  Lsdyvalues v(p_);
  const Setkw& k = *kw_;
  for (int j = 0; j < 8; ++j) {
    const std::size_t col = 1 + 10 * static_cast<std::size_t>(j);
    // A fixed card's ids run up to its first blank field.
    if (!v.free() && v.blank(j + 1, col, 10)) break;
    hxint id = 0;
    if (!v.i(j + 1, col, 10, id)) return false;
    if (id <= 0) continue;
    if (k.kind == Setkind::node) {
      const hxint pos = m_.nodes.find(id);
      if (pos == 0) {
        rdundefnode(id, p_.lines().text(p_.line()));
        inputerr(1);
        return false;
      }
      nsetadd(set_, m_.node(pos));
      continue;
    }
    const Pairtable& t = k.kind == Setkind::beam ? m_.beams : k.kind == Setkind::shell ? m_.shells : m_.bricks;
    const hxint base = k.kind == Setkind::beam ? m_.e0 : k.kind == Setkind::shell ? m_.s0 : m_.b0;
    const hxint pos = t.find(id);
    // A solid that is none of the 8-node ones is one of the 20- and
    // 27-node bricks, an element of their own kind; a shell that is none
    // of the 4-node ones one of the 8-node shells.
    if (const hxint q = k.kind == Setkind::solid && pos == 0 ? m_.quads.find(id) : 0; q != 0) {
      esetadd(set_, ekind::brick20, m_.q0 + q, 1);
      continue;
    }
    if (const hxint q = k.kind == Setkind::shell && pos == 0 ? m_.shells8.find(id) : 0; q != 0) {
      esetadd(set_, ekind::shell8, m_.t0 + q, 1);
      continue;
    }
    if (pos == 0)
      return fail(" error - undefined " + std::string(k.kind == Setkind::beam    ? "beam"
                                                      : k.kind == Setkind::shell ? "shell"
                                                                                 : "solid") +
                  " " + std::to_string(id) + " at line " + p_.lines().text(p_.line()));
    esetadd(set_, k.ekind, base + pos, 1);
  }
  return true;
}

bool Setpass::segment() {
  Lsdyvalues v(p_);
  hxint n[4] = {};
  for (int j = 0; j < 4; ++j)
    if (!v.i(j + 1, 1 + 10 * static_cast<std::size_t>(j), 10, n[j])) return false;
  // The segment's attributes (A1 to A4), which a face set does not hold.
  for (int j = 5; j <= 8; ++j)
    if (given(v, j, 1 + 10 * static_cast<std::size_t>(j - 1))) {
      rdcount(m_.part, std::string("segattrs"), 0);
      break;
    }
  for (hxint& id : n) {
    if (id <= 0) continue;
    const hxint pos = m_.nodes.find(id);
    if (pos == 0) {
      rdundefnode(id, p_.lines().text(p_.line()));
      inputerr(1);
      return false;
    }
    id = m_.node(pos);
  }
  const Segment s = normal(n);
  (s.tri ? tris_ : quads_).try_emplace(keyof(s), Segentry{s, {n[0], n[1], n[2], n[3]}});
  return true;
}

bool Setpass::data() {
  if (left_ != nullptr) ++left_->items;
  if (kw_ == nullptr) return true;
  ++cards_;
  if (title_ && cards_ == 1) {
    titletext_ = std::string(p_.card().substr(0, 80));
    return true;
  }
  if (cards_ == (title_ ? 2 : 1)) return setcard();
  return kw_->kind == Setkind::segment ? segment() : members();
}

// The face of an element (its corners, repeated ones dropped) recorded in
// the segment it matches: a solid face code above 0, a shell's code below.
void Setpass::record(const hxint face[4], hxint code, bool shell, const hxint* quad) {
  hxint d[4];
  int k = 0;
  for (int q = 0; q < 4; ++q)
    if (std::find(d, d + k, face[q]) == d + k) d[k++] = face[q];
  if (k < 3) return;
  if (k == 3) d[3] = d[2];
  const Segment s = normal(d);
  std::map<Segkey, Segentry>& t = s.tri ? tris_ : quads_;
  const auto it = t.find(keyof(s));
  if (it == t.end()) return;
  Segentry& e = it->second;
  // A shell's code tells whether the segment has its orientation.
  if (shell && e.seg.n[1] != s.n[1]) code -= 1;
  if (e.match1 == 0) {
    e.match1 = code;
    e.quad = quad != nullptr;
    if (quad != nullptr) std::copy(quad, quad + 9, e.quadface.begin());
  } else if (e.quad == (quad != nullptr) && (e.match1 > 0) == (code > 0)) {
    // The second key is of the same kind of face as the first.
    e.match2 = code;
  }
}

void Setpass::matchsegments() {
  if (kw_ == nullptr || kw_->kind != Setkind::segment || (quads_.empty() && tris_.empty())) {
    quads_.clear();
    tris_.clear();
    return;
  }
  const hxint nbricks = mesh.nbrick8b - m_.r0;
  if (nbricks > 0) {
    std::vector<hxint> recs(static_cast<std::size_t>(10 * nbricks));
    scrbr8copy(m_.r0 + 1, nbricks, recs.data());
    for (hxint b = 0; b < nbricks; ++b) {
      const hxint* r = recs.data() + 10 * b;
      for (int f = 0; f < 6; ++f) {
        hxint face[4];
        for (int q = 0; q < 4; ++q) face[q] = r[brickwordcorners[f][q] - 1];
        record(face, f + 1 + 8 * (m_.b0 + b + 1), false);
      }
    }
  }
  const hxint nquads = m_.nquad;
  if (nquads > 0) {
    // The 20- and 27-node bricks, by their corners; a face set keeps their
    // faces with their mid-side and centre nodes.
    std::vector<hxint> recs(static_cast<std::size_t>(29 * nquads));
    scrbr20copy(m_.q0 + 1, nquads, recs.data());
    for (hxint b = 0; b < nquads; ++b) {
      const hxint* r = recs.data() + 29 * b;
      for (int f = 0; f < 6; ++f) {
        hxint face[4], quad[9];
        for (int q = 0; q < 4; ++q) {
          face[q] = quad[q] = r[Br20w::nodes + brickwordcorners[f][q] - 1];
          quad[4 + q] = r[Br20w::nodes + brickwordmids[f][q] - 1];
        }
        quad[8] = r[brickwordcentres[f] - 1];
        record(face, f + 1 + 8 * (m_.q0 + b + 1), false, quad);
      }
    }
  }
  // The 8-node and 9-node shells, by their corners (a triangle's third
  // corner repeated), with their mid-side and centre nodes.
  hxint shell8 = m_.t0;
  for (hxint r = m_.g0 + 1; r <= mesh.nface8rec; ++r) {
    hxint rec8[26];
    scrfc8getn(r, rec8);
    if (rec8[Fc8w::kind] != 0 || rec8[Fc8w::mat] <= 0) continue;
    ++shell8;
    hxint quad[9];
    std::copy(rec8 + Fc8w::nodes, rec8 + Fc8w::nodes + 9, quad);
    record(quad, -2 * shell8, true, quad);
  }
  hxint shell = m_.s0, rec[17];
  for (hxint r = m_.f0 + 1; r <= mesh.nface4rec; ++r) {
    scrfc4getn(r, rec);
    if (rec[Fc4w::mat] <= 0) continue;
    ++shell;
    record(rec, -2 * shell, true);
  }
  hxint unmatched = 0;
  for (const auto* t : {&quads_, &tris_})
    for (const auto& [key, e] : *t) {
      const hxint* nodes = e.given.data();
      if (e.quad) {
        // A quadratic brick's face (kind 4), or a quadratic shell (kind 3).
        const std::array<hxint, 9> w = quadwords(e.quadface, e.given);
        if (e.match1 > 0) fsetadd(set_, 4, e.match1, e.match2, 1, w.data());
        else fsetadd(set_, 3, -e.match1, 0, 1, w.data());
      } else if (e.match1 > 0) {
        fsetadd(set_, 2, e.match1, e.match2, 1, nodes);
      } else {
        // A segment that is no face of the deck's elements takes the key 0,
        // which one segment of a set holds: the others are lost, and named.
        if (e.match1 == 0 && unmatched++ > 0) rdcount(m_.part, std::string("segnone"), 0);
        fsetadd(set_, 1, -e.match1, 0, 1, nodes);
      }
    }
  quads_.clear();
  tris_.clear();
}

int Setpass::run() {
  for (;;) {
    switch (p_.next()) {
      case Lsdypass::end: matchsegments(); return 0;
      case Lsdypass::failed: matchsegments(); return 2;
      case Lsdypass::keyword: keyword(); break;
      case Lsdypass::data:
        if (!data()) {
          matchsegments();
          return 1;
        }
        break;
    }
  }
}

}  // namespace

int lsdysets(Lsdypass& p, Lsdymesh& m) { return Setpass(p, m).run(); }

}  // namespace hx
