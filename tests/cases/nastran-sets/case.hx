c Named sets of a NASTRAN deck as case-control SET definitions before
c BEGIN BULK, each after a comment line and said as it is written: a node
c set of a block's bottom face (every other node number: one by one, over
c two lines of at most 72 columns), a set of one side (a run of four as
c THRU, shorter runs number by number), and an element set numbered on from the
c element-set offset 10.
nastran
mof sets.bdf
offset esets 10 ;
block 1 2 3 4 5 6; 1 2 3 4 5 6; 1 2; 0 1 2 3 4 5; 0 1 2 3 4 5; 0 1
nset 1 1 1 6 6 1 or bottom
nset 1 1 1 1 6 2 or edge
eset 1 1 1 5 1 1 or row
endpart
merge
write
end
