c A SAMI file with the initial velocities of its nodes ("xd", "yd", "zd":
c the x component of the nodes fixed in x 0, the nodes of the upper
c part moving with it) and, in "nodesets", the
c nodes fixed in x and those of a labelled node set, an array named by
c its label. The test sami.sami-file-velocities reads the file back
c (h5py) and compares its arrays with the expected ones.
sami
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
ve 1 1 1 2 2 2 1.0 2.0 3.0
b 1 1 1 1 2 2 dx 1 ;
nset 1 1 2 2 2 2 or top
endpart
velo 0 0 -1
block 1 2; 1 2; 1 2; 0 1; 0 1; 1.5 2.5
endpart
merge
nsetc top upper
write
end
