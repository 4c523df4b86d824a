c The analysis cards of a NASTRAN deck from "nastopts", in large fields
c before ENDDATA: GRAV of scale 9.81 along -z (CID 0), the LOAD= of a
c subcase of its own, NLPARM with "iter",
c the convergence letters U and W and INTOUT "NO" (six lines, the blank ones
c kept), a second NLPARM given only its increments, RANDPS and RANDT1, a
c TSTEP of three step groups (each in fields 3 to 5 of a line of eight of
c its own: the line pair's first, the second blank), one TSTEP given again
c under its number (the last one holds), and TSTEPNL with method 2 ("TSTEP").
nastran
mof an.bdf
nastopts
grav 1 9.81 0 0 -1
nlparm 3 10 iter u w no maxls 4 epsu 0.01
nlparm 10 5
randps 4 1 2 7 1.5 0.5
randt1 5 20 0.0 2.0
tstep 6 10 0.01 1 20 0.02 2 30 0.05 5
tstep 7 1 0.1 1
tstep 7 2 0.2 1
tstepnl 8 100 0.01 method 2 kstep 3 u maxbis 4 rb 0.75
;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
