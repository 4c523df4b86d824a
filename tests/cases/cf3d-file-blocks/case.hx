c A CF3D file of two merged blocks: the nodes, the elements (the wedge with
c its six corners) and the boundary regions of the CF3D faces: a wall
c named "side" and an inflow named "in" with its three velocities; the
c other types' headings with the count 0.
cf3d
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
cfc 1 1 1 3 1 2 side wall
cfc 1 1 1 1 2 2 in il 1.0 0.0 0.0
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
pb 2 1 2 2 2 2 z 0
endpart
merge
stp 0.0001
write
end
