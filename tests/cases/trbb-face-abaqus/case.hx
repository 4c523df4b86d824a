c A 3 by 3 face transition on rollers: a block of 3 x 2 x 2 bricks under a
c part of 9 x 6 x 1 bricks joined to its top through the transition's
c bricks, written as an ABAQUS deck with a pressure of 2.5 on the top.
c The part's roller conditions reach the transition nodes on its sides
c (their lines in *BOUNDARY), and the mesh is conforming, so CalculiX
c moves the whole top p L / E = 2.5 x 4 / 1000 down (the test
c trbb.face-patch).
abaqus
mof trans.inp
title Hexmaker 3 by 3 face transition on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 4;1 3;1 3;0 6;0 4;0 2;
bb 1 1 2 2 2 2 5;
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
endpart
block 1 10;1 7;1 3;0 6;0 4;2 4;
trbb 1 1 1 2 2 1 5 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART2 u rf ;
;
write
end
