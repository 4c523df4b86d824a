// The interpreter of the decks' edit-descriptor lists: see fmtlist.h.
#include "output/fmtlist.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "core/textfmt.h"
#include "output/cardtext.h"
#include "output/deckints.h"

namespace hx {

namespace {

[[noreturn]] void bad(std::string_view format, const char* what) {
  throw std::invalid_argument(std::string("edit-descriptor list ") + std::string(format) + ": " + what);
}

class Parser {
 public:
  explicit Parser(std::string_view f) : f_(f) {}

  std::vector<Fmtnode> whole() {
    blanks();
    if (!eat('(')) bad(f_, "no opening parenthesis");
    std::vector<Fmtnode> list = items();
    if (!eat(')')) bad(f_, "no closing parenthesis");
    blanks();
    if (p_ != f_.size()) bad(f_, "text after the list");
    return list;
  }

 private:
  std::vector<Fmtnode> items() {
    std::vector<Fmtnode> list;
    for (;;) {
      blanks();
      if (p_ >= f_.size()) bad(f_, "unended list");
      if (f_[p_] == ')') return list;
      if (f_[p_] == ',') {
        ++p_;
        continue;
      }
      list.push_back(item());
    }
  }

  Fmtnode item() {
    Fmtnode n;
    const char c = f_[p_];
    if (c == '\'') {
      n.kind = Fmtnode::Kind::literal;
      ++p_;
      for (;;) {
        if (p_ >= f_.size()) bad(f_, "unended literal");
        if (f_[p_] == '\'') {
          if (p_ + 1 < f_.size() && f_[p_ + 1] == '\'') {
            n.text += '\'';
            p_ += 2;
            continue;
          }
          ++p_;
          return n;
        }
        n.text += f_[p_++];
      }
    }
    if (c == '/') {
      ++p_;
      n.kind = Fmtnode::Kind::slash;
      return n;
    }
    if (c == ':') {
      ++p_;
      n.kind = Fmtnode::Kind::colon;
      return n;
    }
    int count = -1;
    bool negative = false;
    if (c == '-') {
      negative = true;
      ++p_;
    }
    if (p_ < f_.size() && std::isdigit(static_cast<unsigned char>(f_[p_]))) count = number();
    if (p_ >= f_.size()) bad(f_, "unended descriptor");
    const char l = static_cast<char>(std::toupper(static_cast<unsigned char>(f_[p_])));
    if (l == 'P') {
      ++p_;
      if (count < 0) bad(f_, "a scale factor without its number");
      n.kind = Fmtnode::Kind::scale;
      n.w = negative ? -count : count;
      return n;
    }
    if (negative) bad(f_, "a negative repeat count");
    if (count == 0) bad(f_, "a repeat count of 0");
    n.repeat = count < 0 ? 1 : count;
    if (l == '(') {
      ++p_;
      n.kind = Fmtnode::Kind::group;
      n.kids = items();
      if (!eat(')')) bad(f_, "unended group");
      return n;
    }
    if (l == 'X') {
      ++p_;
      n.kind = Fmtnode::Kind::blanks;
      return n;
    }
    if (l == '/') {
      ++p_;
      n.kind = Fmtnode::Kind::slash;
      return n;
    }
    if (l == 'T') {
      // Tn: the next field starts in column n of the line.
      ++p_;
      if (count >= 0 && n.repeat != 1) bad(f_, "a repeat count before a tab");
      if (p_ >= f_.size() || !std::isdigit(static_cast<unsigned char>(f_[p_]))) bad(f_, "a tab without its column");
      n.kind = Fmtnode::Kind::tab;
      n.repeat = 1;
      n.w = number();
      if (n.w == 0) bad(f_, "a tab to column 0");
      return n;
    }
    if (l != 'I' && l != 'E' && l != 'D' && l != 'F' && l != 'G' && l != 'L' && l != 'A')
      bad(f_, "an unknown descriptor");
    ++p_;
    n.kind = Fmtnode::Kind::edit;
    n.letter = l;
    if (p_ < f_.size() && std::isdigit(static_cast<unsigned char>(f_[p_]))) {
      n.w = number();
      if (n.w == 0) bad(f_, "a field of no width");
    } else if (l != 'A') {
      bad(f_, "a field without its width");
    }
    if (p_ < f_.size() && f_[p_] == '.') {
      ++p_;
      if (p_ >= f_.size() || !std::isdigit(static_cast<unsigned char>(f_[p_]))) bad(f_, "a point without digits");
      n.d = number();
    }
    if ((l == 'E' || l == 'D' || l == 'F' || l == 'G') && n.d < 0) bad(f_, "a real field without its digits");
    if ((l == 'A' || l == 'L') && n.d >= 0) bad(f_, "a text field with digits");
    return n;
  }

  int number() {
    int v = 0;
    while (p_ < f_.size() && std::isdigit(static_cast<unsigned char>(f_[p_]))) {
      v = 10 * v + (f_[p_++] - '0');
      if (v > 100000) bad(f_, "a number too large");
    }
    return v;
  }
  void blanks() {
    while (p_ < f_.size() && f_[p_] == ' ') ++p_;
  }
  bool eat(char c) {
    blanks();
    if (p_ < f_.size() && f_[p_] == c) {
      ++p_;
      return true;
    }
    return false;
  }

  std::string_view f_;
  std::size_t p_ = 0;
};

bool stars(const std::string& s) { return !s.empty() && s.find_first_not_of('*') == std::string::npos; }

// fmte's text with its exponent letter D.
std::string dform(std::string s) {
  const std::size_t e = s.rfind('E');
  if (e != std::string::npos) s[e] = 'D';
  return s;
}

// An integer in w columns with at least m digits.
std::string intdigits(hxint v, int w, int m) {
  if (m < 0) return fmti(v, w);
  std::string digits =
      v == 0 ? std::string() : std::to_string(v < 0 ? -(v + 1) + std::uint64_t{1} : static_cast<std::uint64_t>(v));
  if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  if (v < 0) digits.insert(0, 1, '-');
  if (static_cast<int>(digits.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - digits.size(), ' ') + digits;
}

// The last w columns of an eight-column field's word (blankedword's) at
// p. Copies of a size known here: a field of a card is a few columns, and a
// call to copy them would cost as much as making them.
[[gnu::always_inline]] inline void putfieldword(char* p, std::uint64_t word, std::size_t w) {
  if (w >= 8) {
    if (w > 8) std::memset(p, ' ', w - 8);
    std::memcpy(p + (w - 8), &word, 8);
    return;
  }
  const char* const digits = reinterpret_cast<const char*>(&word) + (8 - w);
  if (w >= 4) {
    // Two copies of four that overlap where w is less than 8.
    std::memcpy(p, digits, 4);
    std::memcpy(p + (w - 4), digits + (w - 4), 4);
  } else {
    for (std::size_t k = 0; k < w; ++k) p[k] = digits[k];
  }
}

// The characters of t at p: a text of 8 to 32 of them (a field of a card
// made by the caller) in copies of a size known here.
[[gnu::always_inline]] inline void puttext(char* p, std::string_view t) {
  const std::size_t n = t.size();
  if (n >= 16 && n <= 32) {
    std::memcpy(p, t.data(), 16);
    std::memcpy(p + (n - 16), t.data() + (n - 16), 16);
  } else if (n >= 8 && n < 16) {
    std::memcpy(p, t.data(), 8);
    std::memcpy(p + (n - 8), t.data() + (n - 8), 8);
  } else {
    std::copy(t.begin(), t.end(), p);
  }
}

// Whether v's field of w columns is the usual one, eight columns or fewer
// of its digits as one word (blankedword's).
[[gnu::always_inline]] inline bool wordfield(hxint v, std::size_t w) {
  static constexpr std::uint64_t below[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
  const auto u = static_cast<std::uint64_t>(v);
  return wordtext && v >= 0 && u < 100000000 && (w >= 8 || u < below[w]);
}

// The I field of v in the w columns at p (fmti's text, putiw's): false,
// and asterisks, where v does not fit them.
[[gnu::always_inline]] inline bool ifield(char* p, hxint v, std::size_t w) {
  if (wordfield(v, w)) {
    putfieldword(p, blankedword(static_cast<std::uint64_t>(v)), w);
    return true;
  }
  const std::uint64_t u = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  putiw(p, v, static_cast<int>(w));
  return static_cast<std::size_t>(digits10(u) + (v < 0 ? 1 : 0)) <= w;
}

// A number its I field (field, from 1, of the list) could not hold: the
// deck is refused, the card named by its list.
void intover(std::string_view format, std::size_t field, hxint v, std::size_t w) {
  (void)deckint(v, static_cast<int>(w), "field " + std::to_string(field), "the cards of format " + std::string(format));
}

class Writer {
 public:
  // Lines into lines when given (buf holds the line being made), else into
  // buf as text, each line ended by its line end.
  Writer(std::string_view f, std::span<const Fmtval> items, std::vector<std::size_t>* over,
         std::vector<std::string>* lines, std::string& buf, const Fmtkeep* keep = nullptr)
      : lines_(lines), buf_(buf), f_(f), items_(items), over_(over), keep_(keep) {}

  // Runs the nodes; false when the list stopped for want of items.
  bool run(const std::vector<Fmtnode>& nodes, std::size_t from) {
    for (std::size_t k = from; k < nodes.size(); ++k) {
      const Fmtnode& n = nodes[k];
      for (int r = 0; r < n.repeat; ++r)
        if (!one(n)) return false;
    }
    return true;
  }
  void endline() {
    if (lines_ != nullptr) {
      lines_->push_back(buf_);
      buf_.clear();
    } else {
      buf_.push_back('\n');
    }
    pending_ = 0;
  }
  std::size_t used() const { return next_; }
  bool left() const { return next_ < items_.size(); }

 private:
  bool one(const Fmtnode& n) {
    switch (n.kind) {
      case Fmtnode::Kind::group:
        return run(n.kids, 0);
      case Fmtnode::Kind::literal:
        put(n.text);
        return true;
      case Fmtnode::Kind::slash:
        endline();
        return true;
      case Fmtnode::Kind::colon:
        return left();
      case Fmtnode::Kind::scale:
        scale_ = n.w;
        return true;
      case Fmtnode::Kind::blanks:
        ++pending_;
        return true;
      case Fmtnode::Kind::tab:
        tab(static_cast<std::size_t>(n.w));
        return true;
      case Fmtnode::Kind::edit:
        break;
    }
    if (!left()) return false;
    const Fmtval& v = items_[next_++];
    std::string s;
    switch (n.letter) {
      case 'I':
        if (v.kind != Fmtval::Kind::integer) bad(f_, "an item that is no integer for an I field");
        if (n.d < 0) {
          // The plain integer field straight into the line.
          if (!ifield(field(n.w), v.i, static_cast<std::size_t>(n.w))) {
            intover(f_, next_, v.i, static_cast<std::size_t>(n.w));
            if (over_ != nullptr) over_->push_back(next_);
          }
          return true;
        }
        s = intdigits(v.i, n.w, n.d);
        if (!s.empty() && s[0] == '*') intover(f_, next_, v.i, static_cast<std::size_t>(n.w));
        break;
      case 'D':
        if (v.kind != Fmtval::Kind::real) bad(f_, "an item that is no real for a D field");
        if (scale_ != 0 && scale_ != 1) bad(f_, "a scale factor other than 0 or 1 before a D field");
        s = scale_ == 1 ? fmtpe(v.r, n.w, n.d, 'D') : dform(fmte(v.r, n.w, n.d));
        break;
      case 'G':
        if (v.kind != Fmtval::Kind::real) bad(f_, "an item that is no real for a G field");
        if (scale_ != 0 && scale_ != 1) bad(f_, "a scale factor other than 0 or 1 before a G field");
        s = fmtg(v.r, n.w, n.d, scale_ == 1);
        break;
      case 'L': {
        if (v.kind != Fmtval::Kind::integer) bad(f_, "an item that is no integer for an L field");
        const std::size_t w = n.w == 0 ? 1 : static_cast<std::size_t>(n.w);
        s.assign(w - 1, ' ');
        s.push_back(v.i != 0 ? 'T' : 'F');
        break;
      }
      case 'E':
        if (v.kind != Fmtval::Kind::real) bad(f_, "an item that is no real for an E field");
        if (scale_ == 1) {
          char* p = field(n.w);
          putpe(p, v.r, n.w, n.d);
          if (keep_ != nullptr) keep_->field(p, n.w, v.r, keep_->card);
          overflow(p, n.w);
          return true;
        }
        if (scale_ != 0) bad(f_, "a scale factor other than 0 or 1 before an E field");
        s = fmte(v.r, n.w, n.d);
        break;
      case 'F':
        if (v.kind != Fmtval::Kind::real) bad(f_, "an item that is no real for an F field");
        s = fmtf(scale_ == 0 ? v.r : v.r * (scale_ == 1 ? 10.0 : 1.0), n.w, n.d);
        if (scale_ != 0 && scale_ != 1) bad(f_, "a scale factor other than 0 or 1 before an F field");
        break;
      default:  // 'A'
        if (v.kind != Fmtval::Kind::text) bad(f_, "an item that is no text for an A field");
        if (n.w == 0) {
          put(v.t);
        } else if (static_cast<int>(v.t.size()) >= n.w) {
          put(v.t.substr(0, static_cast<std::size_t>(n.w)));
        } else {
          put({});
          buf_.append(static_cast<std::size_t>(n.w) - v.t.size(), ' ');
          buf_.append(v.t);
        }
        return true;
    }
    // An F field under 1P holds ten times its value, as its reader takes it
    // back under the same factor: kept as the list made it.
    if (keep_ != nullptr && n.letter != 'I' && n.letter != 'L' && !(n.letter == 'F' && scale_ != 0) &&
        s.size() == static_cast<std::size_t>(n.w))
      keep_->field(s.data(), n.w, v.r, keep_->card);
    if (stars(s) && over_ != nullptr) over_->push_back(next_);
    put(s);
    return true;
  }
  // w columns at the end of the line (after the blanks of X fields) for a
  // field written in place.
  char* field(int w) {
    const std::size_t at = buf_.size() + pending_;
    buf_.resize(at + static_cast<std::size_t>(w), ' ');
    pending_ = 0;
    return buf_.data() + at;
  }
  // A field written in place that did not fit its columns.
  void overflow(const char* p, int w) {
    if (over_ != nullptr && std::all_of(p, p + w, [](char c) { return c == '*'; })) over_->push_back(next_);
  }
  void put(std::string_view s) {
    buf_.append(pending_, ' ');
    pending_ = 0;
    buf_.append(s);
  }
  // Tn: blanks up to column n of the line being made. The line's fields are
  // written left to right, so a tab back over what is written is a fault of
  // the list.
  void tab(std::size_t column) {
    std::size_t start = 0;
    if (lines_ == nullptr) {
      const std::size_t nl = buf_.rfind('\n');
      start = nl == std::string::npos ? 0 : nl + 1;
    }
    const std::size_t at = buf_.size() - start + pending_;
    if (column - 1 < at) bad(f_, "a tab back over the line written");
    pending_ += column - 1 - at;
  }

  std::vector<std::string>* lines_;
  std::string& buf_;
  std::string_view f_;
  std::span<const Fmtval> items_;
  std::vector<std::size_t>* over_;
  const Fmtkeep* keep_;
  std::size_t next_ = 0;
  std::size_t pending_ = 0;  // blanks of X fields, written only before more text
  int scale_ = 0;
};

// Lists looked up by their text without a copy of it.
struct Texthash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Runs a plan over the items, into lines or text as Writer takes them.
void runplan(const Fmtplan& plan, std::span<const Fmtval> items, std::vector<std::size_t>* overflowed,
             std::vector<std::string>* lines, std::string& buf, const Fmtkeep* keep = nullptr) {
  Writer w(plan.format, items, overflowed, lines, buf, keep);
  std::size_t from = 0;
  for (;;) {
    const std::size_t before = w.used();
    if (!w.run(plan.nodes, from) || !w.left()) break;
    // Items left at the end of the list: a new line from the reversion point.
    if (w.used() == before) bad(plan.format, "items left for a list without fields");
    w.endline();
    from = plan.back;
  }
  w.endline();
}

// Unrolls nodes into plan's steps under the scale factor scale; false for
// a list the steps cannot run (another field, ":", too many steps).
bool unroll(const std::vector<Fmtnode>& nodes, Fmtplan& plan, int& scale) {
  constexpr std::size_t moststeps = 512;
  for (const Fmtnode& n : nodes) {
    for (int r = 0; r < n.repeat; ++r) {
      if (plan.steps.size() >= moststeps) return false;
      Fmtstep s;
      s.kind = n.kind;
      switch (n.kind) {
        case Fmtnode::Kind::group:
          if (!unroll(n.kids, plan, scale)) return false;
          continue;
        case Fmtnode::Kind::colon:
        case Fmtnode::Kind::tab:
          return false;
        case Fmtnode::Kind::scale:
          scale = n.w;
          continue;
        case Fmtnode::Kind::literal:
          s.text = n.text;
          plan.widest += n.text.size();
          break;
        case Fmtnode::Kind::slash:
        case Fmtnode::Kind::blanks:
          ++plan.widest;
          break;
        case Fmtnode::Kind::edit:
          if (!((n.letter == 'I' && n.d < 0) || (n.letter == 'E' && scale == 1) || (n.letter == 'A' && n.w > 0)))
            return false;
          s.letter = n.letter;
          s.w = n.w;
          s.d = n.d;
          plan.widest += static_cast<std::size_t>(n.w);
          ++plan.fields;
          break;
      }
      plan.steps.push_back(s);
    }
  }
  return true;
}

// Whether the steps of the plan run the items: it has steps, and no more
// items than fields.
bool stepsrun(const Fmtplan& plan, std::span<const Fmtval> items) {
  return !plan.steps.empty() && items.size() <= plan.fields;
}

// The steps of the plan over items written at p, which has room for the
// widest card and its line end, blank (fields and texts are written in
// place, the blanks of X fields stepped over and dropped at a line's end);
// the end of the text is returned. An item of the wrong kind throws before
// the text's end is known.
char* stepsat(char* p, const Fmtplan& plan, std::span<const Fmtval> items, std::vector<std::size_t>* overflowed) {
  std::size_t next = 0, pending = 0;
  for (const Fmtstep& s : plan.steps) {
    if (s.kind == Fmtnode::Kind::blanks) {
      ++pending;
      continue;
    }
    if (s.kind == Fmtnode::Kind::slash) {
      *p++ = '\n';
      pending = 0;
      continue;
    }
    if (s.kind == Fmtnode::Kind::edit && next >= items.size()) break;
    p += pending;
    pending = 0;
    if (s.kind == Fmtnode::Kind::literal) {
      std::copy(s.text.begin(), s.text.end(), p);
      p += s.text.size();
      continue;
    }
    const Fmtval& v = items[next++];
    const auto w = static_cast<std::size_t>(s.w);
    if (s.letter == 'A') {
      if (v.kind != Fmtval::Kind::text) bad(plan.format, "an item that is no text for an A field");
      const std::string_view t = v.t.substr(0, w);
      puttext(p + (w - t.size()), t);
    } else {
      bool fits = true;
      if (s.letter == 'I') {
        if (v.kind != Fmtval::Kind::integer) bad(plan.format, "an item that is no integer for an I field");
        fits = ifield(p, v.i, w);
        if (!fits) intover(plan.format, next, v.i, w);
      } else {
        if (v.kind != Fmtval::Kind::real) bad(plan.format, "an item that is no real for an E field");
        putpe(p, v.r, s.w, s.d);
        fits = overflowed == nullptr || !std::all_of(p, p + w, [](char c) { return c == '*'; });
      }
      if (!fits && overflowed != nullptr) overflowed->push_back(next);
    }
    p += w;
  }
  *p++ = '\n';
  return p;
}

// The steps of the plan over items, appended to text with the line end of
// each line; false (text untouched) where they do not run the items. An
// item of the wrong kind leaves text as it was.
bool runsteps(const Fmtplan& plan, std::span<const Fmtval> items, std::vector<std::size_t>* overflowed,
              std::string& text) {
  if (!stepsrun(plan, items)) return false;
  const std::size_t start = text.size();
  text.resize(start + plan.widest + 1, ' ');
  try {
    text.resize(static_cast<std::size_t>(stepsat(text.data() + start, plan, items, overflowed) - text.data()));
  } catch (...) {
    text.resize(start);
    throw;
  }
  return true;
}

// The fields of a card of every field of a list whose steps write one
// line, as stepsat places them: the blanks of X fields before a field or a
// text move it on, those at the line's end are dropped.
void cardfields(Fmtplan& plan) {
  std::size_t at = 0, pending = 0;
  for (const Fmtstep& s : plan.steps) {
    if (s.kind == Fmtnode::Kind::slash) {
      plan.cardfields.clear();
      return;
    }
    if (s.kind == Fmtnode::Kind::blanks) {
      ++pending;
      continue;
    }
    at += pending;
    pending = 0;
    if (s.kind == Fmtnode::Kind::literal) {
      at += s.text.size();
      continue;
    }
    plan.cardfields.push_back({at, s.letter, s.w, s.d});
    at += static_cast<std::size_t>(s.w);
  }
  if (!plan.cardfields.empty()) plan.cardlen = at + 1;
}

// The eight columns of an I field of w columns for v, from the word of the
// field of the same list's last card (its value lastv, 0 for none kept):
// that word where v is the same, the word stepped where v is one more and
// the last digit not 9 (the digits' count, and so the field's fit,
// unchanged), else the word made where v's field is one; 0 where none is.
[[gnu::always_inline]] inline std::uint64_t steppedword(hxint v, hxint lastv, std::uint64_t lastword, std::size_t w) {
  if (lastword != 0) {
    if (v == lastv) return lastword;
    if (v == lastv + 1 && (lastword >> 56) != '9') return lastword + (std::uint64_t{1} << 56);
  }
  return wordfield(v, w) ? blankedword(static_cast<std::uint64_t>(v)) : 0;
}

}  // namespace

const Fmtplan& fmtplan(std::string_view format) {
  // A deck writes the same few lists for thousands of cards: each is parsed
  // once into its plan, kept for the process (a plan never moves: the map
  // keeps its entries in place). Threads that write a group's chunks share
  // the plans; each looks first at the one it used last.
  static std::unordered_map<std::string, Fmtplan, Texthash, std::equal_to<>> parsed;
  static std::mutex mu;
  thread_local const Fmtplan* last = nullptr;
  if (last != nullptr && last->format == format) return *last;
  const std::lock_guard<std::mutex> lock(mu);
  auto it = parsed.find(format);
  if (it == parsed.end()) {
    Fmtplan p;
    p.nodes = Parser(format).whole();
    for (std::size_t k = 0; k < p.nodes.size(); ++k)
      if (p.nodes[k].kind == Fmtnode::Kind::group) p.back = k;
    it = parsed.emplace(std::string(format), std::move(p)).first;
    Fmtplan& plan = it->second;
    plan.format = it->first;
    // The steps point into the nodes' texts where they stay.
    int scale = 0;
    if (!unroll(plan.nodes, plan, scale)) plan.steps.clear();
    // A list of plain I fields alone also keeps their widths.
    const bool ints = !plan.steps.empty() && std::all_of(plan.steps.begin(), plan.steps.end(), [](const Fmtstep& t) {
      return t.kind == Fmtnode::Kind::edit && t.letter == 'I';
    });
    if (ints)
      for (const Fmtstep& t : plan.steps) plan.intwidths.push_back(t.w);
    cardfields(plan);
  }
  last = &it->second;
  return *last;
}

void fmtlinesto(std::vector<std::string>& out, std::string_view format, std::span<const Fmtval> items,
                std::vector<std::size_t>* overflowed) {
  std::string line;
  runplan(fmtplan(format), items, overflowed, &out, line);
}

void fmtlinesto(std::vector<std::string>& out, std::string_view format, std::span<const Fmtval> items,
                const Fmtkeep& keep, std::vector<std::size_t>* overflowed) {
  std::string line;
  runplan(fmtplan(format), items, overflowed, &out, line, &keep);
}

void fmttextto(std::string& text, const Fmtplan& plan, std::span<const Fmtval> items,
               std::vector<std::size_t>* overflowed) {
  if (!runsteps(plan, items, overflowed, text)) runplan(plan, items, overflowed, nullptr, text);
}

void fmttextto(Textbuf& text, const Fmtplan& plan, std::span<const Fmtval> items,
               std::vector<std::size_t>* overflowed) {
  if (stepsrun(plan, items)) {
    // The card in the room at the text's end, taken once it is whole.
    char* const p = text.room(plan.widest + 1);
    std::memset(p, ' ', plan.widest + 1);
    text.done(stepsat(p, plan, items, overflowed));
    return;
  }
  std::string lines;
  runplan(plan, items, overflowed, nullptr, lines);
  char* const p = text.room(lines.size());
  std::copy(lines.begin(), lines.end(), p);
  text.done(p + lines.size());
}

void fmtintsto(Textbuf& text, const Fmtplan& plan, std::span<const hxint> values,
               std::vector<std::size_t>* overflowed) {
  if (plan.intwidths.empty() || values.size() != plan.intwidths.size()) {
    std::vector<Fmtval> items(values.begin(), values.end());
    fmttextto(text, plan, items, overflowed);
    return;
  }
  char* p = text.room(plan.widest + 1);
  for (std::size_t k = 0; k < values.size(); ++k) {
    const auto w = static_cast<std::size_t>(plan.intwidths[k]);
    if (!ifield(p, values[k], w)) {
      intover(plan.format, k + 1, values[k], w);
      if (overflowed != nullptr) overflowed->push_back(k + 1);
    }
    p += w;
  }
  *p++ = '\n';
  text.done(p);
}

void fmtintsto(Textbuf& text, const Fmtplan& plan, std::span<const hxint> values, Intcard& last,
               std::vector<std::size_t>* overflowed) {
  if (plan.intwidths.empty() || values.size() != plan.intwidths.size() || values.size() > Intcard::most) {
    last.n = 0;
    fmtintsto(text, plan, values, overflowed);
    return;
  }
  if (last.plan != &plan) {
    last.plan = &plan;
    last.n = 0;
  }
  char* p = text.room(plan.widest + 1);
  for (std::size_t k = 0; k < values.size(); ++k) {
    const auto w = static_cast<std::size_t>(plan.intwidths[k]);
    const hxint v = values[k];
    const std::uint64_t word = steppedword(v, last.v[k], k < last.n ? last.word[k] : 0, w);
    if (word != 0)
      putfieldword(p, word, w);
    else if (!ifield(p, v, w)) {
      intover(plan.format, k + 1, v, w);
      if (overflowed != nullptr) overflowed->push_back(k + 1);
    }
    last.v[k] = v;
    last.word[k] = word;
    p += w;
  }
  last.n = values.size();
  *p++ = '\n';
  text.done(p);
}

void fmttextto(Textbuf& text, const Fmtplan& plan, std::span<const Fmtval> items, Fmtcard& last) {
  const std::size_t n = plan.cardfields.size();
  if (n == 0 || items.size() != n || n > Fmtcard::most || plan.cardlen > Fmtcard::longest) {
    last.n = 0;
    fmttextto(text, plan, items);
    return;
  }
  char* const p = text.room(plan.widest + 1);
  if (last.plan != &plan || last.n == 0) {
    // The first card of the list made whole, through its steps.
    std::memset(p, ' ', plan.widest + 1);
    text.done(stepsat(p, plan, items, nullptr));
    last.plan = &plan;
    last.n = 0;
  } else {
    std::memcpy(p, last.text, plan.cardlen);
  }
  // An item of the wrong kind leaves the text as it was and keeps no card.
  struct Dropifthrown {
    Fmtcard& last;
    bool whole = false;
    ~Dropifthrown() {
      if (!whole) last.n = 0;
    }
  } keep{last};
  for (std::size_t k = 0; k < n; ++k) {
    const Fmtplan::Field& f = plan.cardfields[k];
    const Fmtval& v = items[k];
    const auto w = static_cast<std::size_t>(f.w);
    char* const at = p + f.at;
    if (f.letter == 'A') {
      // Made from the first: stepsat wrote it.
      if (v.kind != Fmtval::Kind::text) bad(plan.format, "an item that is no text for an A field");
      if (last.n == 0) continue;
      const std::string_view t = v.t.substr(0, w);
      if (t.size() < w) std::memset(at, ' ', w - t.size());
      puttext(at + (w - t.size()), t);
    } else if (f.letter == 'I') {
      if (v.kind != Fmtval::Kind::integer) bad(plan.format, "an item that is no integer for an I field");
      const auto lastv = static_cast<hxint>(last.value[k]);
      if (last.n != 0 && v.i == lastv) continue;
      const std::uint64_t word = steppedword(v.i, lastv, last.n != 0 ? last.word[k] : 0, w);
      if (last.n != 0) {
        if (word != 0)
          putfieldword(at, word, w);
        else if (!ifield(at, v.i, w))
          intover(plan.format, k + 1, v.i, w);
      }
      last.value[k] = static_cast<std::uint64_t>(v.i);
      last.word[k] = word;
    } else {
      if (v.kind != Fmtval::Kind::real) bad(plan.format, "an item that is no real for an E field");
      const auto bits = std::bit_cast<std::uint64_t>(v.r);
      if (last.n != 0 && bits == last.value[k]) continue;
      if (last.n != 0) putpe(at, v.r, f.w, f.d);
      last.value[k] = bits;
    }
  }
  if (last.n != 0) {
    p[plan.cardlen - 1] = '\n';
    text.done(p + plan.cardlen);
  }
  std::memcpy(last.text, p, plan.cardlen);
  last.n = n;
  keep.whole = true;
}

std::vector<std::string> fmtlines(std::string_view format, std::span<const Fmtval> items,
                                  std::vector<std::size_t>* overflowed) {
  std::vector<std::string> out;
  fmtlinesto(out, format, items, overflowed);
  return out;
}

}  // namespace hx
