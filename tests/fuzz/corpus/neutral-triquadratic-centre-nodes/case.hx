c a 27-node brick written as a PATRAN neutral file: read back, one C3D20
c and the brick's seven centre nodes, held by no element
triquadr
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
neutral
mof brick.neu
write
end
