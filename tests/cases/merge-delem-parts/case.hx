c "delem lb" on two blocks of 2 x 2 x 2 bricks sharing a face, merged:
c the last brick of part 1 goes, so part 2's bricks are numbered one lower
c (its first is 8, its last 15); the face that brick shared with part 2
c becomes an exterior face. The merge runs again after the deletion
lsdyna keyword
mof parts.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 1 1.5 2 ; 0 0.5 1 ; 0 0.5 1 ;
endpart
merge
t 0.01
delem lb 8 ;
write
end
