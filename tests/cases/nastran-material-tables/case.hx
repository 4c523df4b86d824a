c Temperature tables of NASTRAN materials: MAT1 7 with a table for E
c (curve 12, a material table) gives MATT1 of three lines with only that
c field; MAT1 8 names a table that does not exist and one of another kind
c (warned of, written all the same). The curves' kinds are set by their
c header words (m1 a material table, d1 another kind); both are written as
c their tables, TABLEM1 12 and TABLED1 13, before ENDDATA.
nastran
mof mt.bdf
lcd 12 m1 0 1 100 2 ;
lcd 13 d1 0 1 100 2 ;
nastmats 7 1 e 2e11 nu 0.3 r1 12 ;
nastmats 8 1 e 2e11 nu 0.3 r1 40 r3 13 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
mate 7
endpart
merge
write
end
