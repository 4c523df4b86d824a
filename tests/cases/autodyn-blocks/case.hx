c Two blocks as an AUTODYN structured-grid file: "IMPLICIT", each block's
c name (BLK00001, BLK00002), its dimension line and its nodes with k
c fastest (the shared face x = 2 written in both blocks), then "END".
autodyn
mof blocks.dat
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
endpart
merge
write
end
