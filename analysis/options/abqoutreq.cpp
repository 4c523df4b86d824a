// The field and history output requests of an ABAQUS step: see abqoutreq.h.
#include "analysis/options/abqoutreq.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/options/abqstep.h"
#include "core/status.h"
#include "core/textfmt.h"
#include "input/lexutil.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr const char* fielderr = " error - illegal Output Field option";
constexpr const char* histerr = " error - illegal Output History option";

using Record = std::vector<std::int64_t>;

void put(Record& rec, hxint word, std::int64_t value) { rec[static_cast<std::size_t>(word - 1)] = value; }
std::int64_t get(const Record& rec, hxint word) { return rec[static_cast<std::size_t>(word - 1)]; }

// An option of a key group: a name read into record word `at`, a flag that
// sets it to 1, or the element output position.
enum class Optkind : unsigned char { name, flag, position };
struct Groupopt {
  const char* word;
  Optkind kind;
  const char* prompt;
  hxint at;
};

// What a group that selects all or preselected output takes after its
// options: its keys all the same, ";" alone, or nothing.
enum class Unlisted : unsigned char { keys, semi, refused };

struct Group {
  const char* word;
  Abqgroup group;
  std::span<const Groupopt> options;
  bool preselect;  // "preselec" is an option besides "all"
  Unlisted unlisted;
  const char* error;  // the message of a word the group refuses
};

// The layout and the group loop of one request type.
struct Form {
  hxint type;
  hxint words;  // the fixed words of the record
  hxint one;    // the word that holds 1
  hxint ranges;
  hxint selections;
  hxint names;  // the first name; the names run to the last fixed word
  std::span<const Group> groups;
  bool fold;  // group words compared in lower case (else as typed)
};

using K = Optkind;
constexpr Groupopt fcont[] = {{"cpset", K::name, " Contact pair set name:", abqfw::cpset},
                              {"contact", K::flag, nullptr, abqfw::gencontact},
                              {"nset", K::name, " node set name:", abqfw::cnset},
                              {"master", K::name, " master surface:", abqfw::master},
                              {"slave", K::name, " slave surface:", abqfw::slave}};
constexpr Groupopt felem[] = {{"elset", K::name, " element set name:", abqfw::elset},
                              {"position", K::position, " position type:", abqfw::position},
                              {"rebar", K::name, " rebar name:", abqfw::rebar}};
constexpr Groupopt fnode[] = {{"nset", K::name, " node set name:", abqfw::nset},
                              {"tracer", K::name, " tracer set name:", abqfw::tracer}};
constexpr Groupopt frad[] = {{"cavity", K::name, " cavity name:", abqfw::cavity},
                             {"elset", K::name, " element set name:", abqfw::relset},
                             {"surface", K::name, " surface name:", abqfw::rsurface}};
constexpr Group fieldgroups[] = {
    {"cont", Abqgroup::contact, fcont, true, Unlisted::semi, fielderr},
    {"elem", Abqgroup::element, felem, true, Unlisted::keys, fielderr},
    {"node", Abqgroup::node, fnode, true, Unlisted::semi, fielderr},
    {"radi", Abqgroup::radiation, frad, true, Unlisted::refused, fielderr},
};
constexpr Form fieldform = {abqfw::type,   abqfw::words,      abqfw::one,  abqfw::ranges,
                            abqfw::selections, abqfw::cpset, fieldgroups, true};

constexpr Groupopt hcont[] = {{"cpset", K::name, " Contact pair set name:", abqhw::cpset},
                              {"nset", K::name, " node set name:", abqhw::cnset},
                              {"master", K::name, " master surface:", abqhw::master},
                              {"slave", K::name, " slave surface:", abqhw::slave}};
constexpr Groupopt helem[] = {{"elset", K::name, " element set name:", abqhw::elset},
                              {"tracer", K::name, " tracer set name:", abqhw::etracer},
                              {"rebar", K::name, " rebar name:", abqhw::rebar}};
constexpr Groupopt hnode[] = {{"nset", K::name, " node set name:", abqhw::nset},
                              {"tracer", K::name, " tracer set name:", abqhw::ntracer}};
constexpr Groupopt hrad[] = {{"cavity", K::name, " cavity name:", abqhw::cavity},
                             {"elset", K::name, " element set name:", abqhw::relset},
                             {"surface", K::name, " surface name:", abqhw::rsurface}};
constexpr Groupopt hener[] = {{"elset", K::name, " element set name:", abqhw::eelset}};
// The node and radiation groups of history output refuse a word with the
// field output message.
constexpr Group histgroups[] = {
    {"cont", Abqgroup::contact, hcont, true, Unlisted::semi, histerr},
    {"elem", Abqgroup::element, helem, true, Unlisted::semi, histerr},
    {"node", Abqgroup::node, hnode, true, Unlisted::semi, fielderr},
    {"radi", Abqgroup::radiation, hrad, true, Unlisted::semi, fielderr},
    {"moda", Abqgroup::modal, {}, false, Unlisted::semi, histerr},
    {"ener", Abqgroup::energy, hener, true, Unlisted::semi, histerr},
};
constexpr Form histform = {abqhw::type,   abqhw::words,      abqhw::one, abqhw::ranges,
                           abqhw::selections, abqhw::cpset, histgroups, false};

// The start values of a request: the record's fixed words 0 but for the
// one word (1), the ranges (0, -1), the selections (1) and the names
// (blank).
Record startrecord(hxint step, const Form& f) {
  Record rec(static_cast<std::size_t>(f.words), 0);
  put(rec, abqrw::step, step);
  put(rec, abqrw::type, f.type);
  put(rec, f.one, 1);
  for (const Group& g : f.groups) {
    put(rec, abqrangeword(f.ranges, g.group) + 1, -1);
    put(rec, abqselword(f.selections, g.group), abqselectkeys);
  }
  Abqname blank;
  blank.fill(' ');
  for (hxint w = f.names; w <= f.words; ++w) put(rec, w, abqnameword(blank));
  return rec;
}

// The first 8 characters of the line buffer in lower case.
std::array<char, 8> lowered(const Abqline& line) {
  std::array<char, 8> o{};
  lowercopy(line.data(), o.data(), 8);
  return o;
}

hxint operation(const char* o) {
  if (wordis(o, "cnew")) return 1;
  if (wordis(o, "cadd")) return 2;
  if (wordis(o, "crepl")) return 3;
  return 0;
}

// One group option; false when the command is abandoned.
bool groupoption(const Groupopt& opt, Record& rec) {
  if (opt.kind == K::flag) {
    put(rec, opt.at, 1);
    return true;
  }
  Abqname n{};
  if (readword(opt.prompt, n) != Status::ok) return false;
  if (opt.kind == K::name) {
    put(rec, opt.at, abqnameword(n));
    return true;
  }
  const hxint position = wordis(n.data(), "cent") ? 1 : wordis(n.data(), "integ") ? 2 : wordis(n.data(), "nodes") ? 3 : 0;
  if (position == 0) {
    inputerrtext(" error - illegal Element Output Position option");
    return false;
  }
  put(rec, opt.at, position);
  return true;
}

// One key group: its options, then its keys (or the ";" of a group that
// lists none); false when the command is abandoned.
bool readgroup(const Form& f, const Group& g, Record& rec, std::string& keys) {
  const hxint selword = abqselword(f.selections, g.group);
  Abqline line{};
  for (;;) {
    if (abqreadline(" options or list keys:", line) != Status::ok) return false;
    const std::array<char, 8> o = lowered(line);
    if (wordis(o.data(), "all")) {
      put(rec, selword, abqselectall);
      continue;
    }
    if (g.preselect && wordis(o.data(), "preselec")) {
      put(rec, selword, abqselectpre);
      continue;
    }
    const Groupopt* opt = nullptr;
    for (const Groupopt& c : g.options)
      if (wordis(o.data(), c.word)) opt = &c;
    if (opt == nullptr) break;
    if (!groupoption(*opt, rec)) return false;
  }
  if (get(rec, selword) != abqselectkeys && g.unlisted != Unlisted::keys) {
    if (g.unlisted == Unlisted::semi && abqlineis(line, ";")) return true;
    inputerrtext(g.error);
    return false;
  }
  // The word ending the options is the first key. The group's part of the
  // key text then runs to the next word boundary, so the next group starts
  // on a key word of its own; a group of no keys on an empty text is one
  // word of blanks. The key text holds a multiple of 8 characters, so this
  // never passes abqkeymax.
  const auto start = static_cast<hxint>(keys.size()) + 1;
  if (!abqvarlist(line, keys)) return false;
  const std::size_t c = keys.size();
  const std::size_t e = c == 0 ? 8 : (c - 1) / 8 * 8 + 8;
  keys.resize(e, ' ');
  const hxint rw = abqrangeword(f.ranges, g.group);
  put(rec, rw, start);
  put(rec, rw + 1, static_cast<hxint>(e));
  return true;
}

// The group loop after "list": true with the word that ended it in line,
// false when the command is abandoned.
bool readgroups(const Form& f, Record& rec, std::string& keys, Abqline& line) {
  for (;;) {
    if (abqreadline(" type of keys:", line) != Status::ok) return false;
    const std::array<char, 8> o = lowered(line);
    const Group* g = nullptr;
    for (const Group& c : f.groups)
      if (f.fold ? wordis(o.data(), c.word) : abqlineis(line, c.word)) g = &c;
    if (g == nullptr) return true;
    if (!readgroup(f, *g, rec, keys)) return false;
  }
}

}  // namespace

bool abqfieldout(hxint step) {
  Record rec = startrecord(step, fieldform);
  Abqline line{};
  std::array<char, 8> o{};
  for (;;) {
    if (abqreadline(" option or keys:", line) != Status::ok) return false;
    o = lowered(line);
    if (wordis(o.data(), "oni")) {
      hxint n = 0;
      if (!abqreadint(" number of iterations:", n)) return false;
      if (n < 1) {
        inputerrtext(" error - number of iterations must be positive");
        return false;
      }
      put(rec, abqfw::oni, n);
    } else if (wordis(o.data(), "tim")) {
      Abqline a{};
      if (abqreadline(" yes or no:", a) != Status::ok) return false;
      const std::array<char, 8> y = lowered(a);
      if (wordis(y.data(), "yes")) {
        abqsettimemarks(0);
      } else if (wordis(y.data(), "no")) {
        abqsettimemarks(1);
      } else {
        inputerrtext(" error - illegal time option");
        return false;
      }
    } else if (const hxint op = operation(o.data()); op != 0) {
      put(rec, abqfw::operation, op);
    } else {
      break;
    }
  }
  if (wordis(o.data(), "all")) return true;
  std::string keys;
  if (!abqlineis(line, ";")) {
    if (!wordis(o.data(), "list")) {
      inputerrtext(fielderr);
      return false;
    }
    if (!readgroups(fieldform, rec, keys, line)) return false;
    if (!abqlineis(line, ";")) {
      inputerrtext(fielderr);
      return false;
    }
  }
  put(rec, abqfw::timemarks, abqstepcur().timemarks);
  abqgather(rec, keys);
  return true;
}

bool abqhistout(hxint step) {
  Record rec = startrecord(step, histform);
  put(rec, abqhw::freq, std::bit_cast<std::int64_t>(abqnofreq));
  std::vector<hxint> modes;
  Abqline line{};
  std::array<char, 8> o{};
  for (;;) {
    if (abqreadline(" option or keys:", line) != Status::ok) return false;
    o = lowered(line);
    if (wordis(o.data(), "freq")) {
      double v = 0.0;
      if (!abqreadreal(" frequency:", v)) return false;
      put(rec, abqhw::freq, std::bit_cast<std::int64_t>(v));
    } else if (const hxint op = operation(o.data()); op != 0) {
      put(rec, abqhw::operation, op);
    } else if (wordis(o.data(), "lmod")) {
      // The list is read anew; a list the reader refuses (past its 400
      // numbers, or ill-ended) abandons the command.
      modes.assign(static_cast<std::size_t>(abqhw::modemax), 0);
      hxint m = 0, st = 0;
      readlist2("next mode or ;", modes.data(), abqhw::modemax, m, st);
      if (st != 0) return false;
      modes.resize(static_cast<std::size_t>(m));
    } else {
      break;
    }
  }
  if (wordis(o.data(), "all")) return true;
  std::string keys;
  if (wordis(o.data(), "list")) {
    if (!readgroups(histform, rec, keys, line)) return false;
    // A word other than ";" after the groups is reported; the request is
    // stored all the same.
    if (!abqlineis(line, ";")) inputerrtext(histerr);
  } else if (!abqlineis(line, ";")) {
    inputerrtext(histerr);
    return true;
  }
  put(rec, abqhw::modecount, static_cast<hxint>(modes.size()));
  rec.insert(rec.end(), modes.begin(), modes.end());
  abqgather(rec, keys);
  return true;
}

}  // namespace hx
