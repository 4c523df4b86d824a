c An 8-node shell some 1,234,567 from the origin with a corner of 179.4
c degrees at (10, 1234567.295), its sides straight, its mid-side nodes
c midway: the ABAQUS deck's seven figures put every node of its side
c through that corner at y = 1234567, a corner of 180 degrees along the
c tangents of its sides, though they change no side by a tenth. The run
c says so, naming the setting that gives more; with fourteen figures
c nothing is said. The NASTRAN deck's GRID* cards, of seven figures, are
c checked alike and say so in their own words (the 9-node shell:
c deck-figures-shell-corner-triquadratic).
quadrati
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
block 1 2; 1 2; 1; 0 20; 1234557.4 1234577.4; 0
pa 1 1 1 xyz 0 1234567.4 0
pa 2 1 1 xyz 10 1234567.295 0
pa 2 2 1 xyz 20 1234567.4 0
pa 1 2 1 xyz 10 1234577.4 0
endpart
merge
abaqus
mof seven.inp
write
ndigits 14
mof fourteen.inp
write
nastran
mof grid.bdf
write
end
