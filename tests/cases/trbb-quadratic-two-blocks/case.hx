c A 1-2 transition of 20-node bricks under two blocks of one part: the
c blocks meet at y = 2 and share the transition's nodes there (the test
c trbb.quadratic-two-blocks), on rollers with the top pushed down.
abaqus
quadrati
mof trans.inp
title Hexmaker 1-2 transition of 20-node bricks under two blocks
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 7;1 5;1 3;0 6;0 4;0 2;
bb 1 1 2 2 2 2 3;
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
endpart
block 1 13;1 3 5;1 3;0 6;0 2 4;2 3;
trbb 1 1 1 2 3 1 3;
b 1 1 1 1 3 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 3 2 4 -0.0075 0 0 1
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
