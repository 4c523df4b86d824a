c The ANSYS option words at the merge prompt: the values are taken as at
c the control prompt (an undefined spectrum curve and a buckling command
c without its method are warned about), and an analysis type outside the
c accepted ones ends the run with its input error
ansys
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
ansyopts
antype 0
eqslv sparse 1e-8
mptemp 1 20 100 ;
nropt unsym off ;
svfreq 0 0.05 ;
bucopt nmode 3 ;
antype 6
end
