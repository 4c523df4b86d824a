c The discrete groups of the fixed-format LS-DYNA deck: three spring and
c damper definitions (linear, spring and damper, elastoplastic) numbered
c 1, 2 and 3 (the damper of the second) and 4; part-phase springs, a
c spring between corners, one from a corner to a mass point (its damper
c first, then its spring) and one with an orientation vector and a print
c flag; three point masses and a mass point as lumped masses. Control card
c #6 announces 4 materials, 1 vector, 8 elements and 4 masses; each end
c with some but not all six freedoms set is warned of (ten warnings at
c most, then the total).
lsdyna fixed
mof sp.dyn
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
spd 1 le 250
spd 2 dhpt 100 5
spd 3 iep 10 20 30
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
spdp 1 1 1 1 1 1 1 m 1 dx dy dz ;
spdp 2 2 1 2 2 1 1 s dx dy dz ;
spdp 2 1 1 2 1 1 2 m 1 dx ;
spdp 2 1 2 2 1 2 2 s dx ;
spdp 1 2 1 1 2 1 3 m 1 ;
spdp 1 2 2 1 2 2 3 s ;
endpart
merge
npm 1 2 0 0 5.0 ;
pm 2 2.5 ;
pm 3 2.5 ;
pm 4 3.5 ;
spring 1 n1 1 n2 8 dx1 dx2 dy1 dy2 dz1 dz2 sddn 1 ;
spring 2 n1 2 pm2 1 sddn 2 ;
spring 3 n1 3 n2 6 orop 1 xco 1 prflg 1 sddn 3 ;
write
end
