c A block of 2 x 2 x 2 bricks, 2 long on each side, written as a MARC deck:
c the seven title lines (the banner masked), SIZING, ELEMENTS 7, PROCESSOR,
c LINEAR of "marcopts", the connectivity from 501, the material list, the
c coordinates from 1001 and the FIXED DISP blocks of the rollers on the three
c faces through the origin. The same model's ABAQUS deck follows in the same
c run; the test marc.block reads both back (tests/output/marcdeckcheck.py).
marc
mof block.dat
title Hexmaker block for MARC
offset nodes 1000 bricks 500 ;
marcopts linear wo ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
b 1 1 1 3 3 1 dz 1 ;
b 1 1 1 1 3 3 dx 1 ;
b 1 1 1 3 1 3 dy 1 ;
endpart
merge
write
abaqus
mof block.inp
write
end
