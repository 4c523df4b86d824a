c A face transition (5 by 10 nodes against a master of 3 by 4: finer both
c ways) on the face of the first of two blocks of a part along k, the
c second block beside its element layer with no side of its own: the
c layer's end faces, split by the coarsening along both directions, would
c meet that block's own layer unmatched. The side is refused at its block,
c neither placed nor held, and the part left whole.
lsdyna keyword
block 1 4;1 2;1 3;0 6;-2 0;0 6;
bb 1 2 1 2 2 2 1;
endpart
block 1 4 10;1 4;1 5 7;0 2 6;0 3;0 4 6;
trbb 1 1 1 3 1 2 1 sw;
endpart
merge
stp 0.001
write
end
