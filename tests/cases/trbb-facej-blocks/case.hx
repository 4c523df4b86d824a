c One face transition across j under the four blocks of a part, split
c along i on a coarse node (i = 4) and along k inside a coarse cell (k =
c 5): each block builds the bricks of its window, and the blocks share
c the transition's nodes, so the mesh is that of the single block (292
c nodes, 192 bricks) and no two nodes lie at one place.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 2;1 3;0 6;-2 0;0 6;
bb 1 2 1 2 2 2 1;
endpart
block 1 4 10;1 4;1 5 7;0 2 6;0 3;0 4 6;
trbb 1 1 1 3 1 3 1 sw;
endpart
merge
stp 0.001
write
