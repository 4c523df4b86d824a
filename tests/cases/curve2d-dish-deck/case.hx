c A dish turned about z from 2D curve 1: flat to r = 10, a quarter circle
c about (10, 10) up to (20, 10), then a concave quarter circle of radius 10
c about (20, 20) to (30, 20). "ldinfo" lists its 2 + 92 + 92 points and
c its length, a little under 10 + 10 pi. The top face of a block is put on
c the dish: its nodes lie on the profile within the sag of one-degree chords.
ld 1
lp 0 0 10 0 ;
lap 20 10 10 10
lar 30 20 10
ldinfo
sd 1 crz 1
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 5 9; 1 5 9; 1 3; -14 0 14; -14 0 14; -6 4
sf 1 1 2 3 3 2 sd 1
endpart
merge
lsdyna keyword
write
end
