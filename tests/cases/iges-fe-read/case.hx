c The finite-element entities of an IGES file loaded by "igesfile", read as
c a part of two copies (a level of the identity and a move by 20 in y) with
c a point mass of 2.5: nodes placed by their transformation entities (a
c translation by 10 in x, a cylindrical form 11: (2, 90, 5) is (0, 2, 5),
c a spherical form 12: (2, 0, pi/2) is (2, 0, 0)), a hexahedron, a
c tetrahedron turned to the mesh's orientation, a wedge, the 20-, 10- and
c 15-node solids, a quadrilateral, a triangle, 8- and 6-node shells,
c beams of two nodes, with an orientation node and of the element's third
c and fourth nodes, a spring, a damper, a point mass, a rigid beam (a
c rigid element of each copy, which the ABAQUS deck leaves out); a nodal
c load entity (418) of no node is passed over without a word; an element of an unknown topology is dropped
c by "igesfile". The entities of another file loaded are not read.
igesfile fe2.igs
igesfile other.igs
abaqus
mof out.inp
gct 1 my 20 ;
lev 1 grep 0 1 ; ;
pslv 1
readmesh iges fe2.igs ptmass 2.5 endpart
pplv
merge
write
end
