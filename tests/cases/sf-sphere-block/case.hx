c A block whose six faces are put on the sphere of radius 2 with "sf": the
c corners go out along their diagonals, the edges along great circles, the
c faces onto the sphere, the interior follows; the keyword deck holds them.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd 1 sp 0 0 0 2
block 1 4; 1 4; 1 4; -1 1 -1 1 -1 1
sf 1 1 1 1 2 2 sd 1
sf 2 1 1 2 2 2 sd 1
sf 1 1 1 2 1 2 sd 1
sf 1 2 1 2 2 2 sd 1
sf 1 1 1 2 2 1 sd 1
sf 1 1 2 2 2 2 sd 1
endpart
merge
lsdyna keyword
write
end
