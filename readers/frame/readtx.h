// The transaction of a part read from a foreign file: everything the model
// holds when the dispatcher opens the part, remembered, so that a failed
// OPEN or READ leaves the model as it was: the mesh counts, the records of
// every scratch file, the nodes, the materials, the tables the readers
// append to (springs, beam sections and their data, local systems, layups,
// spot welds, excluded parts, equations of state, integration rules,
// boundary planes, load curves, cross sections for forces, rigid elements)
// with their counts, the joints, the detonation points, the run's flags (the
// temperatures given, the highest cross section), the analysis options a
// deck sets, the material and equation-of-state
// titles, the deck and picture titles, the readers' run-long state, and the
// named sets once a reader is about to change them.
#pragma once

#include <memory>
#include <vector>

#include "core/nodescratch.h"
#include "analysis/features/detpoints.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/intrules.h"
#include "analysis/features/jointdefs.h"
#include "analysis/materials/mattable.h"
#include "analysis/options/dyna3dopts.h"
#include "analysis/options/dynaopts.h"
#include "core/outcode.h"
#include "core/scratchrec.h"
#include "input/picstate.h"
#include "partphase/sets/namedsets.h"
#include "part/meshcounts.h"
#include "partphase/commands/runflags.h"
#include "readers/frame/readstate.h"

namespace hx {

class Readcheckpoint {
 public:
  Readcheckpoint();
  ~Readcheckpoint();
  Readcheckpoint(const Readcheckpoint&) = delete;
  Readcheckpoint& operator=(const Readcheckpoint&) = delete;
  // The model back as it stood when the checkpoint was taken.
  void rollback();
  // The named sets kept as they stand, for the rollback (once: a reader
  // calls it before it first changes a set).
  void keepsets();

 private:
  hxint planes_ = 0;  // the boundary planes defined
  hxint curves_ = 0, curvepoints_ = 0;  // the load curves' slots and their most points
  bool sets_ = false;
  Setcounts setcounts_;
  std::vector<std::vector<hxint>> setwords_;  // the words of each of the sets' arrays
  Meshcounts mesh_;
  Scrmark records_;
  Nodemark nodes_;
  hxint maxmat_ = 0, elemkind_ = 0, pendkind_ = 0, exclcount_ = 0;
  Featcounts feats_;
  std::vector<Outcode> owners_;  // the material slots' owners
  std::vector<std::vector<hxint>> tables_;  // the words of each of readtables
  Rdrunstate run_;
  Intrulemax rules_;
  Titles titles_;
  std::unique_ptr<Mattitles> mattitles_;
  std::unique_ptr<Eostitles> eostitles_;
  // The analysis options a deck sets (gravity, the Brode function, ...).
  std::unique_ptr<Dynactl> dynactl_;
  std::unique_ptr<Dynaopt> dynaopt_;
  std::unique_ptr<Dynadb> dynadb_;
  Cmdstate cmdstate_;
  std::unique_ptr<Jointtable> joints_;
  Runflags runflags_;  // the highest cross section for forces, the temperatures given
  Detpcounts detp_;
};

// The named sets kept by the checkpoint of the part being read, before a
// reader first changes them (nothing while no part is being read).
void rdkeepsets();

}  // namespace hx
