c The beams along the lower edge of a quadratic block of two 20-node
c bricks, written as an ABAQUS deck: the RECT section of 0.1 x 0.2 for the
c beams of material 2, whose element type "b3" makes the 3-node beams B32
c in the set BM1, each line its first end node, its middle node and its
c second end node, numbered after the two bricks. CalculiX runs the deck
c (the test abaqus.beams3).
abaqus
mof beams3.inp
quadratic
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
