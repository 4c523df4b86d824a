c Hexmaker worked model: a NASTRAN mesh from another program (slab.bdf
c beside this file, copied into the directory hx runs in: a steel slab of
c 2 x 2 x 1 mm, z from 2 to 3, in four CHEXA elements) read as a part and
c merged with a new block of 2 x 2 x 2 bricks under it, z from 0 to 2: the 9
c nodes they share become one. The column is held in z at its foot (the
c block's face) and on its symmetry planes x = 0 and y = 0, the slab's
c nodes there as the block's, and pressed at its top, the slab's, by
c 100 MPa. The merged mesh is written for LS-DYNA (column.k), ABAQUS with a
c static step (column.inp), NASTRAN (column.bdf) and EXODUS II
c (column.exo).
c
lcd 1 0 0 1 1 ;
c The foreign part: its elements keep their NASTRAN property and material
c as material 1; "endpart" must follow the file's name (and its options).
readmesh nastran slab.bdf
endpart
c The new block, of material 1 as well, held at its foot.
block 1 3;1 3;1 3;0 2;0 2;0 2;
b 1 1 1 2 2 1 dz 1 ;
mate 1
endpart
c "merge" alone joins no node: the tolerance "stp" joins those of two parts
c nearer than it.
merge
stp 0.001
c The symmetry planes and the top as surfaces: the nodes within 0.01 of
c each plane make a node set, held along the plane's normal; the faces
c whose four corners lie within 0.01 of the top make the face set of the
c pressure, of load curve 1.
sd 1 plan 0 0 0 1 0 0
sd 2 plan 0 0 0 0 1 0
sd 3 plan 0 0 3 0 0 1
nset xsym = surf 1 0.01
nset ysym = surf 2 0.01
b nset xsym dx 1 ;
b nset ysym dy 1 ;
fset top = surf 3 0.01 4
pr fset top 1 100
lsdyna keyword
lsdymats 1 1 struct e 2.1e5 pr 0.3 rho 7.8e-9 ;
endtim 1e-3
mof column.k
write
abaqus
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 2.1e5 0.3 ; ; ;
abstep 1 static 1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART1 u ;
  ndataf freq 1 namens PART2 u ;
;
mof column.inp
write
nastran
nastmats 1 1 e 2.1e5 nu 0.3 rho 7.8e-9 psolid ;
mof column.bdf
write
exodusii
mof column.exo
write
end
