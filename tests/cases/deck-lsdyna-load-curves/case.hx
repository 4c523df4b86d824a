c Load curves of each kind, integration rules, detonation points and
c tracer particles defined, listed and written to the LS-DYNA keyword
c deck of one brick: "lcinfo" before any curve and after a curve by
c points, one by "func", one by "series" and one by "flcd" segments; a
c beam rule defined twice warns and keeps the second; the local systems
c listed empty, then with a system 2 beside the empty slot 1
lsdyna keyword
mof curves.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lcinfo
lcd 1 0 0 2 5 ;
lcd 2 func 5 0 1 u*u ;
lcd 3 sfa 2 offa 1 series 1 1 ;
flcd 4 sine 9 1 2 ;
flcd 7 sine 5 1 1 cosine 3 1 1 tinit 1 lp 0 0 1 1 ; ;
lcinfo
bind 2 1 0 0 1 ;
bind 2 0.5 0 0 1 0.5 0.5 1 ;
sind 3 y 5
sind 4 n 0 0 1 0 0.5 1 ;
detp 3 point 1 2 3 time 2 lnpt 0 0 0 1 2 3 3 ;
trp fixed point 1 1 1 ;
lsysinfo
lsys 2 mx 1 ;
lsysinfo
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
