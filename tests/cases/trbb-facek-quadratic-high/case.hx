c The quadratic 2 by 2 face transition (trfg4d, no option) of 20-node
c bricks on rollers across k, at the part's high end: a part of 4 x 4 x 4
c bricks under a master of 8 x 8 x 2. The master's top is pushed in by
c 2.5 x 5 / 1000; the mesh is conforming, so CalculiX finds the uniform
c strain everywhere and the reactions on the part's held bottom add up to
c 2.5 x 16 (the test trbb.facek-quadratic-patch).
abaqus
quadrati
mof trans.inp
title Hexmaker quadratic constant-k face transition on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 9;1 9;1 3;0 4;0 4;4 5;
bb 1 1 1 2 2 1 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 -0.0125 0 0 1
endpart
block 1 5;1 5;1 5;0 4;0 4;0 4;
trbb 1 1 2 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abcload blc 4 fd
  ndataf freq 1 namens PART1 u ;
  ndataf freq 1 namens PART2 u rf ;
;
write
end
