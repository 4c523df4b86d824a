c a load curve of a material card wider than its 8 columns: "********"
lsdyna keyword
lsdymats 7 36 shell e 2.1e11 pr 0.3 rho 7800 lcid -2147483648 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
mate 7
endpart
merge
write
end
