c A partition inserted after an expression assignment records the new
c nodes where the commands before the assignment put them, so that the
c build applies the assignment once: the new partition at x = 1 ends at
c x = 11, as its neighbours at 0 and 2 end at 10 and 12.
lsdyna keyword
mof ins.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3;1 2;1 2;0 2;0 1;0 1
x = x + 10
insprt 1 2 1 1
endpart
merge
write
end
