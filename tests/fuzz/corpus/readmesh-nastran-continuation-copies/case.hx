c a pressure whose continuation line is copied 200000 times by "=(200000)":
c every copy continued the pressure, the parser walked its chain for each
c (the time of n copies about n^1.8) and the load sweep printed a warning
c for each that named nothing; the copies are made at once, eleven of them
c warned of with the file and line, the rest counted
nastran
mof out.bdf
readmesh nastran load.bdf endpart
merge
write
end
