c A shell thickness below 0, of a region ("th") and of a part ("thic"), is
c taken as given, as the commands take it, with a warning that names it:
c the run that writes it into the deck does not end without a word.
lsdyna keyword
mof th.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 ; 0 1 ; 0 1 ; 0 ;
th 1 1 1 2 2 1 -0.01
endpart
block 1 3 ; 1 3 ; 1 ; 2 3 ; 0 1 ; 0 ;
thic -0.02
endpart
merge
write
end
