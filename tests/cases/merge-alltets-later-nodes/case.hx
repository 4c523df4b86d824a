c "alltets" after "npm" made a node at " merge>" and "pr" put a pressure
c on the top faces of a cube of 2 x 2 x 2 bricks: the free node stays in
c the mesh as node 28 and in the deck, the 40 tetrahedra fill the cube,
c and the face condition, made on bricks, and the face set go onto the
c faces of the tetrahedra that cover theirs, two a brick face
lsdyna keyword
mof later.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
fset 1 1 3 3 3 3 or top
endpart
merge
npm 1 5 0 0 2.5 ;
pr top 3 2.5
alltets
nodcor 28
write
nodcor 29
end
