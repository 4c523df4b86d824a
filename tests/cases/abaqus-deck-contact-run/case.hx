c Two blocks of 2 x 2 x 1 bricks, the second on top of the first, held
c only by a surface-to-surface contact pair: the lower block's top is the
c slave surface, the upper block's bottom the master. Both blocks are on
c rollers on their faces x = 0 and y = 0, the lower one on its bottom, and
c a pressure of 2.5 on the upper block's top presses it onto the lower.
c The pair's interaction carries the hard pressure-overclosure behaviour
c that CalculiX asks for: CalculiX runs the deck (the test
c abaqus.contact-run), the reactions at the bottom are the pressure times
c the area, 10, and the lower block's top moves p L / E = 2.5 / 1000 down.
abaqus
mof press.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
sid 1 sts ; ;
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1
b 1 1 1 3 3 1 dz 1 ;
b 1 1 1 1 3 2 dx 1 ;
b 1 1 1 3 1 2 dy 1 ;
si 1 1 2 3 3 2 1 s ;
endpart
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 1 2
b 1 1 1 1 3 2 dx 1 ;
b 1 1 1 3 1 2 dy 1 ;
si 1 1 1 3 3 1 1 m ;
pr 1 1 2 3 3 2 1 2.5
endpart
merge
abstep 1 static 0.1 1 ;
  abdload blc 1 pr
  ndataf freq 99 namens PART1 u rf ;
;
write
end
