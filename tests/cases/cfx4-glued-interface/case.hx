c Two blocks joined by block-boundary interface 1 and not merged: the two
c patches of the interface pair by their corners (path A), their face is
c written with the first block's coordinates on both; interface 2 pairs
c the first block's face y = 2 with a third block's face y = 2 too, and
c the patch of interface 3, which has no partner, stays unglued and
c unwritten. A second "write" gives the same file (iface.geo.0001): the
c copy of the first is the writer's own. The EXODUS II file of the same
c mesh follows.
cfx4
mof iface.geo
block 1 3;1 3;1 3;0 2;0 2;0 2
bb 2 1 1 2 2 2 1 ;
bb 1 2 1 2 2 2 2 ;
endpart
block 1 3;1 3;1 3;2 4;0 2;0 2
bb 1 1 1 1 2 2 1 ;
endpart
block 1 3;1 3;1 3;0 2;2 4;0 2
bb 1 1 1 2 1 2 2 ;
bb 1 1 2 2 2 2 3 ;
endpart
merge
write
write
exodusii
mof iface.exo
write
end
