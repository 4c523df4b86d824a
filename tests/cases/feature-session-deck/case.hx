c A session defining one feature of each kind, the materials of three
c analysis codes, the listings, then the LS-DYNA keyword deck of one
c brick: the load curves, the beam rule, the symmetry plane's constraints,
c the rigid material's motion and the spring property go into the deck,
c the ABAQUS and ANSYS materials do not, nor the arrival and distribution
c (no face is loaded), nor the volume definition (no material is remapped
c by it)
lsdyna keyword
mof session.k
lcd 1 0 0 2 5 ;
flcd 4 sine 9 1 2 ;
bind 2 1 0 0 1 ;
sid 2 sl ;
spd 1 le 250
plane 3 0 0 0 1 0 0 0.01 symm ;
vd 2 sp 0 0 0 5
arri 1 poin 0 0 2 velo 2 ;
dist 1 gauss 2 1 0.5
lsdymats 1 3 e 2e5 pr 0.3 sigy 250 etan 10 rho 7.8e-9 ;
lsdymats 2 20 e 2e5 pr 0.3 rho 7.8e-9 rbv 1 1 0 0 1 ;
abaqmats 4 aqdens 2.7e-9 ;
ansymats 5 stif45 ex 7e4 ; dens 2.7e-9 ; ;
lcinfo
siinfo
spinfo
plinfo
lsbsd
bsinfo 2
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
