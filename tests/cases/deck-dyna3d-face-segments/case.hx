c The four faces x = 2 of a block of 2 x 2 x 2 bricks as nonreflecting
c boundary segments and as interface save segments of a DYNA3D deck: the
c save segments after the element cards, counted on control card #2 field
c 7, the nonreflecting segments last, counted on card #7 field 15, each a
c card of its number and its four nodes
dyna3d
mof segs.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
fset 3 1 1 3 3 3 or right
endpart
merge
nr fset right
iss fset right
write
end
