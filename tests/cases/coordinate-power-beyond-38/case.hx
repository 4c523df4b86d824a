c A block reaching x = 9.99999999e38, whose coordinate is written
c 1.0000000+39 in the NASTRAN GRID card and 1.0000000E+39 in the SAP2000
c IGES file: their reals hold a power of ten up to 38, as their readers
c take them, so both are refused, naming the first coordinate that does
c not fit and its node, and no file is written; the run fails.
nastran
mof big.bdf
block 1 2;1 2;1 2;0 9.99999999e38;0 1;0 1
endpart
merge
write
sap2000
write
end
