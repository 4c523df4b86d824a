c Named sets of an EXODUS II file named ID (a node set) and id (a face
c set), beside a node set IDX: each set has an integer property named after
c it, and the file's first property, ID, holds the ids of the sets, so
c these two are named IDX2 and idX, warned of; the sets keep their names.
exodusii
mof id.exo
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
nset 1 1 1 1 2 2 or ID
nset 3 1 1 3 2 2 or IDX
fset 1 1 2 3 2 2 or id
endpart
merge
write
end
