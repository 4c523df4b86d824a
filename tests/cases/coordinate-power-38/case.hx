c A block reaching x = 9.9e38 and y = -9.9e38, the largest powers of ten
c that NASTRAN and IGES reals hold: the NASTRAN and NE/NASTRAN decks and
c the SAP2000 IGES file are written (and the decks read back as they were).
nastran
mof edge.bdf
block 1 2;1 2;1 2;0 9.9e38;0 -9.9e38;0 1
endpart
merge
write
sap2000
write
ne/nastran
mof edgene.bdf
write
end
