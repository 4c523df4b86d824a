// The NEKTON and NEK5000 options: the block nekpar of logical switches and
// values that the NEKTON and NEK5000 deck writers read. Its handler
// (optnekton, declared with the other handlers in optcmds.h) is the only
// writer of the block.
#pragma once

#include <cstddef>

#include "core/types.h"

namespace hx {

// The logical values of the switches.
inline constexpr hxint nektrue = -1, nekfalse = 0;

// 186 words in the writers' order: 47 switches, then 49 values, then the
// second group of 90 values. Each field bears the name of the word that sets
// it; counts (NSTEPS, NORDER ...) are reals like every other value.
struct Nekpar {
  // Words 1 to 47: the logical switches.
  hxint ifflow = nektrue, ifheat = 0, iftran = 0, ifnav1 = 0, ifnav2 = 0, ifnav3 = 0, ifnav4 = 0,
      ifnav5 = 0, ifnav6 = 0, ifnav7 = 0, ifnav8 = 0, ifnav9 = 0, ifnav10 = 0, ifnav11 = 0,
      iftmsh1 = 0, iftmsh2 = 0, iftmsh3 = nektrue, iftmsh4 = nektrue, iftmsh5 = nektrue,
      iftmsh6 = nektrue, iftmsh7 = nektrue, iftmsh8 = nektrue, iftmsh9 = nektrue, iftmsh10 = nektrue,
      iftmsh11 = nektrue, iftmsh12 = nektrue, ifaxis = 0, ifstrs = nektrue, ifsplit = 0, ifmgrid = 0,
      ifmodel = 0, ifkeps = 0, ifmvbd = 0, ifchar = 0, ifvsht = 0, iftlog = 0, ifdirs = nektrue,
      ifptbg = 0, ifcomp = 0, ifxyo = nektrue, ifvo = nektrue, ifpo = nektrue, ifto = 0, iftgo = 0,
      iflomach = 0, ifsync = 0, ifuservp = 0;
  // Words 48 to 96: the values of the first group.
  double aneden = 1.0, anevis = 1.0, anebet = 0.0, anegth = 0.0, anepgr = 0.0, aneflo = 0.0,
      anerho = 1.0, anecon = 1.0, aneqvo = 0.0, anefin = 0.0, anenst = 1.0, anedt = 0.0, aneioc = 0.0,
      aneiot = 0.0, aneios = 0.0, anemxh = 0.0, aneaxi = 0.0, anegri = 0.05, aneint = -1.0,
      anenor = 5.0, anediv = 0.0, anehel = 0.0001, anenps = 0.0, anetlr = 0.01, anetla = 1.0,
      anecou = 0.25, anetor = 2.0, anetme = 0.0, anepop = 0.0, anegas = 0.0, anelom = 0.0,
      anemxg = 100.0, anemxn = 100.0, anetld = 0.0001, anetln = 0.0001, anengr = 0.0, anenr2 = 0.0,
      anenr3 = 0.0, anenr4 = 0.0, anenr5 = 0.0, anevhs = 1.0, anepoi = 0.0, anefsd = 0.0, aneirs = 0.0,
      anecnf = 0.0, anepge = 0.0, anemix = 0.14, anehip = 0.0, anehim = 0.0;
  // Words 97 to 186: the second group, 0 at start (a p word names a parameter by its number).
  double anepss = 0.0, p06 = 0.0, p09 = 0.0, anenab = 0.0, anemhd = 0.0, aneuse = 0.0,
      anenpe = 0.0, anenbe = 0.0, p33 = 0.0, p34 = 0.0, p35 = 0.0, anexmg = 0.0, p40 = 0.0, p41 = 0.0,
      p42 = 0.0, p43 = 0.0, p44 = 0.0, p45 = 0.0, p46 = 0.0, p47 = 0.0, p48 = 0.0, p49 = 0.0,
      p50 = 0.0, p51 = 0.0, p53 = 0.0, p54 = 0.0, p55 = 0.0, p56 = 0.0, p57 = 0.0, p58 = 0.0,
      p59 = 0.0, p60 = 0.0, p61 = 0.0, p62 = 0.0, anewds = 0.0, p64 = 0.0, p65 = 0.0, p66 = 0.0,
      p67 = 0.0, p68 = 0.0, p69 = 0.0, p70 = 0.0, p71 = 0.0, p72 = 0.0, p73 = 0.0, p74 = 0.0,
      p75 = 0.0, p76 = 0.0, p77 = 0.0, p78 = 0.0, p79 = 0.0, p80 = 0.0, p81 = 0.0, p82 = 0.0,
      p83 = 0.0, p84 = 0.0, p85 = 0.0, p86 = 0.0, p87 = 0.0, p88 = 0.0, p89 = 0.0, p90 = 0.0,
      p91 = 0.0, p92 = 0.0, p93 = 0.0, p94 = 0.0, p95 = 0.0, p96 = 0.0, p97 = 0.0, p98 = 0.0,
      p99 = 0.0, p100 = 0.0, p101 = 0.0, p102 = 0.0, p103 = 0.0, p104 = 0.0, p105 = 0.0, p106 = 0.0,
      p107 = 0.0, p108 = 0.0, p109 = 0.0, p110 = 0.0, p111 = 0.0, p112 = 0.0, p113 = 0.0, p114 = 0.0,
      p115 = 0.0, anenlx = 0.0, anenly = 0.0, anenlz = 0.0;
};
static_assert(sizeof(Nekpar) == 186 * sizeof(hxint), "nekpar is 186 words");
static_assert(offsetof(Nekpar, aneden) == 47 * sizeof(hxint), "the values follow the 47 switches");
static_assert(offsetof(Nekpar, anepss) == 96 * sizeof(hxint), "the second group follows word 96");

const Nekpar& nekpar();
// The block back to its start values: the settings of the NEKTON codes in
// the code table, reset with every run.
void nekparreset();

}  // namespace hx
