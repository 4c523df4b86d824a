c A transition of triquadratic elements under three blocks of one part: the
c first block's range holds whole cells of the marking (8 indices a cell for
c a 1-2 transition) and is made of 27-node transition bricks; the ranges of
c the other two cut cells and are refused before anything is marked, and
c those blocks keep their own layer.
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
