c a keyword file's 20-node brick of repeated nodes beside a node that no
c element holds (node 19), read and written as EXODUS II, NASTRAN and
c NE/NASTRAN decks: each writes the file's free node as it stands, which
c the judge of the decks of a read mesh takes as the file's
readmesh lsdyna m.k
endpart
merge
exodusii
mof mesh.exo
write
nastran
mof mesh.bdf
write
ne/nastran
mof mesh.dat
write
end
