c The kinds of curve attachment: "res" grades the nodes along the curve,
c "cure" puts the ends on the ends of a curve that runs against the edge,
c "curf" freezes its edge so that a later "cur" across it is refused with
c the frozen-node warning (once), an "as" thickness longer than the edge
c falls back to uniform spacing with the zoning's three lines, and "nds"
c of a function never defined names it and the edge takes its ratio.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
curd 1
lp3 0 0 0 8 0 0 ; ;
curd 2
lp3 8 4 0 0 4 0 ; ;
curd 3
lp3 0 8 0 8 8 0 ; ;
curd 4
lp3 0 8 0 8 9 0 ; ;
block 1 5; 1 3 5; 1 2; 0 8; 0 4 8; 0 1
res 1 1 1 2 1 1 i 2
cur 1 1 1 2 1 1 1
cure 1 2 1 2 2 1 2
curf 1 3 1 2 3 1 3
cur 1 3 1 2 3 1 4
as 1 3 2 2 3 2 i 0 20
cur 1 3 2 2 3 2 3
nds 1 1 2 2 1 2 i 7
cur 1 1 2 2 1 2 1
endpart
merge
lsdyna keyword
write
end
