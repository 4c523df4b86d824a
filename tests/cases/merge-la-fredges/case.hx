c "la fredges": a flat block of 2 x 2 shells has free edges round it and
c no message; once its shells are deleted there are none, and the warning
c says so
lsdyna keyword
mof none.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 ; 0 1 ; 0 1 ; 0 ;
endpart
merge
la fredges
delem ls 1 2 3 4 ;
la fredges
end
