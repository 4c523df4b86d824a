c The second group's four face transitions (no option) on rollers, one
c column of 6 x 6 x 5 a generator, ten apart along x: a master 2 deep (z
c -2 to 0) under a part 3 deep (z 0 to 3) joined across the part's low k
c face by 3 by 3 (trfg2a) the part finer, 3 by 2 (trfg2b) the master finer,
c 2 by 3 (trfg2c) the part finer, 2 by 2 (trfg2d) the master finer. Each
c column is held at its bottom along z and on its low x and y faces, with
c a pressure of 2.5 on its top. The meshes are conforming, so CalculiX
c finds the uniform strain p / E = 2.5 / 1000 everywhere: the top moves
c p L / E = 2.5 x 5 / 1000 down, the far sides nu p / E x 6 = 0.0045 out
c (the test trbb.facek-second-group-columns).
abaqus
mof trans.inp
title Hexmaker second-group face transitions on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3;1 3;1 2;0 6;0 6;-2 0;
bb 1 1 2 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 7;1 7;1 3;0 6;0 6;0 3;
trbb 1 1 1 2 2 1 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
block 1 7;1 5;1 2;10 16;0 6;-2 0;
bb 1 1 2 2 2 2 2;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;10 16;0 6;0 3;
trbb 1 1 1 2 2 1 2;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
block 1 3;1 3;1 2;20 26;0 6;-2 0;
bb 1 1 2 2 2 2 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 7;1 3;20 26;0 6;0 3;
trbb 1 1 1 2 2 1 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
block 1 5;1 5;1 2;30 36;0 6;-2 0;
bb 1 1 2 2 2 2 4;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;30 36;0 6;0 3;
trbb 1 1 1 2 2 1 4;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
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
