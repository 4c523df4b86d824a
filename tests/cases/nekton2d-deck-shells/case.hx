c A NEKTON 2-D deck of two flat blocks of shells merged on an edge: four
c lines an element, the edges inside a block and those the blocks share E
c with the neighbour's element and edge, a "bv" edge V with two velocity
c components, the rest W
nekton2d
block 1 2 3 4; 1 2 3; 1; 0 1 2 3; 0 1 2; 0
bv 1 1 1 1 3 1 4.0 5.0 0.0
endpart
block 1 2; 1 2 3; 1; 3 4; 0 1 2; 0
endpart
merge
stp 0.01
write
end
