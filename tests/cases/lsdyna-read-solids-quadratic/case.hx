c LS-DYNA's quadratic solids (refused by their names before): the 27-node
c bricks of *ELEMENT_SOLID_H27 (their nodes 21 to 27 the centres of the
c body and of the faces 1-2-3-4, 5-6-7-8, 1-2-6-5, 2-3-7-6, 3-4-8-7 and
c 4-1-5-8, as gmsh writes them; kh27.k's in gmsh's own order of its msh
c files, each taken where it lies, said), the 15-node wedge of _P15 in
c gmsh's layout and the ten-node tetrahedra of _TET4TOTET10, of their
c corners alone (their mid-sides made, a shared edge's once) or of ten
c nodes: the ABAQUS deck's C3D27, C3D15 and C3D10, which the solid checker
c reads. First a brick of two centres at one place, which cannot be told
c apart, refused (the command file is left at the error, the terminal goes
c on).
errmod 2
readmesh lsdyna kh27-bad.k endpart
