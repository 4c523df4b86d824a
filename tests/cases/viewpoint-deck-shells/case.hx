c A ViewPoint deck of a 4-node shell part and a block: the nodes of the
c display lists in the order met on the output file, and their polygons
c tagged by material (MT000001, MT000007) in the ".ele" file named from
c the whole output name (a folder in it).
viewpoint
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
endpart
block 1 2; 1 2; 1; 0 1; 3 4; 0
mate 7
endpart
merge
write
end
