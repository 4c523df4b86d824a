c "bm" at " merge>" on a 2 x 2 x 2 block: one beam from merged node 1 to 27
c (no node made), a string of four truss beams along the block's lower
c edge whose three inner nodes are new nodes with the x constraint, and a
c string of three beams between two new end nodes spaced by the ratio 2;
c "write" writes them as *ELEMENT_BEAM cards with the new nodes numbered
c after the block's
lsdyna keyword
mof beams.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
bm n1 1 n2 27 mate 2 ;
bm n1 1 n2 3 nbms 4 indc dx ; mate 2 csarea 0.01 ;
bm rt1 0 0 2 ; rt2 7 0 2 dz ; nbms 3 res 2 mate 2 ;
nodcor 33
write
end
