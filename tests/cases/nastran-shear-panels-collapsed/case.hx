c A strip of two shells of the shear panel material 3 ("pshear"), the
c second drawn to a triangle, with a pressure on both, written as NE/NASTRAN
c and NASTRAN decks. A shear panel is a CSHEAR of four distinct corners:
c the quadrilateral is one, with its PLOAD or PLOAD4; the triangle, which
c no CSHEAR is, is left out of each deck with its pressure and its node
c that the panel does not hold, and the run names them (the build before
c wrote it as a CTRIA3 naming the PSHEAR in the NE/NASTRAN deck and as a
c CSHEAR of a repeated grid in the NASTRAN deck).
lcd 1 0 0 1 1 ;
block 1 2 3 ; 1 2 ; 1 ; 4 5 6 ; 0 1 ; 0 ;
mate 3
pb 3 2 1 3 2 1 xyz 6 0 0
pr 1 1 1 3 2 1 1 1.5
endpart
merge
stp 0.0001
ne/nastran
nensmats 3 1 e 2.1e11 nu 0.3 rho 7800 pshear t 0.01 ;
mof panels.dat
write
nastran
nastmats 3 1 e 2.1e11 nu 0.3 rho 7800 pshear t 0.01 ;
mof panels.bdf
write
end
