c A NEKTON 2-D deck, which takes 4-node shells only, of a sheet of 2 x 1
c shells beside a brick and two beams: the deck holds the shells, and one
c warning names the brick and the beams it leaves out, where they were
c dropped without a word.
nekton2d
block 1 2 3; 1 2; 1; 0 1 2; 0 1; 0
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
endpart
merge
bm n1 7 n2 13 nbms 2 mate 3 ;
write
end
