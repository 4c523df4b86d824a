c A KIVA-3V grid of two blocks merged on a face, the second built with
c its i axis reversed: the shared vertices are written once, the +x and
c -x neighbours run across the shared face into the second block along
c its reversed axis, a "kiva3bc" face on the left of the first block sets
c the left flag of its cell, one on its right side the left flag of the
c vertex beyond; every other flag is 4; the ABAQUS deck of the same model
c is written for the test that reads the grid back
kiva3v
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
kiva3bc 1 1 1 1 2 2 bc 7
kiva3bc 3 1 1 3 2 2 bc 9
endpart
block 1 3; 1 2; 1 2; 4 2; 0 1; 0 1
endpart
merge
stp 0.01
write
abaqus
mof blocks.inp
write
end
