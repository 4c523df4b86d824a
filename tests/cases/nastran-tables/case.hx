c The load curves of a NASTRAN deck as large-field tables under their
c numbers, near the end of the bulk data, their points from field 10 on
c (the third line, the second holding fields 6 to 9 of the first line of
c eight, blank): TABLED1 of three points (a full data line, then the third
c point and ENDT), TABLED1 of two points (a line holding only ENDT after
c them), TABLED3 of a zero rescale factor (written, with a warning),
c TABLED4 of five coefficients with its clamping values on a second line
c (X4 in field 6), TABDMP1 of "crit" damping and TABLEM2 with its
c abscissa offset; a curve of no table type writes nothing. Then the
c deformations of the beams as DEFORM cards among the loads: five of set 4
c (three pairs, then two) and two of set 5, by the beams' element numbers
c after the brick offset 100. The same mesh as a keyword deck beside it,
c for the readers' check.
nastran
mof tab.bdf
offset bricks 100 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
lcd 1 d1 0 1 1 2 2 3 ;
lcd 2 d1 0 0 1 1 ;
lcd 3 d3 2 0 0 0 1 1 ;
lcd 4 d4 0 1 0 10 series 1 2 3 4 5 ;
lcd 5 crit 0 0.01 100 0.02 ;
lcd 6 m2 20 0 1 100 2 ;
lcd 7 0 0 1 1 ;
bsd 1 bna6 area 1 ixx 2 ; ;
block 1 8 ; 1 2 ; 1 2 ; 0 7 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none csarea 0.01 1
endpart
merge
deform beam 1 4 0.01
deform beam 2 4 0.02
deform beam 3 4 0.03
deform beam 4 4 0.04
deform beam 5 4 0.05
deform beam 6 5 0.06
deform beam 7 5 0.07
write
lsdyna keyword
mof tab.k
write
end
