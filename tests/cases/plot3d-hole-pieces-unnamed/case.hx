c One block with a hole ("dei") is cut into task blocks round it, whose
c interfaces the part keeps for the multi-block writers: no record of the
c user's, so the PLOT3D file names none of them left out; the FLUENT
c boundary faces given at the merge on a face set are the user's, and
c named with their count alone.
plot3d
block 1 2 3 4;1 2 3 4;1 2;0 1 2 3;0 1 2 3;0 1;
dei 2 3;2 3;1 2;
fset 1 1 2 2 2 2 = f
endpart
merge
fbc fset f wall inlet 7
write
end
