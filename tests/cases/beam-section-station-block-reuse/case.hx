c a section's station block is used again only at its size: the three
c stations of a beam take 90 words, so the seven stations of a later beam
c of the same section go into a block of their own, and the curve of the
c next section, made after the 90 words, stays as it was
bsd 1 bna9 ; ;
bsd 2 cstype 16 cscrv 0 0 1 0 ; cssth 0.5 ; ; ;
bsd 1 bna4 ; ;
bsd 1 bna1
spcsd 1 area 1 ;
spcsd 2 area 2 ;
spcsd 3 area 3 ;
spcsd 4 area 4 ;
spcsd 5 area 5 ;
spcsd 6 area 6 ;
spcsd 7 area 7 ;
; ;
bsinfo 2
bsinfo 1
