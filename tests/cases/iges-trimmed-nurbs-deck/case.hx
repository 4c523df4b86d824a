c A trimmed NURBS surface read from an IGES file: the saddle x = 10u,
c y = 10v, z = 5uv cut to a circle of radius 0.42 round (0.5, 0.5) less a
c hole of radius 0.12 round (0.45, 0.55), made surface 1 (a masked patch
c whose band between the interior cells and the loops is triangulated).
c The top face of a block over the kept region, beside the hole, is put on
c it: at accuracy 2 its nodes are refined from the masked patch onto the
c exact saddle z = xy / 20 (within the deck's digits); the "write" deck
c holds them.
igesfile trim.igs
sd 1 nurbs 2 ;
accuracy 2
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 5 9; 1 5 9; 1 3; 5.5 6.5 7.5; 2.5 3.5 4.5; -5 0
sf 1 1 2 3 3 2 sd 1
endpart
merge
lsdyna keyword
write
end
