// What the deck writers register at start-up: see hooks.h.
#include "output/hooks.h"

#include "core/codetable.h"
#include "core/runreset.h"
#include "graphics/setviews.h"
#include "output/blockglue.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "output/dynaindeck.h"
#include "output/kwdeck.h"
#include "output/setcards.h"
#include "output/symmtab.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "partphase/nearelem.h"

namespace hx {

void outputhooks() {
  runreset(cardtextreset);
  runreset(degenreset);
  runreset(kwdeckreset);
  runreset(setcardsreset);
  runreset(symmtabreset);
  runreset(writersreset);
  runreset(writersvcreset);
  setbrickfacehook(facecodeonshape);
  setbrickshapehook(brickshaperows);
  setblockgluehook(blockglue);
  // The writers that are built.
  attachwriter(Outcode::lsdyna_keyword, kwdeck);
  attachwriter(Outcode::dynain, dynaindeck);
}

}  // namespace hx
