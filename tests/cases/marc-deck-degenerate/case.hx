c Twelve degenerate 8-node bricks in a MARC deck: a row of 12 bricks whose
c top back nodes at every other station are moved onto the top front ones,
c so that every brick has seven distinct corners. Each is written as type 7
c with its eight corners; ten warnings are printed, then the total of 12.
c The test marc.degenerate reads the deck back.
marc
mof degen.dat
block 1 2 3 4 5 6 7 8 9 10 11 12 13 ; 1 2 ; 1 2 ; 0 1 2 3 4 5 6 7 8 9 10 11 12 ; 0 1 ; 0 1
pb 1 2 2 1 2 2 y 0
pb 3 2 2 3 2 2 y 0
pb 5 2 2 5 2 2 y 0
pb 7 2 2 7 2 2 y 0
pb 9 2 2 9 2 2 y 0
pb 11 2 2 11 2 2 y 0
pb 13 2 2 13 2 2 y 0
endpart
merge
stp 0.0001
write
abaqus
mof degen.inp
write
end
