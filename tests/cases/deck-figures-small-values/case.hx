c Bricks of edges 1.52e-9 half a unit from the origin: the MARC deck's 10
c columns keep nine decimals there (".500000002" for 0.5000000015), which
c move the middle plane of nodes across x by a third of its edges, and its
c run says so, though the four figures that its columns keep at the least
c would not tell these nodes from the others.
marc
block 1 3; 1 2; 1 2; 0.5 0.500000003; 0 1.52e-9; 0 1.52e-9
endpart
merge
mof small.dat
write
end
