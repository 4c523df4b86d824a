c A coordinate that keeps fewer digits in the 8 columns of its GRID card
c than a relative 1e-3 (1.23456e-15 written as 1.2E-15): the deck is
c written with one warning that names the first such grid point; 123456.7891
c written as 123457. is within it.
ne/nastran
mof far.bdf
block 1 2 ; 1 2 ; 1 2 ; 1.23456e-15 1 ; 123456.7891 123457.7891 ; 0 1 ;
endpart
merge
write
end
