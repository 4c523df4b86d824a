c Two blocks that share their face x = 1: the nine merged nodes are written
c once, at their first place, the node IDs run on without a gap, and the
c second block's bricks name the merged nodes.
c The same mesh as an EXODUS II file beside it, for the readers' check.
neutral
mof two.neu
block 1 2 3; 1 2 3; 1 2; 0 .5 1; 0 .5 1; 0 1
endpart
block 1 2; 1 2 3; 1 2; 1 2; 0 .5 1; 0 1
endpart
merge
stp 0.0001
write
exodusii
mof two.exo
write
end
