// The transition context of a part build: see trservices.h.
#include "partphase/build/trservices.h"

#include "core/codetable.h"
#include "part/partidx.h"
#include "partphase/loops/partloops.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"
#include "partphase/build/wirechains.h"
#include "partphase/endsteps/bcflags.h"
#include "partphase/endsteps/centroids.h"
#include "partphase/endsteps/orientremap.h"
#include "partphase/interfaces/bbslave.h"

namespace hx {

Trcontext trcontext(const Nodegrid& g) {
  Trcontext c{.grid = g, .svc = {}};
  c.nodestep = idxtab.nodestep;
  c.elemmode = elemorder.kind;
  c.coordkind = genstate.coordkind;
  c.exprflag = partloop.partexprflag;
  c.counts = partphase::genstate.trcount;
  c.facebits = &partphase::genstate.facebits;
  // The block loop makes the transitions, and only for a part numbered block
  // by block ("nerl" 0); a code that lays out the part's blocks itself makes
  // them in its task-block pass (AUTODYN) or not at all.
  if (!codehas(genstate.code, Cap::trbbtasks)) {
    if (genstate.rule != 0) c.unmade = Trunmade::numbering;
    else if (codehas(genstate.code, Cap::noblocktrans)) c.unmade = Trunmade::code;
  }
  c.mat = genstate.mat;
  c.remapon = genstate.remap != 0 ? 1 : 0;
  c.intset = genstate.intset;
  c.thick = genstate.thick;
  c.offset = genstate.offset;
  for (int n = 0; n < 8; ++n) {
    c.cornerbits[0][n] = elemnodeoffs.di[n];
    c.cornerbits[1][n] = elemnodeoffs.dj[n];
    c.cornerbits[2][n] = elemnodeoffs.dk[n];
  }
  c.svc.newnode = pagenode;
  c.svc.mapslave = bbmapslave;
  c.svc.bcflags = blockbcflags;
  c.svc.remap = matremap;
  c.svc.hexcentroid = hexcentroid;
  c.svc.shellcentroid = shellcentroid;
  c.svc.edgechains = edgechains;
  return c;
}

}  // namespace hx
