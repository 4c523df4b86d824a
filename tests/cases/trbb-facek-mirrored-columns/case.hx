c The first group's four face transitions ("sw") and the second's (no
c option) in parts reflected in the plane z = 0 ("lct 1 rxy", "lrep 1"),
c one column of 6 x 6 x 5 a generator, ten apart along x: a master 2 deep
c (z 0 to 2 after the reflection) over a part 3 deep (z -3 to 0) joined
c across the part's face at z = 0 by 3 by 3 the part finer, 3 by 2 the
c master finer, 2 by 3 the part finer and 2 by 2 the master finer, first
c trfg1a-trfg1d, then trfg2a-trfg2d. Each column is held at its top (z =
c 2) along z and on its low x and y faces, with a pressure of 2.5 on its
c bottom, whose corners in the order of their indices run round the normal
c into the reflected column, so that it pulls (as the keyword deck writes
c it). The bricks are stored the right way round and the meshes are
c conforming, so CalculiX finds the uniform strain p / E = 2.5 / 1000
c everywhere: the bottom moves p L / E = 2.5 x 5 / 1000 down, the far sides
c nu p / E x 6 = 0.0045 in (the test trbb.facek-mirrored-columns).
abaqus
mof trans.inp
title Hexmaker linear face transitions reflected on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lct 1 rxy ;
block 1 3;1 3;1 2;0 6;0 6;-2 0;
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
pr 1 1 2 2 2 2 1 2.5
lrep 1 ;
endpart
block 1 7;1 5;1 2;10 16;0 6;-2 0;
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
pr 1 1 2 2 2 2 1 2.5
lrep 1 ;
endpart
block 1 3;1 3;1 2;20 26;0 6;-2 0;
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
pr 1 1 2 2 2 2 1 2.5
lrep 1 ;
endpart
block 1 5;1 5;1 2;30 36;0 6;-2 0;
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
pr 1 1 2 2 2 2 1 2.5
lrep 1 ;
endpart
block 1 3;1 3;1 2;40 46;0 6;-2 0;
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
pr 1 1 2 2 2 2 1 2.5
lrep 1 ;
endpart
block 1 7;1 5;1 2;50 56;0 6;-2 0;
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
pr 1 1 2 2 2 2 1 2.5
lrep 1 ;
endpart
block 1 3;1 3;1 2;60 66;0 6;-2 0;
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
pr 1 1 2 2 2 2 1 2.5
lrep 1 ;
endpart
block 1 5;1 5;1 2;70 76;0 6;-2 0;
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
pr 1 1 2 2 2 2 1 2.5
lrep 1 ;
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
