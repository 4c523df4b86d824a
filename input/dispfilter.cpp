// The journal filter of display commands: see dispfilter.h.
#include "input/dispfilter.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/runmode.h"
#include "input/cmdline.h"
#include "input/lexutil.h"

namespace hx {

namespace {

// Takes display commands written in upper case, with their operands, out of a typed line and
// closes the gaps; other words stay. dispwordcode walks the line by columns and either looks for a
// command word or removes operands, as input::dispfilter.pending tells it. That state outlives the
// call, so a removal left open by one line goes on in the next, and lines must come in the order
// they were typed. dispfilterreset clears it. The tables give the operands of each word, and
// dispoperands answers from the main one without touching the state.
struct Entry {
  std::string_view word;
  // Zero or more is a fixed count; a negative value is one of the codes below.
  hxint operands;
};

// Codes of the removals that are not an operand count.
constexpr hxint tosemi = -1;
// This code and byphase exist in the table only: dispwordcode turns them into tosemi or a count
// before it sets pending.
constexpr hxint threelists = -2;
constexpr hxint labels = -4;
constexpr hxint conditions = -5;
constexpr hxint byphase = -6;

// Words have at most 8 characters because lookup cuts the typed word to 8: RESOLUTION is found as
// RESOLUTI. dispwordcode compares without changing case, so a lower-case draw is no match and
// stays in the line.
constexpr Entry maintable[] = {
    {"POOR", 0}, {"DRAW", 0}, {"DISPLAY", 0}, {"DISP", 0}, {"Y", 0}, {"YES", 0}, {"LV", 0},
    {"EXPOFF", 0}, {"INIEXP", 0}, {"SFBDON", 0}, {"SFBDOFF", 0}, {"TVV", 0}, {"NOPL", 0},
    {"NOPLOT", 0}, {"PLOT", 0}, {"CENTER", 0}, {"FIX", 0}, {"SV", 0}, {"UNFIX", 0},
    {"REST", 0}, {"RESTORE", 0}, {"ZZZ", 0}, {"ZZZZ", 0}, {"ELMOFF", 0}, {"DARG", 0},
    {"DARGED", 0}, {"DASD", 0}, {"DABB", 0}, {"RASD", 0}, {"RABB", 0}, {"RACD", 0},
    {"DACD", 0}, {"SAVE", 0}, {"HISTORY", 0}, {"COMP", 0}, {"PHYS", 0}, {"BOTH", 0},
    {"END", 0}, {"STOP", 0}, {"QUIT", 0}, {"EXIT", 0}, {"BYE", 0}, {"ADIO", 0}, {"ADIOS", 0},
    {"RX", 1}, {"RY", 1}, {"RZ", 1}, {"LCV", 1}, {"ANGLE", 1}, {"SCLEXP", 1}, {"GRID", 1},
    {"BACKPLAN", 1}, {"TRIAD", 1}, {"SCAL", 1}, {"SCALE", 1}, {"XSCL", 1}, {"XSCALE", 1},
    {"YSCL", 1}, {"YSCALE", 1}, {"ZSCL", 1}, {"ZSCALE", 1}, {"SDINT", 1}, {"SHV", 1},
    {"U", 1}, {"YTRANS", 1}, {"D", 1}, {"L", 1}, {"ZB", 1}, {"ZF", 1}, {"R", 1},
    {"XTRANS", 1}, {"RESO", 1}, {"RESOLUTI", 1}, {"LOCATE", 1}, {"DLV", 1}, {"ALV", 1},
    {"RLV", 1}, {"DGRP", 1}, {"AGRP", 1}, {"RGRP", 1}, {"DSD", 1}, {"DBB", 1}, {"ASD", 1},
    {"ABB", 1}, {"RSD", 1}, {"RBB", 1}, {"DCD", 1}, {"ACD", 1}, {"RCD", 1}, {"COSURF", 1},
    {"LVS", 2}, {"DNDD", 2}, {"ELM", 2},
    {"TRANS", 3}, {"ANSD", 3},
    {"RG", 6}, {"ARG", 6}, {"RRG", 6},
    {"AV", tosemi}, {"AVC", tosemi}, {"DSDS", tosemi}, {"LVI", tosemi}, {"DLVS", tosemi},
    {"DGRPS", tosemi}, {"DBBS", tosemi}, {"ASDS", tosemi}, {"ABBS", tosemi}, {"RSDS", tosemi},
    {"RBBS", tosemi}, {"DCDS", tosemi}, {"ACDS", tosemi}, {"RCDS", tosemi},
    {"MEAI", threelists}, {"RGI", threelists}, {"ARGI", threelists}, {"RRGI", threelists},
    {"LA", labels}, {"LABELS", labels},
    {"CO", conditions}, {"CONDITIO", conditions},
    {"MEASURE", byphase}, {"MEA", byphase},
};

// Keys are in lower case because lookup lowers the typed word for this table and the next.
constexpr Entry labeltable[] = {
    {"nodes", 0}, {"1d", 0}, {"2d", 0}, {"3q", 0}, {"2q", 0}, {"3d", 0}, {"ijk1", 0},
    {"ijk2", 0}, {"ijk3", 0}, {"ijk4", 0}, {"ijk5", 0}, {"sdpt", 0}, {"bb", 0}, {"trbb", 0},
    {"sd", 0}, {"crv", 0}, {"se", 0}, {"sdedge", 0}, {"crvpt", 0}, {"parts", 0},
    {"fredges", 0}, {"fraces", 0}, {"off", 0},
    {"loc3d", 1}, {"locnd", 1}, {"loc2d", 1}, {"loc1d", 1}, {"loc2dq", 1}, {"loc3dq", 1},
    {"cracks", 1}, {"nodeset", 1}, {"faceset", 1}, {"facesel", 1}, {"elemset", 1},
    {"spwf", 1}, {"spw", 1}, {"size", 1},
    {"tol", 2},
    {"onset", 3},
};

constexpr Entry conditiontable[] = {
    {"dx", 0}, {"dy", 0}, {"dz", 0}, {"rx", 0}, {"ry", 0}, {"rz", 0}, {"trp", 0}, {"pm", 0},
    {"efl", 0}, {"rb", 0}, {"re", 0}, {"ft", 0}, {"fl", 0}, {"cv", 0}, {"cvt", 0}, {"tm", 0},
    {"tb", 0}, {"npb", 0}, {"epb", 0}, {"sbi", 0}, {"nr", 0}, {"n", 0}, {"resn", 0},
    {"iss", 0}, {"sb", 0}, {"ol", 0}, {"il", 0}, {"ve", 0}, {"thic", 0}, {"bv", 0},
    {"sph", 0}, {"mdep", 0}, {"fraces", 0}, {"sc", 0}, {"off", 0},
    {"sy", 1}, {"sp", 1}, {"pr", 1}, {"fc", 1}, {"fd", 1}, {"bf", 1}, {"jt", 1}, {"fv", 1},
    {"sw", 1}, {"or", 1}, {"syf", 1}, {"acc", 1}, {"vhg", 1}, {"interfac", 1}, {"sfb", 1},
    {"ffc", 1}, {"fmom", 1}, {"tepro", 1}, {"fbc", 1}, {"starbc", 1}, {"kivabc", 1},
    {"cfxbc", 1}, {"detp", 1}, {"size", 1}, {"angle", 1},
    {"si", 2}, {"mom", 2}, {"frb", 2}, {"grtol", 2},
    {"onset", 3},
};

// The first 8 characters of the word text[b..e] (1-based, inclusive),
// optionally lowered, looked up in a table.
template <std::size_t N>
const Entry* lookup(const Entry (&table)[N], const char* text, hxint b, hxint e, bool lower) {
  // Not zero-terminated: n carries the length. With e = b - 1 the word is empty and matches no
  // entry.
  char w[8];
  const hxint n = std::min<hxint>(e - b + 1, 8);
  for (hxint i = 0; i < n; ++i) {
    char ch = text[b - 1 + i];
    if (lower && ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    w[i] = ch;
  }
  const std::string_view word(w, static_cast<std::size_t>(n));
  for (const Entry& en : table)
    if (en.word == word) return &en;
  return nullptr;
}

// The letter must stand alone, so the c of cv starts no comment. Testing j == last first avoids
// reading the column after the last.
bool commentat(const char* text, hxint j, hxint last) {
  const char ch = text[j - 1];
  return (ch == 'c' || ch == '$') && (j == last || text[j] == ' ');
}

// w may have at most 8 characters; the blanks pad a shorter word, which listis relies on.
void setlistword(const char* w) {
  std::memset(input::dispfilter.listword, ' ', 8);
  std::memcpy(input::dispfilter.listword, w, std::strlen(w));
}

bool listis(const char* w) {
  const std::size_t n = std::strlen(w);
  if (std::memcmp(input::dispfilter.listword, w, n) != 0) return false;
  for (std::size_t i = n; i < 8; ++i)
    if (input::dispfilter.listword[i] != ' ') return false;
  return true;
}

}  // namespace

// Here case does not matter, unlike in dispwordcode. The codes -2 and -6 are reported as tosemi,
// so the answer for MEA does not depend on the phase.
hxint dispoperands(const char* word8) {
  char w[8];
  hxint n = 0;
  for (; n < 8 && word8[n] != ' '; ++n) {
    const char ch = word8[n];
    w[n] = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
  const Entry* en = lookup(maintable, w, 1, n, false);
  if (en == nullptr) return dispnone;
  if (en->operands == threelists || en->operands == byphase) return tosemi;
  return en->operands;
}

// In " ; ; 5 ;" the first two semicolons go, the 5 ends the loop and the third stays.
void dropsemis(char* text, hxint first, hxint last) {
  for (hxint j = first; j <= last; ++j) {
    if (text[j - 1] == ';') text[j - 1] = ' ';
    else if (text[j - 1] != ' ') return;
  }
}

// Example: in "RX 30 ; n" RX sets pending to 1, the 30 brings it to 0 and the semicolon behind is
// dropped. The squeeze leaves " n" with last = 2 when from is 1.
void dispwordcode(char* text, hxint& from, hxint& last, hxint& empty) {
  Dispfilter& f = input::dispfilter;
  empty = 0;
  if (text[0] == escchar) text[0] = ' ';
  hxint j = from;
  while (j <= last) {
    const char ch = text[j - 1];
    if (f.pending == 0) {
      if (ch == ' ' || ch == ';') {
        ++j;
        continue;
      }
      // A bracketed expression outside a removal is kept and passed over whole, so upper-case
      // words in it are not taken for commands. Without a closing bracket j runs past last and the
      // scan ends.
      if (ch == '[') {
        while (j <= last && text[j - 1] != ']') ++j;
        ++j;
        continue;
      }
      if (commentat(text, j, last)) break;
      // e becomes the last column of the word; text[e] is column e + 1, since columns count from
      // 1.
      hxint e = j;
      while (e + 1 <= last && text[e] != ' ' && text[e] != ';') ++e;
      const Entry* en = lookup(maintable, text, j, e, false);
      if (en == nullptr) {
        j = e + 1;
        continue;
      }
      blankcols(text, j, e);
      hxint value = en->operands;
      std::memset(f.listword, ' ', 8);
      if (value == threelists) {
        char w[9] = {};
        std::memcpy(w, en->word.data(), en->word.size());
        setlistword(w);
        value = tosemi;
        // The first two semicolons lower this to 1 and 0; the third, met at 0, ends the lists.
        f.semicount = 2;
      } else if (value == byphase) {
        // The count depends on the phase code at the time of this call, not on the table.
        value = runmode.partphasecode == 5 ? 7 : runmode.partphasecode == -1 ? 1 : 0;
      } else if (value == tosemi) {
        f.semicount = 0;
      }
      f.pending = value;
      // With no operand to come, the semicolons behind the word go now; for a positive count this
      // waits until the last operand is removed.
      if (value == 0) dropsemis(text, e + 1, last);
      j = e + 1;
      continue;
    }
    // Operand mode.
    if (ch == ' ') {
      ++j;
      continue;
    }
    if (ch == '[') {
      // The bracketed expression counts as one operand, whatever blanks or semicolons it holds. If
      // it is not closed, e ends at last + 1 and min keeps the blanking inside the line.
      hxint e = j;
      while (e <= last && text[e - 1] != ']') ++e;
      blankcols(text, j, std::min(e, last));
      j = e + 1;
      if (f.pending > 0 && --f.pending == 0) dropsemis(text, j, last);
      continue;
    }
    // pending stays as it is, so operands still due are taken from the line of the next call.
    if (commentat(text, j, last)) break;
    if (ch == ';') {
      text[j - 1] = ' ';
      ++j;
      // A semicolon is no counted operand: in "RX ; 30" it is blanked, pending stays 1 and the 30
      // is still removed.
      if (f.pending < 0) {
        if (f.semicount > 0) {
          --f.semicount;
        } else if (listis("MEAI")) {
          // After its third list MEAI has one more operand, removed by count.
          f.pending = 1;
          std::memset(f.listword, ' ', 8);
        } else {
          f.pending = 0;
          std::memset(f.listword, ' ', 8);
        }
      }
      continue;
    }
    hxint e = j;
    while (e + 1 <= last && text[e] != ' ' && text[e] != ';') ++e;
    if (f.pending > 0 || f.pending == tosemi) {
      // A counted operand goes with the blank or ";" that ends it.
      const hxint end = (f.pending > 0 && e < last) ? e + 1 : e;
      blankcols(text, j, end);
      j = end + 1;
      if (f.pending > 0 && --f.pending == 0) dropsemis(text, j, last);
      continue;
    }
    const Entry* en = f.pending == labels ? lookup(labeltable, text, j, e, true)
                                           : lookup(conditiontable, text, j, e, true);
    blankcols(text, j, e);
    j = e + 1;
    // An unknown sub-word is removed too, but pending keeps its code and the next word is tried. A
    // known one replaces the code by its count: after LA, size sets 1, and the operand behind it
    // ends the removal.
    if (en != nullptr) {
      f.pending = en->operands;
      if (f.pending == 0) dropsemis(text, j, last);
    }
  }
  // Squeeze: each run of blanks becomes one blank.
  hxint w = from;
  bool inblank = false;
  // Copying in place works because w cannot get ahead of r, so no unread column is overwritten.
  for (hxint r = from; r <= last; ++r) {
    const char ch = text[r - 1];
    if (ch == ' ') {
      if (inblank) continue;
      inblank = true;
    } else {
      inblank = false;
    }
    text[w - 1] = ch;
    ++w;
  }
  const hxint kept = w - from;
  // last is left unchanged on this path, so a caller has to look at empty first. kept is 0 when
  // from lies beyond last.
  if (kept == 0 || (kept == 1 && text[from - 1] == ' ')) {
    empty = 1;
    return;
  }
  // Clears the old characters behind the shortened text: "a   b" becomes "a b", and columns 4 and
  // 5 are blanked.
  for (hxint r = w; r <= last; ++r) text[r - 1] = ' ';
  last = w - 1;
}

// Without this, a removal still waiting for operands would take words from the first line of the
// next run.
void dispfilterreset() {
  input::dispfilter = Dispfilter{};
}

}  // namespace hx
