// The boundary-condition sections of the MPACT data file: the time tables
// of the load curves (table 0 always), and the sections of the fixed
// nodes, the nodal forces and the pressures, each condition attached to the
// largest entities of the boundary model that carry it: a model face whose
// nodes (element faces, for a pressure) all carry it, else a model edge
// whose nodes all do and whose inner nodes lie on no such face, else the
// single node (element face). Sections are numbered from 0 over the file.
#pragma once

#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/cosim/cosimmesh.h"
#include "output/cosim/cosimtopo.h"
#include "output/outfiles.h"

namespace hx {

struct Mpdat {
  const Cosimmesh& cm;
  const Topokept& model;  // the faces, edges and element faces the ".geo" file holds
  Outfile& dat;
  hxint bc = 0;           // the next section number
};

// "BC_TimeTable" 0 and one for each load curve with points.
void mptimetables(Mpdat& d);
// The sections of the fixed nodes: the nodes' constraint codes under time
// table 0, then the constraint records of each set id (in order of first
// appearance) under their set id; for each freedom, its faces, edges and
// nodes.
void mpfixedbc(Mpdat& d);
// The sections of the nodal forces, one for each force definition (load
// curve, components and scale factor).
void mpforcebc(Mpdat& d);
// Whether every nodal force's load curve fits the 6 columns of its combined
// set line; else said, before any file is opened.
[[nodiscard]] bool mpforcesfit(const Mergedmesh& mesh);
// The sections of the pressures on element faces of one element order, for
// each pressure definition (load curve and magnitude): its whole model
// faces, then its other element faces.
void mppressures(Mpdat& d, bool quadratic);

}  // namespace hx
