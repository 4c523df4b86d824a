c The material element lists of a MARC deck: 18 bricks of material 1 give
c a line of 16 numbers ending " c" and a line of the other two; a block of
c material 3 follows with its own list, and the unused material 2 leaves no
c trace. The test marc.lists reads the deck back.
marc
mof lists.dat
block 1 4 ; 1 4 ; 1 3 ; 0 3 ; 0 3 ; 0 2
endpart
block 1 2 ; 1 2 ; 1 2 ; 4 5 ; 0 1 ; 0 1
mate 3
endpart
merge
write
abaqus
mof lists.inp
write
end
