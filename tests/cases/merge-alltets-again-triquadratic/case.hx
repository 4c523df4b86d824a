c A second "alltets" on the 10-node tetrahedra of a block of 2 x 2 x 2
c bricks of 27 nodes warns and leaves them as they are; the bricks' body
c centres, which no tetrahedron holds, are no nodes of the mesh
triquadr
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
merge
alltets
alltets
info
end
