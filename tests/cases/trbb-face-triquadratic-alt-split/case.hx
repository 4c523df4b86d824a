c A quadratic 2 by 3 face transition of 27-node bricks cell by cell
c ("alt") across a constant-i face, the part split along j at y = 0.75, a
c quarter into the face's one cell along j (two coarse elements): the
c first block reaches too little of that cell for the strips' offset, and
c yet the next block goes on over the rest of it, so each takes the cell,
c clipped to its own range, and the cell is built whole and once (neither
c the first block left with its own element layer, nor the second's
c bricks over it).
abaqus
triquadr
mof trans.inp
block 1 3 ; 1 3 ; 1 4 ; 0 2 ; 0 3 ; 0 1 ;
bb 1 1 1 1 2 2 1;
endpart
block 1 5 ; 1 2 5 ; 1 10 ; -1 0 ; 0 0.75 3 ; 0 1 ;
trbb 2 1 1 2 3 2 1 alt;
endpart
merge
stp 0.001
write
end
