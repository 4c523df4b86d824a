c The discrete group of the DYNA3D deck: three spring and damper
c definitions (linear, spring and damper, elastoplastic) give materials 1,
c 2 and 3 (the damper of the second) and 4; part-phase springs, a spring
c between corners, one from a corner to a mass point (its damper first,
c then its spring), one between two nodes and one with a single end (a
c spring to ground, which the deck has no card for: left out and named);
c three point masses and a mass point. The counts
c card says 4 materials, 8 elements and 4 masses, control card #7 its
c flag; every card whose end has some but not all six freedoms set is
c warned of.
dyna3d
mof sp.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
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
spring 3 n1 3 n2 6 sddn 3 ;
spring 4 n1 5 sddn 1 ;
write
end
