c A block of 100001 cells along i: no task blocks are made of a direction
c of more than 32767 nodes, so the part holds no nodes and its box line
c does not fit its node range: " internal error - bad grid count" before
c the first line, and no file is written.
cfx4
mof wide.geo
block 1 100002;1 2;1 2;0 1;0 1;0 1
flowint 2 1 1 2 2 2 outlet out
endpart
merge
write
end
