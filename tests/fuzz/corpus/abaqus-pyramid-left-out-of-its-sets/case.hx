c A keyword deck of one solid collapsed to a pyramid, in two element sets
c and two face sets: the ABAQUS deck leaves the pyramid out, and so its
c sets and surfaces, which named an element the deck does not hold
readmesh lsdyna m.k
endpart
merge
abaqus
write
end
