c A 1-3 transition of one row of triquadratic faces along the
c sheet: 6 x 3 9-node shells beside 18 x 3 joined through a row of 9-node
c transition faces, facing as the sheets' own (the test trbb.triquadratic-shells).
abaqus
triquadr
mof shells.inp
abaqmats 1 aqeltyp sr aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 7;1 4;1;0 6;0 3;0;
bb 1 2 1 2 2 1 3;
endpart
block 1 19;1 4;1;0 6;3 6;0;
trbb 1 1 1 2 1 1 3;
endpart
merge
stp 0.001
write
end
