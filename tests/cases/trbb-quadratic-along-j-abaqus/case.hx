c The 1-2 transition of 20-node bricks refined along the face's second
c direction (j): a block of 3 x 6 x 2 quadratic bricks under a part of
c 3 x 12 x 2, on rollers with the top pushed down by 2.5 x 3 / 1000.
c CalculiX finds the uniform strain everywhere (the test
c trbb.quadratic-along-j-patch) and the bottom's reactions add up to
c 2.5 x 18.
abaqus
quadrati
mof trans.inp
title Hexmaker 1-2 transition of 20-node bricks along j on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 4;1 7;1 3;0 3;0 6;0 2;
bb 1 1 2 2 2 2 3;
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
endpart
block 1 4;1 13;1 3;0 3;0 6;2 3;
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
