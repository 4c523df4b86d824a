// The commands of every phase are no code's material or option words: the
// phases offer a word to the chosen code's handlers before the commands of
// every phase, so that a handler that took one would read the command's
// operands as its own.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/materials/matcmds.h"
#include "analysis/options/optcmds.h"
#include "core/codetable.h"
#include "core/endrun.h"
#include "tests/support/session.h"

namespace {

// An entry of data/commands/every.txt: its word and the operands of its
// first example line that gives the word.
struct Everyword {
  std::string word, operands;
};

std::vector<Everyword> everywords() {
  std::istringstream in(hxtest::readfile(hxtest::sourcedir() + "/data/commands/every.txt"));
  std::vector<Everyword> out;
  std::string line, word;
  bool found = false;
  while (std::getline(in, line)) {
    if (!line.empty() && std::islower(static_cast<unsigned char>(line[0]))) {
      word = line.substr(0, line.find(' '));
      found = false;
      continue;
    }
    // The example lines: "  eg LINE" and the lines indented further after it.
    std::string text = line.rfind("  eg ", 0) == 0 ? line.substr(5) : line.rfind("     ", 0) == 0 ? line.substr(5) : "";
    if (found || word.empty() || text.rfind(word + ' ', 0) != 0) continue;
    out.push_back({word, text.substr(word.size() + 1)});
    found = true;
  }
  return out;
}

// The word as the phases hand it over: 8 characters, blank padded.
std::string padded(const std::string& w) { return (w + "        ").substr(0, 8); }

}  // namespace

// For every code of the code table with a material or an option handler and
// every command of every phase given with its reference example's operands
// on the line: neither handler takes the word, and the operands stay.
TEST(Everywords, NoCodeHandlerTakesACommandOfEveryPhase) {
  const std::vector<Everyword> words = everywords();
  ASSERT_GT(words.size(), 100u) << "the examples of data/commands/every.txt";
  int handlers = 0;
  for (const hx::Codedesc& desc : hx::codetable()) {
    const hx::Codecmds& cmds = hx::codecmds(desc.code);
    if (cmds.material == nullptr && cmds.option == nullptr) continue;
    ++handlers;
    // One session a code; each word's line the input file in turn.
    hxtest::Session s;
    s.run("", [&] {
      for (const Everyword& w : words) {
        if (hx::unitisopen(12)) (void)hx::unitclose(12);
        s.input("line.hx", w.operands + "\nend\n");
        hx::hxint material = 0, option = 0;
        try {
          if (cmds.material != nullptr) hx::materialhandler(desc.code, padded(w.word).c_str(), material);
          if (material == 0 && cmds.option != nullptr) hx::optionhandler(desc.code, padded(w.word).c_str(), option);
        } catch (const hx::RunEnd&) {
        }
        EXPECT_EQ(material, 0) << desc.title << " takes \"" << w.word << " " << w.operands << "\" as a material word";
        EXPECT_EQ(option, 0) << desc.title << " takes \"" << w.word << " " << w.operands << "\" as an option word";
      }
    });
  }
  EXPECT_GT(handlers, 10);
}
