c Reads the deck the case wrote and writes it again.
readmesh dyna3d d.d3 endpart
merge
dyna3d
mof again.d3
write
end
