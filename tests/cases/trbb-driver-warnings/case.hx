c Every warning of the transition driver, one slave part each, against the
c master faces of four parts; an accepted transition makes its elements in
c place of the block's own element layer.
c Masters: A's top (9 x 5 nodes, interface 1) and bottom (interface 2),
c B's top (4 x 5, interface 3), C's top (5 x 5, interface 4), D's bottom
c (9 x 5, interface 5).
lsdyna keyword
block 1 9;1 5;1 3;0 8;0 4;0 2;
bb 1 1 2 2 2 2 1;
bb 1 1 1 2 2 1 2;
endpart
block 1 4;1 5;1 3;10 13;0 4;0 2;
bb 1 1 2 2 2 2 3;
endpart
block 1 5;1 5;1 3;20 24;0 4;0 2;
bb 1 1 2 2 2 2 4;
endpart
block 1 9;1 5;1 3;0 8;0 4;3 5;
bb 1 1 1 2 2 1 5;
endpart
c 17 against 9: accepted, the 1-2 transition bricks made.
block 1 17;1 5;1 3;0 8;0 4;2 3;
trbb 1 1 1 2 2 1 1;
endpart
c 7 against 4: 1-2 needs an even number of elements.
block 1 7;1 5;1 3;10 13;0 4;2 3;
trbb 1 1 1 2 2 1 3;
endpart
c 9 against 9: no transition to make.
block 1 9;1 5;1 3;0 8;0 4;2 3;
trbb 1 1 1 2 2 1 1;
endpart
c 17 against 5: a ratio of 4.
block 1 17;1 5;1 3;20 24;0 4;2 3;
trbb 1 1 1 2 2 1 4;
endpart
c 9 x 9 against 5 x 5: a face transition of a kind not built yet.
block 1 9;1 9;1 3;20 24;0 4;2 3;
trbb 1 1 1 2 2 1 4;
endpart
c Two transitions on one face.
block 1 17;1 5;1 3;0 8;0 4;2 3;
trbb 1 1 1 2 2 1 1;
trbb 1 1 1 2 2 1 1;
endpart
c Transitions on both ends of one element.
block 1 17;1 5;1 2;0 8;0 4;2 3;
trbb 1 1 1 2 2 1 1;
trbb 1 1 2 2 2 2 5;
endpart
