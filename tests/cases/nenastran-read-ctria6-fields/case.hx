c A CTRIA6 read with its material angle, offset and corner thicknesses
c (THETA, ZOFFS, T1 to T3 in fields 2 to 6 of its continuation), written as
c NASTRAN and NE/NASTRAN bulk data: both decks hold THETA first, then ZOFFS,
c then the three thicknesses, in those fields (the NASTRAN deck leaves T1
c blank, its PSHELL's T, whose 16 columns hold it).
readmesh nastran tri6.bdf
endpart
merge
nastran
mof tri6.nas
write
ne/nastran
mof tri6.dat
write
end
