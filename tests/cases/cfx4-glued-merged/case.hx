c Two blocks sharing the face x = 2, merged, the second's j running down y:
c the glue patches come from the faces that share merged nodes (patch 1
c on face i = 3 of block 1, patch 2 on face i = 1 of block 2), their glue
c record gives A's j as B's j the opposite way (code 5), the walls on y = 0
c of both blocks, one user name, share a label, and each merged node is
c written with its representative's coordinates. The EXODUS II file of
c the same mesh follows.
cfx4
mof glued.geo
block 1 3;1 3;1 3;0 2;0 2;0 2
flowint 1 1 1 2 1 2 wall floor
endpart
block 1 3;1 3;1 3;2 4;2 0;0 2
flowint 1 2 1 2 2 2 wall floor
flowint 2 1 1 2 2 2 outlet out
endpart
merge
stp 0.001
write
exodusii
mof glued.exo
write
end
