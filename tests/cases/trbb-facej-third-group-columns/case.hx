c The third group's four quadratic face transitions ("sw") of 20-node
c bricks across j on rollers, one column of 6 x 5 x 6 a generator, ten
c apart along x: a master 2 deep (y -2 to 0, two bricks) beside a part 3
c deep (y 0 to 3, two bricks) joined across the part's low j face by 3 by
c 3 (trfg3a) the master finer, 3 by 2 (trfg3b) the part finer, 2 by 3
c (trfg3c) the master finer, 2 by 2 (trfg3d) the part finer. Each column is
c held at its low y face along y and on its low x and z faces, its high y
c face pushed in by 2.5 x 5 / 1000 (the strain of a pressure of 2.5 on E =
c 1000). The meshes are conforming, so CalculiX finds the uniform strain
c everywhere (nu p / E = 0.00075 sideways) and the reactions at each low
c y face add up to 2.5 x 36 (the test trbb.facej-third-group-columns).
abaqus
quadrati
mof trans.inp
title Hexmaker third-group quadratic face transitions across j on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 7;1 3;1 7;0 6;-2 0;0 6;
bb 1 2 1 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;0 6;0 3;0 6;
trbb 1 1 1 2 1 2 1 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
fd 1 2 1 2 2 2 4 -0.0125 0 1 0
endpart
block 1 3;1 3;1 3;10 16;-2 0;0 6;
bb 1 2 1 2 2 2 2;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 7;1 3;1 5;10 16;0 3;0 6;
trbb 1 1 1 2 1 2 2 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
fd 1 2 1 2 2 2 4 -0.0125 0 1 0
endpart
block 1 5;1 3;1 7;20 26;-2 0;0 6;
bb 1 2 1 2 2 2 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;20 26;0 3;0 6;
trbb 1 1 1 2 1 2 3 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
fd 1 2 1 2 2 2 4 -0.0125 0 1 0
endpart
block 1 3;1 3;1 3;30 36;-2 0;0 6;
bb 1 2 1 2 2 2 4;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 3;1 5;30 36;0 3;0 6;
trbb 1 1 1 2 1 2 4 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
fd 1 2 1 2 2 2 4 -0.0125 0 1 0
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
