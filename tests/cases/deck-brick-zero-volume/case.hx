c Bricks of no volume, written as they stand and counted in one warning:
c a block whose top face is projected onto the plane of its bottom face,
c a block with a partition inserted as a copy of its last j partition
c ("insprt", the new layer of bricks flat), and a block of zero length in
c k; the bricks of a fourth block have their volume
lsdyna keyword
mof flat.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd 1 plan 0 0 0 0 0 1
block 1 3; 1 2; 1 2; 0 2; 0 1; 0 1;
sf 1 1 2 2 2 2 sd 1
endpart
block 1 3; 1 2; 1 2; 4 6; 0 1; 0 1;
insprt 1 4 2 1
endpart
block 1 3; 1 2; 1 2; 8 10; 0 1; 0 0;
endpart
block 1 3; 1 2; 1 2; 12 14; 0 1; 0 1;
endpart
merge
write
end
