c The label options over the element records at " merge>" on a 2 x 2 x 2
c block with beams made by "bm": "loc1d" prints the centre of the n-th beam
c and one past the count does not exist; "elemset" takes a set's name and
c "mlabs" lists its options up to ";", each located element printed; with
c no 3-node beams "loc1dq" finds none, and that is an input error
lsdyna keyword
mof labels.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
bm n1 1 n2 27 mate 2 ;
bm n1 1 n2 3 nbms 2 mate 2 ;
la loc1d 1
la loc1d 3
eset top = lb 5 6 7 8 ;
la elemset top
mlabs nodes size 2 loc3d 8 loc1d 2 elemset top ;
la loc1dq 1
la loc1d 4
end
