readmesh dyna3d o.d3d endpart
merge
dyna3d
mof r.d3d
write
end
