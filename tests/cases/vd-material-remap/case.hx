c Volume definitions of every kind choose the materials of a row of twelve
c unit bricks along x ("mtv" by the brick's centre, one record a volume,
c each material its own part in the deck): the complement of a sphere takes
c only the last brick, a volume of revolution of a 2D curve ring the third,
c a finite cylinder typed with its bounds swapped the fourth, the volumes
c near a plane the fifth and sixth, boxes with corners swapped and with
c their options the seventh to tenth, a turned ellipsoid the eleventh; the
c boxes are also the deck's box cards, the SPH box moving by load curve 1
lsdyna keyword
mof remap.k
lcd 1 0 0 1 1 ;
ld 1 lp 0.4 0.2 0.6 0.2 0.6 0.8 0.4 0.8 ;
sd 1 plan 4.5 0 0 1 0 0
sd 2 plan 5.5 0 0 1 0 0
vd 1 csp 5.5 0.5 0.5 5.5
vd 2 sp 0.5 0.5 0.5 0.3
vd 3 cy 1.5 0 0.5 0 3 0 0.3
vd 4 cr 2.5 0 0 0 0 1 1
vd 5 cyf 3.5 0.5 0 0 0 1 0.3 5 -5
vd 6 sd 1 0.1
vd 7 nsd 2 0.1
vd 8 box 6.6 1 1 6.4 0 0 ;
vd 9 cbox 7.4 0 0 7.6 1 1 adaptive 3 2 ;
vd 10 box 8.4 0 0 8.6 1 1 coarsen 1 ;
vd 11 sphbox 9.4 0 0 9.6 1 1 motion 1 0 0 1 1 ;
vd 12 el 0 0 0 0.3 0.1 0.1 rz 90 mx 10.5 my 0.3 mz 0.5 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 4 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 5 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 6 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 7 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 8 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 9 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 10 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 11 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 12 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 20 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 13 ; 1 2 ; 1 2 ; 0 12 ; 0 1 ; 0 1 ;
mtv 1 1 1 2 2 2 1 2 20 ;
mtv 1 1 1 2 2 2 2 2 2 ;
mtv 1 1 1 2 2 2 3 2 3 ;
mtv 1 1 1 2 2 2 4 2 4 ;
mtv 1 1 1 2 2 2 5 2 5 ;
mtv 1 1 1 2 2 2 6 2 6 ;
mtv 1 1 1 2 2 2 7 2 7 ;
mtv 1 1 1 2 2 2 8 2 8 ;
mtv 1 1 1 2 2 2 9 2 9 ;
mtv 1 1 1 2 2 2 10 2 10 ;
mtv 1 1 1 2 2 2 11 2 11 ;
mtv 1 1 1 2 2 2 12 2 12 ;
endpart
merge
write
end
