c The material element lists of a MARC deck: 18 bricks of material 1 give
c a line of 16 numbers ending " c" and a line of the other two; a block of
c material 3 follows with its own list, and the unused material 2 leaves no
c trace. The 12 nodes fixed in x on the face x = 0 give a FIXED DISP line
c of 10 numbers ending " c" and a line of two. The test marc.lists reads
c the deck back.
marc
mof lists.dat
block 1 2 3 4 ; 1 2 3 4 ; 1 2 3 ; 0 1 2 3 ; 0 1 2 3 ; 0 1 2
b 1 1 1 1 4 3 dx 1 ;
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
