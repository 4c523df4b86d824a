c The quadratic 2 by 2 face transition of 20-node bricks on rollers with
c its cells alternating the fourth group's transition with the third's
c ("alt": trfg4d and trfg3d, four cells along each face direction): a
c part of 4 x 4 x 4 bricks beside a master of 2 x 8 x 8 across its low i
c face, the master twice as fine along j and k. The far face is pushed in
c by 2.5 x 5 / 1000 (the strain of a pressure of 2.5 on E = 1000); the
c mesh is conforming also where the cells of the two groups meet, so
c CalculiX finds the uniform strain everywhere and the transition's face
c moved by 2.5 x 1 / 1000 (the test trbb.face-i-alt-patch).
abaqus
quadrati
mof trans.inp
title Hexmaker alternating quadratic constant-i face transition on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 3;1 9;1 9;0 1;0 4;0 4;
bb 2 1 1 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 5;1 5;1 5;0 4;0 4;
trbb 1 1 1 1 2 2 1 alt;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
fd 2 1 1 2 2 2 4 -0.0125 1 0 0
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abcload blc 4 fd
  ndataf freq 1 namens PART2 u ;
  ndataf freq 1 namens PART1 u rf ;
;
write
end
