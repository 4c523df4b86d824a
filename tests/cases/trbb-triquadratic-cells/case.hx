c A transition of triquadratic elements under three blocks of one part: the
c first block's range holds whole cells of the marking (8 indices a cell for
c a 1-2 transition); the ranges of the other two cut cells and are refused
c before anything is marked, so the side is refused at the first block too
c and every block keeps its own layer.
lsdyna keyword
triquadr
block 1 9;1 5;1 5;0 6;0 3;0 2;
bb 1 1 2 2 2 2 3;
endpart
block 1 5 6 17;1 5;1 5;0 2 2.5 6;0 3;2 3;
trbb 1 1 1 4 2 1 3;
endpart
c The refusals count as warnings.
end
