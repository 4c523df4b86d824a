// The table of output-code names: see outcodes.h.
#include "merge/outcodes.h"

#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/runstate.h"

namespace hx {

namespace {

// A keyword of eight characters also stands for every longer word that
// begins with it: the reader hands over the first eight characters.
constexpr Wordcode names[] = {
    {"autodyn", 2},   {"autodyne", 2},  {"lsnike3d", 3}, {"nike3d", 4},   {"fnike3d", 4},
    {"dyna3d", 5},    {"onike3d", 6},   {"nnike3d", 6},  {"nastran", 7},  {"enike3d", 10},
    {"topaz3d", 12},  {"exodusii", 13}, {"es3d", 14},    {"sami", 15},    {"ne/nastr", 16},
    {"ale3d", 17},    {"poly3d", 23},   {"tascflow", 24}, {"universa", 25}, {"abaqus", 27},
    {"ansys", 28},    {"cfx4", 29},     {"flow3d", 29},  {"neutral", 31}, {"marc", 32},
    {"nekton3d", 33}, {"nekton2d", 34}, {"gridgen3", 35}, {"fluent", 36},  {"gemini", 37},
    {"plot3d", 38},   {"refleqs", 39},  {"cfd_ace", 40}, {"cfd-ace", 40}, {"starcd", 41},
    {"fidap", 42},    {"iri", 43},      {"viewpoin", 44}, {"gila", 45},    {"crc", 46},
    {"cf3d", 47},     {"otopaz3d", 48}, {"topaz3d2", 49}, {"dynain", 50},  {"kiva", 51},
    {"kiva5", 51},    {"cfx5", 52},     {"cfx5a", 52},   {"cfx5b", 53},   {"icfep", 54},
    {"sap2000", 55},  {"mpacta", 56},   {"kiva3v", 57},  {"mpact", 58},   {"cosim", 59},
    {"nek5000", 60},
};

}  // namespace

void setoutfmt(const char* word, hxint& found) {
  found = 0;
  hxint code = 0;
  if (wordis(word, "lsdyna") || wordis(word, "lsdyna3d")) {
    char answer[8];
    hxint st = 0;
    readword(" fixed or keyword:", answer, st);
    // The word is taken whatever the answer: nothing further should judge it.
    found = 1;
    if (st != 0) return;
    if (wordis(answer, "fixed")) {
      code = 8;
    } else if (wordis(answer, "keyword")) {
      code = 9;
    } else {
      putmsgtext(" error - illegal LS-DYNA output option");
      inputerr(1);
      return;
    }
  } else if (wordis(word, "stl")) {
    double r = 0.0;
    hxint m = 0;
    hxint st = 0;
    readreal(" STL mode:", r, m, st);
    if (st != 0) {
      found = 1;
      return;
    }
    if (m < 1 || m > 4) {
      putmsgtext(" error - illegal STL mode");
      return;
    }
    code = 60 + m;
  } else {
    code = wordcode(word, names);
    if (code == 0) return;
    Elemorder& e = elemorder;
    if (code == 54) {
      e.pendorder = 2;
      e.pendkind = 1;
    } else if ((code == 56 || code == 58 || code == 59) && e.pendorder == 2) {
      e.pendkind = 3;
    }
  }
  found = 1;
  parmset(1, code);
  parmset(17, code);
}

}  // namespace hx
