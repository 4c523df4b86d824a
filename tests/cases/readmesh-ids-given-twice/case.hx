c A node id given twice refuses the read, whatever the reader: the
c NASTRAN deck of GRIDs 1 to 8, a second GRID 1 in place of 9, and 10, and
c a CHEXA on 1 to 7 and 10 (read as dense ids, they put the brick on the
c wrong corners); the same nodes and brick as an LS-DYNA keyword deck, a
c dynain file and a NEUTRAL file; an LS-DYNA deck whose two solids share
c the id a set names. Each read names the id and both its lines and
c leaves the model as it was (the command file is suspended at the first,
c the terminal goes on): the deck read last, of ids 1 to 8 and 10, gets
c nodes 1 to 9.
errmod 2
readmesh nastran twice.bdf endpart
c not read
end
