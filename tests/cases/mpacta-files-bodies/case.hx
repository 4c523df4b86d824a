c The MPACTA bodies of blocks of one material apart and joined: three
c blocks of material 1 (a row of two bricks, a block of four, one brick)
c that touch only blocks of material 2 (three single bricks apart from
c each other), so that each block is a body of its own; three shell
c blocks of material 3 in a row, joined through the middle one into one
c face group. Each body's elements ascend, the bodies go by material and
c then by their first elements.
mpacta
title bodies
block 1 3; 1 2; 1 2; 0 2; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
endpart
block 1 3; 1 3; 1 2; 5 7; 0 2; 0 1
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 4 5; 0 1; 0 1
mate 2
endpart
block 1 3; 1 3; 1; 0 2; 3 5; 2
mate 3
endpart
block 1 3; 1 3; 1; 4 6; 3 5; 2
mate 3
endpart
block 1 3; 1 3; 1; 2 4; 3 5; 2
mate 3
endpart
block 1 2; 1 2; 1 2; 9 10; 0 1; 0 1
mate 2
endpart
merge
stp 0.0001
write
end
