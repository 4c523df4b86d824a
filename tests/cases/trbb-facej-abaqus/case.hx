c A 3 by 3 face transition of constant j on rollers: a block of 3 x 2 x 2
c bricks beside a part of 9 x 1 x 6 bricks joined to its high j face
c through the transition's bricks, written as an ABAQUS deck with a
c pressure of 2.5 on the part's far j face. The mesh is conforming, so
c CalculiX moves the whole far face p L / E = 2.5 x 4 / 1000 along j (the
c test trbb.facej-patch).
abaqus
mof trans.inp
title Hexmaker 3 by 3 face transition of constant j on rollers
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 4;1 3;1 3;0 6;0 2;0 4;
bb 1 2 1 2 2 2 5;
b 1 1 1 2 1 2 dy 1 ;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
endpart
block 1 10;1 3;1 7;0 6;2 4;0 4;
trbb 1 1 1 2 1 2 5 sw;
b 1 1 1 1 2 2 dx 1 ;
b 1 1 1 2 2 1 dz 1 ;
pr 1 2 1 2 2 2 1 2.5
endpart
merge
stp 0.001
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART2 u rf ;
;
write
end
