// The keyword tables of every prompt: each word that is not built yet says
// so and takes the rest of its own line, and each picture word takes its
// operands silently, so that a run goes on with the next command; no word that a
// table names ends the run as an unknown word.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "input/cmdwords.h"
#include "input/dispfilter.h"
#include "main/globalcmds.h"
#include "merge/loop/mergewords.h"
#include "partphase/loops/partchain.h"
#include "partphase/pictures/partsettings.h"
#include "partphase/pictures/partview.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// The word with as many operands as it takes, on a line of its own.
std::string fedline(const char* word, hxint operands) {
  hxint n = operands;
  if (n == ops::display) {
    n = dispoperands(Wordview(std::string(word).append(8, ' ').data(), 8).data());
    if (n == dispnone || n < 0) n = ops::line;
  }
  std::string line(word);
  if (n == ops::line) return line + " 1 2 ;\n";
  for (hxint k = 0; k < n; ++k) line += " 1";
  return line + "\n";
}

hxint count(const std::string& text, const std::string& what) {
  hxint n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

struct Walk {
  std::string lines;  // the words fed
  hxint notbuilt = 0;  // how many of them must say so
};

// A word not built yet with operands on its line and no ";": the next line
// is the next command, never an operand of the word.
std::string notbuiltline(const char* word) { return std::string(word) + " 2 5 lp 1.0 2.0\n"; }

void add(Walk& w, std::span<const Cmdword> table) {
  for (const Cmdword& c : table) {
    if (c.kind == Cmdkind::picture) w.lines += fedline(c.word, c.operands);
    if (c.kind != Cmdkind::notbuilt) continue;
    w.lines += notbuiltline(c.word);
    ++w.notbuilt;
  }
}

// Runs the commands, then words and a last command whose output shows that
// the run got there; checks that no word was unknown and that each word
// not built said so once.
void walk(const std::string& before, const Walk& w, const std::string& after = "") {
  hxtest::Hxrun r;
  std::string text(before);
  text.append(w.lines).append(after).append("painfo\nend\n");
  r.put("case.hx", text);
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.out.find("is not a recognized command"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("There Are No Defined Parameters"), std::string::npos) << r.out;
  EXPECT_EQ(count(r.out, " is not built yet"), w.notbuilt) << before << r.out;
}

const char* const blockpart = "block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;\n";

TEST(Keywordtables, MergePhase) {
  // The words that the loop carries out itself or hands on to a later
  // interpreter, most of which leave the phase, each in a run of its own.
  hxint fed = 0;
  for (const std::span<const Cmdword> table : {mergefirstrun(), mergesecondrun()})
    for (const Cmdword& c : table) {
      if (c.kind != Cmdkind::loop) continue;
      hxtest::Hxrun r;
      std::string text(blockpart);
      text.append("endpart\nmerge\n").append(fedline(c.word, c.operands)).append("end\n");
      r.put("case.hx", text);
      r.run({"-nogui", "i=case.hx"});
      EXPECT_EQ(r.out.find("is not a recognized command"), std::string::npos) << c.word << r.out;
      ++fed;
    }
  EXPECT_GT(fed, 20);
  // The words not built yet and the picture words, while a table names any.
  Walk w;
  add(w, mergefirstrun());
  add(w, mergesecondrun());
  if (!w.lines.empty()) walk(std::string(blockpart).append("endpart\nmerge\n"), w);
}

TEST(Keywordtables, EveryPhaseAtControl) {
  Walk w;
  add(w, everyphasewords());
  walk("", w);
}

TEST(Keywordtables, PartPhase) {
  Walk w;
  hxint fed = 0;
  for (Chaingroup g : {Chaingroup::commands, Chaingroup::graphics, Chaingroup::pictures}) {
    for (const Chainentry& e : chaingroup(g)) {
      const bool notbuilt = (e.kind == Loopword::parser && e.parser == nullptr) ||
                            e.kind == Loopword::notbuilt;
      // The view words check their operands (tests/partphase/loopwords), the
      // settings words theirs (tests/cases/part-update).
      const std::string padded = std::string(e.word).append(8, ' ');
      if (partviewword(padded.data(), false, false, true)) continue;
      if (partsettingword(padded.data())) continue;
      // "refresh" takes no operands: it draws again (tests/x11/run-x11, partredraw).
      if (std::string_view(e.word) == "refresh") continue;
      if (e.kind == Loopword::picture && e.word[0] != ' ' && e.word[0] != '.') {
        // The picture words take the operands the journal counts for them,
        // none when it counts none ("help", "zv").
        w.lines += fedline(e.word, dispoperands(padded.data()) == dispnone ? 0 : ops::display);
        ++fed;
      } else if (notbuilt) {
        w.lines += notbuiltline(e.word);
        ++w.notbuilt;
        ++fed;
      }
    }
  }
  // The picture words and the words not built yet, every one fed.
  EXPECT_GT(fed, 10);
  walk(blockpart, w, "endpart\n");
}

}  // namespace
