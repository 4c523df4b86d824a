// The counts of the quad mesher's unit steps: closest points and disk
// points on the polygon surface, the template relaxation's visits, the
// harmonic layout's unknowns and steps, the smoothing's passes, node
// visits and shape measure evaluations, its Newton settlings. They only count: nothing in the
// program reads, resets or prints them; the benchmarks read them to weigh
// a run's work against its time.
#pragma once

#include <cstdint>
#include <mutex>

namespace hx {

struct Qmwork {
  // The polygon surface.
  std::uint64_t evalsrf = 0;  // closest points (qmevalsrf)
  std::uint64_t evalsure = 0; // of them shown from the elements about the point, with no walk
  std::uint64_t evaluv = 0;   // points of the disk (qmevaluv)
  // The template dispatcher and its relaxation.
  std::uint64_t trials = 0;        // trials relaxed and rated
  std::uint64_t trialsbound = 0;   // trials left unbuilt: their corners' weight alone rates them no better
  std::uint64_t sweeps = 0;        // sweeps of the relaxation's own count
  std::uint64_t sweepvisits = 0;   // cells and free nodes moved by those sweeps
  std::uint64_t layouts = 0;       // harmonic layouts of collapsed trials
  std::uint64_t layoutunknowns = 0;
  std::uint64_t layoutsteps = 0;     // conjugate gradient steps
  std::uint64_t layoutentries = 0;   // matrix entries applied over those steps
  std::uint64_t resweeps = 0;        // the sweeps again after a layout
  std::uint64_t resweepvisits = 0;
  // The smoothing of the joined mesh.
  std::uint64_t smoothpasses = 0;
  std::uint64_t smoothvisits = 0;     // free nodes with a ring of three or more, a pass
  std::uint64_t smoothoptimised = 0;  // of them moved by the shape measure's minimum
  std::uint64_t smoothaveraged = 0;   // of them moved to the mean of a ring with folded quads
  std::uint64_t ringentries = 0;      // ring entries of the optimised visits
  std::uint64_t shapegrad = 0;        // shape measure evaluations with the gradient
  std::uint64_t shapevalue = 0;       // shape measure values one at a time
  std::uint64_t shapelanes = 0;       // values the bracket's widening computed, four at once
  std::uint64_t shapelooked = 0;      // of those, the ones the widening looked at
  std::uint64_t linesearches = 0;
  std::uint64_t foldchecks = 0;       // quads checked for a fold a move would make
  std::uint64_t settles = 0;          // Newton settlings of a large mesh begun
  std::uint64_t settlesteps = 0;      // their steps
  std::uint64_t settlesolves = 0;     // the linear systems those steps solved
};

inline Qmwork qmwork;

// The record a thread counts into: qmwork itself, or while a thread does
// its share of a step spread over the work threads (Qmworkspan), a record
// of its own, added to qmwork when its share is done, so that no count is
// lost to two threads adding at once.
inline thread_local Qmwork* qmworkhere = nullptr;
inline Qmwork& qmcount() { return qmworkhere != nullptr ? *qmworkhere : qmwork; }

inline void qmworkadd(const Qmwork& w) {
  static std::mutex mu;
  const std::lock_guard<std::mutex> lock(mu);
  Qmwork& t = qmwork;
  t.evalsrf += w.evalsrf, t.evalsure += w.evalsure, t.evaluv += w.evaluv;
  t.trials += w.trials, t.trialsbound += w.trialsbound, t.sweeps += w.sweeps, t.sweepvisits += w.sweepvisits;
  t.layouts += w.layouts, t.layoutunknowns += w.layoutunknowns, t.layoutsteps += w.layoutsteps;
  t.layoutentries += w.layoutentries, t.resweeps += w.resweeps, t.resweepvisits += w.resweepvisits;
  t.smoothpasses += w.smoothpasses, t.smoothvisits += w.smoothvisits, t.smoothoptimised += w.smoothoptimised;
  t.smoothaveraged += w.smoothaveraged, t.ringentries += w.ringentries, t.shapegrad += w.shapegrad;
  t.shapevalue += w.shapevalue, t.shapelanes += w.shapelanes, t.shapelooked += w.shapelooked;
  t.linesearches += w.linesearches, t.foldchecks += w.foldchecks;
  t.settles += w.settles, t.settlesteps += w.settlesteps, t.settlesolves += w.settlesolves;
}

// A thread's share of a spread step counted apart for its lifetime, then
// added to qmwork.
struct Qmworkspan {
  Qmwork mine{};
  Qmwork* before = qmworkhere;
  Qmworkspan() { qmworkhere = &mine; }
  ~Qmworkspan() {
    qmworkhere = before;
    qmworkadd(mine);
  }
  Qmworkspan(const Qmworkspan&) = delete;
  Qmworkspan& operator=(const Qmworkspan&) = delete;
};

}  // namespace hx
