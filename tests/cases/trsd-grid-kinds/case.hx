c "trsd" moves surfaces whose data block is the last one made: a hermite
c patch, a ruled surface of 3D curves, a pipe and an interpolated surface,
c each lifted by 1 from z = 2 (the pipe's top from 0); the faces put on them
c with "sf" follow. Then two hermite patches, each with a mesh surface
c behind it, are moved: the second one's new block goes where the first
c one's was, and the mesh surface between them keeps its words.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
curd 1
lp3 0 0 2 4 0 2 ; ;
curd 2
lp3 0 4 2 4 4 2 ; ;
curd 3
lp3 -1 1.5 -4 5 1.5 -4 ; ;
sd 1 hermite 2 2 0000 0 0 2 4 0 2 0 4 2 4 4 2 ;
trsd 1 mz 1 ;
sd 2 rule3d 1 2 ;
trsd 2 mz 1 ;
sd 3 pipe 3 4 0 4 1 ; ;
trsd 3 mz 1 ;
sd 4 mesh 2 2 0 0 2 4 0 2 0 4 2 4 4 2 ;
sd 5 intp 4 4 0.5 ;
trsd 5 mz 1 ;
sd 6 hermite 2 2 0000 0 0 2 4 0 2 0 4 2 4 4 2 ;
sd 7 mesh 2 2 0 0 2 4 0 2 0 4 2 4 4 2 ;
sd 8 hermite 2 2 0000 0 0 2 4 0 2 0 4 2 4 4 2 ;
sd 9 mesh 3 3 10 10 9 14 10 9 18 10 9 10 14 9 14 14 9 18 14 9 10 18 9 14 18 9 18 18 9 ;
trsd 6 mz 1 ;
trsd 8 mz 1 ;
block 1 2; 1 2; 1 2; 1 2 1 2 -1 0
sf 1 1 2 2 2 2 sd 1
endpart
block 1 2; 1 2; 1 2; 1 2 1 2 -1 0
sf 1 1 2 2 2 2 sd 2
endpart
block 1 2; 1 2; 1 2; 1 2 1 2 -1 0
sf 1 1 2 2 2 2 sd 3
endpart
block 1 2; 1 2; 1 2; 1 2 1 2 -1 0
sf 1 1 2 2 2 2 sd 5
endpart
block 1 2; 1 2; 1 2; 1 2 1 2 -1 0
sf 1 1 2 2 2 2 sd 7
endpart
block 1 2; 1 2; 1 2; 1 2 1 2 -1 0
sf 1 1 2 2 2 2 sd 8
endpart
merge
lsdyna keyword
write
end
