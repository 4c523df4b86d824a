c Beams along the lower edge of a block of two bricks, written as an
c ABAQUS deck: a RECT section of 0.1 x 0.2 (beam section definition 1,
c temperature mode 0: TEMPERATURE=VALUES) for the beams of material 2,
c whose element type "b3" makes them B31 in the set BM1, numbered after the
c two bricks. CalculiX runs the deck (the test abaqus.beams).
abaqus
mof beams.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
abaqmats 2 aqeltyp b3 aqelas aqelis 1000 0.3 ; ; ;
bsd 1 cstype 11 abcs1 0.1 abcs2 0.2 ; ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none 1
b 1 1 1 1 2 2 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
fc 2 1 1 2 1 1 1 1.0 0 0 -1
endpart
merge
abstep 1 static 0.1 1 ;
  abcload blc 1 fc
  ndataf freq 99 namens PART1 u rf ;
;
write
end
