c A block of unit size a thousand million million units from the origin,
c its nodes half a unit apart, made as the grid blocks of the structured
c codes: each grid file that writes its coordinates in fixed figures rounds
c them to whole units there (even the fifteen figures of the KIVA-3V vertex
c lines), and each run says so; the CFX-4 file's figures are the ndigits
c setting's and its run names it. The SAP2000 IGES file's reals, seven
c figures at least, are read back by hx.
plot3d
block 1 3; 1 2; 1 2; 1e15 1000000000000001; 0 1; 0 1
endpart
merge
mof p3d.x
write
cfd_ace
mof ace.x
write
iri
mof iri.x
write
crc
mof crc.x
write
cfx4
mof cfx4.x
write
autodyn
mof auto.x
write
kiva3v
mof kiva3v.x
write
kiva
write
tascflow
mof tasc
write
sap2000
write
end
