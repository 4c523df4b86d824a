c A PLOT3D grid of two blocks: their dimensions, then each block's x, y
c and z in storage order (i fastest), five values to a record, a
c coordinate within the zero tolerance written as 0. The test
c plot3d.plot3d-grid-blocks reads it with VTK's PLOT3D reader.
plot3d
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
pb 1 1 1 1 1 1 x -4e-10
endpart
block 1 2; 1 2 3; 1 2; 2 3; 0 1 2; 0 1
endpart
merge
ztol 1e-9
write
end
