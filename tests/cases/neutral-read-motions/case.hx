c hx's own NEUTRAL file of a block of 2 x 2 x 2 bricks (own.neu, written by
c "neutral" from "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2", its face
c x = 0 fixed, "fd 1 1 3 3 3 3 1 0.01234567 0 0 1" on its top,
c "fd 3 3 1 3 3 1 1 0.02345678 3 4 0" on its corner at (2, 2, 0) and
c "fc 3 1 1 3 1 1 1 1.234567 0 3 4" on its corner at (2, 0, 0)) read back:
c each packet 8 is the motion of its length along its unit vector, so that
c the ABAQUS deck moves the top by 0.01234567 along z and the corner by
c 0.02345678 along (0.6, 0.8, 0) (CalculiX moves them so: the test
c neutral.read-motions-solved), the force is (0, 3.703701, 4.938268), and
c the NEUTRAL file written again is the file read.
abaqus
mof back.inp
lcd 1 0 0 1 1 ;
readmesh neutral own.neu endpart
abaqmats 1 aqelas aqelis 1000 0.3 ; ; ;
merge
abstep 1 static 1 1 ;
  abcload blc 1 fc
  abcload blc 1 fd
  ndataf namens PART1 u ;
;
write
neutral
mof back.neu
write
end
