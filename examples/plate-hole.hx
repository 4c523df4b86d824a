c Hexmaker worked model: a square plate of 20 x 20 x 1 mm with a hole of
c radius 2 mm in its middle, pulled along x by 100 MPa. By symmetry a quarter
c is meshed: two blocks of 4 x 4 x 1 bricks whose inner faces are put on the
c cylinder of the hole, meeting on the diagonal. The same mesh is written for
c LS-DYNA (plate.k), ABAQUS with a static step (plate.inp), NASTRAN
c (plate.bdf) and EXODUS II (plate.exo), in the directory hx runs in.
c
c The hole's cylinder, the pull's load curve (time and factor), steel.
sd 1 cyli 0 0 0 0 0 1 2
lcd 1 0 0 1 1 ;
c The block below the diagonal: x from the hole to 10, y from 0 to the
c diagonal. Its inner corner moves to 45 degrees on the hole, its inner face
c onto the cylinder; the face y = 0 is a symmetry plane, the face x = 10
c carries the pull (a negative pressure), the face z = 0 is held in z.
block 1 5;1 5;1 2;2 10;0 10;0 1;
pb 1 2 1 1 2 2 xy 1.41421356 1.41421356
sf 1 1 1 1 2 2 sd 1
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 2 1 1 2 2 2 1 -100
mate 1
endpart
c The block above the diagonal: x from 0 to the diagonal, y from the hole
c to 10; the face x = 0 is a symmetry plane.
block 1 5;1 5;1 2;0 10;2 10;0 1;
pb 2 1 1 2 1 2 xy 1.41421356 1.41421356
sf 1 1 1 2 1 2 sd 1
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
mate 1
endpart
c The two blocks share the nodes of the diagonal: "merge" alone joins no
c node, the tolerance "stp" joins those of two parts nearer than it.
merge
stp 0.001
c LS-DYNA keyword deck: the steel in N, mm and tonnes, and an end time.
lsdyna keyword
lsdymats 1 1 struct e 2.1e5 pr 0.3 rho 7.8e-9 ;
endtim 1e-3
mof plate.k
write
c ABAQUS deck: the material's elements (C3D8), density and elasticity, and a
c static step (time step and total time 1, then ";") whose load case 1 applies
c the pressures of load curve 1 and prints the displacements and reactions
c of the second block's nodes; the last ";" ends the step.
abaqus
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 2.1e5 0.3 ; ; ;
abstep 1 static 1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART2 u rf ;
;
mof plate.inp
write
c NASTRAN bulk data: MAT1 and its PSOLID.
nastran
nastmats 1 1 e 2.1e5 nu 0.3 rho 7.8e-9 psolid ;
mof plate.bdf
write
c EXODUS II file.
exodusii
mof plate.exo
write
end
