// The message printer on its three paths, the counting of errors and
// warnings, the caret line and the input-error report.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/endrun.h"
#include "core/runmode.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

// Blanks the whole buffer first, so that nothing of an earlier message remains behind the n
// characters. n must not exceed the buffer's size.
void fill(char ch, hxint n) {
  std::memset(input::msgbuf, ' ', sizeof input::msgbuf);
  std::memset(input::msgbuf, ch, static_cast<std::size_t>(n));
}

// The length comes from the last nonblank character: "ab  " prints as "ab" even with a count of 0,
// and an all-blank buffer prints one blank.
TEST(Putmsg, WithoutInterfaceCutAt256NothingInJournal) {
  Session s;
  s.run("", [] {
    fill('a', 300);
    putmsg(300);
    std::memset(input::msgbuf, ' ', sizeof input::msgbuf);
    std::memcpy(input::msgbuf, "ab  ", 4);
    putmsg(0);  // the count is not used on this path
    std::memset(input::msgbuf, ' ', sizeof input::msgbuf);
    putmsg(5);
  });
  EXPECT_EQ(s.out, std::string(256, 'a').append("\nab\n \n"));
  EXPECT_EQ(s.journal, "");
}

// On this path the count does matter: 300 characters split into 256 + 44, a count of 0 gives an
// empty line, and trailing blanks are kept. Each printed line is repeated in the journal after "c
// ".
TEST(Putmsg, GraphicsNoguiLinesOf256AndJournalComments) {
  Session s;
  Session::setgnogui();
  s.run("", [] {
    fill('a', 300);
    putmsg(300);
    putmsg(0);
    putmsgtext(" hello   ");
  });
  EXPECT_EQ(s.out, std::string(256, 'a') + "\n" + std::string(44, 'a') + "\n\n hello   \n");
  EXPECT_EQ(s.journal, "c " + std::string(256, 'a') + "\nc " + std::string(44, 'a') +
                           "\nc \nc  hello   \n");
}

// linestart[k] is where the line after message k begins. " first" fills 0 to 5, giving 6; the
// empty message takes position 6, giving 7; "second" fills 7 to 12, giving 13, which is also
// charpos. Trailing blanks are dropped in the ring but kept in the journal.
TEST(Putmsg, TextWindowRingClosesEachMessageAsALine) {
  Session s;
  setguiflag(1);
  s.run("", [] {
    putmsgtext(" first   ");
    putmsg(0);
    putmsgtext("second");
  });
  const Textring& r = textring;
  EXPECT_EQ(std::string(r.ring, 6), " first");
  EXPECT_EQ(r.ring[6], ' ');  // the empty message holds one blank
  EXPECT_EQ(std::string(r.ring + 7, 6), "second");
  EXPECT_EQ(r.charpos, 13);
  EXPECT_EQ(r.linecount, 3);
  EXPECT_EQ(r.linestart[0], 6);
  EXPECT_EQ(r.linestart[1], 7);
  EXPECT_EQ(r.linestart[2], 13);
  EXPECT_EQ(pendingevents(), 1);  // the redraw event is queued once
  EXPECT_EQ(s.out, "");
  EXPECT_EQ(s.journal, "c  first   \nc \nc second\n");
}

// Counting needs input from a file and the exact lower-case " error - " or " warning - ". Modes 1
// and 3 hide warnings yet still count them; " warning : " is hidden in mode 1 but not counted.
// Errors print even in mode 3.
TEST(Putmsg, CountingAndFilteringByErrorMode) {
  struct Case {
    const char* text;
    bool fromfile;
    hxint mode;
    bool printed;
    hxint errors;
    hxint warnings;
  } cases[] = {
      {" error - bad", true, 0, true, 1, 0},
      {" error - bad", false, 0, true, 0, 0},
      {" Error - bad", true, 0, true, 0, 0},
      {" warning - w", true, 0, true, 0, 1},
      {" warning - w", true, 1, false, 0, 1},
      {" warning - w", true, 3, false, 0, 1},
      {" warning - w", true, 2, true, 0, 1},
      {" warning : w", true, 1, false, 0, 0},
      {" warning : w", true, 0, true, 0, 0},
      {" warning - w", false, 1, false, 0, 0},
      {" error - bad", true, 3, true, 1, 0},
  };
  for (const Case& c : cases) {
    Session s;
    // An empty file is enough to make the input count as coming from a file.
    if (c.fromfile) s.input("f.hx", "");
    input::msgstate.errmode = c.mode;
    s.run("", [&] { putmsgtext(c.text); });
    EXPECT_EQ(s.out.empty(), !c.printed) << c.text << " mode " << c.mode;
    EXPECT_EQ(runcounts.errors, c.errors) << c.text << " mode " << c.mode;
    EXPECT_EQ(runcounts.warnings, c.warnings) << c.text << " mode " << c.mode;
  }
}

// The same kind of message from a file would add one error if the quiet flag were off.
TEST(Putmsg, QuietPrintsAndCountsNothing) {
  Session s;
  s.input("f.hx", "");
  input::msgstate.msgquiet = 1;
  s.run("", [] { putmsgtext(" error - hidden"); });
  EXPECT_EQ(s.out, "");
  EXPECT_EQ(runcounts.errors, 0);
}

// Column 5 puts four blanks before the caret. Column 1 gives the same caret line as column 2, with
// one blank before it.
TEST(Showcaret, CaretUnderColumnAndColumnOneMovesToTwo) {
  Session s;
  std::memcpy(input::cmdline.line, "abc def", 7);
  s.run("", [] {
    showcaret(5);
    showcaret(1);
  });
  EXPECT_EQ(s.out, "abc def\n    ^\nabc def\n ^\n");
}

// Two limits meet here: the message is cut to 511 characters, and without the interface the
// printer then shows 256 of them.
TEST(Fatalmsg, PrintsAtMost511AndEndsWithError) {
  Session s;
  std::string text(600, 'x');
  s.run("", [&] { fatalmsg(text.data(), 600); });
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.out.substr(0, s.out.find('\n')), std::string(256, 'x'));
  Session g;
  Session::setgnogui();
  g.run("", [&] { fatalmsg(text.data(), 600); });
  // 511 characters make lines of 256 and 255, so with the first newline the closing one falls at
  // index 512; a 512th "x" would stand there instead.
  EXPECT_EQ(g.out.substr(0, 256 + 1 + 255), std::string(256, 'x') + "\n" + std::string(255, 'x'));
  EXPECT_EQ(g.out[256 + 1 + 255], '\n');
}

}  // namespace
