// The cards of an LS-DYNA keyword deck: see lsdycards.h.
#include "readers/lsdyna/lsdycards.h"

#include <cmath>

#include "core/textfmt.h"
#include "core/units.h"
#include "input/message.h"
#include "readers/frame/cardfields.h"

namespace hx {

Lsdypass::Lsdypass(Cardfile& f, std::string_view name, Rdlines& lines, const Lsdyparams* params)
    : files_(f, name, linelen, cardwidth), lines_(lines), params_(params) {
  // Starts the line record empty so that it stays in step with files_: from here on one line is
  // added for each card read, and messages take their file and line number from that record.
  lines_.clear();
}

// Reads on to the next card the caller has to see and says what it is. Comment cards, include
// names and include paths are dealt with inside the loop, so the caller gets a keyword, a data
// card, the end or a failure. Entering a file returns nothing to the caller, but leaving one comes
// back as a keyword.
Lsdypass::Next Lsdypass::next() {
  // A held keyword is given again without reading: card_, kw_ and form_ still describe it.
  if (held_) {
    held_ = false;
    return keyword;
  }
  for (;;) {
    const hxint st = files_.next(card_);
    // The end of an included file is not the end of the deck; only with one file left open does it
    // end the pass.
    if (st == iostat_eof && files_.reading() > 1) return leaveinclude();
    if (st == iostat_eof) return end;
    if (st != 0) {
      readfailed(st);
      return failed;
    }
    // Counted before the comment test, so that '$' cards take a line number too and later messages
    // name the right line.
    lines_.add();
    length_ = files_.length();
    if (card_[0] == '$') continue;
    if (card_[0] == '*') {
      // Keywords are read in capitals, whatever their case.
      kw_.assign(card_, 1, lsdykwlen);
      // Padded to a fixed width, so that kw_ can be compared as a blank-filled field whatever the
      // card's length.
      kw_.resize(lsdykwlen, ' ');
      for (char& c : kw_)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      // Tested before keywordform(), so the form is left alone. An *END closes its own file: the
      // rest of that file is read past, and in an included file reading goes on in the one that
      // included it.
      if (kwexact("END")) {
        if (!passend()) return failed;
        if (files_.reading() > 1) return leaveinclude();
        return end;
      }
      keywordform();
      pathrel_ = kwexact("INCLUDE_PATH") || kwexact("INCLUDE_PATH_RELATIVE");
      return keyword;
    }
    // Each data card under *INCLUDE names one more file. The loop then goes on with the first card
    // of the file just entered.
    if (kwexact("INCLUDE")) {
      // A blank card names nothing.
      if (!cardblank(text()) && !include()) return failed;
      continue;
    }
    if (pathrel_) {
      if (!cardblank(text()) && !includepath()) return failed;
      continue;
    }
    return data;
  }
}

// The failed card has not been added to the line record, hence the local line plus one. The status
// is kept so that it can be told apart from a plain end.
void Lsdypass::readfailed(hxint st) {
  status_ = st;
  // The card that does not read is the next of the file read now.
  const Rdlines::File& f = lines_.file(lines_.now());
  putmsgtext(" error - cannot read card " + fmti(lines_.local() + 1, 10) + " in LS-DYNA file" +
             (lines_.now() == 0 ? std::string() : " " + f.name));
  inputerr(1);
}

// Goes back to the including file, in files_ and lines_ together. The keyword becomes INCLUDE
// again because the cards that follow there still belong to that block and may name further files.
// Returning keyword ends the included file's last block for the caller. A form set by a suffix in
// that file is dropped for deck_.
Lsdypass::Next Lsdypass::leaveinclude() {
  files_.leave();
  lines_.leave();
  kw_.assign("INCLUDE");
  kw_.resize(lsdykwlen, ' ');
  form_ = deck_;
  pathrel_ = false;
  return keyword;
}

// Reads the rest of the current file after its *END and notes what was passed over: the count of
// cards that are neither comments nor blank, and each distinct keyword in the order first met.
// Nothing is noted when no such card follows. False means a read failure, already reported.
bool Lsdypass::passend() {
  const std::size_t now = lines_.now();
  // The main file, number 0, goes by an empty name.
  Afterend a{now == 0 ? std::string() : lines_.file(now).name, 0, {}};
  for (;;) {
    const hxint st = files_.next(card_);
    if (st == iostat_eof) break;
    if (st != 0) {
      readfailed(st);
      return false;
    }
    lines_.add();
    length_ = files_.length();
    if (card_[0] == '$' || cardblank(text())) continue;
    ++a.cards;
    if (card_[0] != '*') continue;
    std::string k(trimmed(card_.data() + 1, std::min(lsdykwlen, card_.size() - 1)));
    for (char& c : k)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (std::find(a.keywords.begin(), a.keywords.end(), k) == a.keywords.end()) a.keywords.push_back(std::move(k));
  }
  if (a.cards > 0) afterend_.push_back(std::move(a));
  return true;
}

// Sets the form of the cards under this keyword. A suffix after a blank holds for this keyword
// alone: "NODE %" gives i10 while deck_ stays as it was, and the next keyword without a suffix
// falls back to deck_.
void Lsdypass::keywordform() {
  const std::size_t k = kw_.find_last_not_of(' ');
  const char last = k == std::string::npos ? ' ' : kw_[k];
  // A kw_ of blanks gives npos for k, which passes k > 0; it is last being a blank that stops the
  // test before kw_[k - 1] is read.
  if (k > 0 && (last == '%' || last == '+' || last == '-') && kw_[k - 1] == ' ') {
    form_ = last == '%' ? Lsdyform::i10 : last == '+' ? Lsdyform::wide : Lsdyform::standard;
    // The suffix is blanked out, as kwexact() would otherwise not match the keyword.
    kw_[k] = ' ';
    return;
  }
  if (kwis("KEYWORD")) {
    // "*KEYWORD" and its options (a memory size, I10=Y, LONG=Y or LONG=S),
    // which set the form of every card after it; the card is read whole.
    std::string_view t = text();
    for (std::size_t a = 0; a < t.size();) {
      const std::size_t b = std::min(t.find(' ', a), t.size());
      std::string w(t.substr(a, b - a));
      for (char& c : w)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (w == "I10=Y") deck_ = Lsdyform::i10;
      else if (w == "LONG=Y") deck_ = Lsdyform::wide;
      else if (w == "LONG=S" || w == "I10=N") deck_ = Lsdyform::standard;
      a = b + 1;
    }
  }
  form_ = deck_;
}

// The card must not be blank, which next() checks: substr would throw on the npos that a blank one
// gives.
bool Lsdypass::includepath() {
  // Taken before any continuation card is read, so that a refusal names the line where the file
  // name starts.
  const hxint at = lines_.lines();
  std::string_view t = text();
  const std::size_t a = t.find_first_not_of(' ');
  t = t.substr(a, t.find_last_not_of(' ') + 1 - a);
  std::string why = rdincrefusal("*INCLUDE_PATH", t, 1);
  if (why.empty()) files_.addpath(t);
  else {
    status_ = 1;
    putmsgtext(" error - " + why + ", at line " + lines_.text(at));
    inputerr(1);
    return false;
  }
  return true;
}

bool Lsdypass::include() {
  // The name: the card's text, trimmed; a name that ends in " +" goes on
  // with the next card's.
  const hxint at = lines_.lines();
  std::string name;
  std::string_view t = text();
  for (;;) {
    const std::size_t a = t.find_first_not_of(' ');
    t = a == std::string_view::npos ? std::string_view() : t.substr(a);
    const bool more = t.size() >= 2 && t.substr(t.size() - 2) == " +";
    // Cuts the blanks and plus signs at the end: "dir/part +" followed by "one.k" gives
    // "dir/partone.k". A piece of nothing but " +" adds nothing, since npos + 1 is 0.
    name.append(more ? t.substr(0, t.find_last_not_of(" +") + 1) : t);
    // Stops once the name is too long, so that a run of continued cards cannot grow it without
    // end.
    if (!more || name.size() > rdincnamemax) break;
    hxint st = files_.next(card_);
    if (st != 0) break;
    lines_.add();
    length_ = files_.length();
    t = text();
  }
  std::string why = rdincrefusal("*INCLUDE", name, files_.reading()), shown;
  if (why.empty()) why = files_.enter("*INCLUDE", name, shown);
  if (!why.empty()) {
    status_ = 1;
    putmsgtext(" error - " + why + ", at line " + lines_.text(at));
    inputerr(1);
    return false;
  }
  // Done only after files_ has entered the file, so a refused include leaves the line record in
  // the including file.
  lines_.enter(std::move(shown));
  // The included file's cards before its first keyword are those of none.
  kw_.assign(lsdykwlen, ' ');
  return true;
}

// The keyword with nothing but blanks after it, which tells INCLUDE from INCLUDE_PATH.
bool Lsdypass::kwexact(std::string_view text) const {
  return kwis(text) && cardblank(std::string_view(kw_).substr(text.size()));
}

std::string lsdycardno(const Rdlines& lines, hxint l, int width) { return fmti(lines.place(l).line, width); }

std::string lsdyfilewords(const Rdlines& lines, hxint l) {
  const Rdplace p = lines.place(l);
  return p.file == 0 ? std::string(" LS-DYNA file") : " LS-DYNA file " + std::string(p.name);
}

// The order matters: the first test lets through whatever begins with ELEMENT_SOLID, the ORTHO
// test accepts further words after it, and the others need the whole keyword. What is left is
// unread, so that the caller can tell an unsupported solid from a keyword of another kind (none).
Lsdysolid lsdysolidform(const Lsdypass& p) {
  if (!p.kwis("ELEMENT_SOLID")) return Lsdysolid::none;
  if (p.kwexact("ELEMENT_SOLID") || p.kwis("ELEMENT_SOLID_ORTHO")) return Lsdysolid::plain;
  if (p.kwexact("ELEMENT_SOLID_H20")) return Lsdysolid::h20;
  if (p.kwexact("ELEMENT_SOLID_27")) return Lsdysolid::hx27;
  if (p.kwexact("ELEMENT_SOLID_H27")) return Lsdysolid::h27;
  if (p.kwexact("ELEMENT_SOLID_P15")) return Lsdysolid::p15;
  if (p.kwexact("ELEMENT_SOLID_TET4TOTET10")) return Lsdysolid::tet10;
  return Lsdysolid::unread;
}

// The forms none and unread also give 8, so the form has to be checked before the count is relied
// on.
int lsdysolidnodes(Lsdysolid form) {
  switch (form) {
    case Lsdysolid::h20: return 20;
    case Lsdysolid::hx27:
    case Lsdysolid::h27: return 27;
    case Lsdysolid::p15: return 15;
    case Lsdysolid::tet10: return 10;
    default: return 8;
  }
}

// Splits what follows base at the underscores into option words: "ELEMENT_BEAM_OFFSET_PID" sets
// the offset and pid bits. A word counts only for its element kind, so BETA is unknown on a beam.
// The first unknown word is kept in other, while later known words still set their bits. The
// keyword is taken to begin with base, which is not checked here.
Lsdyopts lsdyelemopts(const Lsdypass& p, std::string_view base) {
  Lsdyopts o;
  const std::string_view kw = trimmed(p.kw().data(), lsdykwlen);
  const bool shell = base == "ELEMENT_SHELL", beam = base == "ELEMENT_BEAM";
  static constexpr struct {
    std::string_view word;
    unsigned bit;
    bool shell, beam;
  } words[] = {{"THICKNESS", lsdyopt::thickness, true, true}, {"BETA", lsdyopt::beta, true, false},
               {"MCID", lsdyopt::mcid, true, false},          {"SCALAR", lsdyopt::scalar, false, true},
               {"SCALR", lsdyopt::scalar, false, true},       {"SECTION", lsdyopt::section, false, true},
               {"PID", lsdyopt::pid, false, true},            {"OFFSET", lsdyopt::offset, true, true},
               {"ORIENTATION", lsdyopt::orientation, false, true}, {"WARPAGE", lsdyopt::warpage, false, true}};
  std::string_view rest = kw.size() > base.size() ? kw.substr(base.size()) : std::string_view();
  // Text joined to base without an underscore makes a different keyword, not an option, and is
  // returned whole as unknown.
  if (!rest.empty() && rest[0] != '_') {
    o.known = false;
    o.other = std::string(rest);
    return o;
  }
  while (!rest.empty()) {
    rest.remove_prefix(1);
    const std::size_t e = std::min(rest.find('_'), rest.size());
    const std::string_view w = rest.substr(0, e);
    rest.remove_prefix(e);
    bool found = false;
    for (const auto& x : words)
      if (x.word == w && ((shell && x.shell) || (beam && x.beam))) {
        o.bits |= x.bit;
        found = true;
      }
    if (!found && o.known) {
      o.known = false;
      o.other = std::string(w);
    }
  }
  return o;
}

void lsdyillegal(const Rdlines& lines, hxint l) {
  putmsgtext(" error - illegal format in card " + lsdycardno(lines, l, 10) + lsdyfilewords(lines, l));
  inputerr(1);
}

// Where field j lies, given its standard column and width. Wide cards have 20 columns a field, so
// field 3 starts at 41. In i10 each 8-column field before it grows by 2, while 16-column fields
// keep their width.
Lsdyfieldat lsdyfield(Lsdyform form, int j, std::size_t col, std::size_t w) {
  if (form == Lsdyform::wide) return {1 + 20 * static_cast<std::size_t>(j - 1), 20};
  if (form == Lsdyform::standard || j < 1) return {col, w};
  const std::size_t before = static_cast<std::size_t>(j - 1), cols = col - 1;
  // Counts the 8-column fields before this one, taking the others as 16 wide. For j = 3 at column
  // 25, cols is 24 and (32 - 24) / 8 = 1, so the field moves to column 27. Columns already laid
  // out by tens are not moved, and the test for cols beyond 16 * before keeps the unsigned
  // subtraction from wrapping.
  const std::size_t eights = cols == 10 * before || 16 * before < cols ? 0 : (16 * before - cols) / 8;
  return {col + 2 * eights, w == 8 ? 10 : w};
}

Lsdyvalues::Lsdyvalues(const Lsdypass& p, bool fixedonly)
    : lines_(p.lines()), card_(p.card()), line_(p.line()), form_(p.form()),
      free_(!fixedonly && p.text().substr(0, cardwidth).find(',') != std::string_view::npos), params_(p.params()),
      refs_(params_ != nullptr && !params_->empty() && p.text().find('&') != std::string_view::npos) {
  // The tokens of a free card run to its last column, not the padding's.
  if (free_) count_ = linetokens(p.text(), ",", tok_, 2 * most + 1);
}

// Reads the text as comma separated whether or not it holds a comma; line is used for messages and
// for looking up parameters.
Lsdyvalues::Lsdyvalues(const Lsdypass& p, std::string_view text, hxint line)
    : lines_(p.lines()), card_(text), line_(line), free_(true), params_(p.params()),
      refs_(params_ != nullptr && !params_->empty() && text.find('&') != std::string_view::npos) {
  count_ = linetokens(text, ",", tok_, 2 * most + 1);
}

std::string_view Lsdyvalues::token(int j) const {
  // Values and commas alternate among the tokens, so field 3 is at index 4. A field past the last
  // token is empty.
  const hxint t = 2 * (j - 1);
  if (t >= count_) return {};
  // At most 24 characters of a token count, as a number field holds them.
  return card_.substr(static_cast<std::size_t>(tok_[t].start), static_cast<std::size_t>(std::min<hxint>(tok_[t].len, 24)));
}

// Reports a field that does not read and gives false, so that the readers can end in "||
// bad(...)".
bool Lsdyvalues::bad(bool integer) const {
  // A card that names a parameter where none is known (the deck defines
  // none, so its fields are not looked at for them): the parameter named.
  if (!refs_)
    for (std::size_t at = card_.find('&'); at != std::string_view::npos; at = card_.find('&', at + 1)) {
      const std::size_t end = std::min(card_.find_first_of(" ,", at), card_.size());
      std::string_view name;
      bool negated = false;
      if (!lsdyparamref(card_.substr(at, end - at), name, negated)) continue;
      double x = 0.0;
      hxint n = 0;
      return param(card_.substr(at, end - at), integer, x, n) > 0;
    }
  if (!free_) {
    lsdyillegal(lines_, line_);
    return false;
  }
  putmsgtext(std::string(integer ? " error - expecting integer in" : " error - expecting real number in") +
             lsdyfilewords(lines_, line_) + ", line" + lsdycardno(lines_, line_, 8));
  inputerr(1);
  return false;
}

bool Lsdyvalues::blank(int j, std::size_t col, std::size_t w) const {
  const Lsdyfieldat f = lsdyfield(form_, j, col, w);
  return cardblank(cardcols(card_, f.col, f.w));
}

std::string_view Lsdyvalues::raw(int j, std::size_t col, std::size_t w) const {
  if (free_) {
    const std::string_view t = token(j);
    return t == "," ? std::string_view() : t;
  }
  const Lsdyfieldat f = lsdyfield(form_, j, col, w);
  return cardcols(card_, f.col, f.w);
}

// Gives 0 when the text is no parameter reference, 1 when its value was stored and -1 when it was
// refused with a message. The value is converted to what the field wants, and a negated reference
// changes its sign.
int Lsdyvalues::param(std::string_view text, bool wantint, double& real, hxint& integer) const {
  std::string_view name;
  bool negated = false;
  if (!lsdyparamref(text, name, negated)) return 0;
  // The lookup takes the line as well, as a parameter counts only from its definition on.
  const Lsdyparams::Param* p = params_ != nullptr ? params_->find(name, line_) : nullptr;
  auto refuse = [&](const std::string& why) {
    putmsgtext(" error - LS-DYNA parameter &" + std::string(name) + " at line " + lines_.text(line_) + why);
    inputerr(1);
    return -1;
  };
  if (p == nullptr) return refuse(" is not defined before it (*PARAMETER, *PARAMETER_EXPRESSION)");
  double x = p->real;
  if (p->type == 'C' && !(wantint ? cardint(p->text, integer) : cardreal(p->text, x)))
    return refuse(": its text \"" + p->text + "\" is no " + (wantint ? "integer" : "real number"));
  if (p->type == 'C' && wantint) x = static_cast<double>(integer);
  if (p->type == 'I') x = static_cast<double>(p->integer);
  if (wantint) {
    // A real parameter fits an integer field only when whole: 3.0 gives 3, 2.5 is refused. The
    // bound keeps the cast within range, and a NaN fails the comparison too.
    if (p->type == 'R' && !(std::fabs(x) < 9.0e18 && x == std::trunc(x)))
      return refuse(": its value " + p->text + " is no integer, which the field takes");
    integer = p->type == 'I' ? p->integer : static_cast<hxint>(x);
    if (negated) integer = -integer;
  }
  real = negated ? -x : x;
  return 1;
}

std::string_view Lsdyvalues::word(int j, std::size_t col, std::size_t w) const {
  std::string_view t = raw(j, col, w);
  const std::size_t a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  t = t.substr(a, t.find_last_not_of(' ') - a + 1);
  // A text field of a parameter: its text (a number's as the deck gave it).
  std::string_view name;
  bool negated = false;
  // A negated reference, or one to an undefined parameter, is left as the text on the card,
  // without a message.
  if (refs_ && lsdyparamref(t, name, negated) && !negated)
    if (const Lsdyparams::Param* p = params_->find(name, line_); p != nullptr) return p->text;
  return t;
}

bool Lsdyvalues::plaini(int j, std::size_t col, std::size_t w, hxint& v) const {
  if (!free_) {
    const Lsdyfieldat f = lsdyfield(form_, j, col, w);
    return cardint(cardcols(card_, f.col, f.w), v) || bad(true);
  }
  const std::string_view t = token(j);
  v = 0;
  return t.empty() || freeint(t, v) || bad(true);
}

bool Lsdyvalues::plainr(int j, std::size_t col, std::size_t w, double& v) const {
  if (!free_) {
    const Lsdyfieldat f = lsdyfield(form_, j, col, w);
    return cardreal(cardcols(card_, f.col, f.w), v) || bad(false);
  }
  const std::string_view t = token(j);
  v = 0.0;
  return t.empty() || (t != "," && cardreal(t, v)) || bad(false);
}

bool Lsdyvalues::refi(int j, std::size_t col, std::size_t w, hxint& v) const {
  double x = 0.0;
  // A refused parameter returns here as false, so plaini() does not report the same field a second
  // time.
  if (const int q = param(raw(j, col, w), true, x, v); q != 0) return q > 0;
  return plaini(j, col, w, v);
}

bool Lsdyvalues::refr(int j, std::size_t col, std::size_t w, double& v) const {
  hxint n = 0;
  if (const int q = param(raw(j, col, w), false, v, n); q != 0) return q > 0;
  return plainr(j, col, w, v);
}

// Reads an integer field that may be written as a real, rounding to the nearest with halves away
// from zero: 2.6 gives 3 and -2.5 gives -3. On a free card the field is read as an ordinary
// integer.
bool Lsdyvalues::rounded(int j, std::size_t col, std::size_t w, hxint& v) {
  if (free_) return i(j, col, w, v);
  double x = 0.0;
  if (!r(j, col, w, x)) return false;
  // Written with a negation so that a NaN is refused along with values too large to round.
  if (!(std::fabs(x) < 1e15)) return bad(false);
  v = std::lround(x);
  return true;
}

}  // namespace hx
