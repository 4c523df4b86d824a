c A NASTRAN deck's case control read with its bulk data: SET 1 (named
c by SPCFORCES) and SET 2 (by DISPLACEMENT, over two lines, EXCEPT taking
c grids 6 to 8 out of its run) become the node sets 1 and 2, SET 3 (by
c STRESS) the element set 3; SET 4, which no request names, the requests,
c the SPC selection, the SPC1 entry and the executive statements are named
c as not read; the subcase's LOAD 7 is the model's load case 7 and TITLE
c (its comma at the end continues nothing) the deck's title. Node set 1 holds the bar at x = 0, written as an ABAQUS
c deck, which CalculiX solves (the test nastran.read-case-control-solved:
c the end x = 2 moves F L / (E A) = 4 x 2 / 1000), and as the NASTRAN and
c NE/NASTRAN decks of those sets and that subcase, which meshio and gmsh
c read beside the keyword deck of the bar (the test nastran.readers).
readmesh nastran bar.dat endpart
merge
sd 2 plan 0 0 0 0 1 0
sd 3 plan 0 0 0 0 0 1
nset ysym = surf 2 0.01
nset zsym = surf 3 0.01
b nset 1 dx 1 ;
b nset ysym dy 1 ;
b nset zsym dz 1 ;
abaqus
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
abstep 1 static 1 1 ;
  abcload blc 7 fc
  ndataf freq 1 namens 2 u ;
;
mof bar.inp
write
nastran
mof bar.bdf
write
ne/nastr
mof barne.bdf
write
lsdyna keyword
lsdymats 1 1 struct e 1000 pr 0.3 rho 1 ;
mof bar.k
write
mof barne.k
write
end
