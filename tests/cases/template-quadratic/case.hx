c A template on a part of 20-node bricks (node step 2). Part 1, 3 x 2 x 1
c bricks, saves its face z = -1 as template 1: 7 x 5 nodes with the
c mid-side ones, the vertices at x = -1, -0.8, 0.5, 1 and y = -1, 0.2, 1.
c Part 2, 3 x 2 x 1 bricks evenly over [-1, 1] x [-1, 1] x [0.5, 1.5] (one
c cell of the index space), places it along z: its vertices go to the
c template's vertex lines (x = -1, -0.8, 0.5, 1, y = -1, 0.2, 1) and the
c mid-side nodes, placed again by the mid-side pass, to the midpoints
c (x = -0.9, -0.15, 0.75, y = -0.4, 0.6), z unchanged (0.5, 1, 1.5).
c Each part has 24 vertices and 46 mid-side nodes: 140 nodes, 12 bricks.
icfep
lsdyna keyword
mof q.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 4 ; 1 2 3 ; 1 2 ; -1 -0.8 0.5 1 ; -1 0.2 1 ; -1 -0.5 ;
tmplt 1 1 1 4 3 1 1
endpart
block 1 4 ; 1 3 ; 1 2 ; -1 1 ; -1 1 ; 0.5 1.5 ;
spp 1 1 1 2 2 2 kd 0 0 1 1
endpart
merge
write
end
