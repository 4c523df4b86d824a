c hx's own files read back as the meshes they were written from. Its
c DYNA3D deck of a pyramid (nodes 5 to 8 one node above four) and a wedge
c in each hand (nodes 5 and 6 one node, 7 and 8 another), each solid the
c brick of its nodes, as DYNA3D reads it (the pyramid was read flat without
c its apex, the wedges twisted). Its dynain deck (free format, comment
c cards, no "*KEYWORD" and no "*END", the nodes its merge made one tied by
c "*CONSTRAINED_TIED_NODES_FAILURE") of two bricks sharing a face, a wedge
c of the other hand, a pyramid, a tetrahedron and shells with a triangle,
c read by the dynain reader (it was refused at its first node card) and
c by the LS-DYNA one (its tied nodes came back apart), each tied set one
c node. Its NEUTRAL file of a pyramid (shape 6, which made nothing), a
c wedge and bars, which make no element, with one warning. Written as
c NASTRAN and keyword decks, the materials the reads made elastic.
readmesh dyna3d p.d3 endpart
readmesh dynain own10.dyn endpart
readmesh lsdyna own20.dyn endpart
readmesh neutral n.neu endpart
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 4 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 5 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 6 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 7 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 8 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 9 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 10 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 11 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 12 1 struct e 2.1e11 pr 0.3 rho 7800 ;
merge
nastran
mof out.bdf
write
lsdyna keyword
mof out.k
write
end
