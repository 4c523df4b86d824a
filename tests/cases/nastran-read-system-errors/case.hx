c NASTRAN decks whose coordinate systems do not resolve are refused, each
c with its cause: a GRID whose CP names a system no entry defines, below
c the deck's highest system and in a deck of none, a CORD2R on three
c points of a line, a CORD1R on a grid the deck does not have, a CORD2R in
c a reference system no entry defines and a FORCE in a system no entry
c defines. The command file is suspended at each error, the terminal goes
c on; the model stays empty.
errmod 2
readmesh nastran grid-cp-undefined-below.bdf endpart
end
