c LS-DYNA solids that are not read as the forms they are not. A card
c whose first node is 0 but names the others is a one-card solid with a
c node 0, refused with its line (taken for the first card of the two-card
c form, it swallowed the next solid's card, or as the last card vanished),
c at which the command file is suspended and the terminal goes on: the
c same card last before "*END"; a two-card solid of ten node fields, its
c 9th node 0 and its 10th not (fixed and free format: taken by its 9th
c value alone, it was an 8-node brick folded onto itself; a ten-node
c tetrahedron names ten nodes);
c an *ELEMENT_SOLID_H27 brick whose values run on over its cards to 26
c nodes, refused with the count it gives; gmsh's ten-node tetrahedron,
c its values run on from one card to the next, read; the 20-node bricks
c of a dynain file, refused by their keyword. The deck holds the
c tetrahedron and the part read last: a two-card solid (a card of the id
c and the part alone, the nodes on the next) and a one-card one.
errmod 2
lsdyna keyword
mof out.k
readmesh lsdyna zero.k endpart
c not read
end
