c One MAT1 shared by the bars, beams and rods of a deck (bars.bdf, and
c releases.bdf): each property is a material of the model, and the MAT1
c fills every one that its MID names, so that the NASTRAN deck written
c again defines every MID its PBAR, PBEAM and PROD cards name (the build
c before filled the first alone, and its deck named MIDs it did not
c define, which is fatal to NASTRAN).
readmesh nastran bars.bdf endpart
readmesh nastran releases.bdf endpart
merge
nastran
mof back.bdf
write
end
