c The quadratic 2 by 2 face transition (trfg4d, no option) of 20-node
c bricks on rollers across j: a part of 4 x 4 x 4 bricks on a master of 8
c x 2 x 8 at its low j face, the master twice as fine along i and k. The
c far j face is pushed in by 2.5 x 5 / 1000; the mesh is conforming, so
c CalculiX finds the uniform strain everywhere and the reactions on the
c held face add up to 2.5 x 16 (the test trbb.facej-quadratic-patch).
abaqus
quadrati
mof trans.inp
title Hexmaker quadratic constant-j face transition on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 9;1 3;1 9;0 4;0 1;0 4;
bb 1 2 1 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 5;1 5;0 4;1 5;0 4;
trbb 1 1 1 2 1 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
fd 1 2 1 2 2 2 4 -0.0125 0 1 0
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abcload blc 4 fd
  ndataf freq 1 namens PART2 u ;
  ndataf freq 1 namens PART1 u rf ;
;
write
end
