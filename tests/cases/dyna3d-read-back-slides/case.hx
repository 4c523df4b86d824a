c A DYNA3D deck written by the project of two blocks with a sliding
c interface of four slave and four master segments, an automatic
c interface of none (type 12) and a one-dimensional slideline of three
c slave nodes, read in the large format and written again: the same cards
c come back.
dyna3d
mof back.d3
readmesh dyna3d own.d3 endpart
merge
write
end
