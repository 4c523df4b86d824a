c Nodes placed at the points of a surface and of 3D curves ("pas", "pbs"):
c the grid point 3, 3 of surface 1 (given as 1.0.0, the last of both) in x,
c y and z; its point 2, 3 in z only; point 2 of curve 1 in y along a row;
c point 3 of curve 1 in x and y. A cylinder part takes the point of curve
c 2 at 12 degrees as radius, angle and z, its angle turned to 372, within
c half a turn of the 370 its node had. With the absolute coordinate
c references of the run ("cooref a", the default) the journal keeps "pa"
c and "pb" with the values given, each in full; a command whose word lies
c on the line before its identifier, and every command after "cooref s",
c keeps its identifier (the case part-point-identifiers-replay runs the
c journal and writes the same deck; the test abaqus.point-identifiers
c reads it with meshio).
abaqus
mof pos.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
sd 1 mesh 3 3
0 0 0 1 0 0 2 0 0
0 1 0 1 1 0 2 1 0
0 2 0 1 2 0.5 2.2 2.3 0.7 ;
curd 1
lp3 0 0 5 0 -0.2 5 -0.3 2.1 9 ; ;
curd 2
lp3 0 0 0 1.9562952014676 0.41582338163552 1 ; ;
block 1 2 3;1 2 3;1 2;0 1 2;0 1 2;0 1
pas 3 3 2 xyz 1.0.0
pas 2 2 2 z 1.2.3
pbs 1 1 1 3 1 1 y 1.2
pas 1 3 1 xy 1.3
pbs 2 1 2 3 1 2 z
1.2.3
endpart
cylinder 1 2;1 2 3;1 2;1 2;350 360 370;2 3
pas 2 3 2 xy 2.2
cooref s
pas 1 3 2 x 1.2.2
endpart
merge
write
end
