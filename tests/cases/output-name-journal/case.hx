c A deck named as the run's own journal is refused: the run ends as an
c error and the journal keeps every line of the session
lsdyna keyword
mof hsave
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
