c Hexmaker worked model: a NASTRAN mesh from another program (slab.bdf
c beside this file, copied into the directory hx runs in: a steel slab of
c 2 x 2 x 1 mm, z from 2 to 3, in four CHEXA elements) read as a part and
c merged with a new block of 2 x 2 x 2 bricks under it, z from 0 to 2: the 9
c nodes they share become one. The column is held in z at its foot and on its
c symmetry planes x = 0 and y = 0 (the block's faces), and pressed at its top,
c the slab's, by 100 MPa. The merged mesh is written for LS-DYNA (column.k),
c ABAQUS with a static step (column.inp), NASTRAN (column.bdf) and EXODUS II
c (column.exo).
c
lcd 1 0 0 1 1 ;
c The foreign part: its elements keep their NASTRAN property and material
c as material 1; "endpart" must follow the file's name (and its options).
readmesh nastran slab.bdf
endpart
c The new block, of material 1 as well, and its conditions.
block 1 3;1 3;1 3;0 2;0 2;0 2;
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
mate 1
endpart
merge
stp 0.001
c The pressure on the slab's top: the face set of the top faces (face 6) of
c its four bricks, numbered first as the part was read first, and its load
c of load curve 1.
fset top = lb6 1 2 3 4 ; ;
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
