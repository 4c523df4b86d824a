c Wedges of a SAP2000 IGES file, each a brick whose edge is drawn onto the
c one beside it (an edge of the top face along x onto the bottom, one along
c y at the far end, one along x at the back, and the first again on a
c block numbered against x), beside a plain brick: each LSOW lists its
c triangles so that the first one's normal points to the second, as the
c LSO bricks list their faces (the test sap2000.solids-handed reads them).
c The build before wrote every wedge the other way round.
sap2000
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
pb 2 1 2 2 2 2 x 2
endpart
block 1 2; 1 2; 1 2; 4 5; 0 1; 0 1
pb 1 2 2 2 2 2 y 0
endpart
block 1 2; 1 2; 1 2; 7 6; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
endpart
block 1 2; 1 2; 1 2; 8 9; 0 1; 0 1
endpart
merge
t 1e-6
write
end
