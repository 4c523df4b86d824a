c A CTRIA6 read with its material angle, offset and corner thicknesses
c (THETA, ZOFFS, T1 to T3 in fields 2 to 6 of its continuation), written as
c NASTRAN and NE/NASTRAN bulk data: both decks hold THETA first, then ZOFFS,
c then the three thicknesses, in those fields (both decks leave T1 blank:
c it is their PSHELL's T).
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
