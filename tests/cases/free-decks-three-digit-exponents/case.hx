c A block from x = -10^100 to 0 and from y = 0 to 10^-100 written as the
c ANSYS and ABAQUS decks: in these comma-separated decks a real of a
c three-digit exponent keeps its "E" (-1.000000E+100, 1.E-100), where a
c fixed-column field would drop it.
ansys
mof block.ans
ansymats 1 stif45 ex 2e11 ; ;
block 1 2; 1 2; 1 2; [-10**100] 0; 0 1e-100; 0 1
endpart
merge
write
abaqus
mof block.inp
write
end
