c A coordinate that keeps less than a relative 1e-4 in the 8 columns of
c its GRID card (1.23456e-15 written as 1.235-15, their best form): the
c deck is written with one warning that counts such values and names the
c worst; 123456.7891 is written 123456.8, all the figures the columns hold
c (the build before wrote 1.2E-15 and 123457.).
ne/nastran
mof far.bdf
block 1 2 ; 1 2 ; 1 2 ; 1.23456e-15 1 ; 123456.7891 123457.7891 ; 0 1 ;
endpart
merge
write
end
