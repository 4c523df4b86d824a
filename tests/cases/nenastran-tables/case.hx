c The tabular functions and analysis parameter cards of an NE/NASTRAN deck
c at the end of the bulk data: TABLED1 of three points (one line with the
c end mark), TABLED1 of four (a full line, then the end mark alone),
c TABLED3 of a zero rescale factor (written, with a warning), TABLED4 of ten
c coefficients with its clamping values, TABDMP1 of "crit" damping, TABLEM2
c with its abscissa offset; a curve of no table kind writes nothing. Then
c the cards of "nenstopt" under their banners: two GRAV (the second line
c always written; each the LOAD= of a subcase of its own), DDAMDAT, two NLPARM of three lines, RANDPS, RANDT1,
c TSTEP of three groups and TSTEPNL. The beams' deformations as DEFORM
c cards by the numbers the beams' cards were written with (the brick
c offset on, 101 to 106, as the NASTRAN deck names them): three pairs,
c one, and one of another set. The same mesh as a keyword deck beside it,
c for the readers' check.
ne/nastran
mof tab.bdf
offset bricks 100 ;
nenstopt
grav 1 9.81 0 0 -1 tid2 7 cid 3
grav 2 1 1 0 0
ddamdat 2 surface hull 0.5 1 2 3 4 5 6 7 8 9 10 11 12 xshk zshk elastic
nlparm 3 10 iter u w maxls 4
nlparm 4 5
randps 4 1 2 7 1.5 0.5
randt1 5 20 0.0 2.0
tstep 6 10 0.01 1 20 0.02 2 30 0.05 5
tstepnl 8 100 0.01 method 2 kstep 3 u maxbis 4 rb 0.75
;
lcd 1 d1 0 1 1 2 2 3 ;
lcd 2 d1 0 0 1 1 2 2 3 3 ;
lcd 3 d3 2 0 0 0 1 1 ;
lcd 4 d4 0 1 0 10 series 1 2 3 4 5 6 7 8 9 10 ;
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
deform beam 6 5 0.06
write
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
mof tab.k
write
end
