c Three subgrids of different sizes: a block of 4 x 3 x 3 nodes whose four
c cells of material 2 are blocked off, a block of 3 x 3 x 3 beside it at
c x = 3 (interface 1) and one of 4 x 3 x 2 on top of the first (interface
c 2, at z = 2), with a region over the faces at y = 0 of the first and the
c third block under one name: the subgrids are packed into one grid, the
c block-off object holds the four cells of the first, the two interfaces
c pair their patches and the region WALL has two subregions.
tascflow
mof three
block 1 2 4;1 3;1 3;0 1.5 3;0 2;0 2
mt 1 1 1 2 2 2 2
bb 3 1 1 3 2 2 1 ;
bb 1 1 2 3 2 2 2 ;
namreg 1 1 1 3 1 2 wall
endpart
block 1 3;1 3;1 3;3 5;0 2;0 2
bb 1 1 1 1 2 2 1 ;
endpart
block 1 2 4;1 3;1 2;0 1.5 3;0 2;2 3
bb 1 1 1 3 2 1 2 ;
namreg 1 1 1 3 1 2 wall
endpart
merge
write
exodusii
mof three.exo
write
end
