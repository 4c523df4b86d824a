c A two-dimensional PLOT3D grid of three sheets of shells: at constant k
c its dimensions (ni, nj) and x, y; at constant j (ni, nk) and x, z; at
c constant i (nj, nk) and y, z. The test plot3d.plot3d-grid-sheets reads
c it with VTK's PLOT3D reader as a two-dimensional grid.
plot3d
block 1 2 3 4; 1 2 3; 1; 0 1 2 3; 0 1 2; 0
endpart
block 1 2 3; 1; 1 2; 0 1 2; 5; 0 1
endpart
block 1; 1 2; 1 2 3 4 5; 7; 0 1; 0 1 2 3 4
endpart
merge
write
end
