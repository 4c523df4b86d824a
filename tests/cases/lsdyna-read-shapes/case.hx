c The four shapes of solid as hx's own keyword deck writes them (the deck
c of the case nastran-collapsed), read by "readmesh lsdyna", and as a
c dynain file in its fixed columns (moved by 2 in y): a wedge (nodes 5 and
c 6 one node, 7 and 8 another), a pyramid (5 to 8 one node above four, its
c apex kept), a tetrahedron (4 to 8 one node) and a brick; written again
c as NASTRAN and keyword decks of the same mesh, each shape its own card
c and right-handed; the keyword deck's two parts (materials 1 and 2) are
c elastic.
readmesh lsdyna shapes.k endpart
readmesh dynain shapes.dyn endpart
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
merge
nastran
mof out.bdf
write
lsdyna keyword
mof out.k
write
end
