c Two bricks written as an ABAQUS deck with initial velocities: the first
c part made before any velocity (none of its own), the second moving at
c (1, 2, 0) and held in y at x = 3, the node at (3, 1, 1) given a velocity
c of (0, 0, 5) of its own (its x component 0 replacing the part's). The
c shared nodes at x = 1 move with the second part. CalculiX reads the
c deck (the test abaqus.velocities).
abaqus
mof vel.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
velo 1 2 0
block 1 2; 1 2; 1 2; 1 3; 0 1; 0 1
b 2 1 1 2 2 2 dy 1 ;
endpart
merge
stp 0.0001
ve rt 3 1 1 0 0 5
write
end
