// Conditional input, stored blocks of for, while and when, and the operand
// forms that need the expression reader ("[" expressions, "%" array elements).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/blocks.h"
#include "input/condinput.h"
#include "input/params.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;
using Words = std::vector<std::string>;

// Runs the text as the input file in.hx and gives back the words the loop recorded; stdin_text
// stands for what is typed at the terminal. Output, status and journal stay in the session, so a
// test reads them from s afterwards.
Words run(Session& s, const std::string& text, const std::string& stdin_text = "") {
  s.input("in.hx", text);
  hxtest::Wordloop loop;
  // Passed by reference, so that the words are recorded in this very object and not in a copy of
  // it.
  s.run(stdin_text, std::ref(loop));
  return loop.words;
}

// The rest of the IF line is dropped even when the condition holds: "aa" is missing from the first
// result. Of several true branches the first is taken, so with 2 > 1 and 3 > 1 only "cc" comes
// out.
TEST(Condinput, BranchesAndNesting) {
  struct Case {
    const char* text;
    Words words;
  } cases[] = {
      {"if (1 > 0) aa\nbb\nelse\ncc\nendif\ndd\nend\n", {"bb", "dd"}},
      {"if (1 < 0)\nbb\nelse\ncc\nendif\nend\n", {"cc"}},
      {"if (1 < 0)\nbb\nelseif (2 > 1)\ncc\nelseif (3 > 1)\nxx\nelse\nyy\nendif\nend\n", {"cc"}},
      {"if (0 > 1)\n if (1 > 0)\n aa\n else\n bb\n endif\n cc\nelse\ndd\nendif\nend\n", {"dd"}},
      {"if (1 > 0)\n if (0 > 1)\n aa\n else\n bb\n endif\n cc\nendif\nend\n", {"bb", "cc"}},
      {"if (1 > 0)\nval xx\nendif\nend\n", {"val?"}},
  };
  for (const Case& c : cases) {
    Session s;
    // In this mode an error suspends the file and the next words come from the terminal text until
    // "resume". The last case needs it, because "xx" is no number.
    input::msgstate.errmode = 2;
    EXPECT_EQ(run(s, c.text, "resume\n"), c.words) << c.text;
  }
}

// These sessions keep the default error mode, in which the first error ends the run with status 1.
TEST(Condinput, WordsWithoutTheirIf) {
  const char* cases[][2] = {
      {"endif\n", " error - ENDIF has no matching IF statement"},
      {"else\n", " error - ELSE has no matching IF statement"},
      {"elseif (1 > 0)\n", " error - ELSEIF has no matching IF statement"},
      {"if 1 > 0\n", " error - unbalanced parenthesis in expression"},
      {"if (1 +)\n", " error - missing an operand in expression"},
  };
  for (const auto& c : cases) {
    Session s;
    run(s, c[0]);
    EXPECT_EQ(s.status, 1) << c[0];
    EXPECT_EQ(s.out.substr(0, s.out.find('\n')), c[1]) << c[0];
  }
}

TEST(Condinput, NestingLimitIsAnError) {
  std::string text;
  // One more than the limit, and no ENDIF is needed: the error comes at the 21st IF.
  for (int n = 0; n < 21; ++n) text += "if (1 > 0)\n";
  Session s;
  run(s, text);
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.out.substr(0, s.out.find('\n')), " error - too many nested IF statements (at most 20)");
  // The refused IF is not counted.
  EXPECT_EQ(condstate.ifdepth, 20);
}

// The 5 goes away with its skipped line. The one value recorded is therefore the 7, which the
// second "val" finds on the line after its own.
TEST(Condinput, AReadRealInASkippedBranchIsNotSkipped) {
  Session s;
  // "val" itself is skipped with its line; a real read in place of a word is not.
  EXPECT_EQ(run(s, "if (0 > 1)\nval 5\nendif\nval\n7\nend\n"), (Words{"val=7"}));
}

// The three numbers are first value, last value and step. After a full loop the index is one step
// past the last value, hence "val=4" after 1 to 3; a step of 0 runs nothing. A break leaves the
// innermost loop alone: with j == 2 as the condition each i still gives its j = 1, which makes 11,
// 21 and 31.
TEST(Blocks, ForLoops) {
  struct Case {
    const char* text;
    Words words;
  } cases[] = {
      {"for i 1 3 1\nval %i\nendfor\nval %i\nend\n", {"val=1", "val=2", "val=3", "val=4"}},
      {"for i 1 3 0\nval %i\nendfor\nend\n", {}},
      {"for i 3 1 -1\nval %i\nendfor\nend\n", {"val=3", "val=2", "val=1"}},
      {"for i 1 2 1\nfor j 1 2 1\nval [%i*10+%j]\nendfor\nendfor\nend\n",
       {"val=11", "val=12", "val=21", "val=22"}},
      {"for i 1 9 1\nval %i\nwhen (%i == 2)\nbreak\nendwhen\nendfor\naa\nend\n",
       {"val=1", "val=2", "aa"}},
      {"for i 1 3 1\nfor j 1 3 1\nwhen (%j == 2)\nbreak\nendwhen\nval [%i*10+%j]\nendfor\nendfor\nend\n",
       {"val=11", "val=21", "val=31"}},
  };
  for (const Case& c : cases) {
    Session s;
    EXPECT_EQ(run(s, c.text), c.words) << c.text;
    // However the loop ended, by its count, by a break or without a single pass, no stored line
    // may remain.
    EXPECT_EQ(storedblock.linecount, 0) << c.text;
  }
}

// Each pass gives the included line first and the block's own line second: 1*10 and 1, then 2*10
// and 2.
TEST(Blocks, AnIncludeInsideABlockIsCollected) {
  // The included lines become lines of the block; the name is not read as
  // a word, neither while collecting nor at the replay.
  Session s;
  hxtest::writefile(s.path("body.hx"), "val [%i*10]\n");
  const std::string text = "for i 1 2 1\ninclude " + s.path("body.hx") + "\nval %i\nendfor\nend\n";
  EXPECT_EQ(run(s, text), (Words{"val=10", "val=1", "val=20", "val=2"}));
  EXPECT_EQ(s.status, 0);
  // A name that cannot be opened is an error that runs nothing.
  Session t;
  run(t, "for i 1 2 1\ninclude " + t.path("none.hx") + "\nendfor\nend\n");
  EXPECT_NE(t.out.find(" error - unable to open input file:"), std::string::npos);
  EXPECT_EQ(t.status, 1);
}

// As with IF, the first true branch wins, and "else when" in two words works like "elsewhen". When
// an outer WHEN is false, the branches of a WHEN inside it must not be taken for its own: only the
// outer "else" may give "dd". A break in a FOR inside a WHEN ends the loop, and the rest of the
// WHEN still runs.
TEST(Blocks, WhileAndWhen) {
  struct Case {
    const char* text;
    Words words;
  } cases[] = {
      {"while (0 > 1)\naa\nendwhile\nbb\nend\n", {"bb"}},
      {"for i 1 3 1\nwhen (%i == 1)\none\nelsewhen (%i == 2)\ntwo\nelse\nthree\nendwhen\nendfor\nend\n",
       {"one", "two", "three"}},
      {"for i 1 2 1\nwhen (%i == 1)\none\nelse when (%i == 2)\ntwo\nendwhen\nendfor\nend\n",
       {"one", "two"}},
      {"when (1 > 0)\naa\nelsewhen (1 > 0)\nbb\nendwhen\nend\n", {"aa"}},
      {"when (0 > 1)\n when (1 > 0)\n aa\n elsewhen (1 > 0)\n bb\n else\n cc\n endwhen\nelse\ndd\nendwhen\nend\n",
       {"dd"}},
      {"when (1 > 0)\nfor i 1 2 1\nbreak\nendfor\nafter\nendwhen\nend\n", {"after"}},
  };
  for (const Case& c : cases) {
    Session s;
    EXPECT_EQ(run(s, c.text), c.words) << c.text;
  }
}

// Wrong nesting is found while the lines are being collected, before any of them runs. That is why
// not even the "aa" ahead of the wrong closing word reaches the loop.
TEST(Blocks, CollectionErrorsRunNothing) {
  const char* cases[][2] = {
      {"when (1 > 0)\naa\nendwhile\n", " error - missing a while statement"},
      {"for i 1 2 1\naa\nendwhen\n", " error - missing a when statement"},
      {"for i 1 2 1\nwhen (1 > 0)\nendfor\n", " error - missing an endwhen statement"},
      {"when (1 > 0)\nfor i 1 2 1\nendwhen\n", " error - missing an endwhile statement"},
  };
  for (const auto& c : cases) {
    Session s;
    EXPECT_EQ(run(s, c[0]), Words{}) << c[0];
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.out.substr(0, s.out.find('\n')), c[1]) << c[0];
    // The part collected before the error is dropped as well.
    EXPECT_EQ(storedblock.linecount, 0);
  }
}

// Here the block is collected whole and the error comes from a statement at the replay. The block
// is then given up and input goes on behind it: in the first case "aa" is not delivered and "bb"
// is the next word.
TEST(Blocks, ReplayErrorsAreReportedOnce) {
  struct Case {
    const char* text;
    const char* message;
    Words words;
  } cases[] = {
      // A while whose condition cannot be read ends its block.
      {"while (1 +)\naa\nendwhile\nbb\nend\n", " error - missing an operand in expression in WHILE", {"bb"}},
      {"while 1 > 0\naa\nendwhile\nbb\nend\n", " error - illegal while statement", {"bb"}},
      // A statement word later in a line would start the same block again.
      {"for i 1 3 1\naa ; for j 1 2 1\nendfor\nbb\nend\n", " error - illegal for statement",
       {"aa", ";", "<esc>", "bb"}},
      {"for idxlist 1 3 1\naa\nendfor\nbb\nend\n", " error - only a scalar parameter can be for index variable", {"bb"}},
      {"for i 1\naa\nendfor\nbb\nend\n", " error - illegal for statement", {"bb"}},

  };
  for (const Case& c : cases) {
    Session s;
    input::msgstate.errmode = 2;
    const Words w = run(s, c.text, "resume\nendif\nresume\n");
    EXPECT_EQ(s.out.substr(0, s.out.find('\n')), c.message) << c.text;
    // The line above found the message at position 0, so a search from position 1 can only meet a
    // second copy.
    EXPECT_EQ(std::string(s.out).find(c.message, 1), std::string::npos) << "reported twice: " << c.text;
    // Only the beginning of the word list is compared; words after the expected ones are not
    // judged.
    for (std::size_t k = 0; k < c.words.size(); ++k) {
      EXPECT_LT(k, w.size()) << c.text;
      // EXPECT_LT lets the test go on after a failure, so the index needs its own guard.
      if (k < w.size()) {
        EXPECT_EQ(w[k], c.words[k]) << c.text;
      }
    }
  }
}

TEST(Blocks, AnIfInsideABlockRefusesTheReplayButKeepsTheBlock) {
  // While collecting, the "else" of an "if" is no "else" of a "when".
  Session s;
  input::msgstate.errmode = 2;
  run(s, "when (1 > 0)\nif (1 > 0)\naa\nelse\nbb\nendif\nendwhen\nend\n");
  EXPECT_EQ(s.out.substr(0, s.out.find('\n')),
            " error - cannot embed while or for statement within an if block");
  // The count takes in the opening and the closing line: when, if, aa, else, bb, endif and endwhen
  // make 7.
  EXPECT_EQ(cmdline.keepblockcount, 7);  // parked by the suspension, still whole
}

TEST(Blocks, ReplayedLinesReportTheirOwnLineNumbers) {
  Session s;
  input::msgstate.errmode = 2;
  run(s, "c first\nfor i 1 2 1\nval x\nendfor\nval y\n", "resume\nresume\nresume\n");
  const std::string l3 = " This error was found on line number        3 near the caret.";
  const std::string l5 = " This error was found on line number        5 near the caret.";
  const std::size_t a = s.out.find(l3);
  ASSERT_NE(a, std::string::npos) << s.out;
  const std::size_t b = s.out.find(l3, a + 1);
  ASSERT_NE(b, std::string::npos) << s.out;
  EXPECT_NE(s.out.find(l5, b), std::string::npos) << s.out;
}

TEST(Blocks, NestingLimits) {
  std::string loops;
  // Each loop has an index name of its own, i0 to i20. The blocks are left open, since the 21st
  // opening line is refused before a closing word is looked for.
  for (int n = 0; n < 21; ++n) loops += "for i" + std::to_string(n) + " 1 1 1\n";
  Session s;
  run(s, loops);
  EXPECT_EQ(s.out.substr(0, s.out.find('\n')), " error - too many nested loops (at most 20)");
  std::string whens;
  for (int n = 0; n < 21; ++n) whens += "when (1 > 0)\n";
  Session t;
  run(t, whens);
  EXPECT_EQ(t.out.substr(0, t.out.find('\n')), " error - too many nested WHEN statements (at most 20)");
}

TEST(Blocks, TheJournalHoldsTheBlockOnceAsTyped) {
  Session s;
  // With an empty file the commands come from the terminal, which brings out the prompts.
  Words w = run(s, "", "for i 1 2 1\nval %i\nendfor\nend\n");
  EXPECT_EQ(w, (Words{"val=1", "val=2"}));
  // The two "next CI line" prompts belong to the two lines collected after the "for" line. The
  // replay reads stored lines and prompts for nothing.
  EXPECT_EQ(s.out, " control> next CI line> next CI line> control>       0 OUTPUT FILE(S) WRITTEN\n"
                   "  NORMAL TERMINATION\n");
  // Although "val" ran twice, its line is journaled once, with %i unreplaced. The closing messages
  // follow, each behind a "c".
  EXPECT_EQ(s.journal, "for i 1 2 1\nval %i\nendfor\nend\nc      0 OUTPUT FILE(S) WRITTEN\n"
                       "c  NORMAL TERMINATION\n");
}

// The words ahead of the "for" are delivered once and do not come back with the second pass. The
// journal still gets the whole line, 17 characters with its newline.
TEST(Blocks, ABlockStartedInsideALineBeginsAtItsWord) {
  Session s;
  EXPECT_EQ(run(s, "aa ; for i 1 2 1\nval %i\nendfor\nend\n"), (Words{"aa", ";", "val=1", "val=2"}));
  EXPECT_EQ(s.journal.substr(0, 17), "aa ; for i 1 2 1\n");
}

TEST(Blocks, InterruptParksTheBlockAndResumeBringsItBack) {
  Session s;
  const Words w = run(s, "for i 1 3 1\nval %i\ninterrupt\nendfor\nend\n", "tt\nresume\n");
  // "interrupt" is no statement of a block: warned and dropped.
  EXPECT_EQ(w, (Words{"val=1", "val=2", "val=3"}));
  EXPECT_NE(s.out.find(" warning - interrupt not allowed here"), std::string::npos);
  Session t;
  input::msgstate.errmode = 2;
  // "val x" fails in each of the three passes. Every time "tt" is read from the terminal, and
  // "resume" goes back into the block with the index kept, so 10 is followed by 20 and 30.
  const Words v = run(t, "for i 1 3 1\nval [%i * 10]\nval x\nendfor\nend\n",
                      "tt\nresume\ntt\nresume\ntt\nresume\n");
  EXPECT_EQ(v, (Words{"val=10", "val?", "tt", "val=20", "val?", "tt", "val=30", "val?", "tt"}));
  // Resuming does not clear the status: the run reaches its end and still reports 1.
  EXPECT_EQ(t.status, 1);
}

// The values fill the array with the first index running fastest: b(1,1)=1, b(2,1)=2, b(1,2)=3, up
// to b(2,3)=6. So b([1+1], max(1,2)) is b(2,2), which is 4, and b(1,2)*100 is 300. The last
// reference runs over a line end by means of "&".
TEST(Expressions, BracketsAndArrayElements) {
  Session s;
  const Words w =
      run(s, "array b(2,3) 1 2 3 4 5 6 ;\nval %b(2,3) val %b( [1+1] , max(1,2) ) val [%b(1,2)*100]\n"
             "val %b(2, &\n  1)\nend\n");
  EXPECT_EQ(w, (Words{"array", ";", "val=6", "val=4", "val=300", "val=2"}));
  EXPECT_EQ(s.out, "       0 OUTPUT FILE(S) WRITTEN\n  NORMAL TERMINATION\n");
}

TEST(Expressions, Errors) {
  struct Case {
    const char* text;
    const char* message;
    // The blanks count columns from the start of the line. Seven of them put the caret in column
    // 8, under the "*" of "val [1+*2]"; four put it under the opening bracket of "[1/0]". A null
    // message or caret is not checked.
    const char* caret;
  } cases[] = {
      {"val [1+*2]", " error - missing an operand in expression", "       ^"},
      {"val [(1 2)]", " error - unbalanced parenthesis in expression", nullptr},
      {"val [1/0]", nullptr, "    ^"},
      {"val %b(1,1)", " error - wrong number of indices for array", nullptr},
      {"val %b(4)", " error - illegal indices for array", nullptr},
      {"val %idxlist(1)", " error - parameter array not available", nullptr},
  };
  for (const Case& c : cases) {
    Session s;
    // The array has one dimension and three elements, so b(1,1) has an index too many and b(4)
    // lies outside.
    run(s, std::string("array b(3) 1 ;\n") + c.text + "\n");
    EXPECT_EQ(s.status, 1) << c.text;
    if (c.message != nullptr) {
      EXPECT_EQ(s.out.substr(0, s.out.find('\n')), c.message) << c.text;
    }
    if (c.caret != nullptr) {
      EXPECT_NE(s.out.find(std::string("\n") + c.caret + "\n"), std::string::npos) << s.out;
    }
  }
}

}  // namespace
