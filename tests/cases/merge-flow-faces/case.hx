c "cfc" at the merge prompt on a block of 2 x 2 x 2 bricks: a fixed
c temperature on face 2 of bricks 5 down to 3 and on face 6 of brick 1, a
c wall on the faces with four corners on the plane z = 0 (face 1 of the
c four lower bricks), an inflow velocity on the brick faces of a face set,
c an outflow pressure with a brick number past the count (warned of and
c skipped). No writer reads the flow boundary records yet; the keyword
c deck says that it does not write face conditions. A shell face code
c ends the run after "write".
lsdyna keyword
mof cfc.k
sd 1 plan 0 0 0 0 0 1
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
cfc hot ft 300 lb2 5 : 3 ; lb6 1 ; ;
cfc floor wall surf 1 0.01 4
fset top = lb6 2 4 6 8 ; ;
cfc inflow fv 1 2 3 set top
cfc out ol 1e5 lb3 8 9 ; ;
write
cfc bad ft 300 ls 1 ;
end
