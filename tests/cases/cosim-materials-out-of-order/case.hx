c Two blocks whose materials are first met out of increasing order, 3 then 1: the
c COSIM files write a part for each material, in increasing order, each with its own
c block.
cosim
mof mats
block 1 2;1 2;1 2;0 1;0 1;0 1
mate 3
endpart
block 1 2;1 2;1 2;2 3;0 1;0 1
mate 1
endpart
merge
stp 0.0001
write
end
