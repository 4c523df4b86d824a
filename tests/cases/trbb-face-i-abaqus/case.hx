c A constant-i face transition on rollers: a block of 2 x 3 x 3 bricks
c beside a part of 3 x 9 x 9 joined to it through the 3 by 3 transition of
c the first group ("sw", trfg1a) on its low i face, the master's face three
c times finer along j and k. Written as an ABAQUS deck with a pressure of
c 2.5 on the far face: the mesh is conforming, so CalculiX moves that face
c p L / E = 2.5 x 5 / 1000 and the transition's face 2.5 x 3 / 1000 (the
c test trbb.face-i-patch).
abaqus
mof trans.inp
title Hexmaker constant-i face transition on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 4;1 10;1 10;0 3;0 3;0 3;
bb 2 1 1 2 2 2 1;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 3;1 4;1 4;3 5;0 3;0 3;
trbb 1 1 1 1 2 2 1 sw;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 2 1 1 2 2 2 1 2.5
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART2 u rf ;
  ndataf freq 1 namens PART1 u ;
;
write
end
