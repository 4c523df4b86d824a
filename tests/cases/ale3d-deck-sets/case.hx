c The named-set blocks at the end of an ALE3D deck: a node set of 25
c nodes (a header of 3 cards and 25 nodes, then cards of 10, 10 and 5), a
c face set of the top faces (each card four nodes, its solid in the deck
c and the face number), an element set of one corner brick of material 2,
c which the deck numbers after those of material 1; a set without a label
c writes nothing and counts nothing. Control card 2 counts the members
c written. The same mesh's ABAQUS deck follows; the test
c ale3d.ale3d-deck-sets reads both back.
ale3d
block 1 2 3 4 5; 1 2 3 4 5; 1 2; 0 1 2 3 4; 0 1 2 3 4; 0 1
nset 1 1 1 5 5 1 or Bottom
nset 1 1 2 5 5 2 or nolabel
fset 1 1 2 2 2 2 or Top
eset 1 1 1 2 2 2 or Corner
mt 1 1 1 2 2 2 2
endpart
merge
nsetc Bottom the bottom nodes
fsetc Top  the top faces
esetc Corner one brick
write
abaqus
mof blocks.inp
write
end
