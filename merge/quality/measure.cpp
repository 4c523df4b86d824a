// "measure" at " merge>": see measure.h.
#include "merge/quality/measure.h"

#include "core/settings.h"
#include "core/wordops.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr Wordcode<hxint> measurewords[] = {
    {"volume", 1},  {"avolume", 2},   {"jacobian", 3}, {"orthogon", 4}, {"smallest", 5},
    {"pointvol", 6}, {"aspect", 7},   {"dvi", 8},      {"dvj", 9},      {"dvk", 10},
    {"dli", 11},    {"dlj", 12},      {"dlk", 13},     {"warp", 14},    {"triangle", 15},
    {"stiffn", 16}, {"subvol", 18},   {"anjac", 19},   {"annjac", 20},  {"anstif", 21},
    {"wannjac", 22}};

}  // namespace

hxint measurecode(const char* word8) { return wordcode(word8, measurewords); }

void measurecmd() {
  uptoken();
  char w[8];
  if (readword(" type of measure:", w) != Status::ok) return;
  const hxint code = measurecode(w);
  if (code == 0) return inputerrtext(" error - illegal measure option", 1);
  if (measurestructured(code) && parmget(parm::blockfiles) != 1)
    return inputerrtext(" measure option is restricted to structured meshes only", 1);
  notbuiltword("quality measure", Wordview(w), 0);
}

}  // namespace hx
