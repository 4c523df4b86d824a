c A brick with two symmetry planes written as an ABAQUS deck: the one at
c z = 0 fixes the freedoms of its nodes under *BOUNDARY; the oblique one
c through the z axis (normal (1, 1, 0)) holds the brick's edge there. Its
c node at the origin lies on both planes, held to their line (direction
c (-1, 1, 0)): the line set C0001; its node at (0, 0, 1) lies on the
c oblique plane alone: the plane set C0002. Each set has its *TRANSFORM
c (the direction and an axis perpendicular to it, the six fields apart by
c commas, as the deck reader needs them) and its *BOUNDARY lines. The node
c at (1, 0, 0) is held in y, the rigid motions are gone, and CalculiX runs
c the deck (the test abaqus.symmetry): the top moves p L / E = 2.5 / 1000.
abaqus
mof s.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
plane 1 0 0 0 0 0 1 0.001 symm ;
plane 2 0 0 0 1 1 0 0.001 symm ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
b 2 1 1 2 1 1 dy 1 ;
pr 1 1 2 2 2 2 1 2.5
endpart
merge
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 1 namens PART1 u rf ;
;
write
end
