c A NEK5000 deck of a mesh that holds no 20-node brick: a linear block of
c 2 x 2 cells whose i faces are the sides of a periodic interface, and a
c sheet of shells. The deck holds no element (NEL 0), as the format has
c it, and a warning says why and that the periodic faces went with them,
c where the deck was written without a word; the ABAQUS deck of the same
c model is written for the test that reads the deck back.
nek5000
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1
bb 1 1 1 1 3 2 1 periodf ;
bb 3 1 1 3 3 2 1 periodd v -2 0 0 ;
endpart
block 1 3; 1 3; 1; 3 4; 0 1; 0
endpart
merge
write
abaqus
mof blocks.inp
write
end
