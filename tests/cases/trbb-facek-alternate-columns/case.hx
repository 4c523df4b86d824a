c The two linear groups cell by cell on rollers, one column of 6 x 6 x 5
c a face, ten apart along x: a master 2 deep (z -2 to 0) under a part 3
c deep (z 0 to 3) joined across the part's low k face, four coarse
c elements along each face direction, so that the cells alternate along
c both: 3 by 3, 3 by 2, 2 by 3 and 2 by 2, each with "alt" (the second
c group first) the part finer, then with "sw alt" (the first group first)
c the master finer. Each column is held at its bottom along z and on its
c low x and y faces, with a pressure of 2.5 on its top. Where cells of the
c two groups meet they share their nodes, so CalculiX finds the uniform
c strain p / E = 2.5 / 1000 everywhere: the top moves p L / E = 2.5 x 5 /
c 1000 down, the far sides nu p / E x 6 = 0.0045 out (the test
c trbb.facek-alternate-columns).
abaqus
mof trans.inp
title Hexmaker linear face transitions cell by cell on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 5;1 5;1 2;0 6;0 6;-2 0;
bb 1 1 2 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 13;1 13;1 3;0 6;0 6;0 3;
trbb 1 1 1 2 2 1 1 alt;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
block 1 13;1 13;1 2;10 16;0 6;-2 0;
bb 1 1 2 2 2 2 2;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 5;1 3;10 16;0 6;0 3;
trbb 1 1 1 2 2 1 2 sw alt;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
block 1 5;1 5;1 2;20 26;0 6;-2 0;
bb 1 1 2 2 2 2 3;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 13;1 9;1 3;20 26;0 6;0 3;
trbb 1 1 1 2 2 1 3 alt;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
block 1 13;1 9;1 2;30 36;0 6;-2 0;
bb 1 1 2 2 2 2 4;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 5;1 3;30 36;0 6;0 3;
trbb 1 1 1 2 2 1 4 sw alt;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
block 1 5;1 5;1 2;40 46;0 6;-2 0;
bb 1 1 2 2 2 2 5;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 9;1 13;1 3;40 46;0 6;0 3;
trbb 1 1 1 2 2 1 5 alt;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
block 1 9;1 13;1 2;50 56;0 6;-2 0;
bb 1 1 2 2 2 2 6;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 5;1 3;50 56;0 6;0 3;
trbb 1 1 1 2 2 1 6 sw alt;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
block 1 5;1 5;1 2;60 66;0 6;-2 0;
bb 1 1 2 2 2 2 7;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 9;1 9;1 3;60 66;0 6;0 3;
trbb 1 1 1 2 2 1 7 alt;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
block 1 9;1 9;1 2;70 76;0 6;-2 0;
bb 1 1 2 2 2 2 8;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 5;1 3;70 76;0 6;0 3;
trbb 1 1 1 2 2 1 8 sw alt;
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
