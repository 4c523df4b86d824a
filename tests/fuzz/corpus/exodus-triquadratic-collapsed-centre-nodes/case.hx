c a 27-node brick whose top face is drawn into one point written as an
c EXODUS II file: read back, a pyramid and the brick's centre nodes, held
c by no element
triquadr
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
pb 1 1 2 2 2 2 xyz 0.5 0.5 1
endpart
merge
stp 0.0001
exodusii
mof brick.exo
write
end
