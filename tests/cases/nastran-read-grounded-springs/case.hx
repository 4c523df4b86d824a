c Grounded springs of a NASTRAN deck: CELAS1 11 of PELAS 7 at grid 3's
c third freedom, its second grid blank (celas1.bdf); a CELAS2 of K 300 at
c grid 3's third freedom, GE and S blank, and a CELAS1 whose first grid is
c blank and second grid 4's first freedom (celas2.bdf). The NASTRAN and
c NE/NASTRAN decks written again hold each spring grounded (the build
c before wrote their PELAS cards alone), the CELAS2's spring of GE and S
c blank again (not 0.0).
readmesh nastran celas1.bdf
endpart
readmesh nastran celas2.bdf
endpart
merge
nastran
mof back.bdf
write
ne/nastran
mof back.dat
write
end
