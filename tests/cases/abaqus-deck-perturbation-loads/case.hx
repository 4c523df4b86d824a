c Loads of general and linear perturbation steps: a column of two bricks
c on rollers (E = 1000) pushed down at its top corner by a force of 1 in
c step 1 (static); step 2 finds its frequencies and lists no load, step 3
c its buckling under a force of 2 of its own, and step 4 (static) lists
c no load. A perturbation step's loads are its own and pass to no later
c step, so steps 2 and 3 remove nothing (no ",OP=NEW"), and step 4 removes
c the force of step 1 with a card of its own. The buckling step's data line
c has its fields apart by commas, which CalculiX runs (the build before
c wrote "    1     100.0", read as 1100.0).
abaqus
mof pert.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2; 1 2; 1 2 3; 0 1; 0 1; 0 1 2
b 1 1 1 2 2 1 dz 1 ;
b 1 1 1 1 2 3 dx 1 ;
b 1 1 1 2 1 3 dy 1 ;
fc 2 2 3 2 2 3 1 1.0 0 0 -1
fc 1 1 3 1 1 3 2 2.0 0 0 -1
endpart
merge
abstep 1 static 0.1 1 ; abcload blc 1 fc ; ;
abstep 2 frequenc 2 1000.0 ; ;
abstep 3 buckle live 1 100.0 ; abcload blc 2 fc ; ;
abstep 4 static 0.1 1 ; ;
write
end
