c A node set named "12" is the node zone 12, which the cells of material
c 12 need as their cell zone: the conflict is reported and no FLUENT file
c is written (not even its header lines).
fluent
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
mate 12
nset 1 1 1 1 2 2 or 12
endpart
merge
write
end
