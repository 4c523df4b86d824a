// The run files: see runfiles.h.
#include "main/runfiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/endrun.h"
#include "core/nodescratch.h"
#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "gui/x11/xfiles.h"
#include "input/cmdline.h"
#include "main/startup.h"

namespace hx {

namespace {

// The system's text of error st (a status of the file layer), or empty.
std::string errtext(hxint st) {
  if (st <= 0 || st >= iostat_badunit) return {};
  errno = static_cast<int>(st);
  char buf[linelen];
  syserrtext(buf, sizeof buf - 1);
  buf[sizeof buf - 1] = '\0';
  std::string text(buf, std::strlen(buf));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The system's text of failure st after 20 blanks, when there is one; a
// symbolic link refused in place of a run file is named as such, and so is
// a FIFO that no one reads.
void failuretext(hxint st, const std::string& name) {
  if (st == ELOOP && !name.empty()) {
    termline(std::string(20, ' ') + name + " is a symbolic link");
    return;
  }
  struct stat sb {};
  if (st == ENXIO && !name.empty() && ::stat(name.c_str(), &sb) == 0 && S_ISFIFO(sb.st_mode)) {
    termline(std::string(20, ' ') + name + " is a FIFO that no process reads");
    return;
  }
  const std::string text = errtext(st);
  if (!text.empty()) termline(std::string(20, ' ') + text);
}

// Prints the lines of a failure, the system's text after 20 blanks when
// there is one, and ends the run with an error.
[[noreturn]] void openfailed(std::initializer_list<std::string_view> lines, hxint st,
                             const std::string& name = {}) {
  for (std::string_view l : lines) termline(l);
  failuretext(st, name);
  endrun(2);
}

// The same file under two names (a link, or the same name written twice).
bool samefile(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

std::string slotname(const Runnames& names, int slot) {
  return std::string(trimmed(names.name[slot - 1], linelen + 1));
}

bool writable(const std::string& name) {
  hxint flag = 0;
  filewritable(name.data(), static_cast<hxint>(name.size()), flag);
  return flag != 0;
}

// Text right-aligned in w columns, cut to its first w characters.
std::string rjust(std::string text, std::size_t w) {
  if (text.size() > w) text.resize(w);
  return std::string(w - text.size(), ' ') + text;
}

std::string two(hxint v) { return fmti(v, 2); }

void banner() {
  termline("");
  termline("");
  std::string line = " HEXMAKER VERSION";
  line.append(versionrec.version, 8);
  line += " (64 bit, X-windows graphics)  DATE ";
  line.append(versionrec.date, 8);
  termline(line);
  termline(" COPYRIGHT " + std::string(versionrec.year, 4));
  termline(" ");
}

// The older journals move to their back-up names, hsave# to hsave## first.
// A journal that cannot be backed up ends the run before anything replaces
// it: the back-up and the journal stay as they were.
void journalbackups() {
  struct Step {
    const char* from;
    const char* to;
    hxint code;
  };
  static constexpr Step steps[] = {{"hsave#", "hsave##", 2}, {"hsave", "hsave#", 1}};
  for (const Step& s : steps) {
    if (!fileexists(s.from)) continue;
    if (fileexists(s.to) && !writable(s.to)) {
      termline(std::string(" Hexmaker : Warning ") + s.to + " file does not have write permission");
      continue;
    }
    const hxint st = journalbackup(s.code);
    if (st != 0)
      openfailed({std::string(" Hexmaker : Error : Cannot copy ") + s.from + " to " + s.to}, st, s.from);
  }
}

void journalheader(const Runnames& names, const std::string& user, const std::string& host,
                   hxint y, hxint mo, hxint d, hxint h, hxint mi) {
  const std::string dash(55, '-');
  const std::string input = slotname(names, 1);
  std::string time = two(h) + ":" + two(mi);
  time.resize(8, ' ');
  const hxint yy = y > 1999 ? y - 2000 : y - 1900;
  const std::string lines[] = {
      "",
      "c " + dash + " c",
      "c ",
      "c HEXMAKER LINUX VERSION" + std::string(versionrec.version, 8) + "  DATE " +
          std::string(versionrec.date, 8),
      "c      ( 64 bit, X-windows graphics)",
      "c      User: " + rjust(user, 12) + "     Machine: " + rjust(host, 12),
      "c      Run Date: " + two(mo) + "/" + two(d) + "/" + two(yy) + "     Run Time: " + time,
      "c ",
      input.empty() ? std::string("c Input File: NONE") : "c Input File: " + input.substr(0, 43),
      "c ",
      "c " + dash + " c",
      "c ",
  };
  for (const std::string& l : lines) {
    // The end of the run reports the journal that cannot be written.
    if (unitwriteline(journalunit, l) != 0) endrun(2);
  }
}

std::string sysname(hxint (*get)(char*, hxint)) {
  char buf[14];
  const hxint k = get(buf, sizeof buf);
  return k > 0 ? std::string(buf, static_cast<std::size_t>(k)) : std::string("none");
}

}  // namespace

bool keyvaluescan(std::vector<Keyvalue>& found) {
  found.clear();
  // The arguments joined, each ended by a NUL, a quoted stretch kept whole;
  // the argument of each character beside it.
  std::string line;
  std::vector<hxint> argof;
  for (hxint n = 1; n <= progargc(); ++n) {
    char arg[linelen + 1];
    progarg(n, arg, sizeof arg);
    if (arg[linelen] != ' ') return false;
    const std::size_t k = trimlen(arg, linelen);
    bool closed = false;
    for (std::size_t i = 0; i < k; ++i) {
      line += arg[i];
      if (arg[i] != '"') continue;
      std::size_t j = i + 1;
      while (j < k && arg[j] != '"') line += arg[j++];
      if (j < k) {
        line += '"';
        closed = true;
      }
      break;
    }
    if (!closed) line += '\0';
    argof.resize(line.size(), n);
    if (line.size() > static_cast<std::size_t>(linelen)) return false;
  }

  const std::size_t len = line.size();
  auto blankish = [](char c) { return c == ' ' || c == '\0'; };
  std::size_t i = 0;
  std::size_t done = 0;  // where the last value ended
  while (i < len) {
    if (line[i] != '=') {
      ++i;
      continue;
    }
    Keyvalue o;
    std::size_t j = i;
    while (j > 0 && blankish(line[j - 1])) --j;
    o.key = j > 0 ? line[j - 1] : '\0';
    o.first = argof[j > 0 ? j - 1 : i];
    // What stands before "=" in its argument, after an option before it.
    std::size_t from = done;
    while (from < i && argof[from] < o.first) ++from;
    for (std::size_t c = from; c < i; ++c)
      if (!blankish(line[c]) && line[c] != ',') o.keytext += line[c];
    std::size_t v = i + 1;
    while (v < len && blankish(line[v])) ++v;
    std::size_t first = v;
    std::size_t last = v;  // one past the value
    std::size_t next = v;
    if (v < len && line[v] == '"') {
      first = v + 1;
      last = line.find('"', first);
      if (last == std::string::npos) last = len;
      next = std::min(last + 1, len);
    } else {
      while (last < len && line[last] != '\0' && line[last] != ',') ++last;
      next = last;
    }
    o.last = argof[next > i + 1 ? next - 1 : i];
    switch (o.key) {
      case 'i': case 'I': o.slot = 1; break;
      case 'o': case 'O': o.slot = 2; break;
      case 's': case 'S': o.slot = 3; break;
      case 'g': case 'G': o.slot = 5; break;
      default: break;
    }
    // An option whose value is missing at the end of the line keeps its slot.
    o.valued = first < len;
    if (o.valued) o.value = line.substr(first, std::min<std::size_t>(last - first, linelen));
    found.push_back(std::move(o));
    i = done = next;
  }
  return true;
}

bool keyvalueopts(Runnames& names, char& lastkey) {
  std::vector<Keyvalue> found;
  if (!keyvaluescan(found)) return false;
  lastkey = 0;
  for (const Keyvalue& o : found) {
    lastkey = o.slot != 0 ? o.key : '\0';
    if (o.slot == 0 || !o.valued) continue;
    names.put(o.slot, o.value.c_str());
    if (o.slot == 5 && o.value == "nogui") parmset(parm::noplot, 1);
  }
  return true;
}

void openrunfiles(hxint& inunit, hxint n) {
  (void)n;
  char lastkey = 0;
  Runnames given = runmode.names;
  if (!keyvalueopts(given, lastkey)) {
    termline(" Hexmaker : Error : The options of the command line do not fit in 256 characters");
    endrun(2);
  }
  for (int slot = 1; slot <= 5; ++slot)
    setrunname(slot, std::string_view(given.name[slot - 1], linelen + 1));
  const Runnames& names = runmode.names;
  banner();

  Fopen scratch;
  scratch.status = Fstatus::scratch;
  scratch.form = Fform::unformatted;
  for (hxint u : scratchunits) {
    const hxint st = unitopen(u, "", scratch);
    if (st != 0)
      openfailed({" Hexmaker : Error : Cannot create temporary file",
                  "                    (unit = " + std::to_string(u) + ")"},
                 st);
  }

  // The history file and the journal's default have fixed names in the
  // working directory: a symbolic link planted there is refused, never
  // written through.
  Fopen text;
  text.status = Fstatus::replace;
  text.nofollow = true;
  if (fileexists("hxhist") && !writable("hxhist")) {
    termline(" Hexmaker : Error: Cannot write hxhist file");
    termline(" hxhist file does not have write permission");
    endrun(2);
  }
  if (const hxint st = unitopen(histunit, "hxhist", text); st != 0)
    openfailed({" Hexmaker : Error : Cannot create hxhist file"}, st, "hxhist");

  // Opening the journal would empty the input file before it is read.
  const std::string journal = slotname(names, 3);
  const std::string input = slotname(names, 1);
  if (!input.empty() && samefile(journal, input)) {
    termline(" Hexmaker : Error : Cannot create session file");
    termline(std::string(20, ' ') + journal + " is the input file");
    endrun(2);
  }

  if (lastkey != 's' && lastkey != 'S') journalbackups();

  if (fileexists(journal) && !writable(journal)) {
    termline(" Hexmaker : Error: Cannot write session file");
    termline(" " + journal + " file does not have write permission");
    endrun(2);
  }
  // "save" comes back to this directory to open the journal again.
  dirmark();
  Fopen session = text;
  session.action = Faction::write;
  session.nofollow = journalnofollow(journal);
  session.writethrough = true;  // on disk line by line: a lost session loses nothing
  session.nowait = true;        // a FIFO without a reader would lose it all
  if (const hxint st = unitopen(journalunit, journal, session); st != 0)
    openfailed({" Hexmaker : Error : Cannot create session file"}, st, journal);

  const std::string user = sysname(username);
  const std::string host = sysname(hostname);
  hxint y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  (void)datetime(y, mo, d, h, mi, s);

  if (!input.empty()) {
    if (!fileexists(input)) {
      termline(" Hexmaker : Error : Specified input file does not exist");
      termline(std::string(20, ' ') + input);
      endrun(2);
    }
    Fopen old;
    old.status = Fstatus::old;
    old.action = Faction::read;
    if (const hxint st = unitopen(infileunit, input, old); st != 0)
      openfailed({" Hexmaker : Error : Cannot open specified input file"}, st);
    inunit = infileunit;
    setinputunit(infileunit);
  }

  journalheader(names, user, host, y, mo, d, h, mi);

  struct Recfile {
    hxint unit;
    hxint recl;  // 0: sequential
  };
  // The element and condition files take a page of their records, or one
  // record, a file record.
  const Scrstate& k = scrstate;
  const Recfile recfiles[] = {{k.fc8.unit, k.fc8.recbytes()}, {k.bm2.unit, k.bm2.pagebytes()},
                              {k.br20.unit, k.br20.recbytes()}, {snapunit, 0},
                              {k.nc.unit, k.nc.pagebytes()},   {k.bm3.unit, k.bm3.pagebytes()},
                              {nodeunit, sizeof(Nodepage)},    {k.fc4.unit, k.fc4.pagebytes()},
                              {k.br8.unit, k.br8.pagebytes()}};
  for (const Recfile& r : recfiles) {
    Fopen how = scratch;
    if (r.recl > 0) {
      how.access = Faccess::direct;
      how.recl = r.recl;
    }
    const hxint st = unitopen(r.unit, "", how);
    if (st != 0)
      openfailed({" Hexmaker : Error : Cannot create temporary file",
                  "                    (unit = " + fmti(r.unit, 2) + ")"},
                 st);
  }
}

void namesuffix(char* name, hxint n) {
  std::size_t k = 0;
  while (k < 80 && name[k] != ' ') ++k;
  if (k > 75) k = 75;
  const std::string suffix = "." + fmtiz(n, 4);
  for (std::size_t i = 0; i < suffix.size() && k + i < 80; ++i) name[k + i] = suffix[i];
}

hxint freesuffix(const char* name) {
  std::size_t k = 0;
  while (k < 80 && name[k] != ' ') ++k;
  if (trimlen(name, 80) == 0) return -1;
  const std::string word(name, k);
  for (hxint n = 0;; ++n) {
    const std::string probe = word + "." + fmtiz(n, 4);
    if (!fileexists(probe)) return n;
  }
}

}  // namespace hx
