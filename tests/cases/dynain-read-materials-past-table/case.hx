c hx's own dynain file of two quadrilateral regions of materials 9999999
c and 123456, part ids past the material table (own.dyn, written by
c "dynain" from two "aquad" regions of those materials), read back: each
c element keeps its material, which has no record (as the regions' had
c none), and the dynain file written again is the file read; the ABAQUS
c deck names the two materials by their numbers.
readmesh dynain own.dyn
endpart
merge
dynain
mof back.dyn
write
abaqus
mof back.inp
write
end
