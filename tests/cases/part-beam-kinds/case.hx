c A beam part of each kind to the keyword deck. "beam": a line of two
c elements from (0,0,0) to (2,0,0) over section 1 (y-thickness 0.1 to 0.3,
c z 0.2): the middle node (1,0,0) and thicknesses 0.1, 0.2 and 0.2, 0.3;
c a line of 0 elements is one beam; node 1 fixed in x and y; joint 1
c slots 1 and 2 take beam nodes 2 and 1 and, with increment 1, joint 2
c the second copy's (nodes 6 and 5); a sliding interface on each node of
c both copies (the deck's writer finds them degenerate), the second copy
c moved 10 along z. "cbeam": (1,0,0) to (1,90,0) in 9 elements,
c nodes every 10 degrees on the unit circle (node 10 at (cos 10, sin 10,
c 0) = (0.9848078, 0.1736482, 0)). "sbeam": (2,0,0) to (2,90,0) in 3
c elements, every 30 degrees on the circle of radius 2 in the x-y plane.
lsdyna keyword
mof beams.k
jd 1 sj repe 2 ;
sid 1 sl ;
bsd 1 sthi1 0.1 sthi2 0.3 tthi 0.2 ;
lct 1 mz 10 ;
lsdymats 1 1 struct beam elfom hl shear 0.833 e 2.1e11 pr 0.3 rho 7800 ;
beam
rt 0 0 0 dx 1 dy 1 ;
rt 2 0 0 ;
rt 0 1 0 ;
bm 1 2 2 1 1 3
bm 1 3 0 1 0 2
jt 1 1 2 1
jt 1 2 1 1
si 1 ffn 5 esf 2 ;
lrep 0 1 ;
endpart
cbeam
cy 1 0 0 ;
cy 1 90 0 ;
rt 0 0 5 ;
bm 1 2 9 1 0 3
endpart
sbeam
sp 2 0 0 ;
sp 2 90 0 ;
rt 0 0 5 ;
bm 1 2 3 1 0 3
endpart
merge
jtinfo
siinfo
write
end
