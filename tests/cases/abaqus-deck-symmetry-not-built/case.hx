c A brick with two symmetry planes written as an ABAQUS deck: the one at
c z = 0 fixes the freedoms of its nodes under *BOUNDARY; the oblique one
c through the z axis (normal (1, 1, 0)) holds the brick's edge there,
c whose symmetry node sets are not built yet, and the deck says so.
abaqus
mof s.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
plane 1 0 0 0 0 0 1 0.001 symm ;
plane 2 0 0 0 1 1 0 0.001 symm ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
