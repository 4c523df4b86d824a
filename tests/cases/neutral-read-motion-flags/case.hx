c A NEUTRAL file of a block of 2 x 2 x 2 bricks (hx's own of the case
c neutral-read-motions, two of its packets 8 as other programs write them)
c read: node 11's packet flags x, y and z with the values 0, 0 and
c 0.01234567 (it holds x and y, moves z), node 12's flags z alone with the
c one value 0.01234567 (a value a flagged freedom), and node 27's flags the
c rotation about x alone with 0.02345678. The ABAQUS deck holds node 11's x
c and y and moves the top's z by 0.01234567, node 12's among them (CalculiX
c so: neutral.read-motion-flags-solved); the run names the rotation as not
c read.
abaqus
mof back.inp
lcd 1 0 0 1 1 ;
readmesh neutral file.neu endpart
abaqmats 1 aqelas aqelis 1000 0.3 ; ; ;
merge
abstep 1 static 1 1 ;
  abcload blc 1 fc
  abcload blc 1 fd
  ndataf namens PART1 u ;
;
write
end
