c "readmesh" "viewpoint" with an element file that does not exist: the error,
c and the part keeps the nodes already read (nodes 1 to 3); the command file
c is suspended there, and the terminal goes on: a node file that does not
c exist gives the error and no part; then both files give the triangle's
c shell (material 2) on three new nodes 4 to 6.
errmod 2
lsdyna keyword
mof t.k
readmesh viewpoint tri.n nothere.e
c not read
end
