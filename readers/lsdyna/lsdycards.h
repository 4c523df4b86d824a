// The cards of an LS-DYNA keyword deck as the LS-DYNA reader takes them:
// 80 columns, "$" a comment, "*" a keyword (columns 2-41, case kept), any
// other a data card of the current keyword, read by fixed column fields or,
// when it holds a comma, as free-format values separated by single commas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "input/lexutil.h"
#include "readers/frame/cardfile.h"
#include "readers/frame/idmaps.h"
#include "readers/frame/rdties.h"

namespace hx {

inline constexpr std::size_t lsdykwlen = 40;

// A pass over the deck: the cards in order, comments passed over.
class Lsdypass {
 public:
  enum Next { data, keyword, end, failed };
  explicit Lsdypass(Cardfile& f) : file_(f) {}
  // The next card that is not a comment: a data card, a keyword card (the
  // current keyword becomes its columns 2-41), the end of the file, or a
  // failed read (reported: " error - cannot read card ", its status kept).
  Next next();
  // The keyword card just read is handed out again by the next next().
  void hold() { held_ = true; }
  const std::string& card() const { return card_; }
  // The card without the blanks that pad it.
  std::string_view text() const { return std::string_view(card_).substr(0, file_.length()); }
  std::string_view kw() const { return kw_; }
  hxint line() const { return file_.line(); }
  hxint status() const { return status_; }
  // True when the current keyword begins with text.
  bool kwis(std::string_view text) const { return kw_.substr(0, text.size()) == text; }
  // True when the current keyword is text and blanks after it.
  bool kwexact(std::string_view text) const;

 private:
  Cardfile& file_;
  std::string card_;
  std::string kw_ = std::string(lsdykwlen, ' ');
  bool held_ = false;
  hxint status_ = 0;
};

// The values of the data card a pass just read: value j (from 1) is columns col..col+w-1
// of a fixed-format card or the j-th value of a free-format one (0 when the
// card has fewer). A value that does not convert prints its message (the
// illegal-format message of a fixed card, the expecting message of a free
// one) with the card's line and an input-error report, and gives false.
class Lsdyvalues {
 public:
  explicit Lsdyvalues(const Lsdypass& p, bool fixedonly = false);
  bool free() const { return free_; }
  // The values of a free-format card (0 for a fixed one).
  hxint values() const { return free_ ? (count_ + 1) / 2 : 0; }
  [[nodiscard]] bool i(int j, std::size_t col, std::size_t w, hxint& v);
  [[nodiscard]] bool r(int j, std::size_t col, std::size_t w, double& v);
  // A constraint value: a real rounded to the nearest integer (halves away
  // from zero) on a fixed card, an integer on a free one.
  [[nodiscard]] bool rounded(int j, std::size_t col, std::size_t w, hxint& v);

 private:
  std::string_view token(int j) const;
  bool bad(bool integer) const;
  std::string_view card_;
  hxint line_;
  bool free_;
  hxint count_ = 0;
  Linetoken tok_[41];
};

// What one READ has made so far, in the counts of the mesh before it: the
// first numbers of its items follow n0 (nodes), b0 (solids and thick
// shells), s0 (shells), e0 (beams), f0 (4-node face records) and r0 (brick
// records); the sets pass (lsdysets.cpp) finds the deck's elements and
// nodes through it.
struct Lsdymesh {
  hxint n0 = 0, b0 = 0, s0 = 0, e0 = 0, f0 = 0, r0 = 0;
  hxint q0 = 0;  // the 20- and 27-node bricks before
  hxint nsolid = 0, ntshell = 0, nshell = 0, nbeam = 0, nquad = 0;
  Pairtable nodes;  // (file node id, position), sorted by id
  Rdties ties;      // the tied node sets, each one node
  // The mesh node of the file's node at position pos.
  hxint node(hxint pos) const { return n0 + ties.kept(pos); }
  // (file element id, position among its kind: solids and thick shells
  // one kind, the 20- and 27-node solids another), kept only for a deck
  // with element sets.
  bool elemids = false;
  Pairtable bricks, shells, beams, quads;
  Pairtable solidids;  // of both solid tables, for an id given twice among them
};

// The nodes of an element of a solid keyword as the reader takes it: 8
// for "*ELEMENT_SOLID" (its one- and two-card forms) and its ORTHO option,
// 20 and 27 for "*ELEMENT_SOLID_H20" and "*ELEMENT_SOLID_27", the quadratic
// bricks of hx's own decks; 0 for any other solid option, whose cards are
// laid out in a way of their own (other node counts and orders), refused
// by its name rather than read as another form; -1 for a keyword that is
// no solid's.
int lsdysolidnodes(const Lsdypass& p);

// The sets pass: the deck's node, element and segment sets made named
// sets of the model. 0 when it read the deck to its end, 1 after the
// message of a card that does not read or names no node or element, 2 after
// a failed read (its status in the pass).
int lsdysets(Lsdypass& p, const Lsdymesh& m);

// " error - illegal format in card " with the line, " LS-DYNA file", and
// the input-error report.
void lsdyillegal(hxint line);

}  // namespace hx
