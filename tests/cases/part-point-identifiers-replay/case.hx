c The journal of the case part-point-identifiers run again: the same deck.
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
pa 3 3 2 xyz 2.2 2.3 0.7
pa 2 2 2 z 0.5
pb 1 1 1 3 1 1 y -0.2
pa 1 3 1 xy -0.3 2.1
pbs 2 1 2 3 1 2 z
1.2.3
endpart
cylinder 1 2;1 2 3;1 2;1 2;350 360 370;2 3
pa 2 3 2 xy 1.9999999999999893 372.0000000000001
cooref s
pas 1 3 2 x 1.2.2
endpart
merge
write
end
