c One mesh written as a user goes from code to code: a FLUENT file of a
c block with a pressure inlet on one face, then a binary STL surface of
c the same block, then its KIVA-4 grid file ("kiva4grid"), then its ALE3D
c deck, each under the name its "write" takes; the tests flow.one-mesh-*
c read each back against the ABAQUS deck written last.
fluent
fluemats 1 0 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
fbc 1 1 1 1 3 3 pr_inlet inflow 7
endpart
merge
write
stl 4
write
kiva
write
ale3d
write
abaqus
mof block.inp
write
end
