c A block whose coordinates have twelve figures, written as a dynain deck
c twice: its node lines keep nine figures, which hold every edge of it, and,
c once "ndigits 12" asks for more, every figure their sixteen columns hold.
block 1 2;1 2;1 2;1.23456789012 2.34567890123;0 1;0 1
endpart
merge
dynain
mof nine.dyn
write
ndigits 12
mof twelve.dyn
write
end
