c A face patched onto a 3 x 3 mesh surface: its corners go to the surface's
c corners and its edges along the surface's sides; an edge of the part on
c side 1 of a second surface ("edge" 2.1); a spline through the partition
c nodes of another edge ("splint"); an edge identifier of a side that a
c grid surface does not have is reported with the surface's three lines.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd 1 mesh 3 3
0 0 0  2 0 1  4 0 0
0 2 1  2 2 2  4 2 1
0 4 0  2 4 1  4 4 0 ;
sd 2 mesh 2 2
0 0 5  4 0 6  0 4 5  4 4 6 ;
block 1 3 5; 1 3 5; 1 3; 0.1 2 3.9; 0.1 2 3.9; 3 4
patch 1 1 1 3 3 1 1
edge 1 1 2 3 1 2 2.1
edge 1 3 2 3 3 2 1.5
pb 2 2 2 2 2 2 z 4.3
splint 1 2 2 3 2 2 i 00
endpart
merge
lsdyna keyword
write
end
