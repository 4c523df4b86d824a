c The disc of radius 2 with a hole (aquad-plane-disc-hole) meshed with
c "qresolve 0.05": a pure factor, the parameter step of the network's
c edges (in the disk) and its target length (a share of the surface's
c extent) both twenty times the default's, the edges no longer subdivided.
c The deck (the tests aquad.plane-disc-hole-qresolve-deck and -differs):
c sound quads, the area of the polygons, other quads than the default's.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
qresolve 0.05
sd 1 plan 0 0 0 0 0 1
aquad 1 1 1.25 0 0 2 16 8
0
2 0 0
1.84775906502 0.76536686473 0
1.41421356237 1.41421356237 0
0.76536686473 1.84775906502 0
1.22464679915e-16 2 0
-0.76536686473 1.84775906502 0
-1.41421356237 1.41421356237 0
-1.84775906502 0.76536686473 0
-2 2.44929359829e-16 0
-1.84775906502 -0.76536686473 0
-1.41421356237 -1.41421356237 0
-0.76536686473 -1.84775906502 0
-3.67394039744e-16 -2 0
0.76536686473 -1.84775906502 0
1.41421356237 -1.41421356237 0
1.84775906502 -0.76536686473 0
0
0.5 0 0
0.353553390593 0.353553390593 0
3.06161699787e-17 0.5 0
-0.353553390593 0.353553390593 0
-0.5 6.12323399574e-17 0
-0.353553390593 -0.353553390593 0
-9.18485099361e-17 -0.5 0
0.353553390593 -0.353553390593 0
merge
write
end
