// Built-in data arrays and function words: see builtins.h.
#include "input/builtins.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/matrec.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"

namespace hx {

namespace {

// Resolves read-only names to values at the moment they are looked up, through tables of function
// pointers. Other layers fill empty slots with builtinint, builtinreal, builtinarrays and
// builtinsection; lookups and the listing then call whatever is registered. A word with no getter
// reads 0, an array with no getter reports status 2, and a section with no printer is skipped.
// Array access takes two steps: builtinarrcode turns the name into a code, which builtinarrget
// uses to pick the getter. The tables are shared mutable state, so a later registration replaces
// an earlier one.
constexpr std::string_view arraynames[11] = {"idxlist", "jdxlist", "kdxlist", "splks",
                                             "splkps",  "splcps",  "splwats", "x2dci",
                                             "y2dci",   "rarcl1",  "rarcl2"};

// Names come as 16 characters with the length passed explicitly, so the caller's buffer must hold
// all 16.
std::string_view nameof(const char* name16) { return trimmed(name16, 16); }

// Either phase value counts as being in a part. Three things hang on this test: array codes 1 to
// 3, the words of partword, and the first section of the listing.
bool inpart() { return runmode.cmdphase == 2 || runmode.cmdphase == 100002; }

// The integer of a real word: its truncation while below 2.147e9, else 0.
hxint truncint(double v) { return std::fabs(v) < 2.147e9 ? static_cast<hxint>(std::trunc(v)) : 0; }

// One entry of the word table. The getters are called at each lookup and nothing is cached, so a
// value follows the state of the run.
struct Word {
  std::string_view name;
  // Fixed by the table and untouched by registration; it alone decides which of the two getters is
  // called.
  bool isreal;
  // Null until an owner registers the word; realof and intof turn null into 0.
  double (*real)();
  hxint (*integer)();
};

// Fills the getter slot of the type a word does not have.
double none() { return 0.0; }
hxint inone() { return 0; }

// The words in the order "apainfo" knows them; the values that higher
// layers keep are given by them (builtinint, builtinreal), until then 0.
Word words[] = {
    {"nextsrf", false, nullptr, nullptr},
    {"nextcrv", false, nullptr, nullptr},
    {"nextlc", false, nullptr, nullptr},
    {"nextln", false, nullptr, nullptr},
    {"nextmat", false, none, [] { return matnums.maxmatno + 1; }},
    {"nextbb", false, nullptr, nullptr},
    {"nextprt", false, none, [] { return parmget(parm::nparts) + 1; }},
    {"node", false, none, [] { return parmget(parm::pickednode); }},
    {"element", false, none, [] { return parmget(parm::pickedelem); }},
    {"xprj", true, [] { return parmgetr(parm::xprj); }, inone},
    {"yprj", true, [] { return parmgetr(parm::yprj); }, inone},
    {"zprj", true, [] { return parmgetr(parm::zprj); }, inone},
    {"xnrm", true, [] { return parmgetr(parm::xnrm); }, inone},
    {"ynrm", true, [] { return parmgetr(parm::ynrm); }, inone},
    {"znrm", true, [] { return parmgetr(parm::znrm); }, inone},
    {"xcrprod", true, [] { return parmgetr(parm::xcrprod); }, inone},
    {"ycrprod", true, [] { return parmgetr(parm::ycrprod); }, inone},
    {"zcrprod", true, [] { return parmgetr(parm::zcrprod); }, inone},
    {"inprod", true, [] { return parmgetr(parm::inprod); }, inone},
    {"distance", true, [] { return parmgetr(parm::distance); }, inone},
    {"subang", true, [] { return parmgetr(parm::subang); }, inone},
    {"mxiridx", false, nullptr, nullptr},
    {"mxjridx", false, nullptr, nullptr},
    {"mxkridx", false, nullptr, nullptr},
    {"minmea", true, [] { return parmgetr(parm::minmea); }, inone},
    {"maxmea", true, [] { return parmgetr(parm::maxmea); }, inone},
    {"mean", true, [] { return parmgetr(parm::mean); }, inone},
    {"standev", true, [] { return parmgetr(parm::standev); }, inone},
    {"pi", true, [] { return 3.141592653589793; }, inone},
    {"xboxmin", true, nullptr, nullptr},
    {"yboxmin", true, nullptr, nullptr},
    {"zboxmin", true, nullptr, nullptr},
    {"xboxmax", true, nullptr, nullptr},
    {"yboxmax", true, nullptr, nullptr},
    {"zboxmax", true, nullptr, nullptr},
    {"maxrudi", false, nullptr, nullptr},
    {"maxrudj", false, nullptr, nullptr},
    {"maxrudk", false, nullptr, nullptr},
    {"nextnode", false, none, [] { return parmget(parm::lastnode) + 1; }},
    {"nextlbrick", false, nullptr, nullptr},
    {"nextlshell", false, nullptr, nullptr},
    {"nextqbrick", false, nullptr, nullptr},
    {"nextqshell", false, nullptr, nullptr},
    {"nextlbeam", false, nullptr, nullptr},
    {"nextqbeam", false, nullptr, nullptr},
    {"splord", false, nullptr, nullptr},
    {"splcn", false, nullptr, nullptr},
    {"spltyp", false, nullptr, nullptr},
    {"splnk", false, nullptr, nullptr},
    {"n2dint", false, nullptr, nullptr},
    {"mass", true, nullptr, nullptr},
};

// The getters of the data arrays by code (index code - 1), and the sections
// of "apainfo" that higher layers print.
Builtinarr arrays[11] = {};
// Indexed by the value of Apasection, so the enum's numbers must stay within 0 to 2.
void (*sections[3])() = {};

double realof(const Word& w) { return w.real != nullptr ? w.real() : 0.0; }
hxint intof(const Word& w) { return w.integer != nullptr ? w.integer() : 0; }

// These words exist only while a part is defined; builtinword applies the test, findword and
// wordline do not.
bool partword(std::string_view n) {
  return n == "mxiridx" || n == "mxjridx" || n == "mxkridx" || n == "maxrudi" ||
         n == "maxrudj" || n == "maxrudk";
}

// The pointer leads into the static table itself, which lets the registration functions change the
// entry in place.
Word* findword(std::string_view n) {
  for (Word& w : words)
    if (w.name == n) return &w;
  return nullptr;
}




void realline(std::string_view name, double v) { putmsgtext(apalabel(name) + fmtpe(v, 13, 6)); }

// Reads the table directly and so skips the part test of builtinword: a word of partword listed in
// the rows would be printed outside a part too.
void wordline(std::string_view name) {
  double r = 0.0;
  hxint i = 0;
  const Word* w = findword(name);
  // An unknown name prints nothing here, although builtinlist has already put out its description.
  if (w == nullptr) return;
  if (w->isreal) {
    r = realof(*w);
    realline(name, r);
  } else {
    i = intof(*w);
    apaint(name, i);
  }
}

}  // namespace

// Codes are the position in arraynames plus one, which leaves 0 free for "no such array": "splks"
// at position 3 gives 4. Reordering the names would change the codes that owners register under
// and that builtinarrrank tests.
hxint builtinarrcode(const char* name16) {
  const std::string_view n = nameof(name16);
  for (hxint c = 0; c < 11; ++c)
    if (arraynames[c] == n) return c + 1;
  return 0;
}

// Codes 5 and 6 are "splkps" and "splcps". Any other code gives 1, even one that names no array,
// so check the code first.
hxint builtinarrrank(hxint code) { return code == 5 || code == 6 ? 2 : 1; }

// On status 2 real keeps the caller's value, so test status before using it.
void builtinarrget(hxint code, const hxint* indices, double& real, hxint& status) {
  status = 0;
  // The part's index lists are arrays only while a part is defined.
  if (code >= 1 && code <= 3 && !inpart()) {
    status = 2;
    return;
  }
  // The range tests must come before the table access, since code - 1 is used as an index.
  if (code < 1 || code > 11 || arrays[code - 1] == nullptr) {
    status = 2;
    return;
  }
  // The getter receives the code because one function may serve several arrays; it may also set
  // status itself, for instance to 1 for illegal indices.
  arrays[code - 1](code, indices, real, status);
}

bool builtinword(const char* name16, double& real, hxint& integer) {
  const std::string_view n = nameof(name16);
  const Word* w = findword(n);
  // On false neither output is written.
  if (w == nullptr || (partword(n) && !inpart())) return false;
  if (w->isreal) {
    real = realof(*w);
    // Both outputs are set whichever type the word has: pi gives 3.14159... and 3. A real of
    // 2.147e9 or more in size, or a NaN, gives integer 0 while real keeps the value.
    integer = truncint(real);
  } else {
    integer = intof(*w);
    real = static_cast<double>(integer);
  }
  return true;
}

void builtinlist() {
  // The part section is printed first and only within a part; the loop below prints the other two
  // whenever they are registered.
  if (inpart() && sections[0] != nullptr) sections[0]();
  for (int k = 1; k < 3; ++k)
    if (sections[k] != nullptr) sections[k]();
  struct Row {
    const char* text;
    const char* name;  // nullptr: a description line alone
  };
  // A word is printed only if it has a row here; "mass" and "splord" can be looked up but have
  // none. Rows print in this order, each description above its value.
  static const Row rows[] = {
      {"Next surface number", "nextsrf"},
      {"Next 3D curve number", "nextcrv"},
      {"Next load curve number", "nextlc"},
      {"Next 2D curve number", "nextln"},
      {"Next material number", "nextmat"},
      {"Next Block Boundary ID number from BB command", "nextbb"},
      {"Next part number", "nextprt"},
      {"Node number result from ajnp/sajnp and PICK>NODE functions ", "node"},
      {"Element number result from ajel/sagel functions", "element"},
      {"The functions ipil, trapt, tricent,", nullptr},
      {"bulc, circent, project, ptcor, pptcd, and nodcor/snodcor", nullptr},
      {"record their results in the following three parameters:", nullptr},
      {"X-component of projection", "xprj"},
      {"Y-component of projection", "yprj"},
      {"Z-component of projection", "zprj"},
      {"The functions circent, sp4pt, and project", nullptr},
      {"record their results in the following three parameters:", nullptr},
      {"X-component of a normal", "xnrm"},
      {"Y-component of a normal", "ynrm"},
      {"Z-component of a normal", "znrm"},
      {"X-component from cross product crprod function", "xcrprod"},
      {"Y-component from cross product crprod function", "ycrprod"},
      {"Z-component from cross product crprod function", "zcrprod"},
      {"Inner product from inprod function", "inprod"},
      {"Distance result from distance, circent, and sp4pt functions", "distance"},
      {"Subtended angle result from subang function", "subang"},
      {"Minimum mesh quality measure", "minmea"},
      {"Maximum mesh quality measure", "maxmea"},
      {"Mean of mesh quality measure", "mean"},
      {"Standard deviation of mesh quality measure", "standev"},
      {"Irrational constant circle circumference/diameter", "pi"},
      {"Minimum x-coordinate of the graphics containing box", "xboxmin"},
      {"Minimum y-coordinate of the graphics containing box", "yboxmin"},
      {"Minimum z-coordinate of the graphics containing box", "zboxmin"},
      {"Maximum x-coordinate of the graphics containing box", "xboxmax"},
      {"Maximum y-coordinate of the graphics containing box", "yboxmax"},
      {"Maximum z-coordinate of the graphics containing box", "zboxmax"},
      {"Next node number (befor merging)", "nextnode"},
      {"Next linear brick", "nextlbrick"},
      {"Next linear shell element", "nextlshell"},
      {"Next linear beam", "nextlbeam"},
      {"Next quadratic brick element", "nextqbrick"},
      {"Next quadratic shell element", "nextqshell"},
      {"Next quadratic beam element", "nextqbeam"},
  };
  for (const Row& r : rows) {
    apadescription(r.text);
    if (r.name != nullptr) wordline(r.name);
  }
}

// Must match the word's type in the table. Registering "mass", a real word, here would leave
// isreal true with none as its real getter, so it would read 0. An unknown name is ignored.
void builtinint(std::string_view name, hxint (*value)()) {
  if (Word* w = findword(name)) {
    w->real = none;
    w->integer = value;
  }
}

void builtinreal(std::string_view name, double (*value)()) {
  if (Word* w = findword(name)) {
    w->real = value;
    w->integer = inone;
  }
}

// Codes outside 1 to 11 are skipped, so first 10 and last 12 sets only 10 and 11. A null getter
// makes the arrays unavailable again.
void builtinarrays(hxint first, hxint last, Builtinarr get) {
  for (hxint c = first; c <= last; ++c)
    if (c >= 1 && c <= 11) arrays[c - 1] = get;
}

void builtinsection(Apasection s, void (*print)()) { sections[static_cast<int>(s)] = print; }

void apadescription(std::string_view text) {
  // The message buffer is shared, so it is blanked first; otherwise a text shorter than 60 columns
  // would end in remains of an earlier message.
  std::memset(input::msgbuf, ' ', sizeof input::msgbuf);
  std::memcpy(input::msgbuf, text.data(), std::min<std::size_t>(text.size(), 60));
  putmsg(60);
}

std::string apalabel(std::string_view name) {
  // The name in 8 columns; the element-count words take 10.
  std::string l(name);
  // resize both pads and cuts: "pi" gets 6 blanks, "nextlbrick" fills its 10 columns exactly, and
  // a longer name would lose its end. With the 5 blanks and "=", a label is 14 or 16 columns wide.
  l.resize(l.size() > 8 ? 10 : 8, ' ');
  return "     " + l + "=";
}

void apaint(std::string_view name, hxint v) { putmsgtext(apalabel(name) + fmti(v, 8)); }

// The caller must supply at least n values and choose length to cover the label and all of them,
// as the line is put out with that length, not the text's own.
void apadline(std::string_view name, const double* v, int n, int length) {
  std::string s = apalabel(name);
  for (int k = 0; k < n; ++k) s += " " + fmtpe(v[k], 13, 6, 'D');
  std::memset(input::msgbuf, ' ', sizeof input::msgbuf);
  // Text beyond the buffer is dropped, so many values cannot write past its end.
  std::memcpy(input::msgbuf, s.data(), std::min<std::size_t>(s.size(), sizeof input::msgbuf));
  putmsg(length);
}

}  // namespace hx
