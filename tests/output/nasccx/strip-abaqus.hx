c The same strip written as ABAQUS at once.
lcd 1 0 0 1 1 ;
block 1 21;1 3;1;0 0.12345678;0 0.02;0;
th 1 1 1 2 2 1 1.2345678e-4
b 1 1 1 1 2 1 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
fc 2 1 1 2 2 1 1 0.012345678 0 0 -1
mate 1
endpart
merge
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 2.0567891e11 0.0 ; ; ;
abstep 1 static 1 1 ;
  abcload blc 1 fc
;
mof direct.inp
write
end
