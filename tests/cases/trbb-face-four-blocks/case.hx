c One face transition under the four blocks of a part, split along i on a
c coarse node (i = 4) and along j inside a coarse cell (j = 5): each block
c builds the bricks of its window, and the blocks share the transition's
c nodes, so the mesh is that of the single block (292 nodes, 192 bricks)
c and no two nodes lie at one place.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 3;1 2;0 6;0 4;0 2;
bb 1 1 2 2 2 2 5;
endpart
block 1 4 10;1 5 7;1 4;0 2 6;0 3 4;2 5;
trbb 1 1 1 3 3 1 5 sw;
endpart
merge
stp 0.001
write
