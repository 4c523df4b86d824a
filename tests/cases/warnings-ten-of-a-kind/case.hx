c Exactly ten warnings of a kind are ten lines and no closing line;
c eleven are ten lines and the closing line that counts the eleventh,
c for a warning of each element (the NEUTRAL file's degenerate solids
c and shells) and for one that names a material (the DYNA3D deck's
c hourglass types, one material each, and equations of state): a cap
c moved by one either way changes the lines of one kind or the other.
dyna3d
mof ten.d3
dynamats 1 1 e 1 pr 0.3 rho 1 hgqt 7 ;
dynamats 2 1 e 1 pr 0.3 rho 1 hgqt 7 ;
dynamats 3 1 e 1 pr 0.3 rho 1 hgqt 7 ;
dynamats 4 1 e 1 pr 0.3 rho 1 hgqt 7 ;
dynamats 5 1 e 1 pr 0.3 rho 1 hgqt 7 ;
dynamats 6 1 e 1 pr 0.3 rho 1 hgqt 7 ;
dynamats 7 1 e 1 pr 0.3 rho 1 hgqt 7 ;
dynamats 8 1 e 1 pr 0.3 rho 1 hgqt 7 ;
dynamats 9 1 e 1 pr 0.3 rho 1 hgqt 7 ;
dynamats 10 1 e 1 pr 0.3 rho 1 hgqt 7 ;
dynamats 11 16 ;
dynamats 12 16 ;
dynamats 13 16 ;
dynamats 14 16 ;
dynamats 15 16 ;
dynamats 16 16 ;
dynamats 17 16 ;
dynamats 18 16 ;
dynamats 19 16 ;
dynamats 20 16 ;
dynamats 21 16 ;
t 0.0001
c Ten bricks flat in y, their nodes merged: each degenerate.
block 1 11;1 2;1 2;0 10;0 0;0 1
mate 30
endpart
c Eleven shells of no width.
block 1 12;1 2;-1;0 11;0 0;5
mate 31
endpart
merge
write
neutral
mof ten.neu
write
end
