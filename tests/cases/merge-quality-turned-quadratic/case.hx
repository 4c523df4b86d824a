c A 20-node brick given upside down (z from 1 down to 0): its centre
c determinant is negative, it is turned over before it is measured, and
c "volume" and "jacobian" give 1
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
quadrati
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 1 0 ;
endpart
merge
measure volume
measure jacobian
end
