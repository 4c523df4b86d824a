// The records of the TASCflow files: see tasrecords.h.
#include "output/tasclib/tasrecords.h"

#include <algorithm>
#include <cstring>

#include "core/parchunks.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/tasclib/tasparams.h"
#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastext.h"

namespace hx {

namespace {

// The database variables by number: the name and the dimension kind (1 a
// node field; 3, 4, 8 fields of several layers; 5, 6, 7 one-dimensional of
// a parameter's length; 0 and 2 a single value).
struct Tasvar {
  hxint number;
  const char* name;
  int kind;
};
// The numbers have gaps, and varof returns null for a number not listed. Entries of kind 0 can be
// found by number but are not put into the name index of vardims.
constexpr Tasvar tasvars[] = {
    {1, "U", 1},           {2, "V", 1},          {3, "W", 1},          {4, "P", 1},           {5, "T", 1},
    {6, "DENSITY", 1},     {7, "TKE", 1},        {8, "EPSILON", 1},    {9, "VISC_TURBULENT", 1},
    {10, "UIP", 3},        {11, "VIP", 3},       {12, "UNIP", 4},      {13, "RHOIP", 4},      {14, "PACU", 1},
    {15, "PACV", 1},       {16, "PACW", 1},      {17, "PACP", 1},      {18, "PACT", 1},       {19, "UMC", 1},
    {20, "VMC", 1},        {21, "WMC", 1},       {22, "T_CORRECTED", 1}, {23, "MACH", 1},     {24, "XYPSI", 1},
    {25, "PSI", 1},        {26, "POFF", 2},      {27, "TOFF", 2},      {28, "PTOTAL", 1},     {29, "TTOTAL", 1},
    {30, "PSIREL", 1},     {31, "S11", 1},       {32, "S22", 1},       {33, "S33", 1},        {34, "S12", 1},
    {35, "S13", 1},        {36, "S23", 1},       {37, "", 1},          {38, "QMNEW", 5},      {40, "TRANSIENT", 0},
    {41, "BCINFO", 0},     {43, "ENERGY", 1},    {44, "ENTHALPY", 1},  {50, "USER-PHI", 0},   {51, "USER-PHI-1D", 0},
    {52, "CONSERVATIVE FLD", 0}, {60, "TBNODE", 6}, {61, "ACNODE", 6}, {62, "QCONFX", 6},    {63, "QRADFX", 6},
    {64, "TPCH", 7},       {65, "ACPCH", 7},     {66, "IBCMAP", 6},    {67, "QSOL", 6},       {68, "ACT1", 7},
    {69, "ACT2", 7},       {70, "QRAD", 6},      {71, "QCON", 6},      {72, "QCPCH", 7},      {80, "DBL_PRES", 0},
    {92, "PAR_SOURCES", 1}, {93, "TR4", 1},      {101, "X", 1},        {102, "Y", 1},         {103, "Z", 1},
    {104, "QVOL", 8},      {105, "REGIONS", 0},  {106, "PARAMETERS", 0}, {107, "SUBGRID TOPOLOGY", 0},
    {108, "INTERFACE TOPOL.", 0}};

const Tasvar* varof(hxint number) {
  for (const Tasvar& v : tasvars)
    if (v.number == number) return &v;
  return nullptr;
}

// Writes each number after a blank and ends the line, returning the position behind it. The room
// is not checked, so the caller's buffer must hold the whole line.
char* putintitems(char* p, std::initializer_list<hxint> values) {
  for (const hxint v : values) {
    *p++ = ' ';
    p = putint(p, v);
  }
  *p++ = '\n';
  return p;
}

// The values, five to a line, made in chunks on the work threads.
void values(Outfile& f, std::span<const double> v) {
  // A multiple of 5, so that each chunk but the last ends with a full line and the joined text is
  // the same as from one pass. 100000 values make 3 chunks, the last with 18080 values.
  constexpr hxint perchunk = 5 * 8192;
  const auto n = static_cast<hxint>(v.size());
  struct Chunk {
    Textbuf text;
  };
  const hxint chunks = (n + perchunk - 1) / perchunk;
  orderedchunks<Chunk>(
      chunks, slotthreads(chunks, workthreads()),
      [&](hxint q, Chunk& c) {
        const hxint from = q * perchunk, to = std::min(n, from + perchunk);
        c.text.clear();
        // A value takes at most 16 characters: the 14-wide field, its blank and perhaps a line
        // end.
        char* p = c.text.room(static_cast<std::size_t>(to - from) * 16 + 8);
        for (hxint k = from; k < to; ++k) {
          p = putpe(p, v[static_cast<std::size_t>(k)], 14, 7);
          *p++ = ' ';
          // k counts over the whole array, not the chunk. The last value also ends its line: 7
          // values give lines of 5 and 2.
          if (k % 5 == 4 || k == n - 1) *p++ = '\n';
        }
        c.text.done(p);
      },
      [&](hxint, Chunk& c) { f.text(c.text.text()); });
}

void variable(Outfile& f, std::span<const double> v, hxint number, std::string_view name, hxint ni, hxint nj,
              hxint nk) {
  char buf[160];
  f.text(std::string_view(buf, static_cast<std::size_t>(putintitems(buf, {number, 6, tasmaxrecval}) - buf)));
  f.text(std::string_view(buf, static_cast<std::size_t>(putintitems(buf, {1, ni, 1, nj, 1, nk}) - buf)));
  // Tested before trimming: a blank name still gets its record, an empty one gets none. RFOUT
  // passes an empty name, and RFOUTA turns an empty one into a blank.
  if (!name.empty()) {
    const std::string t = trimtext(name);
    f.line(fmti(static_cast<hxint>(t.size()), 2) + t);
  }
  // Extra values beyond the grid's node count are left out; if there are fewer, just those present
  // are written, while the bounds above still state the full grid.
  values(f, v.subspan(0, std::min(v.size(), static_cast<std::size_t>(ni * nj * nk))));
}

}  // namespace

void vardims(Tasdb& db, hxint& number, std::string& name, hxint mode, std::array<hxint, 5>& d, hxint ni, hxint nj,
             hxint nk) {
  // The name index is built on the first call and kept in db for the later ones.
  if (!db.varndxmade) {
    db.varndxmade = true;
    db.varndx.init(tasvarsize);
    for (const Tasvar& v : tasvars)
      if (v.kind != 0) (void)db.varndx.insert(v.name, v.number);
  }
  if (mode == 1) {
    const Tasvar* v = varof(number);
    name = v != nullptr ? v->name : "";
  } else if (mode == 2) {
    hxint n = 0;
    // Names of kind 0, such as "REGIONS", are not in the index and so come back as 0, like unknown
    // names.
    number = db.varndx.find(name, n) == 0 ? n : 0;
  }
  d = {1, 1, 1, 1, 1};
  const Tasvar* v = varof(number);
  // An unknown number or a blank name leaves all five dimensions at 1. Number 37 does so in mode
  // 1, as its table name is empty.
  if (number == 0 || v == nullptr || trimtext(name).empty()) return;
  switch (v->kind) {
    case 1: d = {ni, nj, nk, 1, 1}; break;
    case 3: d = {ni, nj, 1, 4, 1}; break;
    // The layers per node depend on the grid's depth: 5 x 4 x 1 nodes give {5, 4, 1, 4, 1}, 5 x 4
    // x 3 nodes give {5, 4, 3, 12, 1}.
    case 4: d = {ni, nj, nk, nk < 2 ? 4 : 12, 1}; break;
    case 8: d = {ni, nj, nk, 8, 1}; break;
    case 5:
    case 6:
    case 7: {
      const char* param = v->kind == 5 ? "_NEQN" : v->kind == 6 ? "_NBCNOD" : "_NPNOD";
      hxint len = 0;
      if (pargetint(db, param, len) != 0) {
        // Without its length parameter the variable is reported as having no entries, and the name
        // or number that was looked up is cleared, so the caller sees it as unknown.
        d[0] = 0;
        if (mode == 1) name.clear();
        if (mode == 2) number = 0;
      } else {
        d[0] = len;
      }
      break;
    }
    default: break;
  }
}

void tasintline(Outfile& f, std::initializer_list<hxint> values) {
  // The line is built in this fixed buffer, so the lists passed in have to stay short.
  char buf[512];
  f.text(std::string_view(buf, static_cast<std::size_t>(putintitems(buf, values) - buf)));
}

hxint univhead(Outfile& f) {
  std::string head = "F ZOR Universal file";
  head.resize(80, ' ');
  f.line(head);
  f.line(fmti(1, 6));
  return 0;
}

hxint restarthead(Outfile& f, hxint ni, hxint nj, hxint nk, hxint dims) {
  tasintline(f, {dims});
  // Other values of dims write no size record.
  if (dims == 2) tasintline(f, {ni, nj});
  else if (dims == 3) tasintline(f, {ni, nj, nk});
  tasintline(f, {1});
  std::string title = " RESTART_89: Restart file produced by";
  // The text has 37 characters; filling it to 38 puts the program tag in column 39.
  title.resize(38, ' ');
  title += "ZEV";
  title.resize(80, ' ');
  f.line(title);
  for (int k = 0; k < 3; ++k) tasintline(f, {0});
  return 0;
}

hxint sgtophead(Tasdb& db, Outfile& f, std::string_view kind) {
  const hxint n = tasregcount(db);
  if (n < 1) return 0;
  tasintline(f, {107, 0, 1});
  // Each subgrid takes four records, its name and three lines of five numbers, so 3 subgrids
  // announce 12. This goes out before the subgrids are read, which is why the number written is
  // compared with n afterwards.
  tasintline(f, {n, 0, 4 * n});
  hxint written = 0;
  for (hxint s = 1; s <= n; ++s) {
    std::string name;
    std::array<hxint, 15> w{};
    // A subgrid that cannot be read is passed over, and the count then falls short of n.
    if (tasregname(db, s, name) != 0 || GRDREG(db, name, 1, w) != 0) continue;
    const std::string t = trimtext(name);
    f.line(fmti(lentrim1(t), 2) + " " + t);
    for (int g = 0; g < 3; ++g) {
      std::string line;
      // Line g holds the size in direction g and the four numbers that place the subgrid in that
      // direction.
      for (int k = 0; k < 5; ++k) line += deckfmti(w[static_cast<std::size_t>(5 * g + k)], 6, "a field", "the region records");
      f.line(line);
    }
    ++written;
  }
  if (written != n) {
    putmsgtext("");
    putmsgtext(" INTERNAL ERROR: Consistency check failed, writing topology to " + std::string(kind) + " file.");
    putmsgtext("   Count of subgrids to be written:      " + msgi(n, 5));
    putmsgtext("   Number actually written:              " + msgi(written, 5));
    putmsgtext(" Reading the " + std::string(kind) + " file may fail.");
    putmsgtext(tasconsult(2));
    return -1;
  }
  // The line of zeros that closes the variable is written only when the counts agree.
  tasintline(f, {0, 0, 0});
  if (pargetlog(db, "DEBUG")) putmsgtext(" Number of subgrids written = " + msgi(written, 6));
  return 0;
}

void RFOUT(Outfile& f, std::span<const double> values, hxint number, hxint ni, hxint nj, hxint nk) {
  variable(f, values, number, "", ni, nj, nk);
}

void RFOUTA(Outfile& f, std::span<const double> values, std::string_view name, hxint ni, hxint nj, hxint nk) {
  // Number 50 is shared by the variables written by name, so the name record is what tells them
  // apart.
  variable(f, values, 50, name.empty() ? std::string_view(" ") : name, ni, nj, nk);
}

void filemsg(std::string_view direction, std::string_view kind, std::string_view name) {
  const std::string k = trimtext(kind), n = trimtext(name);
  std::string line;
  // Directions other than "W" are reported as reading.
  if (direction == "W") line = n.empty() ? " Writing " + k + " file." : " Writing " + k + " file to: " + n;
  else line = n.empty() ? " Reading " + k + " file." : " Reading " + k + " file from: " + n;
  // Long file names are cut so that the message keeps to 128 characters.
  if (line.size() > 128) line.resize(128);
  if (!trimtext(line).empty()) putmsgtext(trimtext(line));
}

}  // namespace hx
