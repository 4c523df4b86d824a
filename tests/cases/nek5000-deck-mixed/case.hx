c A NEK5000 deck of a quadratic mesh read from a keyword deck that holds
c an 8-node brick and a 4-node shell beside its two 20-node bricks: the
c deck holds the 20-node bricks alone, as the format has it, and a
c warning names the elements it leaves out, where they were dropped
c without a word; the ABAQUS deck of the same model is written for the
c test that reads the deck back.
nek5000
quadrati
readmesh lsdyna mixed.k endpart
merge
write
abaqus
mof blocks.inp
write
end
