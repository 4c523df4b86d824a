c The third group's four quadratic face transitions ("sw") and the
c fourth's (no option) of 20-node bricks in parts reflected in the plane z
c = 0 ("lct 1 rxy", "lrep 1"), one column of 6 x 6 x 5 a generator, ten
c apart along x: a master 2 deep (z 0 to 2 after the reflection, two
c bricks) over a part 3 deep (z -3 to 0, two bricks) joined across the
c part's face at z = 0 by 3 by 3 the part finer, 3 by 2 the master finer,
c 2 by 3 the part finer and 2 by 2 the master finer, first trfg3a-trfg3d,
c then trfg4a-trfg4d. Each column is held at its top (z = 2) along z and
c on its low x and y faces, its bottom pushed up by 2.5 x 5 / 1000 (the
c strain of a pressure of 2.5 on E = 1000). The bricks are stored the
c right way round and the meshes are conforming, so CalculiX finds the
c uniform strain everywhere (nu p / E = 0.00075 sideways) and the
c reactions at each top add up to -2.5 x 36 (the test
c trbb.facek-mirrored-quadratic-columns).
abaqus
quadrati
mof trans.inp
title Hexmaker quadratic face transitions reflected on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
lct 1 rxy ;
block 1 3;1 3;1 3;0 6;0 6;-2 0;
bb 1 1 2 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
lrep 1 ;
endpart
block 1 7;1 7;1 3;0 6;0 6;0 3;
trbb 1 1 1 2 2 1 1 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 0.0125 0 0 1
lrep 1 ;
endpart
block 1 7;1 5;1 3;10 16;0 6;-2 0;
bb 1 1 2 2 2 2 2;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
lrep 1 ;
endpart
block 1 3;1 3;1 3;10 16;0 6;0 3;
trbb 1 1 1 2 2 1 2 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 0.0125 0 0 1
lrep 1 ;
endpart
block 1 3;1 3;1 3;20 26;0 6;-2 0;
bb 1 1 2 2 2 2 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
lrep 1 ;
endpart
block 1 5;1 7;1 3;20 26;0 6;0 3;
trbb 1 1 1 2 2 1 3 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 0.0125 0 0 1
lrep 1 ;
endpart
block 1 5;1 5;1 3;30 36;0 6;-2 0;
bb 1 1 2 2 2 2 4;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
lrep 1 ;
endpart
block 1 3;1 3;1 3;30 36;0 6;0 3;
trbb 1 1 1 2 2 1 4 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 0.0125 0 0 1
lrep 1 ;
endpart
block 1 3;1 3;1 3;40 46;0 6;-2 0;
bb 1 1 2 2 2 2 5;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
lrep 1 ;
endpart
block 1 7;1 7;1 3;40 46;0 6;0 3;
trbb 1 1 1 2 2 1 5;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 0.0125 0 0 1
lrep 1 ;
endpart
block 1 7;1 5;1 3;50 56;0 6;-2 0;
bb 1 1 2 2 2 2 6;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
lrep 1 ;
endpart
block 1 3;1 3;1 3;50 56;0 6;0 3;
trbb 1 1 1 2 2 1 6;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 0.0125 0 0 1
lrep 1 ;
endpart
block 1 3;1 3;1 3;60 66;0 6;-2 0;
bb 1 1 2 2 2 2 7;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
lrep 1 ;
endpart
block 1 5;1 7;1 3;60 66;0 6;0 3;
trbb 1 1 1 2 2 1 7;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 0.0125 0 0 1
lrep 1 ;
endpart
block 1 5;1 5;1 3;70 76;0 6;-2 0;
bb 1 1 2 2 2 2 8;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
lrep 1 ;
endpart
block 1 3;1 3;1 3;70 76;0 6;0 3;
trbb 1 1 1 2 2 1 8;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
fd 1 1 2 2 2 2 4 0.0125 0 0 1
lrep 1 ;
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
  ndataf freq 1 namens PART9 u rf ;
  ndataf freq 1 namens PART10 u ;
  ndataf freq 1 namens PART11 u rf ;
  ndataf freq 1 namens PART12 u ;
  ndataf freq 1 namens PART13 u rf ;
  ndataf freq 1 namens PART14 u ;
  ndataf freq 1 namens PART15 u rf ;
  ndataf freq 1 namens PART16 u ;
;
write
end
