c a strip of two shells of a shear panel material, the second drawn to a
c triangle, as a NASTRAN deck: the triangle is no CSHEAR and is left out,
c so that hx's own reader reads the deck back (a CSHEAR of a repeated grid
c it refuses)
block 1 2 3 ; 1 2 ; 1 ; 4 5 6 ; 0 1 ; 0 ;
mate 3
pb 3 2 1 3 2 1 xyz 6 0 0
endpart
merge
stp 0.0001
nastran
nastmats 3 1 e 2.1e11 nu 0.3 rho 7800 pshear t 0.01 ;
write
end
