c Mass properties of the merged mesh: a unit cube brick of density 2 and,
c moving at (1, 0, 0), a unit square shell of density 2 and thickness 1
c (no thickness given: 1) at x from 5 to 6. "tmass" of both, "centroid",
c "refp" about the origin after "refe", the cube alone with "pmass" once
c the shell's part is hidden, and "pmass" with no part shown: no mass.
c A third part, a cube of material 1 over the first: the table of volume,
c mass and centre by part and material, with the sum of material 1 and of
c all, and its volume given back by the calculator's word mass
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 2 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 ; 5 6 ; 0 1 ; 0.5 ;
mate 2
velo 1 0 0
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 2 3 ;
endpart
merge
tmass
cent
refe 0 0 0
refp
cenref
rp 2
pmass
rp 1
rp 3
pmas
mass
dc %mass
end
