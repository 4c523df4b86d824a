c hx's own NEUTRAL file of two quadrilateral regions of materials 9999999
c and 123456, numbers past the material table (own.neu, written by
c "neutral" from two "aquad" regions of those materials), read back: each
c element keeps its material, which has no record (as the regions' had
c none), and the NEUTRAL file written again is the file read; the ABAQUS
c deck names the two materials by their numbers.
readmesh neutral own.neu endpart
merge
neutral
mof back.neu
write
abaqus
mof back.inp
write
end
