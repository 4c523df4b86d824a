c Bricks of edges 1.52e-7 a hundred thousandth of a unit from the origin:
c the MARC deck's 10 columns keep seven decimals there, which put the three
c planes of nodes across x at 1.0e-5, 1.02e-5 and 1.04e-5, and its run says
c so, though the four figures that its columns keep of larger values would
c move these nodes by less than a tenth of their edges.
marc
block 1 3; 1 2; 1 2; 1.0049e-5 1.0353e-5; 0 1.52e-7; 0 1.52e-7
endpart
merge
mof small.dat
write
end
