// The text that the X selections carry, apart from the server: the one
// buffer of at most 8191 characters that holds the text the program offers
// until text arrives from another client and replaces it, read back line by
// line; the bounded forms in which delivered data become text; and the
// answers the program gives for each target it knows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr std::size_t seltextmax = 8191;

struct Seltext {
  std::string text;     // at most seltextmax characters
  std::size_t pos = 0;  // the read position
};

// The offered text: the first 8191 characters; appended up to 8191 in all.
void seltextput(Seltext& s, std::string_view t);
void seltextadd(Seltext& s, std::string_view t);
// The next line into buf (cap characters): 1 with a full line (its newline
// copied but not counted in len), -1 when the capacity or the text ran out
// first, 0 with len 0 when nothing is left.
int seltextline(Seltext& s, char* buf, hxint cap, hxint& len);

// Delivered data as text, each cut at 8191 characters: STRING bytes up to
// the first NUL; atom names each after a newline; numbers one a line
// ("%lu", windows "0x%lx").
std::string selfromstring(const char* data, std::size_t n);
std::string selfromatoms(const std::vector<std::string>& names);
std::string selfromnumbers(const std::vector<unsigned long>& items, bool window);

// The targets the program answers, in the order of its TARGETS answer,
// then the others it knows.
enum class Seltarget : int {
  charpos = 0,
  clientwin,
  hostname_,  // HOST_NAME
  hostname,   // HOSTNAME
  length,
  multiple,
  name,
  string,
  targets,
  text,
  timestamp,
  user,
  span,
  none
};
inline constexpr int seltargetcount = 12;  // the atoms of the TARGETS answer
// The atom names of the targets (the first twelve answer TARGETS).
const char* seltargetname(Seltarget t);

// The answer of one target: STRING items (format 8) in bytes, the others
// as 32-bit items; false when the target is refused.
struct Selanswer {
  int format = 8;
  std::string bytes;
  std::vector<unsigned long> items;
  int type = 0;  // 0 STRING, 1 INTEGER, 2 ATOM, 3 WINDOW, 4 SPAN
};
// host: the host name (cut at 64, "Unknown" when unknown); owner the owning
// window's id; stamp the selection's own time; atoms the twelve target atoms.
bool selconvert(Seltarget t, const Seltext& s, std::string_view host, unsigned long owner,
                unsigned long stamp, const std::vector<unsigned long>& atoms, Selanswer& a);

}  // namespace hx
