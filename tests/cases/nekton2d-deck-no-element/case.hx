c A NEKTON 2-D deck, which takes 4-node shells only, of a brick: the deck
c of no element (NEL 0), written as the format has it, as the NEK5000 deck
c of no 20-node brick is, and said with what the mesh holds instead, where
c it was written without a word.
nekton2d
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
