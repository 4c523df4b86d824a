c "alltets" turns every brick into five tetrahedra (degenerate bricks
c a, b, c, a, d, d, d, d) whose shared faces match: two blocks of 2 x 2 x 2
c bricks sharing a face, merged, give 80 tetrahedra on the rows of the
c merged nodes, part 1 the first 40 and part 2 the next; the merge runs
c again after the set-up and the deck is written from the new elements
lsdyna keyword
mof tets.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 1 1.5 2 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
merge
t 0.01
alltets
write
end
