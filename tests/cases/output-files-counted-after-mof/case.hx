c Three decks, each named by "mof": the count at the end is of the files
c written in the run (3), though "mof" sets the deck count that numbers
c the decks' names back each time.
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
lsdyna keyword
mof one.k
write
abaqus
mof two.inp
write
nastran
mof three.bdf
write
end
