c The third group's four quadratic face transitions ("sw") of 20-node
c bricks across i on rollers, one column of 5 x 6 x 6 a generator, ten
c apart along y: a master 2 deep (x -2 to 0, two bricks) beside a part 3
c deep (x 0 to 3, two bricks) joined across the part's low i face by 3 by
c 3 (trfg3a) the part finer, 3 by 2 (trfg3b) the master finer, 2 by 3
c (trfg3c) the master finer, 2 by 2 (trfg3d) the part finer. Each column is
c held at its low x face along x and on its low y and z faces, its high x
c face pushed in by 2.5 x 5 / 1000 (the strain of a pressure of 2.5 on E =
c 1000). The meshes are conforming, so CalculiX finds the uniform strain
c everywhere (nu p / E = 0.00075 sideways) and the reactions at each low
c x face add up to 2.5 x 36 (the test trbb.face-i-third-group-columns).
abaqus
quadrati
mof trans.inp
title Hexmaker third-group quadratic face transitions across i on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 3;1 3;1 3;-2 0;0 6;0 6;
bb 2 1 1 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 7;1 7;0 3;0 6;0 6;
trbb 1 1 1 1 2 2 1 sw;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
fd 2 1 1 2 2 2 4 -0.0125 1 0 0
endpart
block 1 3;1 7;1 5;-2 0;10 16;0 6;
bb 2 1 1 2 2 2 2;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;0 3;10 16;0 6;
trbb 1 1 1 1 2 2 2 sw;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
fd 2 1 1 2 2 2 4 -0.0125 1 0 0
endpart
block 1 3;1 5;1 7;-2 0;20 26;0 6;
bb 2 1 1 2 2 2 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;0 3;20 26;0 6;
trbb 1 1 1 1 2 2 3 sw;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
fd 2 1 1 2 2 2 4 -0.0125 1 0 0
endpart
block 1 3;1 3;1 3;-2 0;30 36;0 6;
bb 2 1 1 2 2 2 4;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 5;1 5;0 3;30 36;0 6;
trbb 1 1 1 1 2 2 4 sw;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
fd 2 1 1 2 2 2 4 -0.0125 1 0 0
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abcload blc 4 fd
  ndataf freq 1 namens PART1 u rf ;
  ndataf freq 1 namens PART2 u ;
  ndataf freq 1 namens PART3 u rf ;
  ndataf freq 1 namens PART4 u ;
  ndataf freq 1 namens PART5 u rf ;
  ndataf freq 1 namens PART6 u ;
  ndataf freq 1 namens PART7 u rf ;
  ndataf freq 1 namens PART8 u ;
;
write
end
