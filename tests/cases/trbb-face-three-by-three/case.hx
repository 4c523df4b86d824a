c A part of 10 x 7 nodes on a master face of 4 x 3: its counts differ three
c to one in both running directions, so a face transition takes the
c element layer of its low k face, 13 bricks to each of the 6 coarse cells
c ("sw": the first group's pattern over the whole face);
c after the merge the two faces meet node to node: 12 nodes merged, 292 in
c all, 6 + 108 + 78 bricks (the test trbb.face-three-by-three reads the
c deck with VTK).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 3;1 2;0 6;0 4;0 2;
bb 1 1 2 2 2 2 5;
endpart
block 1 10;1 7;1 4;0 6;0 4;2 5;
trbb 1 1 1 2 2 1 5 sw;
endpart
merge
stp 0.001
write
