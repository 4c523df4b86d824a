c A KIVA-3V grid of two blocks that share no face: the second cannot be
c put in the frame of the first, and the write is refused with no file
kiva3v
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
endpart
merge
write
end
