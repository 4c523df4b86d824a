c The nodal conditions of one brick by load case in the steps of an
c ABAQUS deck: a displacement (load case 4) on the top corner nodes, a
c velocity (5) and an acceleration (6) on one of them, each a node set of
c its own (C0001 to C0003) named by *BOUNDARY,TYPE=DISPLACEMENT, VELOCITY
c and ACCELERATION (spelt as the deck format reads it); load case 4 is also
c load curve 4, so its cards take the amplitude LCRV4. Load case 9 has no
c conditions, and the explicit choice of the dynamic step has no place on
c its card: both warned of.
abaqus
mof nodal.inp
abaqmats 1 aqelas aqelis 1000 0.3 ; ; ;
lcd 4 0 0 1 1 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
b 1 1 1 2 2 1 dx 1 dy 1 dz 1 ;
fd 1 1 2 2 2 2 4 0.01 0 0 1
fv 2 2 2 2 2 2 5 2.0 1 0 0
acc 2 2 2 2 2 2 6 9.81 0 0 -1
endpart
merge
abstep 1 static 0.1 1 ; abcload blc 4 fd abcload blc 9 fd ;
abstep 2 dynamic explicit 0.01 1 ; abcload blc 5 fv abcload blc 6 acc ;
write
end
