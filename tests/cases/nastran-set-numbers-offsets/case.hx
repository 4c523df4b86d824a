c Named sets of the NASTRAN and NE/NASTRAN decks whose case-control set
c numbers, the offset of their kind plus one running count, would meet: the
c node-set offset 3 gives the node sets 4 and 5, the element-set offset 0
c the element sets 3, 4 and 5; a number that a set written before took
c steps on to the first free one, so the element sets are 3, 6 and 7.
nastran
mof sets.bdf
offset nsets 3 ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
nset 1 1 1 1 2 2 or left
nset 3 1 1 3 2 2 or right
eset 1 1 1 2 2 2 or first
eset 2 1 1 3 2 2 or second
eset 1 1 1 3 2 2 or both
endpart
merge
write
ne/nastran
mof sets.nen
write
end
