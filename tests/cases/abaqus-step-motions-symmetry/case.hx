c The brick of two symmetry planes (one at z = 0, one oblique through the
c z axis, whose nodes are held in sets of their own local systems) and a
c node at (1, 0, 0) held in y: step 1 presses its top down by 0.01, step 2
c loads it by a pressure of 2.5 alone. Step 2 removes step 1's motion and
c gives the model's supports again, the oblique plane's sets too: its top
c moves by the pressure alone, p L / E = 2.5 / 1000.
abaqus
mof s.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
lcd 1 0 0 1 1 ;
lcd 2 0 0 1 1 ;
plane 1 0 0 0 0 0 1 0.001 symm ;
plane 2 0 0 0 1 1 0 0.001 symm ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
b 2 1 1 2 1 1 dy 1 ;
fd 1 1 2 2 2 2 2 -0.01 0 0 1
pr 1 1 2 2 2 2 1 2.5
endpart
merge
abstep 1 static 0.1 1 ; abcload blc 2 fd ndataf freq 1 namens PART1 u ; ;
abstep 2 static 0.1 1 ; abdload blc 1 pr ndataf freq 1 namens PART1 u ; ;
write
end
