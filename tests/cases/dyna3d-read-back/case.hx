c A DYNA3D deck written by the project (a 2 x 2 x 2 block, two beams with
c orientation nodes and two without, a plate of shells, beam and shell
c integration rules, materials of each class) read in the large format
c and written again: the same cards come back.
dyna3d
mof back.d3
readmesh dyna3d own.d3 endpart
merge
write
end
