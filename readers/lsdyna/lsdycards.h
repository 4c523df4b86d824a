// The cards of an LS-DYNA keyword deck as the LS-DYNA reader takes them:
// 80 columns, "$" a comment, "*" a keyword (columns 2-41, in capitals
// whatever the case it is written in), any other a data card of the
// current keyword, read by fixed column fields or, when it holds a comma,
// as free-format values separated by single commas. The files that
// "*INCLUDE" names are read where they are named, found beside the file
// that names them or in the folders "*INCLUDE_PATH" gives.
//
// A fixed card is laid out in one of LS-DYNA's three forms: the standard
// one (fields of 8, 10, 16 columns), the ten-column integers of I10 (each
// field of eight columns ten wide) and the long form (every field twenty
// wide). "*KEYWORD I10=Y" or "LONG=Y" sets the form of the whole deck
// (its included files too); " %", " +" and " -" after a keyword set that
// keyword's alone (I10, long, standard).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "input/lexutil.h"
#include "readers/frame/cardfile.h"
#include "readers/frame/idmaps.h"
#include "readers/frame/rdinclude.h"
#include "readers/frame/rdties.h"
#include "readers/frame/readframe.h"
#include "readers/lsdyna/lsdyparams.h"

namespace hx {

inline constexpr std::size_t lsdykwlen = 40;

// The form of a fixed card's fields.
enum class Lsdyform { standard, i10, wide };

// A pass over the deck: the cards in order, comments passed over, the
// files "*INCLUDE" names read in its place (each data card of the keyword
// a file's name, continued on the next card when it ends in " +"; when a
// file ends the one that named it reads on, under the keyword again).
// "*END" ends the input, as LS-DYNA reads it: in the deck named, the deck;
// in a file it includes, that file alone, the one that named it read on.
// The cards after it (but comments and blank cards) are passed over,
// counted by the file they end.
class Lsdypass {
 public:
  enum Next { data, keyword, end, failed };
  // A pass over the deck named name, open on f from its first line, its
  // lines counted in lines from none, the fields of its cards that name a
  // parameter taken from params (none: null).
  Lsdypass(Cardfile& f, std::string_view name, Rdlines& lines, const Lsdyparams* params = nullptr);
  // The next card that is not a comment: a data card, a keyword card (the
  // current keyword becomes its columns 2-41), the end of the deck, or a
  // failed read (reported: " error - cannot read card ", its status kept;
  // an include refused, status 1).
  Next next();
  // The keyword card just read is handed out again by the next next().
  void hold() { held_ = true; }
  const std::string& card() const { return card_; }
  // The card without the blanks that pad it.
  std::string_view text() const { return std::string_view(card_).substr(0, length_); }
  std::string_view kw() const { return kw_; }
  // The number of the card last read, counted through the deck's files in
  // the order read.
  hxint line() const { return lines_.lines(); }
  hxint status() const { return status_; }
  // True when the current keyword begins with text.
  bool kwis(std::string_view text) const { return kw_.substr(0, text.size()) == text; }
  // True when the current keyword is text and blanks after it.
  bool kwexact(std::string_view text) const;
  const Rdlines& lines() const { return lines_; }
  // The field form of the current keyword's cards.
  Lsdyform form() const { return form_; }
  const Lsdyparams* params() const { return params_; }
  // The cards each "*END" passed over, by the file it ended (as the
  // messages name it), with the keywords among them in the order met.
  struct Afterend {
    std::string file;
    hxint cards = 0;
    std::vector<std::string> keywords;
  };
  const std::vector<Afterend>& afterend() const { return afterend_; }

 private:
  // The cards of the file read now after its "*END", read and counted.
  // False after a failed read (reported).
  bool passend();
  // The file read now has ended: the one that named it reads on.
  Next leaveinclude();
  // The message of a card of the file read now that does not read (st its
  // status, kept).
  void readfailed(hxint st);
  // A keyword card's form: its own suffix (" %", " +", " -", taken off
  // the keyword) or the deck's, which "*KEYWORD" sets.
  void keywordform();
  // The name on the data card of "*INCLUDE" just read: its file entered,
  // or false after the message.
  bool include();
  // The folder on the data card of "*INCLUDE_PATH" just read added to
  // those an include's file is looked for in, or false after the message.
  bool includepath();
  Rdincludes files_;
  Rdlines& lines_;
  std::string card_;
  std::size_t length_ = 0;
  std::string kw_ = std::string(lsdykwlen, ' ');
  bool held_ = false;
  hxint status_ = 0;
  Lsdyform deck_ = Lsdyform::standard, form_ = Lsdyform::standard;
  bool pathrel_ = false;  // the current keyword is "*INCLUDE_PATH" (or _RELATIVE)
  std::vector<Afterend> afterend_;
  const Lsdyparams* params_;
};

// Line l of a deck's cards as a message names it: its number in its own
// file ("5", "5 of kinc-nodes.k").
inline std::string lsdyat(const Rdlines& lines, hxint l) { return lines.text(l); }
// The words of the card messages: line l's number in its own file,
// right-aligned in width, and then what names the file, " LS-DYNA file",
// with the name of an included file after it.
std::string lsdycardno(const Rdlines& lines, hxint l, int width);
std::string lsdyfilewords(const Rdlines& lines, hxint l);

// The values of the data card a pass just read: value j (from 1) is the
// field of columns col..col+w-1 of the standard form of a fixed-format card,
// read where the card's form puts it (lsdyfield), or the j-th value of a
// free-format one (0 when the card has fewer). A value that does not convert prints its message (the
// illegal-format message of a fixed card, the expecting message of a free
// one) with the card's line and an input-error report, and gives false.
// A field "&name" is the value of the deck's parameter name ("-&name" its
// negative), one known before the card: a real in an integer field when
// it is a whole number, a text where it reads as a number of the field's
// kind (as a text field, its text); a parameter not known, or of a value
// the field cannot take, is named with the card's line, and gives false.
class Lsdyvalues {
 public:
  explicit Lsdyvalues(const Lsdypass& p, bool fixedonly = false);
  // The free-format values of text (cards run on into one), of the card
  // at line of pass p; text must outlive the values.
  Lsdyvalues(const Lsdypass& p, std::string_view text, hxint line);
  bool free() const { return free_; }
  // The values of a free-format card (0 for a fixed one).
  hxint values() const { return free_ ? (count_ + 1) / 2 : 0; }
  [[nodiscard]] bool i(int j, std::size_t col, std::size_t w, hxint& v) {
    return refs_ ? refi(j, col, w, v) : plaini(j, col, w, v);
  }
  [[nodiscard]] bool r(int j, std::size_t col, std::size_t w, double& v) {
    return refs_ ? refr(j, col, w, v) : plainr(j, col, w, v);
  }
  // A constraint value: a real rounded to the nearest integer (halves away
  // from zero) on a fixed card, an integer on a free one.
  [[nodiscard]] bool rounded(int j, std::size_t col, std::size_t w, hxint& v);
  // True when the field of a fixed card holds nothing but blanks.
  bool blank(int j, std::size_t col, std::size_t w) const;
  // The text of value j (a name), its blanks around it left out.
  std::string_view word(int j, std::size_t col, std::size_t w) const;
  // The most values a card holds for the reader (a 27-node solid's id,
  // part and nodes run on from one card to the next).
  static constexpr int most = 32;

 private:
  std::string_view token(int j) const;
  bool bad(bool integer) const;
  // The text of field j as the card holds it.
  std::string_view raw(int j, std::size_t col, std::size_t w) const;
  // The parameter field text names: 0 none, 1 its value in real and (for
  // an integer field) in integer, -1 after the message of one that has no
  // value of the kind.
  int param(std::string_view text, bool wantint, double& real, hxint& integer) const;
  // Field j as a number (plain) and as a field that may name a parameter
  // (ref: a card that holds an "&" of a deck of parameters), apart, so
  // that the plain reading of every other card stays as small as it was.
  bool plaini(int j, std::size_t col, std::size_t w, hxint& v) const;
  bool plainr(int j, std::size_t col, std::size_t w, double& v) const;
  bool refi(int j, std::size_t col, std::size_t w, hxint& v) const;
  bool refr(int j, std::size_t col, std::size_t w, double& v) const;
  const Rdlines& lines_;
  std::string_view card_;
  hxint line_;
  Lsdyform form_ = Lsdyform::standard;
  bool free_;
  hxint count_ = 0;
  Linetoken tok_[2 * most + 1];
  const Lsdyparams* params_;
  bool refs_;  // the deck has parameters and the card an "&": a field may name one
};

// Where field j (from 1) of columns col..col+w-1 of a card's standard form
// stands in the form: its first column and width. In the long form every
// field is twenty wide; in I10 every field of eight columns is ten, its
// others as they are, so that a field moves by two columns for each field
// of eight before it (a card of ten-column fields has none; the others
// the reader takes are of eight and sixteen).
struct Lsdyfieldat {
  std::size_t col, w;
};
Lsdyfieldat lsdyfield(Lsdyform form, int j, std::size_t col, std::size_t w);

// What one READ has made so far, in the counts of the mesh before it: the
// first numbers of its items follow n0 (nodes), b0 (solids and thick
// shells), s0 (shells), e0 (beams), f0 (4-node face records) and r0 (brick
// records); the sets pass (lsdysets.cpp) finds the deck's elements and
// nodes through it.
struct Lsdymesh {
  hxint n0 = 0, b0 = 0, s0 = 0, e0 = 0, f0 = 0, r0 = 0;
  hxint q0 = 0;  // the 20- and 27-node bricks before
  hxint t0 = 0;  // the 8-node shells before
  hxint g0 = 0;  // the records of the 8-node face file before
  hxint nsolid = 0, ntshell = 0, nshell = 0, nbeam = 0, nquad = 0, nshell8 = 0;
  Pairtable nodes;  // (file node id, position), sorted by id
  Lsdyparams params;  // the deck's parameters, read in the node pass
  Rdties ties;      // the tied node sets, each one node
  Rdlines lines;    // the lines of the deck's files, counted through them
  // The file's nodes left out (of gmsh's elements read in part, held by
  // nothing else: Rdunheld), by their numbers among those the tied sets
  // keep, sorted; the nodes after each close up.
  std::vector<hxint> gone;
  // The mesh node of the file's node at position pos (0: one left out).
  hxint node(hxint pos) const {
    const hxint k = ties.kept(pos);
    if (gone.empty()) return n0 + k;
    const auto it = std::lower_bound(gone.begin(), gone.end(), k);
    return it != gone.end() && *it == k ? 0 : n0 + k - static_cast<hxint>(it - gone.begin());
  }
  // (file element id, position among its kind: solids and thick shells
  // one kind, the 20- and 27-node solids another, the 4-node shells one
  // and the 8-node ones another), kept only for a deck with element sets.
  bool elemids = false;
  Pairtable bricks, shells, beams, quads, shells8;
  Pairtable solidids;  // of both solid tables, for an id given twice among them
  Pairtable shellids;  // of both shell tables
  // What the read passes over (the keywords of none it takes, by name,
  // with their cards; the cards after each "*END") and what it reads in
  // part, named in the warning at its end.
  std::vector<Rdcount<std::string>> left, part;
  std::vector<Lsdypass::Afterend> afterend;
};

// The solid keywords of the forms the reader takes: "*ELEMENT_SOLID" (its
// one- and two-card forms, the ten-node tetrahedron of the two-card form,
// gmsh's longer solids run on over cards) and its ORTHO option; hx's own
// 20- and 27-node bricks ("*ELEMENT_SOLID_H20", which gmsh writes too,
// "*ELEMENT_SOLID_27"); LS-DYNA's 27-node brick ("_H27"), 15-node wedge
// ("_P15") and ten-node tetrahedron ("_TET4TOTET10"). Any other solid
// option, whose cards are laid out in a way of their own, is refused by
// its name rather than read as another form; none: no solid keyword.
enum class Lsdysolid { none, unread, plain, h20, hx27, h27, p15, tet10 };
Lsdysolid lsdysolidform(const Lsdypass& p);
// The nodes of the element cards of a form (8 for the plain solid's).
int lsdysolidnodes(Lsdysolid form);

// The options of a shell, beam or thick-shell keyword, each of which
// adds a card to every element (in the order of the bits): for shells
// "THICKNESS", "BETA" or "MCID" (the thicknesses and an angle or a
// material system) and "OFFSET"; for beams "THICKNESS", "SCALAR" or
// "SCALR" (a discrete beam's values), "SECTION" (a section type and its
// dimensions), "PID" (the parts of the ends), "OFFSET" (the end
// offsets), "ORIENTATION" (a vector) and "WARPAGE"; thick shells take
// none. known false when the keyword names any other option (its name
// then in other), whose cards the reader does not know.
namespace lsdyopt {
inline constexpr unsigned thickness = 1, beta = 2, mcid = 4, scalar = 8, section = 16, pid = 32, offset = 64,
                          orientation = 128, warpage = 256;
}
struct Lsdyopts {
  unsigned bits = 0;
  bool known = true;
  std::string other;
  bool has(unsigned b) const { return (bits & b) != 0; }
};
// The options of the current keyword after base ("ELEMENT_SHELL",
// "ELEMENT_BEAM", "ELEMENT_TSHELL").
Lsdyopts lsdyelemopts(const Lsdypass& p, std::string_view base);

// The sets pass: the deck's node, element and segment sets made named
// sets of the model (a set keyword of an option it does not take counted
// among what the read passes over, m.left). 0 when it read the deck to its end, 1 after the
// message of a card that does not read or names no node or element, 2 after
// a failed read (its status in the pass).
int lsdysets(Lsdypass& p, Lsdymesh& m);

// " error - illegal format in card " with line l's number, " LS-DYNA file",
// and the input-error report.
void lsdyillegal(const Rdlines& lines, hxint l);

}  // namespace hx
