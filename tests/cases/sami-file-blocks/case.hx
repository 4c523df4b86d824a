c A SAMI file of two merged blocks made through Silo: the version, the
c mesh data, the coordinates, the solids' nodes and materials by material
c (the wedge in ALE3D's form) and, in the directory "nodesets", the nodes
c fixed in x. Silo writes a temporary name beside the output name, which
c takes it when the file is complete: no deck of the code's own, no other
c file left. The same mesh's ABAQUS deck follows; the test
c sami.sami-file-blocks reads both back (h5py).
sami
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
b 1 1 1 1 2 2 dx 1 ;
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
pb 2 1 2 2 2 2 z 0
endpart
merge
stp 0.0001
write
abaqus
mof blocks.inp
write
end
