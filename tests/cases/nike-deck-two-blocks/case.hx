c Two blocks of 2 x 2 x 2 bricks side by side, merged on the face x = 1
c they share, as the four NIKE-family decks and the NE/NASTRAN deck of the
c same mesh: 45 node cards, each once at the node's first slot, and the 16
c hexahedron cards of both parts on the merged numbers.
nike3d
mof two.n
nikemats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 3 ; 1 3 ; 1 3 ; 1 2 ; 0 1 ; 0 1 ;
endpart
merge
stp 0.0001
write
onike3d
mof two.on
write
enike3d
mof two.en
write
lsnike3d
mof two.ls
write
ne/nastran
mof two.bdf
write
end
