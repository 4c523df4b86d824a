c "fset" at the merge prompt on a block of 2 x 2 x 2 bricks (bricks 2, 4,
c 6 and 8 on top) and a plate of 2 x 2 shells at z = 0 beside it: the top
c faces (face 6) of the upper bricks; the faces with four corners on the
c plane z = 0 (face 1 of the lower bricks and the shells), as the face
c records give them; shells 1 to 3 turned over by "orpt flip", then shell 2
c removed whichever side was stored; the plane's faces kept by "and" with
c face 1 of bricks 1 and 3; faces 1 and 6 of brick 5 added by "U" (which
c acts as "or"); the faces of another set less a list; brick numbers past
c the count warned of and skipped; a facet surface made of the top faces
c ("sd" "faceset"). "+" is no operator of face sets.
lsdyna keyword
mof fset.k
sd 1 plan 0 0 0 0 0 1
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
block 1 2 3 ; 1 2 3 ; 1 ; 5 6 7 ; 0 1 2 ; 0 ;
endpart
merge
fset top = lb6 2 4 6 8 ; ;
fset plane = surf 1 0.01 4
orpt flip
fset turned = ls 1 : 3 ; ;
orpt off
fset turned - ls 2 ; ;
fset both = s plane
fset both and lb1 1 3 ; ;
fset five U lb1 5 ; lb6 5 ; ;
fset less = s top
fset less - lb6 4 ; ;
fset none = lb1 9 10 ; ;
sd 5 faceset top
sdinfo
write
fset bad + lb1 1 ; ;
end
