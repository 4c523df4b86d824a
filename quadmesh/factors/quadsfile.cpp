// The quads of a factor mesh as a command file of curves: see quadsfile.h.

#include "quadmesh/factors/quadsfile.h"

#include <algorithm>
#include <cstdio>

#include "input/message.h"
#include "quadmesh/cut/psurfdump.h"

namespace hx {

namespace {

// A line is added whole or not at all: %f writes a huge value with all its digits, and a line too
// long for buf is dropped, not cut short.
void point(std::string& out, const Vec3& p) {
  char buf[128];
  const int n = std::snprintf(buf, sizeof buf, "%f %f %f\n", p.x, p.y, p.z);
  if (n > 0 && static_cast<std::size_t>(n) < sizeof buf) out.append(buf, static_cast<std::size_t>(n));
}

// Marks quad q visited for a flood of parity e (both visit bits).
void take(Qminode* q, unsigned e, std::vector<Qminode*>& stack) {
  // Set as the quad is pushed, not when it is popped, so that a quad met again through another
  // side fails the visit test and is written once.
  q->setvisit(1u - e);
  q->setbuilt(1u - e);
  stack.push_back(q);
}

}  // namespace

std::string qmquadsname(hxint f) { return f < 0 ? std::string() : "quads" + std::to_string(f) + ".hx"; }

std::string qmquadstext(hxint& curve, const std::vector<Qmbnode*>& bnodes, unsigned& qparity, hxint nb) {
  std::string out;
  const unsigned e = qparity & 1u;
  std::vector<Qminode*> stack;
  const hxint n = std::min<hxint>(nb, static_cast<hxint>(bnodes.size()));
  for (hxint i = 0; i < n; ++i) {
    const Qmbnode* b = bnodes[static_cast<std::size_t>(i)];
    if (b == nullptr || b->link == nullptr || b->paired() || b->link->isb()) continue;
    auto* q = static_cast<Qminode*>(b->link);
    if (q->visit() == e) take(q, e, stack);
  }
  while (!stack.empty()) {
    Qminode* q = stack.back();
    stack.pop_back();
    char head[64];
    std::snprintf(head, sizeof head, "curd %lld lp3 c QUAD\n", static_cast<long long>(++curve));
    out += head;
    // A missing corner (a broken mesh) is written at the quad's centre.
    const Qmngon* prev = nullptr;
    // Five points for four corners: k = 4 gives corner 0 again, which closes the polyline.
    for (int k = 0; k < 5; ++k) {
      const Qmngon* g = q->face[k % 4];
      const Vec3 p = g ? g->p : q->p;
      point(out, p);
      // Compared exactly, on the stored coordinates and not the six written decimals; after a
      // missing corner prev is null and nothing is compared.
      if (k > 0 && prev && g && g->p.x == prev->p.x && g->p.y == prev->p.y && g->p.z == prev->p.z)
        putmsgtext("Identical coordinates at " + std::to_string(prev->number) + " and " + std::to_string(g->number));
      prev = g;
    }
    out += ";;;\n";
    for (int k = 0; k < 4; ++k) {
      if (q->blink(k) || q->link[k] == nullptr || q->link[k]->isb()) continue;
      auto* r = static_cast<Qminode*>(q->link[k]);
      if (r->visit() == e) take(r, e, stack);
    }
  }
  // The quads reached now hold 1 - e, the parity the next call looks for: with qparity 0 their
  // bits go from 0 to 1, and a call with qparity 1 then finds them unvisited.
  qparity = 1u - e;
  return out;
}

hxint qmwritequads(hxint& curve, hxint fileno, const std::vector<Qmbnode*>& bnodes, unsigned& qparity, hxint nb) {
  const std::string name = qmquadsname(fileno);
  if (!qmdumpsactive() || name.empty()) return curve;
  const std::string text = qmquadstext(curve, bnodes, qparity, nb);
  (void)qmdumpwrite(name, text);
  return curve;
}

}  // namespace hx
