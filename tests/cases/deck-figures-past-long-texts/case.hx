c A brick of unit size 1e5 at 1e20 from the origin, whose edges need all of a double's
c figures: the keyword deck's long texts fall to twelve of them to keep their lines in 80
c columns, the NASTRAN deck's 16 columns hold eleven, and each run says that the figures
c do not keep the edges.
block 1 2;1 2;1 2;-1.23456789123456e20 -1.23456789123455e20;-2.34567891234567e20 -2.34567891234566e20;-3.45678912345678e20 -3.45678912345677e20
endpart
merge
lsdyna keyword
mof past.k
write
nastran
mof past.bdf
write
end
