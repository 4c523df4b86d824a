// Program start-up: the order of the start-up steps and the option words.
// Later steps rely on earlier ones: the work space must exist before the run
// files are opened, the run files before the constants are set, the
// constants before the interface starts.
#include "main/startup.h"

#include <pmmintrin.h>
#include <xmmintrin.h>

#include <cctype>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/gensettings.h"
#include "core/nodescratch.h"
#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/runreset.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/signals.h"
#include "core/sortrand.h"
#include "core/units.h"
#include "core/workspace.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/analytic.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/psfile.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "main/guistart.h"
#include "main/hooks.h"
#include "main/initconst.h"
#include "main/phaseloop.h"
#include "main/pointinput.h"
#include "main/runfiles.h"
#include "part/meshcounts.h"
#include "part/precmaint.h"

namespace hx {

namespace {

// Copies at most n characters of src into a blank-filled field, stopping at a NUL.
void setfield(char* field, std::size_t width, const char* src, hxint len) {
  if (len <= 0) return;
  std::memset(field, ' ', width);
  for (std::size_t i = 0; i < width && i < static_cast<std::size_t>(len) && src[i] != '\0'; ++i)
    field[i] = src[i];
}

// Argument n in an 80-character buffer, with its trailing blanks cut.
std::string argword(hxint n) {
  char buf[80];
  progarg(n, buf, sizeof buf);
  std::size_t k = sizeof buf;
  while (k > 0 && buf[k - 1] == ' ') --k;
  return std::string(buf, k);
}

void printversion() {
  std::string line = " HEXMAKER VERSION";
  line.append(versionrec.version, 8);
  line += " (64 bit,";
  line += " X-windows graphics)";
  line += "  DATE ";
  line.append(versionrec.date, 8);
  termline(line);
  termline(" COPYRIGHT " + std::string(versionrec.year, 4));
}

void printhelp() {
  termline("");
  termline(" " + argword(0) + " [option(s)] ");
  termline("       where [options]      may be zero or more of:");
  termline("         i=<hx input>  Input file name (default: no file)");
  termline("         o=<hx output> Output file name (default: hexmkro)");
  termline("         s=<hx save>   Save file name (default: hsave)");
  termline("         -nogui        Disable graphical user interface");
  // The options beyond the first ones, as the README lists them.
  termline("         g=nogui       No windows nor pictures either");
  termline("         len=<MB>      Work space in megabytes, 1 to 200000 (default: 40)");
  termline("         -font <name>  Font of the X interface");
  termline("         -display <d>  X display of the interface");
  termline("         -backing <b>  Backing store of its windows: WhenMapped or Always");
  termline("       or [option]          may be one of:");
  termline("         -v            Print version and quit");
  termline("         -h            Print this help and quit");
  termline("");
}

// The run's name that a key=value option sets, by its slot.
const char* slotnamed(int slot) {
  switch (slot) {
    case 1: return "the input file";
    case 2: return "the output file";
    case 3: return "the journal";
    default: return "the graphics mode";
  }
}

// Names in a warning every argument that no option of the command line
// takes, and otherwise ignores it. An option's value may stand in the
// arguments after it ("i= file", "-font name", "len = 20"), as the readers
// of the options take it; a key=value option is judged by the reader's own
// scan, and one whose word before "=" is more than its key (bogus=1, whose
// key is the s of the journal) is named with what it was read as.
void unknownoptions() {
  std::vector<Keyvalue> found;
  // A line too long is refused whole when the run files are opened.
  if (!keyvaluescan(found)) return;
  const hxint nargs = progargc();
  std::vector<bool> taken(static_cast<std::size_t>(nargs + 2), false);
  for (const Keyvalue& o : found)
    if (o.slot != 0)
      for (hxint a = o.first; a <= o.last; ++a) taken[static_cast<std::size_t>(a)] = true;
  // The options read from a word longer than their key, in the order of
  // the arguments, up to argument n.
  std::size_t next = 0;
  auto readas = [&](hxint n) {
    for (; next < found.size() && found[next].first <= n; ++next) {
      const Keyvalue& o = found[next];
      if (o.slot == 0 || o.keytext.size() == 1) continue;
      std::string text = argword(o.first);
      for (hxint a = o.first + 1; a <= o.last; ++a) text += " " + argword(a);
      termline(" Hexmaker : Warning : Unknown option \"" + text + "\" read as " +
               static_cast<char>(std::tolower(static_cast<unsigned char>(o.key))) + "=" + o.value + " (" +
               slotnamed(o.slot) + ")");
    }
  };
  for (hxint n = 1; n <= nargs; ++n) {
    readas(n);
    const std::string w = argword(n);
    if (w.empty() || w == "-nogui" || w == "-v" || w == "-h") continue;
    if (w.compare(0, 5, "-font") == 0 || w.compare(0, 8, "-display") == 0 || w == "-backing") {
      ++n;
      continue;
    }
    if (w.compare(0, 3, "len") == 0) {
      std::string rest = w.substr(3);
      if (rest.empty() && n < nargs) rest = argword(++n);
      if (rest == "=" && n < nargs) ++n;
      continue;
    }
    if (taken[static_cast<std::size_t>(n)]) continue;
    termline(" Hexmaker : Warning : Unknown option \"" + w + "\" ignored");
  }
  readas(nargs);
}

// Appends the non-blank characters of an argument to buf; false when buf
// would hold more than 80 characters.
bool collect(std::string& buf, const char* arg, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (arg[i] == ' ') continue;
    if (buf.size() >= 80) return false;
    buf += arg[i];
  }
  return true;
}

// The megabytes of a "len" specifier starting at argument k, 0 when invalid.
hxint lenvalue(hxint k) {
  const hxint nargs = progargc();
  char arg[80];
  progarg(k, arg, sizeof arg);
  std::string buf;
  (void)collect(buf, arg + 3, sizeof arg - 3);
  hxint next = k + 1;
  if (buf.empty()) {
    // "len" alone: the rest is in the next argument ("len =20", "len = 20").
    if (next > nargs) return 0;
    progarg(next++, arg, sizeof arg);
    if (!collect(buf, arg, sizeof arg)) return 0;
  }
  if (buf == "=") {
    if (next > nargs) return 0;
    progarg(next, arg, sizeof arg);
    if (!collect(buf, arg, sizeof arg)) return 0;
  }
  if (buf.size() < 2 || buf[0] != '=') return 0;
  hxint m = 0;
  for (std::size_t i = 1; i < buf.size(); ++i) {
    const char c = buf[i];
    if (c < '0' || c > '9') return 0;
    m = m * 10 + (c - '0');
    if (m > 200000) return 0;
  }
  return m >= 1 ? m : 0;
}

// Denormal results and operands are taken as zero: the mesh kernels would
// otherwise crawl through underflowing relaxation sweeps.
void flushdenormals() { _mm_setcsr(_mm_getcsr() | _MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON); }

// The run state as a new process has it, so that a session run inside a
// test process starts like a real one.
void freshrun() { runresetall(); }

// The generator is seeded from the clock; its first four numbers are
// dropped, so that every user continues from the fifth.
void seedrandom() {
  hxint y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  const hxint seconds = datetime(y, mo, d, h, mi, s);
  if (seconds != 0) rndseed(seconds);
  for (int k = 0; k < 4; ++k) (void)rndnext();
}

}  // namespace

void setversion(const char* version, hxint vlen, const char* date, hxint dlen,
                const char* year, hxint ylen) {
  setfield(versionrec.version, sizeof versionrec.version, version, vlen);
  setfield(versionrec.date, sizeof versionrec.date, date, dlen);
  setfield(versionrec.year, sizeof versionrec.year, year, ylen);
}

void cmdopts() {
  setguiflag(1);
  bool wantversion = false;
  bool wanthelp = false;
  for (hxint n = 1; n <= progargc(); ++n) {
    const std::string w = argword(n);
    if (w == "-nogui") setguiflag(0);
    else if (w == "-v") wantversion = true;
    else if (w == "-h") wanthelp = true;
  }
  unknownoptions();
  if (wantversion) {
    printversion();
    progexit(0);
  }
  if (wanthelp) {
    printhelp();
    progexit(0);
  }
}

hxint worklen() {
  for (hxint n = 1; n <= progargc(); ++n) {
    char arg[80];
    progarg(n, arg, sizeof arg);
    if (std::memcmp(arg, "len", 3) != 0) continue;
    const hxint m = lenvalue(n);
    if (m > 0) return m * wordspermb;
    termline(" Hexmaker : Warning : Invalid \"len=\" specifier");
    termline("            Using Default Size : " + std::to_string(defaultworklen / wordspermb) +
           " Megabytes");
    return defaultworklen;
  }
  return defaultworklen;
}

namespace {

// Memory asked of the system outside the work space may be refused as
// well, and the standard library reports its other failures the same way:
// the run then ends as an error through the end of the run.
template <class F>
void guarded(F f) {
  try {
    f();
  } catch (const std::bad_alloc&) {
    putmsgtext(" Hexmaker : Error : Out of memory: the system refused a request for more");
    endrun(2);
  } catch (const std::exception& e) {
    putmsgtext(std::string(" Hexmaker ( Internal Error ) : ") + e.what());
    endrun(2);
  }
}

}  // namespace

void mainprog() {
  runstart();
  guarded([] { phaseloop(); });
}

void runstart() {
  hookinit();
  const Hooknames missing = hooksmissing();
  if (!missing.empty()) {
    for (const std::string& name : missing)
      termline(" Hexmaker : Error : start-up: nothing registered the hook " + name);
    progexit(1);
  }
  flushdenormals();
  siginit();
  freshrun();
  verstrings(setversion);
  cmdopts();

  const hxint words = worklen();
  if (!wainit(words)) {
    termline(" Hexmaker : Error : Too Much Memory Requested");
    termline("            Current Setting : " + std::to_string(words / wordspermb) + " Megabytes");
    progexit(1);
  }

  guarded([] {
    setepsf(0);
    parmset(parm::noplot, 1 - runmode.guiflag);
    openrunfiles(runstate.inunit, linelen + 1);
    // Commands from a pipe or a file on the standard input, which no one
    // types: their errors count as a command file's do.
    settermcounted((runmode.guiflag == 0 || gnogui()) && !stdinterminal());
    initconst();
    seedrandom();
    if (!gnogui()) guistart();
    std::memset(runstate.cmdword, ' ', sizeof runstate.cmdword);
  });
}

void startupreset() {
  runstate = Runstate{};
  versionrec = Versionrec{{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
                          {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
                          {' ', ' ', ' ', ' '}};
}

}  // namespace hx
