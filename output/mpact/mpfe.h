// What the MPACTA and MPACT drivers share: the finite-element data file
// (".fe": its header, the node records, the element records, the MPACTA
// ones with their materials and the MPACT ones with 0, the materials being
// given in the MPACT data file), the record each element is written as in
// each code, the opening of a file of the set, and the lines of an element
// group of the geometry file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/types.h"
#include "output/cosim/cosimmesh.h"
#include "output/outfiles.h"

namespace hx {

enum class Mpmode : std::uint8_t { mpacta, mpact };

// The record element e is written as: MPACTA an 8-node brick as "hexa8 "
// and a 20-node one as "hexa27 " whatever their shape; MPACT an 8-node
// brick as the classifier takes it (a wedge or pyramid: none) and a 20-node
// one as "tetra10" or else "hexa27 "; shells and beams as the classifier
// takes them. none: no record.
Cosimtype mptype(const Cosimelem& e, Mpmode mode);

// Opens a file of the set, saying so.
void mpopen(Outfile& f, const std::string& name);

// The ".fe" file: the header (its element count the records written), the
// node records and the element records, with the warnings (ten a kind,
// then the total). MPACTA writes each element's material, MPACT 0.
void mpfefile(const Cosimmesh& cm, Outfile& fe, Mpmode mode);

// A group's lines: the word, the id and up to 19 element numbers, then
// lines of 12 blanks and up to 20; the elements given one at a time (add),
// the last line written by end.
class Mpgroup {
 public:
  Mpgroup(Outfile& f, const char* word, hxint id);
  void add(hxint g);
  void end();

 private:
  Outfile& f_;
  std::string line_;
  int k_ = 1;  // the numbers on the line
};
void mpgrouplines(Outfile& f, const char* word, hxint id, std::span<const std::int32_t> elems);

// The elements of material i that get a record of the code in ascending
// global index: those of the written and of the unwritten list merged,
// fn(global index, element) for each whose keep(element) holds.
template <class Keep, class Fn>
void mpmaterialelems(const Cosimmesh& cm, hxint i, Mpmode mode, Keep&& keep, Fn&& fn) {
  const std::span<const std::int32_t> w = cm.written(i), u = cm.unwritten(i);
  std::size_t a = 0, b = 0;
  while (a < w.size() || b < u.size()) {
    const std::int32_t g = b >= u.size() || (a < w.size() && w[a] < u[b]) ? w[a++] : u[b++];
    const Cosimelem& e = cm.elem(g);
    if (mptype(e, mode) != Cosimtype::none && keep(e)) fn(static_cast<hxint>(g), e);
  }
}

}  // namespace hx
