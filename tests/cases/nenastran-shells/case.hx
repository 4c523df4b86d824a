c 4-node shells of an NE/NASTRAN deck after the brick: a 2 x 2 block of
c shells of material 2, which has no NE/NASTRAN material (the plain family:
c CQUAD4), thickness 0.01 at their corners and offset 0.005, and a shell of
c the same material whose fourth corner falls onto the third, a CTRIA3 of
c its three distinct corners. Element numbers run on from the brick before
c them. The same mesh as a keyword deck beside it, for the readers' check.
ne/nastran
mof sh.bdf
block 1 2 ; 1 2 ; 1 2 ; 4 5 ; 0 1 ; 0 1 ;
endpart
block 1 3 ; 1 3 ; 1 ; 0 1 ; 0 1 ; 0 ;
mate 2
th 1 1 1 2 2 1 0.01
shoff 1 1 1 2 2 1 0.005
endpart
block 1 2 ; 1 2 ; 1 ; 2 3 ; 0 1 ; 0 ;
mate 2
pb 2 2 1 2 2 1 xyz 2 1 0
endpart
merge
stp 0.0001
write
lsdyna keyword
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
mof sh.k
write
end
