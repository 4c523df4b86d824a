c A part of 10 x 7 nodes (i by k) on a master face of 4 x 3 across j: the
c counts differ three to one along both running directions of its low j
c face, so the face transition of constant j takes that element layer, 13
c bricks to each of the 6 coarse cells ("sw": the first group's pattern
c over the whole face); after the merge the faces meet node to node: 12
c nodes merged, 292 in all, 6 + 108 + 78 bricks (the test
c trbb.facej-three-by-three reads the deck with VTK).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 2;1 3;0 6;-2 0;0 4;
bb 1 2 1 2 2 2 1;
endpart
block 1 10;1 4;1 7;0 6;0 3;0 4;
trbb 1 1 1 2 1 2 1 sw;
endpart
merge
stp 0.001
write
