c Hexmaker worked model: a column of two blocks, a coarse one below (2 x 2
c bricks, 2 high) and a finer one on it (4 x 4 bricks, 2 high), joined by a
c transition: the interface's master (bb) is the coarse block's top face, the
c fine block's bottom face is its transition side (trbb), finer by 2 both
c ways. The column is 2 x 2 x 4 mm, held in z at its foot and on its two
c symmetry planes x = 0 and y = 0, and pressed at its top by 100 MPa. The
c same mesh is written for LS-DYNA (joint.k), ABAQUS with a static step
c (joint.inp), NASTRAN (joint.bdf) and EXODUS II (joint.exo).
c
lcd 1 0 0 1 1 ;
c The coarse block: z from 0 to 2.
block 1 3;1 3;1 3;0 2;0 2;0 2;
bb 1 1 2 2 2 2 1 ;
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
mate 1
endpart
c The fine block: z from 2 to 4; the transition bricks take its first layer.
block 1 5;1 5;1 3;0 2;0 2;2 4;
trbb 1 1 1 2 2 1 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 100
mate 1
endpart
c "merge" alone joins no node: the tolerance "stp" joins those of two parts
c nearer than it.
merge
stp 0.001
c LS-DYNA keyword deck.
lsdyna keyword
lsdymats 1 1 struct e 2.1e5 pr 0.3 rho 7.8e-9 ;
endtim 1e-3
mof joint.k
write
c ABAQUS deck with a static step whose load case 1 applies the pressure of
c load curve 1, printing the displacements of both blocks.
abaqus
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 2.1e5 0.3 ; ; ;
abstep 1 static 1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART1 u ;
  ndataf freq 1 namens PART2 u ;
;
mof joint.inp
write
c NASTRAN bulk data.
nastran
nastmats 1 1 e 2.1e5 nu 0.3 rho 7.8e-9 psolid ;
mof joint.bdf
write
c EXODUS II file.
exodusii
mof joint.exo
write
end
