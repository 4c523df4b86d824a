c A block reaching x = 9.99999999e38, whose coordinate is written
c 1.0000000+39 in the NASTRAN GRID card, 1.0000000E+39 in the SAP2000
c IGES file and 1.0+39 in the NE/NASTRAN GRID card: their reals hold a
c power of ten up to 38, as their readers take them, so all are refused,
c naming the first coordinate that does not fit and its node, and no file
c is written; the run fails.
nastran
mof big.bdf
block 1 2;1 2;1 2;0 9.99999999e38;0 1;0 1
endpart
merge
write
sap2000
write
ne/nastran
mof bigne.bdf
write
end
