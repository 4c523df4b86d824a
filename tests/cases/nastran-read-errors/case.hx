c NASTRAN decks that do not read leave the model as it was. A file
c without "BEGIN BULK" (the command file is suspended at its error, the
c terminal goes on), a GRID id beyond 2147483647 (a bad field, with its
c line and field), a shell on a grid the deck does not define, a grid in
c a system of a circle of reference systems; then a deck of twelve bad
c GRIDs (ten messages and their count: the read goes on) after an unknown
c part option. The deck holds the one part, its nodes from 1.
errmod 2
nastran
mof out.nas
readmesh nastran nobulk.bdf endpart
c not read
end
