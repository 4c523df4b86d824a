c The label command at " merge>": the locate options print where the node
c or element lies, the part range and the token size are checked, a block
c has no cracks, and a located element that does not exist is an input
c error
lsdyna keyword
mof labels.k
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 1 2 ; 0 1 2 ; 0 1 2 ;
endpart
merge
la locnd 5
la loc3d 8
labels loc3d 3
la nodes
la tol 0 1
la tol 0 2
la tol -1
la onset top 1 5
la cracks 30
la off
labels nodes
la loc3d 9
write
end
