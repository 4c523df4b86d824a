// The case control of a NASTRAN deck: see nascase.h. A command runs on
// over the lines that follow while its text ends with a comma; keywords are
// taken in capitals from their first four letters, as NASTRAN takes them.
// hx's own decks write a named set's name in the comment line before its
// SET ("$ Node set top", "$ Element set lid"), which gives the set its name
// and kind; another deck's SET is a node set where a request of grid
// results (DISPLACEMENT, SPCFORCES ...) names it and an element set where
// one of element results (STRESS, FORCE ...) does, named by its number
// after the numbers the model's set names spell.
#include "readers/nastran/nascase.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/features/loadcurves.h"
#include "analysis/nastran/nastopts.h"
#include "core/mergedmesh.h"
#include "core/textfmt.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/picstate.h"
#include "partphase/sets/namedsets.h"
#include "readers/frame/readtx.h"
#include "readers/nastran/nasstate.h"

namespace hx {

namespace {

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& ch : u) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return u;
}

std::string_view trim(std::string_view s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The text of a line before its comment.
std::string_view nocomment(std::string_view s) { return s.substr(0, s.find('$')); }

// An integer token: false when it is none (or beyond the integers).
bool integer(std::string_view t, hxint& v) {
  if (t.empty()) return false;
  const char* b = t.data();
  if (*b == '+') ++b;
  const auto r = std::from_chars(b, t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

bool real(std::string_view t) {
  if (t.empty() || t.find_first_of(".Ee") == std::string_view::npos) return false;
  const std::string s(t);
  char* end = nullptr;
  (void)std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

// The requests of grid results and of element results, by their first four
// letters (the whole word when shorter).
constexpr std::string_view gridrequests[] = {"DISP", "VECT", "VELO", "ACCE", "SPCF",
                                             "MPCF", "OLOA", "GPFO", "SDIS", "SVEL", "SACC"};
constexpr std::string_view elemrequests[] = {"STRE", "ELST", "STRA", "FORC", "ELFO", "ESE", "EKE", "EDE", "GPST"};

bool among(std::string_view kw, std::span<const std::string_view> list) {
  const std::string_view k = kw.substr(0, 4);
  return std::find(list.begin(), list.end(), k) != list.end();
}

class Caseparse {
 public:
  Caseparse(const std::vector<Nastextline>& lines, Nascase& c) : lines_(lines), c_(c) {}
  bool run();

 private:
  bool command(std::string_view text, std::string_view raw, hxint line, bool executive);
  bool setcommand(std::string_view rest, hxint line);
  // The set number that follows "=" of a selection, into n: false when
  // there is none of at least 1.
  static bool selection(std::string_view rest, hxint& n);
  bool fail(const std::string& why, hxint line) const;
  void left(const std::string& kw) { ++counts_[kw]; }

  const std::vector<Nastextline>& lines_;
  Nascase& c_;
  std::string pendname_;
  bool pendnodes_ = false, pending_ = false;
  hxint subcases_ = 0;
  std::map<std::string, hxint> counts_;  // the commands not read, by keyword
  std::map<std::string, hxint> execs_;   // the executive statements not read
  std::map<hxint, bool> gridsets_, elemsets_;  // the SETs the requests name
};

bool Caseparse::fail(const std::string& why, hxint line) const {
  putmsgtext(" error - NASTRAN file " + readers::nasstate.name + ", case control line " + nasline(line) + ": " + why);
  for (const Nastextline& l : lines_)
    if (l.line == line) putmsgtext(l.text.substr(0, 160));
  return false;
}

bool Caseparse::selection(std::string_view rest, hxint& n) {
  rest = trim(rest);
  if (rest.empty() || rest[0] != '=') return false;
  return integer(trim(rest.substr(1)), n) && n >= 1;
}

bool Caseparse::setcommand(std::string_view rest, hxint line) {
  const std::size_t eq = rest.find('=');
  hxint number = 0;
  if (eq == std::string_view::npos)
    return fail("SET without its \"=\"", line);
  if (!integer(trim(rest.substr(0, eq)), number) || number < 1)
    return fail("SET without a set number of at least 1 before its \"=\"", line);
  for (const Nascaseset& s : c_.sets)
    if (s.number == number) {
      left("SET " + std::to_string(number) + " given again");
      pending_ = false;
      return true;
    }
  Nascaseset s;
  s.number = number;
  s.line = line;
  if (pending_) {
    s.name = pendname_;
    (pendnodes_ ? s.nodes : s.elements) = true;
  }
  pending_ = false;
  // The members: ids and runs "a THRU b", "EXCEPT" taking ids out of the
  // run before it while they lie in it.
  std::vector<std::string> tokens;
  std::string tok;
  for (const char ch : rest.substr(eq + 1)) {
    if (ch == ',' || ch == ' ' || ch == '\t') {
      if (!tok.empty()) tokens.push_back(tok);
      tok.clear();
    } else {
      tok += ch;
    }
  }
  if (!tok.empty()) tokens.push_back(tok);
  if (tokens.empty()) return fail("SET " + std::to_string(number) + " of no ids", line);
  bool except = false;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const std::string& t = tokens[k];
    hxint a = 0, b = 0;
    if (t == "ALL") {
      s.all = true;
      continue;
    }
    if (t == "EXCEPT") {
      if (s.runs.empty() || s.runs.back().first == s.runs.back().last)
        return fail("EXCEPT after no run \"a THRU b\"", line);
      except = true;
      continue;
    }
    if (t == "THRU") return fail("THRU without an id before it", line);
    if (!integer(t, a)) {
      if (real(t)) {
        s.reals = true;
        continue;
      }
      return fail("\"" + t + "\" is no id, THRU, EXCEPT or ALL", line);
    }
    b = a;
    if (k + 1 < tokens.size() && tokens[k + 1] == "THRU") {
      if (k + 2 >= tokens.size() || !integer(tokens[k + 2], b))
        return fail("THRU without an id after it", line);
      k += 2;
      if (b < a) return fail(std::to_string(a) + " THRU " + std::to_string(b) + " runs down", line);
    }
    if (a < 1) return fail("the id " + std::to_string(a) + ", below 1", line);
    if (except) {
      Nascaserun& r = s.runs.back();
      if (a >= r.first && b <= r.last && a <= b) {
        // The run split around the ids taken out.
        const hxint end = r.last;
        r.last = a - 1;
        if (r.last < r.first) s.runs.pop_back();
        if (b < end) s.runs.push_back({b + 1, end});
        continue;
      }
      except = false;
    }
    s.runs.push_back({a, b});
  }
  c_.sets.push_back(std::move(s));
  return true;
}

bool Caseparse::command(std::string_view text, std::string_view raw, hxint line, bool executive) {
  std::size_t e = 0;
  while (e < text.size() && std::isalnum(static_cast<unsigned char>(text[e])) != 0) ++e;
  const std::string kw(text.substr(0, e));
  const std::string_view rest = text.substr(e);
  if (kw != "SET") pending_ = false;
  if (kw.empty()) {
    left(std::string(text.substr(0, std::min<std::size_t>(text.size(), 8))));
    return true;
  }
  if (kw == "CEND") return true;
  if (executive) {
    // The solution the model's deck names is SOL's own; another is named.
    hxint sol = 0;
    if (kw == "SOL" && integer(trim(rest), sol) && sol == nastcards.sol) return true;
    ++execs_[kw == "SOL" ? "SOL " + std::string(trim(rest)).substr(0, 16) : kw];
    return true;
  }
  if (kw == "SET") return setcommand(rest, line);
  const std::string k4 = kw.substr(0, 4);
  if (k4 == "SUBC") {
    hxint n = 0;
    if (!integer(trim(rest), n) || n < 1) return fail("SUBCASE without a number of at least 1", line);
    if (n != ++subcases_) left("SUBCASE");
    return true;
  }
  if (k4 == "LOAD") {
    hxint n = 0;
    if (!selection(rest, n)) return fail("LOAD without the number of a load set after \"=\"", line);
    c_.topload = std::max(c_.topload, n);
    return true;
  }
  if (k4 == "SPC" || k4 == "MPC") {
    hxint n = 0;
    if (!selection(rest, n)) return fail(kw + " without the number of a set after \"=\"", line);
    left(kw);
    return true;
  }
  if (k4 == "SUBT") {
    // hx's own subtitles, which its decks make again with their subcases.
    const std::string_view t = trim(rest.substr(rest.find('=') == std::string_view::npos ? 0 : rest.find('=') + 1));
    if (t.starts_with("FORCE, LOADCASE") || t.starts_with("PLOAD, LOADCASE")) return true;
    left("SUBTITLE");
    return true;
  }
  if (k4 == "TITL") {
    const std::size_t eq = raw.find('=');
    std::string t(eq == std::string_view::npos ? std::string_view() : raw.substr(eq + 1));
    t.resize(80, ' ');
    c_.title = t;
    c_.titled = true;
    return true;
  }
  const bool grid = among(kw, gridrequests), elem = among(kw, elemrequests);
  if (grid || elem) {
    const std::size_t eq = rest.find('=');
    hxint n = 0;
    if (eq != std::string_view::npos && integer(trim(rest.substr(eq + 1)), n))
      (grid ? gridsets_ : elemsets_)[n] = true;
  }
  left(kw);
  return true;
}

bool Caseparse::run() {
  // The lines before CEND are the executive control (where it has one).
  std::size_t cend = 0;
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    const std::string t = upper(trim(nocomment(lines_[k].text)));
    if (t == "CEND") cend = k + 1;
  }
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    const Nastextline& l = lines_[k];
    const std::string_view whole = trim(l.text);
    if (whole.empty()) continue;
    if (whole[0] == '$') {
      // hx's comment of a named set's name.
      for (const auto& [head, nodes] : {std::pair<std::string_view, bool>{"$ Node set ", true},
                                        std::pair<std::string_view, bool>{"$ Element set ", false}}) {
        if (!whole.starts_with(head)) continue;
        const std::string_view name = trim(whole.substr(head.size()));
        if (name.empty() || name.size() > 8) continue;
        pending_ = true;
        pendnodes_ = nodes;
        pendname_ = std::string(name);
      }
      continue;
    }
    // A command ending with a comma runs on over the lines after it; a
    // title is text, whatever it ends with.
    std::string raw(trim(nocomment(l.text)));
    const std::string head = upper(raw.substr(0, 4));
    const bool text = head == "TITL" || head == "SUBT" || head == "LABE";
    while (!text && !raw.empty() && raw.back() == ',') {
      std::size_t j = k + 1;
      while (j < lines_.size() && trim(lines_[j].text).starts_with("$")) ++j;
      if (j >= lines_.size()) return fail("the line ends with a comma, and no line continues it", l.line);
      raw += ' ';
      raw += trim(nocomment(lines_[j].text));
      k = j;
    }
    if (!command(upper(raw), raw, l.line, cend > 0 && k + 1 < cend)) return false;
  }
  // The kinds of the sets hx's comments do not name: the requests'.
  for (Nascaseset& s : c_.sets) {
    if (s.name.empty()) {
      s.nodes = gridsets_.contains(s.number);
      s.elements = elemsets_.contains(s.number);
    }
    const std::string what = "SET " + std::to_string(s.number);
    if (s.reals) c_.left.push_back(what + " (of real numbers)");
    else if (s.all) c_.left.push_back(what + " (ALL)");
    else if (!s.nodes && !s.elements) c_.left.push_back(what + " (no request of grid or element results names it)");
  }
  // The commands by keyword, a count beside those given more than once.
  for (const auto& [counts, what] : {std::pair{&counts_, "the case control's "}, std::pair{&execs_, "the executive control's "}}) {
    std::vector<std::string> said;
    for (const auto& [kw, n] : *counts) said.push_back(n == 1 ? kw : kw + " (" + std::to_string(n) + ")");
    if (!said.empty()) c_.left.push_back(what + andlist(said) + (said.size() == 1 && counts->begin()->second == 1 ? " line" : " lines"));
  }
  return true;
}

// The pairs sorted by id whose ids lie in a run.
template <class Pairs, class F>
hxint inrun(const Pairs& pairs, const Nascaserun& r, F each) {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), r.first, [](const Idpair& p, hxint id) { return p.id < id; });
  hxint found = 0;
  for (; it != pairs.end() && it->id <= r.last; ++it, ++found) each(*it);
  return found;
}

}  // namespace

bool nascaseparse(const std::vector<Nastextline>& lines, Nascase& c) {
  c = Nascase{};
  return Caseparse(lines, c).run();
}

void nascaseread(Nascase& c, bool first) {
  Nasstate& n = readers::nasstate;
  const hxint noff = first ? nsetmaxnum() : 0, eoff = first ? esetmaxnum() : 0;
  for (Nascaseset& s : c.sets) {
    if (s.reals || s.all || (!s.nodes && !s.elements)) continue;
    rdkeepsets();
    hxint missing[2] = {0, 0};
    for (const bool nodes : {true, false}) {
      if (nodes ? !s.nodes : !s.elements) continue;
      // The name, made at the first build, the same for every copy: the
      // comment's, else the number after those the model's names spell
      // (none past what 8 characters hold).
      std::string& name = nodes ? s.nodename : s.elemname;
      const hxint off = nodes ? noff : eoff;
      if (first) name = !s.name.empty() ? s.name : s.number <= 99999999 - off ? std::to_string(s.number + off) : "";
      if (name.empty()) {
        if (first)
          c.left.push_back("SET " + std::to_string(s.number) + " (its number makes a set name of more than 8 characters)");
        continue;
      }
      std::string name8 = name;
      name8.resize(8, ' ');
      hxint set = 0;
      if (nodes) {
        hxint status = 0;
        nsetfind(name8, set, status);
        std::vector<hxint> members;
        for (const Nascaserun& r : s.runs) {
          const hxint got = inrun(n.pairs.pairs, r, [&](const Idpair& p) { members.push_back(n.nnode0 + p.value); });
          if (got == 0 && r.first == r.last) ++missing[0];
        }
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        nsetaddtailmany(set, members);
      } else {
        esetfind(name8, set);
        std::vector<hxint> bykind[esetkinds + 1];
        for (const Nascaserun& r : s.runs) {
          const hxint got = inrun(n.elems, r, [&](const Idpair& p) {
            // The categories of the element list: beams, linear shells,
            // linear bricks, quadratic shells, quadratic bricks.
            const hxint cat = p.value % 8, number = p.value / 8;
            const hxint k = cat == 0 ? ekind::beam2 : cat == 1 ? ekind::shell4 : cat == 2 ? ekind::brick8
                          : cat == 4 ? ekind::shell8 : cat == 5 ? ekind::brick20 : 0;
            if (k != 0) bykind[k].push_back(number);
          });
          if (got == 0 && r.first == r.last) ++missing[1];
        }
        for (hxint k = 1; k <= esetkinds; ++k)
          if (!bykind[k].empty()) esetaddmany(set, k, bykind[k], 1);
      }
      if (first)
        putmsgtext(" Creating " + std::string(nodes ? "node" : "element") + " set " + name8 + " from NASTRAN SET " +
                   fmti(s.number, 8));
    }
    if (first && missing[0] > 0)
      c.left.push_back(counted(missing[0], "id", "ids") + " of SET " + std::to_string(s.number) +
                       (missing[0] == 1 ? " that names no grid" : " that name no grid"));
    if (first && missing[1] > 0)
      c.left.push_back(counted(missing[1], "id", "ids") + " of SET " + std::to_string(s.number) +
                       (missing[1] == 1 ? " that names no element" : " that name no element"));
  }
  if (!first) return;
  // The load sets the subcases select are the model's load cases: its load
  // curves, undefined where the deck gives none, up to the highest.
  if (c.topload > 0) {
    if (c.topload <= wakeyedmax(Mergedcurves::curvewords)) lcdslots(c.topload);
    else c.left.push_back("the load case of LOAD = " + std::to_string(c.topload) + ", beyond the load curves the model holds");
  }
  if (c.titled) {
    const std::string_view now = trim(std::string_view(titles.output, 80)), given = trim(c.title);
    if (now.empty()) setoutputtitle(c.title.data());
    else if (now != given) c.left.push_back("the TITLE (the model has its own)");
  }
}

}  // namespace hx
