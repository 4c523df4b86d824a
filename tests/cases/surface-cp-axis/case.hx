c A cylinder of a 2D curve ("cp") lies along the second axis of its local
c system, the curve's x and z on the first and third: a circle of radius 2
c with no transformation is the cylinder x^2 + z^2 = 4 that "cyli" gives
c about y, and turned by "rx 90" the one about z. The four sides of a box
c are put on each; every part has its own material, and the check reads
c the deck's nodes of each material against its cylinder.
ld 1 lp 2 0 ;
lad 0 0 360
sd 1 cp 1 ;
sd 2 cyli 0 0 0 0 1 0 2
sd 3 cp 1 rx 90 ;
sd 4 cyli 0 0 0 0 0 1 2
block 1 5;1 3;1 5;-1 1;-1 1;-1 1;
sfi -1 -2; ; -1 -2; sd 1
mate 1
endpart
block 1 5;1 3;1 5;-1 1;-1 1;-1 1;
sfi -1 -2; ; -1 -2; sd 2
mate 2
endpart
block 1 5;1 5;1 3;-1 1;-1 1;-1 1;
sfi -1 -2; -1 -2; ; sd 3
mate 3
endpart
block 1 5;1 5;1 3;-1 1;-1 1;-1 1;
sfi -1 -2; -1 -2; ; sd 4
mate 4
endpart
merge
nastran
mof cp.bdf
write
end
