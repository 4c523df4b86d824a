c VORUR at "endpart" without a quad mesher. The first part's two faces on
c the top plane pass the checks, and the part says once that they cannot be
c meshed yet: it keeps all its 3 cells. The second part's record names no
c curve, the third's face lies in the middle of its column of cells, and the
c fourth's lower plane has no surface: each is refused with its message. The
c fifth part has no "vorur": its 3 cells as always. 3 + 3 + 6 + 3 + 3 = 18
c bricks.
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
