c "trsd" inside a part: the sphere that a face was put on with "sf" is
c moved before "endpart", and the face follows it.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd 1 sp 0 0 0 2
block 1 3; 1 3; 1 3; -1 1 -1 1 -1 1
sf 1 1 2 2 2 2 sd 1
trsd 1 mz -0.5 ;
endpart
merge
lsdyna keyword
write
end
