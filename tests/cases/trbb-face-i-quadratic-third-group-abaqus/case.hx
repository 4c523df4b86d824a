c The third group's quadratic 2 by 2 face transition (trfg3d, "sw") of
c 20-node bricks on rollers: a part of 4 x 4 x 4 bricks beside a master of
c 2 x 8 x 8 across its low i face, the master twice as fine along j and k.
c The far face is pushed in by 2.5 x 5 / 1000 (the strain of a pressure of
c 2.5 on E = 1000); the mesh is conforming, so CalculiX finds the uniform
c strain everywhere and the transition's face moved by 2.5 x 1 / 1000 (the
c test trbb.face-i-third-group-patch).
abaqus
quadrati
mof trans.inp
title Hexmaker quadratic constant-i face transition on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 3;1 9;1 9;0 1;0 4;0 4;
bb 2 1 1 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 5;1 5;1 5;1 5;0 4;0 4;
trbb 1 1 1 1 2 2 1 sw;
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
