c The binary STL surface file of a 27-node brick whose top lies on a
c sphere: each face a fan of eight triangles about its face-centre node,
c the faces from the lowest centre up. The test stl.triquadratic-brick
c reads it back.
sd 1 sp 0.5 0.5 -3 5
triquadr
stl 4
mof q27
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
sfi 1 2; 1 2; -2; sd 1
endpart
merge
write
end
