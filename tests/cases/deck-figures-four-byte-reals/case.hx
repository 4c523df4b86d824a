c Coordinates that the 4-byte reals of the binary STL and CFX-5 files do
c not hold. A block 1 by 1e-300 by 1: its y of 1e-300 underflows the
c 4-byte real and is written as 0, its faces there of no area: the binary
c STL files of the "3D Print" and the surface form and the binary CFX-5
c file say so, as they say of figures lost far from the origin; the ASCII
c STL and the formatted CFX-5 files, whose fields hold it, say nothing. A
c block of unit size ten million million units from the origin beside it:
c the binary CFX-5 file's 4-byte reals round it to whole millions, said.
c A block reaching 1e300: past the 4-byte reals, the binary CFX-5 file is
c refused as the binary STL file is, naming the coordinate.
stl 2
mof print
block 1 2; 1 2; 1 2; 0 1; 0 [1/10**300]; 0 1
endpart
merge
write
stl 4
mof surface
write
stl 3
mof text
write
cfx5
mof small.cfx
write
cfx5b
mof small.cfb
write
control
block 1 3; 1 2; 1 2; 1e13 10000000000001; 0 1; 0 1
endpart
merge
mof far.cfb
write
control
block 1 2; 1 2; 1 2; 0 1; 2 [10**300]; 0 1
endpart
merge
mof huge.cfb
write
stl 2
mof huge
write
end
