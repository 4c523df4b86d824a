c "eset" and "smags" at the merge prompt on a block of 2 x 2 x 2 bricks
c (0 to 2 in each direction) and a plate of 2 x 2 shells at z = 0 beside it:
c shells 1 to 3 by a list, then brick 4 by "rpl" of the bricks; bricks 5
c down to 2; 1 to 3 with an offset of 4; "^" of shells with a set of
c shells and a brick keeps the shells listed both times; a set less
c another; every element of material 1; the elements with four nodes on
c the plane z = 0 (the lower bricks and the shells); the bricks whose
c centroid lies within 0.75 of a 3D curve along the x axis; numbers out of
c range warned of and skipped; the patches of at most 4 elements (the
c shells: the bricks hang together by their middle node). A selection
c word that is none of the selections is an input error.
lsdyna keyword
mof eset.k
sd 1 plan 0 0 0 0 0 1
curd 1
lp3 0 0 0 2 0 0 ; ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
block 1 2 3 ; 1 2 3 ; 1 ; 5 6 7 ; 0 1 2 ; 0 ;
endpart
merge
eset a = ls 1 2 3 ;
eset a rpl lb 4 ;
eset down = lb 5 : 2 ;
eset offs = offset 4 lb 1 : 3 ;
eset both = ls 2 3 ;
eset both u lb 7 ;
eset both ^ ls 1 2 ;
eset less = lb 1 2 3 4 ;
eset less - s down
eset mat = mt 1
eset plane = surf 1 0.01 4
eset line = crv 1 0.75 0
eset out = lb 0 9 3 ;
smags small 4
write
eset bad = zz
end
