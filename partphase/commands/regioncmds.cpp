// The template, orientation, material and named-region commands: see
// regioncmds.h.
#include "partphase/commands/regioncmds.h"

#include <array>
#include <string>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

// Steps from entry to entry by the computed size, comparing ids on the way. With a = 20, b = 20, c
// = 0 the first entry has 6 + 40 + 0 + 360 / 64 = 51 words, so the next one starts at offset 51
// and has its id in word 52.
hxint tmpllookup(hxint id) {
  const hxint len = walen(wa::sphprojint);
  if (len < 1) return -1;
  hxint at = 0;
  while (at + 1 < len) {
    if (waint(wa::sphprojint, at + 1) == id) return at;
    // Words 3 to 5 must lie inside the store before the counts are read. The id was compared
    // first, so an entry cut off after its id can still be found.
    if (at + 5 > len) break;
    const hxint a = waint(wa::sphprojint, at + 3), b = waint(wa::sphprojint, at + 4),
                c = waint(wa::sphprojint, at + 5);
    const hxint size = 6 + a + b + 8 * c + (a * b - a - b) / 64;
    // Without this test a size of 0 would repeat the loop forever and a negative one would step
    // backwards.
    if (size < 1) break;  // a damaged entry: nothing after it can be found
    at += size;
  }
  return -2;
}

void pctmplt(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Tmpltw::words, 50, s)) return;
  if (s.face == 0) {
    inputerrtext(" error - illegal selection for a template");
    return;
  }
  hxint id = 0;
  if (!readintval(" template id. number:", id)) return;
  if (id <= 0) {
    inputerrtext(" error - template id. number must be positive");
    return;
  }
  pbset(Tmpltw::id, id);
  pcstore(c, Plist::tmplt, Tmpltw::words);
  c.status = 0;
}

void pcspp(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Sppw::words, 50, s)) return;
  if (s.face == 0 && s.volume == 0) {
    inputerrtext(" error - illegal selection for a spherical projection");
    return;
  }
  char w[8];
  if (readword(" i,j, or k-direction:", w) != Status::ok) return;
  static constexpr Wordcode<hxint> dirs[] = {{"i", 1},  {"1", 1}, {"j", 2},  {"2", 2},
                                             {"k", 3},  {"3", 3}, {"id", 4}, {"4", 4},
                                             {"jd", 5}, {"5", 5}, {"kd", 6}, {"6", 6}};
  // A letter form and its digit give the same code, 1 to 6; 0 means that the word is not in the
  // table.
  const hxint d = wordcode(w, dirs);
  if (d == 0) {
    inputerrtext(" error - illegal index direction");
    return;
  }
  pbset(Sppw::dir, d);
  double v[3];
  // Codes 1 to 3 ask for a point, 4 to 6 for the components of a vector. Both land in the same
  // three words, so the direction word is needed to tell which was stored.
  if (d <= 3 ? !readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, v)
             : !readrealvals({" x-component:", " y-component:", " z-component:"}, v))
    return;
  for (hxint k = 0; k < 3; ++k) pbset(Sppw::point + k, v[k]);
  hxint id = 0;
  if (!readintval(" template id. number:", id)) return;
  pbset(Sppw::id, id);
  // The template must already be in the store when "spp" is read. If it is not, a warning is
  // printed, status stays 1 and no record is made.
  const hxint at = tmpllookup(id);
  if (at == -1) {
    putmsgtext(" warning - no templates have been defined");
    return;
  }
  if (at == -2) {
    putmsgtext(" warning - template number " + fmti(id, 5) + " not found");
    return;
  }
  pcstore(c, Plist::spp, Sppw::words);
  c.status = 0;
}

void pcorient(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Scw::words, 50, s)) return;
  if (s.face == 0 && s.volume == 0) {
    inputerrtext(" error - illegal selection for ALE smoothing constraints");
    return;
  }
  pbset(Scw::form, s.volume != 0 ? 3 : 2);
  char w[8];
  if (readword(" orientation (i, j, or k):", w) != Status::ok) return;
  static constexpr Wordcode<hxint> axes[] = {{"i", 1}, {"j", 2}, {"k", 3}};
  const hxint a = wordcode(w, axes);
  // A face takes the two directions that lie in it.
  const hxint* r = idxtab.regin;
  // A face has equal bounds in its constant direction. For the region 1 1 3 to 5 4 3, "k" compares
  // r[2] = 3 with r[5] = 3 and is refused, while "i" compares 1 with 5 and is accepted. Testing a
  // first keeps an unknown word from indexing r[-1].
  const bool inface = s.volume != 0 || (a != 0 && r[a - 1] != r[a + 2]);
  if (a == 0 || !inface) {
    inputerrtext(std::string(" error - illegal orientation for ALE").append("smoothing constraints"));
    return;
  }
  pbset(Scw::orient, a);
  pcstore(c, Plist::sc, Scw::words);
  c.status = 0;
}

void pcchz(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Chzw::words, 35, s)) return;
  if (s.point != 0 || s.volume != 0) {
    inputerrtext(" error - illegal selection for initial interpolation");
    return;
  }
  if (!pcint(" material number:", Chzw::mat)) return;
  pcstore(c, Plist::chz, Chzw::words);
  c.status = 0;
}

void pcnamreg(Pcall& c) {
  c.status = 1;
  pcclear();
  // The form is derived from the command word in a copy, so the caller's form stays as it was.
  // Selection and store both use f, while status is reported through c.
  Pcall f = c;
  f.form = wordis(c.word, "namregi") ? 1 : 0;
  Pcsel s;
  if (!pcselect(f, Namregw::words, 30, s)) return;
  if (s.face == 0 && s.volume == 0) {
    putmsgtext(" error - selection contains no solids or faces");
    c.status = 2;
    return;
  }
  if (s.point != 0 || s.edge != 0) putmsgtext(" warning - points and edges ignored in named regions");
  std::array<char, 80> name;
  name.fill(' ');
  if (readname(" Enter Name of Region:", name) != Status::ok) return;
  // At most 32 characters are packed into the eight name words; a longer name is cut with a
  // warning, not refused.
  auto len = static_cast<hxint>(trimlen(name.data(), 80));
  if (len > 32) {
    putmsgtext(" warning - region name truncated to 32 characters");
    len = 32;
  }
  hxint packed[8];
  packtext(name.data(), len, packed, 8);
  for (hxint w = 0; w < 8; ++w) pbset(Namregw::name + w, packed[w]);
  pcstore(f, Plist::namregs, Namregw::words);
  c.status = 0;
}

}  // namespace hx
