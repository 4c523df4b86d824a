c Two blocks of 2 x 2 x 2 bricks side by side, merged on the face x = 1 they
c share: 45 nodes, each GRID card once with the coordinates of the node's
c first slot, and the 16 CHEXA cards of both parts on the merged numbers.
ne/nastran
mof two.bdf
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 3 ; 1 3 ; 1 3 ; 1 2 ; 0 1 ; 0 1 ;
endpart
merge
stp 0.0001
write
lsdyna keyword
mof two.k
write
end
