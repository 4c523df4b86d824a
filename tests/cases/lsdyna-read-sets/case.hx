c The sets of an LS-DYNA deck become named sets, numbered after the
c numeric names that exist: after a block with node set 4 (and a
c temporary set of its own, which counts for nothing), a deck whose
c second node set names a node it does not define fails after its first
c set was made, and takes it back; the same deck without the fault then
c makes node sets 5 and 6 (6 with its title), element sets BR3, SH4, BM5
c of the deck's solid 102, shell 201 and beam 301, and face set 6 of
c three segments: the top of the first brick (also its shell, reversed),
c a face of the second brick, and a face of no element; the generated
c node set makes nothing. Read again, the sets follow the first read's
c names and the elements the second part's. The keyword and ABAQUS
c decks show the sets (the ABAQUS surfaces are the brick faces matched);
c the materials the deck made are defined, so that its parts are written.
errmod 2
lsdyna keyword
mof out.k
block 1 2; 1 2; 1 2; 5 6; 0 1; 0 1
nset 1 1 1 1 1 1 or 4
eset 1 1 1 2 2 2 or blk
endpart
readmesh lsdyna bad.k endpart
end
