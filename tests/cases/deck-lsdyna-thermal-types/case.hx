c The six thermal materials in the keyword deck: each slot's thermal block
c holds its cards with the values typed (the lists of the point count, the
c axes by option: a point, a vector with its d card, none), the expansion
c card where one is given, the curves of the load-curve type checked; a
c model that takes no thermal model warns and gets its thermal cards
lsdyna keyword
mof therm.k
lcd 4 0 0 1 1 ;
lsdymats 1 15 rho 7850 g 8e4 a 350 addte -1 2.5 ;
lsdythmt 1 1 tro 7800 tgrlc 4 tgmult 2 hc 460 tc 45 ;
lsdymats 2 15 rho 7850 g 8e4 a 350 ;
lsdymats 3 15 rho 7850 g 8e4 a 350 ;
lsdymats 4 15 rho 7850 g 8e4 a 350 ;
lsdymats 5 15 rho 7850 g 8e4 a 350 ;
lsdymats 6 15 rho 7850 g 8e4 a 350 ;
lsdythmt 2 2 tro 1 hc 2 k1 3 k2 4 k3 5 aopt 2 a1 6 a2 7 a3 8 d1 9 d2 10 d3 11 ;
lsdythmt 3 3 tro 2 temp 20 100 200 ; hc 1 2 3 ; k 5 6 7 ; ;
lsdythmt 4 4 tro 3 aopt 1 xp 1 yp 2 zp 3 temp 1 2 3 4 5 6 7 8 ; hc 11 12 13 14 15 16 17 18 ; k1 21 22 23 24 25 26 27 28 ; k2 31 32 33 34 35 36 37 38 ; k3 41 42 43 44 45 46 47 48 ; ;
lsdythmt 5 5 tro 4 temp 1 2 ; hc 3 4 ; k 5 6 ; solt 7 liqt 8 lh 9 ;
lsdythmt 6 6 tro 5 tgrlc 4 hclc 4 tclc 7 ;
lsdymats 7 1 struct e 2.1e5 pr 0.3 ;
lsdythmt 7 2 tro 6 aopt 0 ;
block 1 2;1 2;1 2;0 1;0 1;0 1
mate 1
endpart
block 1 2;1 2;1 2;2 3;0 1;0 1
mate 7
endpart
merge
write
end
