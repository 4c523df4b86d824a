c The fourth group's four quadratic face transitions (no option) of 20-node
c bricks on rollers, one column of 6 x 6 x 5 a generator, ten apart along
c x: a master 2 deep (z -2 to 0, two bricks) under a part 3 deep (z 0 to
c 3, two bricks) joined across the part's low k face by 3 by 3 (trfg4a)
c the part finer, 3 by 2 (trfg4b) the master finer, 2 by 3 (trfg4c) the
c part finer, 2 by 2 (trfg4d) the master finer. Each column is held at
c its bottom along z and on its low x and y faces, its top pushed down by
c 2.5 x 5 / 1000 (the strain of a pressure of 2.5 on E = 1000). The
c meshes are conforming, so CalculiX finds the uniform strain everywhere
c (nu p / E = 0.00075 sideways) and the reactions at each bottom add up
c to 2.5 x 36 (the test trbb.facek-fourth-group-columns).
abaqus
quadrati
mof trans.inp
title Hexmaker fourth-group quadratic face transitions on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 3;1 3;1 3;0 6;0 6;-2 0;
bb 1 1 2 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 7;1 7;1 3;0 6;0 6;0 3;
trbb 1 1 1 2 2 1 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 -0.0125 0 0 1
endpart
block 1 7;1 5;1 3;10 16;0 6;-2 0;
bb 1 1 2 2 2 2 2;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;10 16;0 6;0 3;
trbb 1 1 1 2 2 1 2;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 -0.0125 0 0 1
endpart
block 1 3;1 3;1 3;20 26;0 6;-2 0;
bb 1 1 2 2 2 2 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 7;1 3;20 26;0 6;0 3;
trbb 1 1 1 2 2 1 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 -0.0125 0 0 1
endpart
block 1 5;1 5;1 3;30 36;0 6;-2 0;
bb 1 1 2 2 2 2 4;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;30 36;0 6;0 3;
trbb 1 1 1 2 2 1 4;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 -0.0125 0 0 1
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
