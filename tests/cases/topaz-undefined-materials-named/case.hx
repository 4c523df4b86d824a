c The TOPAZ family numbers its materials 1 to the largest and writes a
c default card for a number no material defines: the warning names the
c numbers its elements name that no material defines (3, 4, 40, 76 of the
c bricks, 60 of the shells), not every number from 1 to 76 (5 is defined;
c the cards of the numbers no element names are inert).
topaz3d
mof m.t
tz3dmats 5 1 ro 2.7 k 200 cp 900 ;
block 1 2;1 2;1 2;0 1;0 1;0 1
mate 3
endpart
block 1 2;1 2;1 2;2 3;0 1;0 1
mate 4
endpart
block 1 2;1 2;1 2;4 5;0 1;0 1
mate 5
endpart
block 1 2;1 2;1 2;6 7;0 1;0 1
mate 76
endpart
block 1 2;1 2;1 2;8 9;0 1;0 1
mate 40
endpart
block 1 2;1 2;1;10 11;0 1;0
mate 60
endpart
merge
write
es3d
mof m.es
write
otopaz3d
mof m.ot
write
topaz3d2
mof m.t2
write
end
