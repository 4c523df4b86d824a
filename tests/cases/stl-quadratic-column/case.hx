c The ASCII STL surface file of quadratic elements, which takes the faces
c of the second-order list: a column of two 20-node bricks whose top lies
c on a sphere, each face a fan of eight triangles about its quadratic
c centre, the faces from the lowest centre up. The test
c stl.quadratic-column reads it back.
sd 1 sp 0.5 0.5 -3 5
quadrati
stl 3
mof q20
block 1 2; 1 2; 1 2 3; 0 1; 0 1; 0 1 2
sfi 1 2; 1 2; -3; sd 1
endpart
merge
write
end
