c A block whose x runs backwards, so that its bricks are stored inside out
c and written turned over, as an EXODUS II file: the sides of its face set
c on the top and of its pressure on the bottom name the faces of the nodes
c as written (the top at z = 1, the bottom at z = 0), not those of the
c stored order.
exodusii
mof turned.exo
block 1 2 3; 1 2; 1 2; 2 1 0; 0 1; 0 1
fset 1 1 2 3 2 2 or top
pr 1 1 1 3 2 1 1 4.0
endpart
merge
write
end
