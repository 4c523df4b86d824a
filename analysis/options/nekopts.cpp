// The NEKTON and NEK5000 options command: see nekopts.h and optcmds.h
// (optnekton). Each word is a complete command: a switch word asks one
// logical answer, a value word one number, and "nekopts" adjusts the code.
#include "analysis/options/nekopts.h"

#include "analysis/options/optcmds.h"
#include "core/outcode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Turns one NEKTON option word at a time into a change of a single parameter block, held here and
// read by others through nekpar. optnekton looks the word up in two tables, one of logical
// switches and one of real values, whose member pointers say which field the answer belongs to.
// readtf reads a switch and readrealval a value, each handed the field itself, so no separate
// store step follows. The word "nekopts" leaves the block alone and works on the program's code
// setting instead.
Nekpar block;

// The field is a member pointer, not an address, so a row names a place in any Nekpar and is
// applied to block only when its word matches. Its type admits hxint fields only, which keeps the
// real parameters out of this table.
struct Switchword {
  const char* word;
  hxint Nekpar::*field;
};
// A new switch needs a field in Nekpar as well as a row here, and the size and offset checks in
// the header then have to move with it. No word occurs twice, so the order of the rows does not
// affect the lookup.
const Switchword switchwords[] = {
    {"ifflow", &Nekpar::ifflow}, {"ifheat", &Nekpar::ifheat}, {"iftran", &Nekpar::iftran},
    {"ifnav1", &Nekpar::ifnav1}, {"ifnav2", &Nekpar::ifnav2}, {"ifnav3", &Nekpar::ifnav3},
    {"ifnav4", &Nekpar::ifnav4}, {"ifnav5", &Nekpar::ifnav5}, {"ifnav6", &Nekpar::ifnav6},
    {"ifnav7", &Nekpar::ifnav7}, {"ifnav8", &Nekpar::ifnav8}, {"ifnav9", &Nekpar::ifnav9},
    {"ifnav10", &Nekpar::ifnav10}, {"ifnav11", &Nekpar::ifnav11}, {"iftmsh1", &Nekpar::iftmsh1},
    {"iftmsh2", &Nekpar::iftmsh2}, {"iftmsh3", &Nekpar::iftmsh3}, {"iftmsh4", &Nekpar::iftmsh4},
    {"iftmsh5", &Nekpar::iftmsh5}, {"iftmsh6", &Nekpar::iftmsh6}, {"iftmsh7", &Nekpar::iftmsh7},
    {"iftmsh8", &Nekpar::iftmsh8}, {"iftmsh9", &Nekpar::iftmsh9}, {"iftmsh10", &Nekpar::iftmsh10},
    {"iftmsh11", &Nekpar::iftmsh11}, {"iftmsh12", &Nekpar::iftmsh12}, {"ifaxis", &Nekpar::ifaxis},
    {"ifstrs", &Nekpar::ifstrs}, {"ifsplit", &Nekpar::ifsplit}, {"ifmgrid", &Nekpar::ifmgrid},
    {"ifmodel", &Nekpar::ifmodel}, {"ifkeps", &Nekpar::ifkeps}, {"ifmvbd", &Nekpar::ifmvbd},
    {"ifchar", &Nekpar::ifchar}, {"ifvsht", &Nekpar::ifvsht}, {"iftlog", &Nekpar::iftlog},
    {"ifdirs", &Nekpar::ifdirs}, {"ifptbg", &Nekpar::ifptbg}, {"ifcomp", &Nekpar::ifcomp},
    {"ifxyo", &Nekpar::ifxyo}, {"ifvo", &Nekpar::ifvo}, {"ifpo", &Nekpar::ifpo},
    {"ifto", &Nekpar::ifto}, {"iftgo", &Nekpar::iftgo}, {"iflomach", &Nekpar::iflomach},
    {"ifsync", &Nekpar::ifsync}, {"ifuservp", &Nekpar::ifuservp},
};

// The prompt is kept apart from the word because the two differ: "anenst" asks for NSTEPS. A row
// has no range and no error text, so this table puts no limits on a value.
struct Valueword {
  const char* word;
  const char* prompt;
  double Nekpar::*field;
};
// Every target is a double, so a count goes in as a real: 100 steps at "anenst" becomes 100.0. The
// p numbers have gaps, for instance "anewds" stands between "p62" and "p64", so the rows cannot be
// produced by counting.
const Valueword valuewords[] = {
    {"aneden", " DENSITY:", &Nekpar::aneden},
    {"anevis", " VISCOS:", &Nekpar::anevis},
    {"anebet", " BETAG:", &Nekpar::anebet},
    {"anegth", " GTHETA:", &Nekpar::anegth},
    {"anepgr", " PGRADX:", &Nekpar::anepgr},
    {"aneflo", " FLOWRATE:", &Nekpar::aneflo},
    {"anerho", " RHOCP:", &Nekpar::anerho},
    {"anecon", " CONDUCT:", &Nekpar::anecon},
    {"aneqvo", " QVOL:", &Nekpar::aneqvo},
    {"anefin", " FINTIME:", &Nekpar::anefin},
    {"anenst", " NSTEPS:", &Nekpar::anenst},
    {"anedt", " DT:", &Nekpar::anedt},
    {"aneioc", " IOCOMM:", &Nekpar::aneioc},
    {"aneiot", " IOTIME:", &Nekpar::aneiot},
    {"aneios", " IOSTEP:", &Nekpar::aneios},
    {"anemxh", " MAXHIS:", &Nekpar::anemxh},
    {"aneaxi", " AXIS:", &Nekpar::aneaxi},
    {"anegri", " GRID:", &Nekpar::anegri},
    {"aneint", " INTYPE:", &Nekpar::aneint},
    {"anenor", " NORDER:", &Nekpar::anenor},
    {"anediv", " DIVERGENCE:", &Nekpar::anediv},
    {"anehel", " HELMHOLTZ:", &Nekpar::anehel},
    {"anenps", " NPSCAL:", &Nekpar::anenps},
    {"anetlr", " TOLREL:", &Nekpar::anetlr},
    {"anetla", " TOLABS:", &Nekpar::anetla},
    {"anecou", " COURANT:", &Nekpar::anecou},
    {"anetor", " TORDER:", &Nekpar::anetor},
    {"anetme", " TMESH:", &Nekpar::anetme},
    {"anepop", " PoPRESSURE:", &Nekpar::anepop},
    {"anegas", " GAS CONS R:", &Nekpar::anegas},
    {"anelom", " Lo Ma GRAV:", &Nekpar::anelom},
    {"anemxg", " MXGEOM:", &Nekpar::anemxg},
    {"anemxn", " MAXNEW:", &Nekpar::anemxn},
    {"anetld", " TOLDIR:", &Nekpar::anetld},
    {"anetln", " TOLNEW:", &Nekpar::anetln},
    {"anengr", " NGRIDS:", &Nekpar::anengr},
    {"anenr2", " NORDER2:", &Nekpar::anenr2},
    {"anenr3", " NORDER3:", &Nekpar::anenr3},
    {"anenr4", " NORDER4:", &Nekpar::anenr4},
    {"anenr5", " NORDER5:", &Nekpar::anenr5},
    {"anevhs", " VHScalefac:", &Nekpar::anevhs},
    {"anepoi", " POISSONRA:", &Nekpar::anepoi},
    {"anefsd", " FSDTFAC:", &Nekpar::anefsd},
    {"aneirs", " IRSTART:", &Nekpar::aneirs},
    {"anecnf", " CNFAC:", &Nekpar::anecnf},
    {"anepge", " PGEOM:", &Nekpar::anepge},
    {"anemix", " MIXLFAC:", &Nekpar::anemix},
    {"anehip", " HISTEP:", &Nekpar::anehip},
    {"anehim", " HISTIME:", &Nekpar::anehim},
    {"anepss", " PSSOLVER:", &Nekpar::anepss},
    {"p06", " P06:", &Nekpar::p06},
    {"p09", " P09:", &Nekpar::p09},
    {"anenab", " NABMSH:", &Nekpar::anenab},
    {"anemhd", " MHD_VISCOS:", &Nekpar::anemhd},
    {"aneuse", " USERVP:", &Nekpar::aneuse},
    {"anenpe", " NPERT:", &Nekpar::anenpe},
    {"anenbe", " NBCRE2:", &Nekpar::anenbe},
    {"p33", " P33:", &Nekpar::p33},
    {"p34", " P34:", &Nekpar::p34},
    {"p35", " P35:", &Nekpar::p35},
    {"anexmg", " XMAGNET:", &Nekpar::anexmg},
    {"p40", " P40:", &Nekpar::p40},
    {"p41", " P41:", &Nekpar::p41},
    {"p42", " P42:", &Nekpar::p42},
    {"p43", " P43:", &Nekpar::p43},
    {"p44", " P44:", &Nekpar::p44},
    {"p45", " P45:", &Nekpar::p45},
    {"p46", " P46:", &Nekpar::p46},
    {"p47", " P47:", &Nekpar::p47},
    {"p48", " P48:", &Nekpar::p48},
    {"p49", " P49:", &Nekpar::p49},
    {"p50", " P50:", &Nekpar::p50},
    {"p51", " P51:", &Nekpar::p51},
    {"p53", " P53:", &Nekpar::p53},
    {"p54", " P54:", &Nekpar::p54},
    {"p55", " P55:", &Nekpar::p55},
    {"p56", " P56:", &Nekpar::p56},
    {"p57", " P57:", &Nekpar::p57},
    {"p58", " P58:", &Nekpar::p58},
    {"p59", " P59:", &Nekpar::p59},
    {"p60", " P60:", &Nekpar::p60},
    {"p61", " P61:", &Nekpar::p61},
    {"p62", " P62:", &Nekpar::p62},
    {"anewds", " WDSIZO:", &Nekpar::anewds},
    {"p64", " P64:", &Nekpar::p64},
    {"p65", " P65:", &Nekpar::p65},
    {"p66", " P66:", &Nekpar::p66},
    {"p67", " P67:", &Nekpar::p67},
    {"p68", " P68:", &Nekpar::p68},
    {"p69", " P69:", &Nekpar::p69},
    {"p70", " P70:", &Nekpar::p70},
    {"p71", " P71:", &Nekpar::p71},
    {"p72", " P72:", &Nekpar::p72},
    {"p73", " P73:", &Nekpar::p73},
    {"p74", " P74:", &Nekpar::p74},
    {"p75", " P75:", &Nekpar::p75},
    {"p76", " P76:", &Nekpar::p76},
    {"p77", " P77:", &Nekpar::p77},
    {"p78", " P78:", &Nekpar::p78},
    {"p79", " P79:", &Nekpar::p79},
    {"p80", " P80:", &Nekpar::p80},
    {"p81", " P81:", &Nekpar::p81},
    {"p82", " P82:", &Nekpar::p82},
    {"p83", " P83:", &Nekpar::p83},
    {"p84", " P84:", &Nekpar::p84},
    {"p85", " P85:", &Nekpar::p85},
    {"p86", " P86:", &Nekpar::p86},
    {"p87", " P87:", &Nekpar::p87},
    {"p88", " P88:", &Nekpar::p88},
    {"p89", " P89:", &Nekpar::p89},
    {"p90", " P90:", &Nekpar::p90},
    {"p91", " P91:", &Nekpar::p91},
    {"p92", " P92:", &Nekpar::p92},
    {"p93", " P93:", &Nekpar::p93},
    {"p94", " P94:", &Nekpar::p94},
    {"p95", " P95:", &Nekpar::p95},
    {"p96", " P96:", &Nekpar::p96},
    {"p97", " P97:", &Nekpar::p97},
    {"p98", " P98:", &Nekpar::p98},
    {"p99", " P99:", &Nekpar::p99},
    {"p100", " P100:", &Nekpar::p100},
    {"p101", " P101:", &Nekpar::p101},
    {"p102", " P102:", &Nekpar::p102},
    {"p103", " P103:", &Nekpar::p103},
    {"p104", " P104:", &Nekpar::p104},
    {"p105", " P105:", &Nekpar::p105},
    {"p106", " P106:", &Nekpar::p106},
    {"p107", " P107:", &Nekpar::p107},
    {"p108", " P108:", &Nekpar::p108},
    {"p109", " P109:", &Nekpar::p109},
    {"p110", " P110:", &Nekpar::p110},
    {"p111", " P111:", &Nekpar::p111},
    {"p112", " P112:", &Nekpar::p112},
    {"p113", " P113:", &Nekpar::p113},
    {"p114", " P114:", &Nekpar::p114},
    {"p115", " P115:", &Nekpar::p115},
    {"anenlx", " NELX:", &Nekpar::anenlx},
    {"anenly", " NELY:", &Nekpar::anenly},
    {"anenlz", " NELZ:", &Nekpar::anenlz},
};

// One logical answer into a switch; the whole 8-character word must match.
void readtf(hxint& flag) {
  // Eight characters with no room for a terminator after a full word, so w must not be used as a C
  // string.
  char w[8];
  // When the read does not succeed the switch keeps its former value, and this function adds no
  // message of its own.
  if (readword(" True (T) or False (F):", w) != Status::ok) return;
  // "t" stores -1 and "f" stores 0; code that tests a switch must compare with nektrue or with 0,
  // not with 1. Any other word, such as "yes", leaves the switch as it was and is reported.
  if (wordin(w, {"t", "true"})) flag = nektrue;
  else if (wordin(w, {"f", "false"})) flag = nekfalse;
  else inputerrtext(" error - illegal logical value");
}

// "nekopts": NEKTON 3-D stays; any other code gives way to NEK5000, which
// selects no option handler, so the NEKTON words are not offered again
// until a NEKTON code is chosen.
void nekoptsword() {
  // With nekton3d chosen nothing is written. With any other code the setting becomes nek5000, and
  // if it is nek5000 already the same value is simply written again. The parameter block is not
  // reset here, so values given before the change stay in force.
  if (parmget(parm::defcode) != Outcode::nekton3d) parmset(parm::defcode, Outcode::nek5000);
}

}  // namespace

// The reference is to the live block, so a caller that holds it sees later option words and
// resets.
const Nekpar& nekpar() { return block; }
// Assigning a fresh Nekpar restores the member initializers, which are not all zero: ifflow
// returns to -1, aneden to 1.0 and anegri to 0.05.
void nekparreset() { block = Nekpar{}; }

// found reports whether the word is known, not whether its operand was accepted: "ifheat" followed
// by an illegal answer still leaves it 1.
void optnekton(const char* word, hxint& found) {
  // Set before the lookup because each match returns at once; only a word that passes both tables
  // reaches the line that clears it.
  found = 1;
  if (wordis(word, "nekopts")) return nekoptsword();
  // readtf receives the field by reference, so a refused answer leaves the block unchanged without
  // any copy being restored here.
  for (const Switchword& s : switchwords)
    if (wordis(word, s.word)) return readtf(block.*s.field);
  // The cast to void discards the result of readrealval on purpose: the command is complete after
  // one value, whether or not the read succeeded.
  for (const Valueword& v : valuewords)
    if (wordis(word, v.word)) return void(readrealval(v.prompt, block.*v.field));
  // Neither "nekopts" nor a table word matched, and nothing has been read or changed.
  found = 0;
}

}  // namespace hx
