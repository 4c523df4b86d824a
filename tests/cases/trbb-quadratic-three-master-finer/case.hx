c A 1-3 transition of 20-node bricks along j where the master is finer: a
c part of 3 x 6 x 2 quadratic bricks on a part of 3 x 18 x 2, its first
c element layer a transition whose inner points lie at w = 0.3 ("inttr"),
c on rollers with the top pushed down by 2.5 x 3 / 1000. The mesh is
c conforming, so CalculiX finds the uniform strain everywhere (the test
c trbb.quadratic-three-patch).
abaqus
quadrati
mof trans.inp
title Hexmaker 1-3 transition of 20-node bricks, the master finer
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 4;1 19;1 3;0 3;0 6;0 2;
bb 1 1 2 2 2 2 3;
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
endpart
inttr 0.3
block 1 4;1 7;1 3;0 3;0 6;2 3;
trbb 1 1 1 2 2 1 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 -0.0075 0 0 1
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abcload blc 4 fd
  ndataf freq 1 namens PART2 u ;
  ndataf freq 1 namens PART1 rf ;
;
write
end
