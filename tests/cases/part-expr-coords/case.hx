c Expression assignments move the nodes of a part when it is built: each
c at the nodes of the working region ("dom", the whole part when none),
c in the order typed, a later one seeing what an earlier one gave (y from
c the new x), a temporary value (t1) feeding a coordinate.
lsdyna keyword
mof expr.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3;1 2;1 2;0 2;0 1;0 1
x = x*3
t1 = i*10
dom 1 2 1 2 2 2
y = y + t1 + x
endpart
merge
write
end
