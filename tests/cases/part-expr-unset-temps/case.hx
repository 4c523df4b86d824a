c A temporary value that no assignment gave reads as zero, even where a
c relaxation used the part's scratch before the assignments run.
lsdyna keyword
mof expr.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 5;1 3 5;1 2 3 5;0 1 2 3;0 2 3;0 1 2 3
pb 2 2 2 2 2 2 xyz 1.6 2.4 1.5
relax 1 1 1 4 3 4 20 1e-9 1
x = x + t1
y = y + t2
z = z + t3
endpart
merge
write
end
