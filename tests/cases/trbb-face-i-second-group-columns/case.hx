c The second group's four face transitions (no option) across i on rollers, one
c column of 5 x 6 x 6 a generator, ten apart along y: a master 2 deep (x
c -2 to 0) beside a part 3 deep (x 0 to 3) joined across the part's low i
c face by 3 by 3 (trfg2a) the part finer, 3 by 2 (trfg2b) the master finer,
c 2 by 3 (trfg2c) the master finer, 2 by 2 (trfg2d) the part finer. Each
c column is held at its low x face along x and on its low y and z faces,
c with a pressure of 2.5 on its high x face. The meshes are conforming, so
c CalculiX finds the uniform strain p / E = 2.5 / 1000 everywhere: the far
c face moves p L / E = 2.5 x 5 / 1000, the sides nu p / E x 6 = 0.0045 out
c (the test trbb.face-i-second-group-columns).
abaqus
mof trans.inp
title Hexmaker second-group face transitions across i on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2;1 3;1 3;-2 0;0 6;0 6;
bb 2 1 1 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 7;1 7;0 3;0 6;0 6;
trbb 1 1 1 1 2 2 1;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 2 1 1 2 2 2 1 2.5
endpart
block 1 2;1 7;1 5;-2 0;10 16;0 6;
bb 2 1 1 2 2 2 2;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;0 3;10 16;0 6;
trbb 1 1 1 1 2 2 2;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 2 1 1 2 2 2 1 2.5
endpart
block 1 2;1 5;1 7;-2 0;20 26;0 6;
bb 2 1 1 2 2 2 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;0 3;20 26;0 6;
trbb 1 1 1 1 2 2 3;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 2 1 1 2 2 2 1 2.5
endpart
block 1 2;1 3;1 3;-2 0;30 36;0 6;
bb 2 1 1 2 2 2 4;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 5;1 5;0 3;30 36;0 6;
trbb 1 1 1 1 2 2 4;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 2 1 1 2 2 2 1 2.5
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
