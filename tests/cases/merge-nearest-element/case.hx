c "ajel" and "sajel" at the merge prompt on a block of 2 x 2 x 2 bricks
c (centroids at 0.5 and 1.5 in each direction; brick 5 at (1.5, 0.5, 0.5))
c and a plate of 2 x 2 shells at z = 0 beside it (shell 1 from (5, 0)):
c the nearest brick and shell, kept in %element; a point as far from four
c bricks keeps the first and warns of the three others; "sajel" prints
c nothing but its warnings; a kind without elements is warned of and
c leaves %element as it was; a kind that is none of the six is refused.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
block 1 2 3 ; 1 2 3 ; 1 ; 5 6 7 ; 0 1 2 ; 0 ;
endpart
merge
ajel 3d 1.6 0.4 0.4
dc %element
ajel 2d 5.4 0.6 0
dc %element
ajel 3d 1 1 0.5
dc %element
sajel 3d 1.5 1.5 1.6
dc %element
sajel 1d 0 0 0
dc %element
ajel 4d 0 0 0
end
