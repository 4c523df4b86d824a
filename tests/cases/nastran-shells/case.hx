c 4-node shells after the bricks: a 2 x 2 block of shells of the "pshell"
c material 7 with thickness 0.01 and offset 0.005, CQUAD4 cards of one
c line with the offset, their corner thicknesses those of the PSHELL's T
c (blank, which NASTRAN reads as T), property 7; a
c shell of the same material whose fourth corner falls onto the third, a
c one-line CTRIA3 of its three distinct corners without thicknesses. (The
c keyword deck for the readers' check gets a shell material of its own.) The shell property cards are
c not built: one warning with the count. Element numbers run on from the
c brick before them.
nastran
mof sh.bdf
nastmats 7 pshell mid1 7 t 0.01 ;
block 1 2 ; 1 2 ; 1 2 ; 4 5 ; 0 1 ; 0 1 ;
endpart
block 1 3 ; 1 3 ; 1 ; 0 1 ; 0 1 ; 0 ;
mate 7
th 1 1 1 2 2 1 0.01
shoff 1 1 1 2 2 1 0.005
endpart
block 1 2 ; 1 2 ; 1 ; 2 3 ; 0 1 ; 0 ;
mate 7
pb 2 2 1 2 2 1 xyz 2 1 0
endpart
merge
stp 0.0001
write
lsdyna keyword
lsdymats 7 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
mof sh.k
write
end
