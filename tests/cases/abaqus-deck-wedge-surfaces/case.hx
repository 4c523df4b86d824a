c A brick and, its top edge at x = 2 drawn down onto its bottom, a wedge,
c written as an ABAQUS deck with named surfaces (read by meshio, the test
c abaqus.wedge-surfaces): the top faces (the brick's S2, the wedge's
c slanted S5), and the wedge's face x = 2, which has no area: left out of
c its set with one counted warning, and the set, empty, not written.
abaqus
mof wedge.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1e9 0.3 ; ; ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
pb 3 1 2 3 1 2 z 0
pb 3 2 2 3 2 2 z 0
fset 1 1 2 3 2 2 or top
fset 3 1 1 3 2 2 or flat
endpart
merge
stp 0.0001
write
end
