c hx's own NEUTRAL file of a block of 2 x 2 x 2 bricks (own.neu, written by
c "neutral" from "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2", its
c face x = 0 fixed by "b 1 1 1 1 3 3 dx 1 dy 1 dz 1 ;", a force of 5 along
c x on each node of the face x = 2 by "fc 3 1 1 3 3 3 1 5.0 1 0 0" and a
c pressure of 2.5 on the top by "pr" under load curve 1) read back: its
c nine fixed nodes (the flags of their node cards), its nine forces
c (packet 7) and four pressures (packet 6) come in. The ABAQUS deck is the
c deck of the block the file was written from (CalculiX moves its far top
c corner as that deck's: the test neutral.read-loads-solved), and the
c NEUTRAL file written again is the file read.
abaqus
mof back.inp
lcd 1 0 0 1 1 ;
readmesh neutral own.neu endpart
abaqmats 1 aqelas aqelis 1000 0.3 ; ; ;
merge
abstep 1 static 1 1 ;
  abdload blc 1 pr
  abcload blc 1 fc
  ndataf namens PART1 u ;
;
write
neutral
mof back.neu
write
end
