c a deck named under the output name whose writer refuses the mesh (a
c KIVA-3V grid of two blocks that share no face): the named file is dropped
kiva3v
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
endpart
merge
write
end
