c The first group's four face transitions ("sw") across j on rollers, one
c column of 6 x 5 x 6 a generator, ten apart along x: a master 2 deep (y
c -2 to 0) beside a part 3 deep (y 0 to 3) joined across the part's low j
c face by 3 by 3 (trfg1a) the master finer, 3 by 2 (trfg1b) the part finer,
c 2 by 3 (trfg1c) the master finer, 2 by 2 (trfg1d) the part finer. Each
c column is held at its low y face along y and on its low x and z faces,
c with a pressure of 2.5 on its high y face. The meshes are conforming, so
c CalculiX finds the uniform strain p / E = 2.5 / 1000 everywhere: the far
c face moves p L / E = 2.5 x 5 / 1000, the sides nu p / E x 6 = 0.0045 out
c (the test trbb.facej-first-group-columns).
abaqus
mof trans.inp
title Hexmaker first-group face transitions across j on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 7;1 2;1 7;0 6;-2 0;0 6;
bb 1 2 1 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;0 6;0 3;0 6;
trbb 1 1 1 2 1 2 1 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 1 2 1 2 2 2 1 2.5
endpart
block 1 3;1 2;1 3;10 16;-2 0;0 6;
bb 1 2 1 2 2 2 2;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 7;1 3;1 5;10 16;0 3;0 6;
trbb 1 1 1 2 1 2 2 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 1 2 1 2 2 2 1 2.5
endpart
block 1 5;1 2;1 7;20 26;-2 0;0 6;
bb 1 2 1 2 2 2 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 3;1 3;20 26;0 3;0 6;
trbb 1 1 1 2 1 2 3 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 1 2 1 2 2 2 1 2.5
endpart
block 1 3;1 2;1 3;30 36;-2 0;0 6;
bb 1 2 1 2 2 2 4;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 3;1 5;30 36;0 3;0 6;
trbb 1 1 1 2 1 2 4 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 1 2 1 2 2 2 1 2.5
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
