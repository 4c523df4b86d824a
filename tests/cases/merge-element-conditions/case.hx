c Conditions on the elements of element sets at the merge prompt, on a
c block of 2 x 2 x 2 bricks, a plate of 2 x 1 shells beside it and a
c string of three beams: "epb" ("s" as "set") gives the print blocks of
c the set's beams, shells and bricks (the keyword deck writes their
c time-history blocks), "vvhg" a heat generation whose value is the
c expression at each centroid (brick 8's centre 1.5, 1.5, 1.5 gives
c 166.5; the deck leaves out that of the plate's shells, with a warning,
c where it wrote them as solids of their numbers before), "deform" a
c deformation on one beam and on the beams of a set (a set without beams
c is warned of). After "write" a beam number above the count of beams
c ends the run.
lsdyna keyword
mof elconds.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shell e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
block 1 2 3; 1 2; 1; 3 4 5; 0 1; 0
mate 2
endpart
merge
bm n1 1 n2 19 nbms 3 mate 3 ;
eset prt = lb 2 8 ;
eset prt u lbm 2 : 3 ;
eset prt u ls 1 ;
eset top = lb 8 ;
eset top u lb 4 ;
epb s prt
vvhg set top 0 x+10*y+100*z
eset flat = ls 1 2 ;
vvhg s flat 0 x
deform beam 3 7 0.25
deform eset prt 0 -1.5
deform eset top 2 1.0
write
deform beam 4 7 0.25
end
