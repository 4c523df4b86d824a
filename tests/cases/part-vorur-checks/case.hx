c VORUR at "endpart". The first part's two faces on the top plane pass the
c checks and the quad mesher fills them: 7 bricks in place of its 3 cells.
c The second part's record names no curve, the third's face lies in the
c middle of its column of cells, and the fourth's lower plane has no
c surface: each is refused with its message. The fifth part has no "vorur":
c its 3 cells as always. 7 + 3 + 6 + 3 + 3 = 22 bricks.
curd 1 lp3 1 0 1 0.2 0.2 1 0 1 1 ; ;
sd 1 plan 0 0 1 0 0 1
sd 2 plan 0 0 0 0 0 1
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1;
de 1 1 1 2 2 2
sf 1 1 2 3 3 2 sd 1
sf 1 1 1 3 3 1 sd 2
vorur 1 2 2 2 3 2 & 2 1 2 3 2 2 crv 1 ; mat 2
endpart
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1;
de 1 1 1 2 2 2
sf 1 1 2 3 3 2 sd 1
sf 1 1 1 3 3 1 sd 2
vorur 1 2 2 2 3 2 & 2 1 2 3 2 2 crv 5 ; ;
endpart
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2;
de 1 1 1 2 2 3
sf 1 1 3 3 3 3 sd 1
sf 1 1 1 3 3 1 sd 2
vorur 1 2 2 2 3 2 & 2 1 2 3 2 2 crv 1 ; ;
endpart
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1;
de 1 1 1 2 2 2
sf 1 1 2 3 3 2 sd 1
vorur 1 2 2 2 3 2 & 2 1 2 3 2 2 crv 1 ; ;
endpart
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1;
de 1 1 1 2 2 2
endpart
merge
info
end
