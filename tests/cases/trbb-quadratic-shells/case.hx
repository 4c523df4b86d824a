c A 1-2 transition of one row of quadratic faces: a sheet of 6 x 3 8-node
c shells beside a sheet of 12 x 3 joined through a row of 8-node transition
c faces, facing as the sheets' own (the test trbb.quadratic-shells).
abaqus
quadrati
mof shells.inp
abaqmats 1 aqeltyp sr aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 7;1 4;1;0 6;0 3;0;
bb 1 2 1 2 2 1 3;
endpart
block 1 13;1 4;1;0 6;3 6;0;
trbb 1 1 1 2 1 1 3;
endpart
merge
stp 0.001
write
end
