c Prescribed displacements along directions not of unit length in an
c ANSYS deck: 0.01 along (3, 4, 0) on the face x = 0 of a cube, written
c 0.006 along x and 0.008 along y with the warning that these hold the
c freedom across the direction as well, and 0.01 along (0, 0, 2) on the
c face x = 2, the z axis, written 0.01 (the build before wrote 0.03, 0.04
c and 0.02).
ansys
ansymats 1 stif45 ex 1000 ; prxy 0.3 ; ;
block 1 2;1 2;1 2;0 2;0 2;0 2;
fd 1 1 1 1 2 2 1 0.01 3 4 0
fd 2 1 1 2 2 2 1 0.01 0 0 2
mate 1
endpart
merge
mof md.ans
write
end
