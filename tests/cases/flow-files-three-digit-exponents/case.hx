c A block from x = 0 to 10^100 and from y = 0 to 10^-100 written as the
c files whose readers are C and C++ programs: FLUENT, ASCII STL, PLOT3D
c and ViewPoint. Their reals of three-digit exponents keep the "E"
c (1.00000000E+100, 1.0000000E-100), which those readers need to take the
c number whole. The tests flow.exponents-* read them back, with the ABAQUS
c deck of the same block. The SAP2000 IGES file is refused: its reals hold
c a power of ten up to 38, as its global section says.
plot3d
mof block.p3d
block 1 2; 1 2; 1 2; 0 [10**100]; 0 1e-100; 0 1
endpart
merge
write
fluent
mof block.msh
write
stl 3
mof block
write
viewpoin
mof block.vp
write
sap2000
write
abaqus
mof block.inp
write
end
