c an element offset that makes 10-digit element numbers, where node
c numbers of more than eight digits are refused
lsdyna keyword
offset bricks 999999999 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
eset 1 1 1 2 2 2 or es
endpart
merge
write
end
