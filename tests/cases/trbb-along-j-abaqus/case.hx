c A 1-2 transition refined along the face's second direction on rollers: a
c block of 3 x 6 x 2 bricks under a part of 3 x 12 x 1 bricks joined to its
c top, written as an ABAQUS deck with a pressure of 2.5 on the top faces.
c The mesh is conforming, so CalculiX moves the whole top p L / E = 2.5 x 3
c / 1000 down (the test trbb.along-j-patch).
abaqus
mof trans.inp
title Hexmaker 1-2 transition along j on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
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
pr 1 1 2 2 2 2 1 2.5
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART2 u rf ;
;
write
end
