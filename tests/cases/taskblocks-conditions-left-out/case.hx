c The conditions a deck of task blocks leaves out are counted as the model
c holds them, whatever blocks its parts are cut into: an L-shaped part of
c two task blocks and a block part beside it, at the temperature of "temp",
c one node of each given another by "te", and no initial velocity. The
c PLOT3D file takes no condition and names the two nodal temperatures
c alone: the blocks after a part's first keep the part's temperature, and
c that it does not move.
plot3d
temp 300
block 1 3 5;1 3 5;1 3;0 1 2;0 1 2;0 1;
de 2 2 1 3 3 2
te 1 1 1 1 1 1 400
endpart
block 1 3;1 3;1 3;0 1;0 1;3 4;
te 1 1 1 1 1 1 400
endpart
merge
mof grid
write
end
