c A 1-2 transition whose slave face has an odd count of elements against
c its master is refused with its warning: the part stays unjoined, and
c its faces on the master are not matched, as the run said.
lsdyna keyword
block 1 3;1 3;1 2;0 2;0 2;0 1;
bb 1 1 2 2 2 2 1;
endpart
block 1 5;1 3;1 3;0 2;0 2;1 2;
trbb 1 1 1 2 2 1 1;
endpart
block 1 3;1 2;1 2;10 12;0 3;0 1;
bb 1 1 2 2 2 2 2;
endpart
block 1 3; 1 3 ;1 3;10 12;0 3;1 2;
trbb 1 1 1 2 2 1 2;
endpart
merge
stp 0.001
write
end
