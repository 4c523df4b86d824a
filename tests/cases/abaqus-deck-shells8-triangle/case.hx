c A plate of 2 x 2 quadratic shells whose corner at (2, 2) is drawn onto
c (2, 1): the last shell, its side from corner 2 to corner 3 collapsed, is
c a 6-node triangle, STRI65 under a card of its own, with corners 1, 2, 4
c and the mid-side nodes 5, 7, 8; the other three are S8R. The material
c gives no formulation ("aqeltyp" not given): the shells are S8R.
abaqus
mof tri8.inp
quadratic
abaqmats 1 aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
th 1 1 1 3 3 1 0.1
pb 3 3 1 3 3 1 y 1
endpart
merge
stp 0.0001
write
end
