// The ABAQUS field and history output requests: the records that whole runs
// of "abstep" leave in work array abaqoutreq, walked from the first word on
// by their lengths as the deck writer walks them and read back word by word
// through the records' named layout; the errors that abandon the step, and
// the history errors that let it go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/options/abqoutreq.h"
#include "analysis/options/abqstep.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/session.h"

namespace {
namespace abqout {  // a scope of its own within the folder's unity batch

using namespace hx;
using Words = std::vector<std::int64_t>;

struct Reqrun {
  int status = -1;
  std::string out;
};
// A run of the words as a command file, or typed at the terminal.
Reqrun session(const std::string& words, bool terminal = false) {
  hxtest::Hxrun r;
  const std::string text = "abaqstep\n" + words + "\nend\n";
  Reqrun res;
  if (terminal) {
    res.status = r.run({"-nogui"}, text);
  } else {
    r.put("case.hx", text);
    res.status = r.run({"-nogui", "i=case.hx"});
  }
  res.out = r.out;
  return res;
}

// The records of array abaqoutreq, each from word 1 (its length) on.
std::vector<Words> records() {
  std::vector<Words> recs;
  const hxint n = walen(wa::abaqoutreq);
  for (hxint at = 1; at <= n;) {
    const hxint len = waint(wa::abaqoutreq, at + abqrw::length - 1);
    EXPECT_GE(len, 3) << "record at " << at;
    if (len < 3 || at + len - 1 > n) break;
    Words w;
    for (hxint k = 0; k < len; ++k) w.push_back(waint(wa::abaqoutreq, at + k));
    recs.push_back(w);
    at += len;
  }
  return recs;
}

// Eight characters, blank-filled: a name, or a key word of a group (whose
// part of the key text is blank-filled to the word boundary).
std::int64_t text8(const std::string& t) {
  std::int64_t w = 0;
  for (std::size_t k = 0; k < 8; ++k) {
    const char c = k < t.size() ? t[k] : ' ';
    w |= static_cast<std::int64_t>(static_cast<unsigned char>(c)) << (8 * k);
  }
  return w;
}
std::int64_t realw(double v) { return std::bit_cast<std::int64_t>(v); }
const std::int64_t blank = text8("");

// One expected record: its length and type, the words it sets apart from
// the start values, and its key words. Every other word must hold its
// start value.
struct Set {
  hxint word;
  std::int64_t value;
};
struct Expect {
  hxint length;
  std::vector<Set> words;
  Words keys;
  Words modes = {};
};

// The start values of a record of the given layout, then the expected
// words, the mode numbers and the keys.
struct Layout {
  hxint type, words, one, ranges, selections, names;
  int groups;
};
Words startwords(hxint step, const Expect& e, const Layout& l) {
  Words w(static_cast<std::size_t>(l.words), 0);
  auto at = [&](hxint k) -> std::int64_t& { return w[static_cast<std::size_t>(k - 1)]; };
  at(abqrw::length) = e.length;
  at(abqrw::step) = step;
  at(abqrw::type) = l.type;
  at(l.one) = 1;
  for (int g = 0; g < l.groups; ++g) {
    at(l.ranges + 2 * g + 1) = -1;
    at(l.selections + g) = abqselectkeys;
  }
  for (hxint k = l.names; k <= l.words; ++k) at(k) = blank;
  return w;
}
Words finish(Words w, const Expect& e) {
  for (const Set& s : e.words) w[static_cast<std::size_t>(s.word - 1)] = s.value;
  w.insert(w.end(), e.modes.begin(), e.modes.end());
  w.insert(w.end(), e.keys.begin(), e.keys.end());
  return w;
}

Words fieldrecord(hxint step, const Expect& e) {
  Words w = startwords(step, e,
                       {abqfw::type, abqfw::words, abqfw::one, abqfw::ranges, abqfw::selections, abqfw::cpset,
                        abqfw::groups});
  w[abqfw::timemarks - 1] = 1;
  return finish(w, e);
}

Words histrecord(hxint step, const Expect& e) {
  Words w = startwords(step, e,
                       {abqhw::type, abqhw::words, abqhw::one, abqhw::ranges, abqhw::selections, abqhw::cpset,
                        abqhw::groups});
  w[abqhw::freq - 1] = realw(abqnofreq);
  w[abqhw::modecount - 1] = static_cast<std::int64_t>(e.modes.size());
  return finish(w, e);
}

constexpr hxint range(hxint ranges, Abqgroup g) { return abqrangeword(ranges, g); }
constexpr hxint fsel(Abqgroup g) { return abqselword(abqfw::selections, g); }
constexpr hxint hsel(Abqgroup g) { return abqselword(abqhw::selections, g); }
using G = Abqgroup;

struct Case {
  const char* input;  // the request after "abstep k static 0.1 1 ;"
  std::vector<Expect> records;
};

// Each case is the step of its number; every record must match whole.
void runcases(const std::vector<Case>& cases, Words (*record)(hxint, const Expect&)) {
  std::string input;
  Words all;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const auto step = static_cast<hxint>(k + 1);
    input += "abstep " + std::to_string(step) + " static 0.1 1 ;\n" + cases[k].input + "\n;\n";
    for (const Expect& e : cases[k].records) {
      const Words w = record(step, e);
      all.insert(all.end(), w.begin(), w.end());
    }
  }
  const Reqrun r = session(input);
  ASSERT_EQ(r.status, 0) << r.out;
  Words got;
  for (const Words& w : records()) got.insert(got.end(), w.begin(), w.end());
  EXPECT_EQ(got, all);
  // The records one by one, for a readable difference.
  std::size_t at = 0;
  for (std::size_t k = 0; k < cases.size(); ++k)
    for (const Expect& e : cases[k].records) {
      const Words w = record(static_cast<hxint>(k + 1), e);
      const Words g(got.begin() + static_cast<std::ptrdiff_t>(std::min(at, got.size())),
                    got.begin() + static_cast<std::ptrdiff_t>(std::min(at + w.size(), got.size())));
      EXPECT_EQ(g, w) << cases[k].input;
      at += w.size();
    }
}

// Each field output option and key group against its record words.
TEST(Abqoutreq, FieldOutputRecords) {
  const hxint fc = range(abqfw::ranges, G::contact), fe = range(abqfw::ranges, G::element),
              fn = range(abqfw::ranges, G::node), fr = range(abqfw::ranges, G::radiation);
  const std::vector<Case> cases = {
      {"fielo ;", {{32, {}, {}}}},
      {"fielo all", {}},
      {"fielo oni 3 cnew ;\nfielo cadd ;\nfielo CREPL ;",
       {{32, {{abqfw::oni, 3}, {abqfw::operation, 1}}, {}},
        {32, {{abqfw::operation, 2}}, {}},
        {32, {{abqfw::operation, 3}}, {}}}},
      // The time marks hold from one request to the next within the step.
      {"fielo tim yes ;\nfielo ;\nfielo tim NO all\nfielo ;",
       {{32, {{abqfw::timemarks, 0}}, {}}, {32, {{abqfw::timemarks, 0}}, {}}, {32, {}, {}}}},
      {"fielo ;", {{32, {}, {}}}},
      {"fielo list node nset nodes1 u rf ; ;",
       {{33, {{fn, 1}, {fn + 1, 8}, {abqfw::nset, text8("nodes1")}}, {text8("u rf")}}}},
      // Every group after the first starts on a key word of its own, with
      // the blank before its first name.
      {"fielo list cont cstatus ; node u ; ;",
       {{34, {{fc, 1}, {fc + 1, 8}, {fn, 9}, {fn + 1, 16}}, {text8("cstatus "), text8(" u")}}}},
      {"fielo list elem all ; ;", {{33, {{fsel(G::element), 0}, {fe, 1}, {fe + 1, 8}}, {blank}}}},
      {"fielo list cont cpset p1 contact nset cn1 master m1 slave s1 cstress cstatus ;\n"
       "  elem elset e1 position integ rebar r1 s e ;\n"
       "  node tracer t1 u ;\n"
       "  radi cavity c1 elset re1 surface rs1 rad ;\n"
       ";",
       {{37,
         {{fc, 1}, {fc + 1, 16}, {fe, 17}, {fe + 1, 24}, {fn, 25}, {fn + 1, 32}, {fr, 33}, {fr + 1, 40},
          {abqfw::gencontact, 1}, {abqfw::position, 2}, {abqfw::cpset, text8("p1")},
          {abqfw::cnset, text8("cn1")}, {abqfw::master, text8("m1")}, {abqfw::slave, text8("s1")},
          {abqfw::elset, text8("e1")}, {abqfw::rebar, text8("r1")}, {abqfw::tracer, text8("t1")},
          {abqfw::cavity, text8("c1")}, {abqfw::relset, text8("re1")}, {abqfw::rsurface, text8("rs1")}},
         {text8("cstress "), text8("cstatus "), text8(" s e"), text8(" u"), text8(" rad")}}}},
      // Selections: "all" and "preselec" (all eight characters, so the
      // full word matches) take ";"; an element group takes its keys all
      // the same; a group given again replaces its range and keeps its
      // selection.
      {"fielo list cont all ; node preselect ; elem preselec position cent e ; elem rebar r2 x ; ;",
       {{34,
         {{fsel(G::contact), 0}, {fsel(G::node), -1}, {fsel(G::element), -1}, {fe, 9}, {fe + 1, 16},
          {abqfw::position, 1}, {abqfw::rebar, text8("r2")}},
         {text8("e"), text8(" x")}}}},
      {"fielo list elem position nodes ; node ; ;",
       {{33, {{abqfw::position, 3}, {fe, 1}, {fe + 1, 8}, {fn, 9}, {fn + 1, 8}}, {blank}}}},
  };
  runcases(cases, fieldrecord);
}

// Each history output option, the mode list and the six key groups against
// the record words.
TEST(Abqoutreq, HistoryOutputRecords) {
  const hxint hc = range(abqhw::ranges, G::contact), he = range(abqhw::ranges, G::element),
              hn = range(abqhw::ranges, G::node), hr = range(abqhw::ranges, G::radiation),
              hm = range(abqhw::ranges, G::modal), hg = range(abqhw::ranges, G::energy);
  Words upto400;
  for (std::int64_t k = 1; k <= 400; ++k) upto400.push_back(k);
  const std::vector<Case> cases = {
      {"histo ;", {{40, {}, {}}}},
      {"histo all", {}},
      {"histo freq 2.5 cnew ;\nhisto Cadd ;\nhisto crepl ;",
       {{40, {{abqhw::freq, realw(2.5)}, {abqhw::operation, 1}}, {}},
        {40, {{abqhw::operation, 2}}, {}},
        {40, {{abqhw::operation, 3}}, {}}}},
      {"histo lmod 1 2 3 ; ;", {{43, {}, {}, {1, 2, 3}}}},
      // The list is read anew; a range runs either way.
      {"histo lmod 1 2 ; lmod 9 6 : 4 ; ;", {{44, {}, {}, {9, 4, 5, 6}}}},
      {"histo lmod 1 : 400 ; ;", {{440, {}, {}, upto400}}},
      {"histo lmod 7 ; list moda gu ; ;", {{42, {{hm, 1}, {hm + 1, 8}}, {text8("gu")}, {7}}}},
      {"histo list cont cpset p1 nset cn1 master m1 slave s1 cstress ;\n"
       "  elem elset e1 tracer et1 rebar r1 s ;\n"
       "  node nset n1 tracer nt1 u ;\n"
       "  radi cavity c1 elset re1 surface rs1 rad ;\n"
       "  moda gu ;\n"
       "  ener elset en1 allse ;\n"
       ";",
       {{46,
         {{hc, 1}, {hc + 1, 8}, {he, 9}, {he + 1, 16}, {hn, 17}, {hn + 1, 24}, {hr, 25}, {hr + 1, 32},
          {hm, 33}, {hm + 1, 40}, {hg, 41}, {hg + 1, 48}, {abqhw::cpset, text8("p1")},
          {abqhw::cnset, text8("cn1")}, {abqhw::master, text8("m1")}, {abqhw::slave, text8("s1")},
          {abqhw::elset, text8("e1")}, {abqhw::etracer, text8("et1")}, {abqhw::rebar, text8("r1")},
          {abqhw::nset, text8("n1")}, {abqhw::ntracer, text8("nt1")}, {abqhw::cavity, text8("c1")},
          {abqhw::relset, text8("re1")}, {abqhw::rsurface, text8("rs1")}, {abqhw::eelset, text8("en1")}},
         {text8("cstress"), text8(" s"), text8(" u"), text8(" rad"), text8(" gu"), text8(" allse")}}}},
      {"histo list cont all ; elem preselect ; node all ; radi preselec ; moda all ; ener preselec ; ;",
       {{40,
         {{hsel(G::contact), 0}, {hsel(G::element), -1}, {hsel(G::node), 0}, {hsel(G::radiation), -1},
          {hsel(G::modal), 0}, {hsel(G::energy), -1}},
         {}}}},
      // "moda" has no "preselec": the word is its first key.
      {"histo list moda preselec ; ;", {{41, {{hm, 1}, {hm + 1, 8}}, {text8("preselec")}}}},
  };
  runcases(cases, histrecord);
}

// The key text of a request holds 1280 characters, the blanks that align
// its groups included; a name that would pass them is refused.
TEST(Abqoutreq, KeyTextLimitWithGroups) {
  std::string keys;
  for (int k = 0; k < 127; ++k) keys += "abcdefghi\n";  // 1269 characters
  Reqrun r = session("abstep 1 static 0.1 1 ;\nfielo list cont\n" + keys + "abcde\n; node\nabcdefghijklmnop\n;\n;\n;");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find(" error - output variable names pass 1280 characters\n"), std::string::npos) << r.out;
  EXPECT_EQ(walen(wa::abaqoutreq), 0);
  // 1275 characters, aligned to 1280: a following group of no keys fits.
  r = session("abstep 1 static 0.1 1 ;\nfielo list cont\n" + keys + "abcde\n; node ; ;\n;");
  ASSERT_EQ(r.status, 0) << r.out;
  ASSERT_EQ(records().size(), 1u);
  const Words w = records()[0];
  EXPECT_EQ(w[0], abqfw::words + 160);
  EXPECT_EQ(w[range(abqfw::ranges, G::contact)], 1280);
  EXPECT_EQ(w[range(abqfw::ranges, G::node) - 1], 1281);
  EXPECT_EQ(w[range(abqfw::ranges, G::node)], 1280);
  EXPECT_EQ(w.back(), text8("cde"));
}

// Each error that abandons the step ends its run with its message; the
// requests read before it in the step are not stored either.
TEST(Abqoutreq, ErrorsAbandonTheStep) {
  struct Err {
    const char* input;
    const char* message;
  };
  const Err cases[] = {
      {"fielo oni 0", " error - number of iterations must be positive"},
      {"fielo oni 100000000", " error - integer value must be below 100000000"},
      {"fielo tim maybe", " error - illegal time option"},
      {"fielo freq", " error - illegal Output Field option"},
      {"fielo list radi all ;", " error - illegal Output Field option"},
      {"fielo list radi preselec ;", " error - illegal Output Field option"},
      {"fielo list cont all u", " error - illegal Output Field option"},
      {"fielo list node preselec u", " error - illegal Output Field option"},
      {"fielo list elem position mid", " error - illegal Element Output Position option"},
      {"fielo list cont u ; moda", " error - illegal Output Field option"},
      {"histo list cont all u", " error - illegal Output History option"},
      {"histo list elem preselec u", " error - illegal Output History option"},
      {"histo list node all u", " error - illegal Output Field option"},
      {"histo list radi preselec u", " error - illegal Output Field option"},
      {"histo list moda all u", " error - illegal Output History option"},
      {"histo list ener all u", " error - illegal Output History option"},
      {"histo lmod 1 : 401 ;", " error - too many items in the list"},
      {"histo lmod : 3 ;", " error - :        illegal termination of a list"},
  };
  for (const Err& c : cases) {
    const Reqrun r = session(std::string("abstep 1 static 0.1 1 ; fielo ; histo ;\n") + c.input + "\n;");
    EXPECT_NE(r.status, 0) << c.input;
    EXPECT_NE(r.out.find(std::string(c.message) + "\n"), std::string::npos) << c.input << "\n" << r.out;
    EXPECT_EQ(walen(wa::abaqoutreq), 0) << c.input;
    EXPECT_EQ(abqnstep(), 0) << c.input;
  }
}

// From the standard input, the history errors after the options and after the
// groups report and the step goes on: the first stores no record, the
// second its record with the groups read before it; the group words are
// compared as typed.
TEST(Abqoutreq, HistoryErrorsLetTheStepGoOn) {
  const Reqrun r = session("abstep 4 static 0.1 1 ;\nhisto bogus\nhisto list moda gu ; CONT\nhisto ;\n;", true);
  ASSERT_EQ(r.status, 1) << r.out;  // the errors counted
  EXPECT_EQ(r.out.find(" error - illegal Output History option\nhisto bogus\n"), r.out.find(" error - illegal"))
      << r.out;
  EXPECT_NE(r.out.find(" error - illegal Output History option\nhisto list moda gu ; CONT\n"), std::string::npos)
      << r.out;
  EXPECT_EQ(abqnstep(), 4);
  const hxint hm = range(abqhw::ranges, G::modal);
  Words all = histrecord(4, {41, {{hm, 1}, {hm + 1, 8}}, {text8("gu")}});
  const Words second = histrecord(4, {40, {}, {}});
  all.insert(all.end(), second.begin(), second.end());
  Words got;
  for (const Words& w : records()) got.insert(got.end(), w.begin(), w.end());
  EXPECT_EQ(got, all);
}

// A command after the step's ";" stays in the input and runs.
TEST(Abqoutreq, FollowingCommandStaysInTheInput) {
  const Reqrun r = session("abstep 1 static 0.1 1 ; fielo ; histo ; ; abstep 2 static 0.1 1 ; histo all ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(abqnstep(), 2);
  const std::vector<Words> recs = records();
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0][abqrw::type - 1], abqfw::type);
  EXPECT_EQ(recs[1][abqrw::type - 1], abqhw::type);
}

}  // namespace abqout
}  // namespace
