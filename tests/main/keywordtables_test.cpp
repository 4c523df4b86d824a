// The keyword tables of every prompt: the words the loops carry out
// themselves run, the Line Editing window's words are refused taking the
// rest of their own line only, and each part-phase picture word takes its
// operands silently, so that a run goes on with the next command; no word
// that a table names ends the run as an unknown word.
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

// The word with as many operands as a display command takes, on a line of
// its own (display: as the journal counts them; else none).
std::string fedline(const char* word, bool display) {
  hxint n = 0;
  if (display) {
    n = dispoperands(Wordview(std::string(word).append(8, ' ').data(), 8).data());
    if (n == dispnone || n < 0) return std::string(word) + " 1 2 ;\n";
  }
  std::string line(word);
  for (hxint k = 0; k < n; ++k) line += " 1";
  return line + "\n";
}

hxint count(const std::string& text, const std::string& what) {
  hxint n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Runs the commands, then words and a last command whose output shows that
// the run got there; checks that no word was unknown and that none said
// that it is not built, and counts the texts.
hxint walk(const std::string& before, const std::string& lines, const std::string& after, const std::string& text) {
  hxtest::Hxrun r;
  std::string input(before);
  input.append(lines).append(after).append("painfo\nend\n");
  r.put("case.hx", input);
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.out.find("is not a recognized command"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("There Are No Defined Parameters"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("not built"), std::string::npos) << before << r.out;
  return text.empty() ? 0 : count(r.out, text);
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
      text.append("endpart\nmerge\n").append(fedline(c.word, false)).append("end\n");
      r.put("case.hx", text);
      r.run({"-nogui", "i=case.hx"});
      EXPECT_EQ(r.out.find("is not a recognized command"), std::string::npos) << c.word << r.out;
      ++fed;
    }
  EXPECT_GT(fed, 20);
}

// The Line Editing window's words with operands on their line and no ";":
// each refused once, the next line the next command, never an operand.
TEST(Keywordtables, EveryPhaseAtControl) {
  std::string lines;
  hxint refused = 0;
  for (const Cmdword& c : everyphasewords()) {
    if (c.kind != Cmdkind::run) continue;
    lines += std::string(c.word) + " 2 5 lp 1.0 2.0\n";
    ++refused;
  }
  EXPECT_EQ(refused, 3);
  EXPECT_EQ(walk("", lines, "", " changes no 2D curve: its points stay as they are"), refused);
}

TEST(Keywordtables, PartPhase) {
  std::string lines;
  hxint fed = 0;
  for (Chaingroup g : {Chaingroup::commands, Chaingroup::graphics, Chaingroup::pictures}) {
    for (const Chainentry& e : chaingroup(g)) {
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
        lines += dispoperands(padded.data()) == dispnone ? std::string(e.word) + "\n" : fedline(e.word, true);
        ++fed;
      }
    }
  }
  // The picture words, every one fed.
  EXPECT_GT(fed, 10);
  (void)walk(blockpart, lines, "endpart\n", "");
}

}  // namespace
