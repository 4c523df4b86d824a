// Stored command blocks: see blocks.h.
#include "input/blocks.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/textfmt.h"
#include "input/builtins.h"
#include "input/cmdline.h"
#include "input/condinput.h"
#include "input/include.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/numform.h"
#include "input/params.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr std::string_view nextprompt = " next CI line>";

Storedblock parked;

bool at(hxint col, std::string_view w) {
  return col >= 1 && col + static_cast<hxint>(w.size()) - 1 <= linelen &&
         std::memcmp(input::cmdline.line + col - 1, w.data(), w.size()) == 0;
}

char colchar(hxint col) { return col >= 1 && col <= linelen ? input::cmdline.line[col - 1] : ' '; }

// "(" or a blank after the word of n letters at col.
bool openafter(hxint col, hxint n) {
  const char ch = colchar(col + n);
  return ch == '(' || ch == ' ';
}

hxint firstnonblank() {
  for (hxint k = 1; k <= linelen; ++k)
    if (input::cmdline.line[k - 1] != ' ') return k;
  return 0;
}

// Ends the block: nothing of it is replayed any more, and the source's line
// count is again that of the lines read from it.
void endblock() {
  Storedblock& b = input::storedblock;
  std::memset(input::cmdline.line, ' ', linelen);
  std::memset(input::cmdline.rawline, ' ', linelen);
  if (b.linecount > 0 && input::cmdline.curunit == b.sourceunit) input::cmdline.linecount = b.sourcecount;
  b.loopcount = 0;
  b.linecount = 0;
  blockfree();
}

// Gives the block up: it ends, and the "when" levels it opened are closed
// again, so that later blocks run as if it had never been.
void giveup() {
  input::whenstate.depth = input::storedblock.whendepth0;
  input::whenstate.active = input::storedblock.whenactive0;
  endblock();
}

// A statement of the block that cannot be carried out: the block is given up
// first, so that the error is reported once and nothing replays it; the
// report shows the statement's own line and number. The statement is in the
// journal already, as part of the block: nothing more of it goes there.
// failure empty: printed already.
bool replayerror(std::string_view failure, hxint col) {
  Cmdline& c = input::cmdline;
  const hxint shown = c.linecount;
  const hxint unit = input::storedblock.sourceunit;
  const hxint count = input::storedblock.sourcecount;
  char text[linelen];
  char raw[linelen];
  std::memcpy(text, c.line, linelen);
  std::memcpy(raw, c.rawline, linelen);
  giveup();
  std::memcpy(c.line, text, linelen);
  std::memcpy(c.rawline, raw, linelen);
  c.replayed = true;
  c.tokstart = col;
  if (!failure.empty()) putmsgtext(failure);
  const bool same = c.curunit == unit;
  if (same) c.linecount = shown;
  inputerr(1);
  if (same) {
    if (c.curunit == unit) c.linecount = count;
    else if (c.resumeunit == unit) c.resumelinecount = count;
  }
  return false;
}

// The level now current executes (its state is even).
bool levelruns(hxint level) {
  return level < 1 || (input::whenstate.state[level - 1] & 1) == 0;
}

// True while the "for" statement's own operands are read: the line reader
// must not hand out a line of the block then. forcut: it was asked for one.
bool readingfor = false;
bool forcut = false;

// True while blockcollect stores a block; parked: the command file was
// suspended meanwhile, and the collection ends.
bool collecting = false;
bool collectparked = false;

}  // namespace

bool blockforcut() {
  if (!readingfor) return false;
  forcut = true;
  return true;
}

void blockstore(hxint stored, const char* text, hxint len, hxint& index) {
  Storedblock& b = input::storedblock;
  if (stored == 0) {
    b.lines.clear();
    b.srcunit.clear();
    b.srcline.clear();
  }
  b.lines.emplace_back(text, static_cast<std::size_t>(std::clamp<hxint>(len, 0, linelen)));
  b.srcunit.push_back(input::cmdline.curunit);
  b.srcline.push_back(input::cmdline.linecount);
  index = static_cast<hxint>(b.lines.size()) - 1;
}

void blockfetch(hxint k, char* text, hxint& len) {
  const std::string& s = input::storedblock.lines[static_cast<std::size_t>(k)];
  len = static_cast<hxint>(s.size());
  std::memcpy(text, s.data(), s.size());
}

void blockfree() {
  input::storedblock.lines.clear();
  input::storedblock.lines.shrink_to_fit();
  input::storedblock.srcunit.clear();
  input::storedblock.srcline.clear();
  input::storedblock.loops.clear();
}

void blockpark() {
  if (collecting) {
    // The block is not complete: there is nothing to park, and blockcollect
    // ends the collection.
    collectparked = true;
    return;
  }
  if (readingfor) {
    // An error in a loop statement's own operands: that block is given up,
    // and there is nothing to bring back at "resume".
    giveup();
    parked = Storedblock{};
    input::cmdline.keepblockcount = 0;
    return;
  }
  parked = std::move(input::storedblock);
  input::storedblock = Storedblock{};
  input::cmdline.keepblockcount = parked.linecount;
}

void blockunpark() {
  input::storedblock = std::move(parked);
  parked = Storedblock{};
  input::cmdline.keepblockcount = 0;
}

void blockcollect() {
  Cmdline& c = input::cmdline;
  Storedblock& b = input::storedblock;
  b = Storedblock{};
  struct Collecting {
    Collecting() { collecting = true, collectparked = false; }
    ~Collecting() { collecting = false, collectparked = false; }
  } during;
  hxint count = 0;
  struct Openloop {
    hxint loop;   // index in b.loops
    hxint whens;  // "when" levels open when it opened
  };
  std::vector<Openloop> openloops;
  std::vector<hxint> openwhens;  // loops open when each "when" opened
  auto fail = [&](std::string_view text, hxint col) {
    b.loopcount = 0;
    b.linecount = 0;
    blockfree();
    c.tokstart = col;
    putmsgtext(text);
    inputerr(1);
    c.pos = lineend;
  };
  // The command file was suspended after an input error: the lines stored
  // so far are dropped, and reading goes on where the suspension left it.
  auto parkedaway = [&] {
    if (!collectparked) return false;
    b.loopcount = 0;
    b.linecount = 0;
    blockfree();
    return true;
  };
  auto nextcollected = [&] {
    c.pos = lineend;
    nextline(nextprompt);
  };
  // The first line starts at the statement word: what stood before it on
  // the line has been read already.
  hxint col = c.tokstart;
  for (;;) {
    if (col == 0) col = firstnonblank();
    if (col == 0) {
      nextcollected();
      continue;
    }
    if (at(col, "include") && colchar(col + 7) == ' ') {
      blankcols(c.line, col, col + 6);
      blankcols(c.rawline, col, col + 6);
      c.pos = col + 7;
      inclopen();
      if (parkedaway()) return;
      nextcollected();
      col = 0;
      continue;
    }
    if (at(col, "interrupt")) {
      putmsgtext(" warning - interrupt not allowed here");
      nextcollected();
      col = 0;
      continue;
    }
    if (at(col, "else") && col < 251 && colchar(col + 4) == ' ') {
      hxint k = col + 5;
      while (k <= linelen && colchar(k) == ' ') ++k;
      if (at(k, "when")) {
        // "else when" is stored as "elsewhen".
        const hxint shift = k - (col + 4);
        for (char* t : {c.line, c.rawline}) {
          std::memmove(t + col + 3, t + k - 1, static_cast<std::size_t>(linelen - (k - 1)));
          std::memset(t + linelen - shift, ' ', static_cast<std::size_t>(shift));
        }
      }
    }
    const hxint len = static_cast<hxint>(trimlen(c.rawline, linelen)) - (col - 1);
    hxint idx = 0;
    blockstore(count, c.rawline + col - 1, len, idx);
    ++count;

    if (at(col, "if") && openafter(col, 2)) {
      ++b.ifdepth;
    } else if (at(col, "endif")) {
      --b.ifdepth;
    } else if ((at(col, "elsewhen") && openafter(col, 8)) || (at(col, "else") && b.ifdepth == 0) ||
               at(col, "endwhen")) {
      const hxint loops = static_cast<hxint>(openloops.size());
      if (openwhens.empty() || openwhens.back() > loops)
        return fail(" error - missing a when statement", col);
      if (openwhens.back() < loops) return fail(" error - missing an endwhile statement", col);
      if (at(col, "endwhen")) openwhens.pop_back();
    } else if (at(col, "when") && openafter(col, 4)) {
      if (static_cast<hxint>(openwhens.size()) >= maxwhenlevels)
        return fail(" error - too many nested WHEN statements (at most 20)", col);
      openwhens.push_back(static_cast<hxint>(openloops.size()));
    } else if (at(col, "while") || at(col, "for")) {
      if (static_cast<hxint>(openloops.size()) >= maxloopnest)
        return fail(" error - too many nested loops (at most 20)", col);
      if (static_cast<hxint>(b.loops.size()) >= maxblockloops)
        return fail(" error - too many loops in one block (at most 999)", col);
      Blockloop l;
      l.kind = at(col, "for") ? 1 : 0;
      l.start = count;
      std::memset(l.var, ' ', 16);
      b.loops.push_back(l);
      openloops.push_back({static_cast<hxint>(b.loops.size()) - 1,
                           static_cast<hxint>(openwhens.size())});
    } else if (at(col, "endwhile") || at(col, "endfor")) {
      const hxint whens = static_cast<hxint>(openwhens.size());
      if (openloops.empty() || openloops.back().whens > whens)
        return fail(" error - missing a while statement", col);
      if (openloops.back().whens < whens) return fail(" error - missing an endwhen statement", col);
      b.loops[static_cast<std::size_t>(openloops.back().loop)].end = count;
      openloops.pop_back();
    }
    if (openloops.empty() && openwhens.empty()) break;
    nextcollected();
    col = 0;
  }
  c.pos = lineend;
  b.restart = 0;
  b.loopcount = static_cast<hxint>(b.loops.size());
  b.linecount = count;
  b.ifdepth = 0;
  b.sourceunit = c.curunit;
  b.sourcecount = c.linecount;
  b.whendepth0 = input::whenstate.depth;
  b.whenactive0 = input::whenstate.active;
  journalecho(c.line, linelen, Echofilter::display);
}

bool blockreplay() {
  Cmdline& c = input::cmdline;
  Storedblock& b = input::storedblock;
  Whenstate& w = input::whenstate;
  if (input::condstate.ifdepth > 0) {
    putmsgtext(" error - cannot embed while or for statement within an if block");
    inputerr(1);
    return false;
  }
  for (;;) {
    if (b.cursor >= b.linecount || b.cursor >= static_cast<hxint>(b.lines.size())) {
      endblock();
      return false;
    }
    char text[linelen];
    hxint len = 0;
    blockfetch(b.cursor, text, len);
    if (b.srcunit[static_cast<std::size_t>(b.cursor)] == c.curunit)
      c.linecount = b.srcline[static_cast<std::size_t>(b.cursor)];
    ++b.cursor;
    std::memset(c.rawline, ' ', linelen);
    std::memcpy(c.rawline, text, static_cast<std::size_t>(len));
    lowercopy(c.rawline, c.line, linelen);
    if (c.bracecount > 0) return true;
    const hxint col = firstnonblank();
    if (col == 0) continue;
    const bool running = w.active == -1;
    auto runningloop = [&]() -> Blockloop& {
      return b.loops[static_cast<std::size_t>(b.loopstack[b.loopdepth] - 1)];
    };
    auto enterloop = [&] {
      if (b.restart != 0) return;
      ++b.loopdepth;
      for (hxint k = 0; k < static_cast<hxint>(b.loops.size()); ++k) {
        if (b.loops[static_cast<std::size_t>(k)].start == b.cursor) {
          b.loopstack[b.loopdepth] = k + 1;
          b.loops[static_cast<std::size_t>(k)].keptwhen = w.depth;
        }
      }
    };
    // Leaves the running loop at its end; true when the block ends with it.
    auto leaveloop = [&] {
      Blockloop& l = runningloop();
      std::memset(l.var, ' ', 16);
      b.cursor = l.end;
      --b.loopdepth;
      b.restart = 0;
      if (b.loopdepth == 0 && w.depth == 0) {
        endblock();
        return true;
      }
      return false;
    };

    if (at(col, "if")) {
      ++b.ifdepth;
    } else if (at(col, "endif")) {
      --b.ifdepth;
    } else if (running && at(col, "while")) {
      hxint k = col + 5;
      while (k <= linelen && colchar(k) == ' ') ++k;
      if (colchar(k) != '(') return replayerror(" error - illegal while statement", col);
      enterloop();
      Status st = Status::ok;
      std::string failure;
      const bool go = linecondition(false, true, st, failure);
      if (st != Status::ok) return replayerror(failure, col);
      b.restart = 0;
      if (!go && leaveloop()) return false;
      continue;
    } else if (running && at(col, "for")) {
      enterloop();
      Blockloop& l = runningloop();
      hxint value = 0;
      if (trimlen(l.var, 16) == 0) {
        const hxint keep = c.pos;
        c.pos = col + 4;
        char name[80];
        double r = 0.0;
        hxint bounds[3] = {0, 0, 0};
        Status st = Status::ok;
        readingfor = true;
        forcut = false;
        st = readname(".", name);
        for (int n = 0; n < 3 && st == Status::ok; ++n) st = readreal(".", r, bounds[n]);
        readingfor = false;
        c.pos = keep;
        if (forcut) return replayerror(" error - illegal for statement", col);
        if (st != Status::ok) {
          giveup();
          return false;
        }
        lowercopy(name, name, 80);
        char var[16];
        std::memcpy(var, name, 16);
        if (trimlen(var, 16) == 0 || builtinarrcode(var) != 0)
          return replayerror(" error - only a scalar parameter can be for index variable", col);
        std::memcpy(l.var, var, 16);
        l.from = bounds[0];
        l.to = bounds[1];
        l.step = bounds[2];
        value = l.from;
        paramset(l.var, static_cast<double>(value), value, "b       ");
      } else {
        double r = 0.0;
        hxint code = 0;
        paramlookup(l.var, r, value, code);
        if (__builtin_add_overflow(value, l.step, &value)) {
          if (leaveloop()) return false;
          continue;
        }
        paramset(l.var, static_cast<double>(value), value, "b       ");
      }
      const bool go = (l.step >= 1 && value <= l.to) || (l.step <= -1 && value >= l.to);
      b.restart = 0;
      if (!go && leaveloop()) return false;
      continue;
    } else if (running && at(col, "break")) {
      if (b.loopdepth < 1)
        return replayerror(" error - BREAK is outside a running FOR or WHILE loop", col);
      Blockloop& l = runningloop();
      std::memset(l.var, ' ', 16);
      b.cursor = l.end;
      w.depth = l.keptwhen;
      --b.loopdepth;
      b.restart = 0;
      // With no loop left running the block ends, unless the loop stood in
      // a "when" whose remaining lines are still to run.
      if (b.loopdepth == 0 && w.depth == 0) {
        endblock();
        return false;
      }
      continue;
    } else if (running && (at(col, "endwhile") || at(col, "endfor"))) {
      if (b.loopdepth < 1) return replayerror(" error - missing a while statement", col);
      b.restart = -1;
      b.cursor = runningloop().start - 1;
      continue;
    } else if (at(col, "elsewhen")) {
      if (w.depth < 1) return replayerror(" error - ELSEWHEN has no matching WHEN statement", col);
      hxint& s = w.state[w.depth - 1];
      if (s == -1) {
        Status st = Status::ok;
        std::string failure;
        const bool v = linecondition(false, false, st, failure);
        if (st != Status::ok) return replayerror(failure, col);
        if (v) {
          s = 0;
          w.active = levelruns(w.depth - 1) ? -1 : 0;
        }
      } else if (s == 0) {
        s = 1;
        w.active = 0;
      }
      continue;
    } else if (at(col, "else") && b.ifdepth == 0) {
      if (w.depth < 1) return replayerror(" error - ELSE has no matching WHEN statement", col);
      hxint& s = w.state[w.depth - 1];
      if (s == 2) return replayerror(" error - too many ELSE statements", col);
      if (s == -1) {
        s = 2;
        w.active = levelruns(w.depth - 1) ? -1 : 0;
      } else if (s == 0) {
        s = 3;
        w.active = 0;
      }
      continue;
    } else if (at(col, "endwhen")) {
      if (w.depth < 1) return replayerror(" error - ENDWHEN has no matching WHEN statement", col);
      --w.depth;
      if (w.depth == 0) {
        w.active = -1;
        if (b.loopdepth == 0) {
          endblock();
          return false;
        }
      } else {
        w.active = levelruns(w.depth) ? -1 : 0;
      }
      continue;
    } else if (at(col, "when")) {
      if (w.depth >= maxwhenlevels)
        return replayerror(" error - too many nested WHEN statements (at most 20)", col);
      hxint& s = w.state[w.depth++];
      if (!running) {
        s = 1;
        continue;
      }
      Status st = Status::ok;
      std::string failure;
      const bool v = linecondition(false, false, st, failure);
      if (st != Status::ok) {
        --w.depth;
        return replayerror(failure, col);
      }
      s = v ? 0 : -1;
      if (!v) w.active = 0;
      continue;
    }
    if (running) return true;
  }
}

void blocksreset() {
  input::storedblock = Storedblock{};
  input::whenstate = Whenstate{};
  parked = Storedblock{};
  readingfor = false;
  forcut = false;
  collecting = false;
  collectparked = false;
}

}  // namespace hx
