c A block reaching x = 9.9e38 and y = -9.9e38, the largest powers of ten
c that NASTRAN and IGES reals hold: the NASTRAN deck and the SAP2000 IGES
c file are written (and the NASTRAN deck read back as it was).
nastran
mof edge.bdf
block 1 2;1 2;1 2;0 9.9e38;0 -9.9e38;0 1
endpart
merge
write
sap2000
write
end
