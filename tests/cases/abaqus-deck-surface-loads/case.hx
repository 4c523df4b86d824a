c A brick written as an ABAQUS deck with surface loads on its named
c surfaces, read by meshio (the test abaqus.surface-loads; CalculiX takes
c no TRVEC or HP load nor the parameters of *DSLOAD): a traction of
c 1.5 on the side x = 1 along (3, 4, 0) (written as its unit direction)
c in load case 2 with the amplitude of load curve 2, a hydrostatic
c pressure on the top with a constant resultant, not following, in the
c local system 3 (ORIENTATION spelt as the deck format reads it), from
c the reference node 8, and a general traction of 2.0 on the side along
c z (its set named at once, without "fset"), both in load case 3 without
c one. Section requests: one on the top
c anchored at a point, its axis points not given (seven commas); one on
c the side in local axes, not updated, anchored at node 8, its first axis
c point at (0, 0, 1) and its second at node 99, which the deck does not
c have (left empty, warned of).
abaqus
mof surf.inp
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
lcd 2 0 0 1 1 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
fset 2 1 1 2 2 2 or side
fset 1 1 2 2 2 2 or top
endpart
merge
tract side 2 1.5 3 4 0
dsload fset top 3 cr nf or 3 rn 8 hp 10 0 1
dsload side 3 trvec 2.0 0 0 1
abstep 1 static 1 1 ;
  abdload blc 2 tr
  abdload blc 3 ge
  srsltf top cut freq 2 danc 0.5 0.5 1 sf ;
  sdataf side cut2 laxe nupd dann 8 daxc1 0 0 1 daxn2 99 sf ;
;
write
end
