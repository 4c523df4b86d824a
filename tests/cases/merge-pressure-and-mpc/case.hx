c A pressure on a face set and a multiple point constraint on a node set
c given at the merge prompt of a block of 2 x 2 x 2 bricks, then written:
c "fset" takes face 1 of bricks 2 to 4, "pr" after the selection type
c "fset" puts load curve 2 (not defined, which the deck warns of) with
c 50.0 on each, three *LOAD_SEGMENT cards of their corners; "mpc" ties
c the y displacement of nodes 19 to 27 (the side x = 2) with set id 2,
c listed by "mpcinfo"; a pressure on a set that has no faces warns and
c writes nothing. A missing tie-break set ends the run.
lsdyna keyword
mof press.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
nset top = l 19 : 27 ;
fset f = lb1 2 : 4 ; ;
pr fset f 2 50.0
mpc top sid 2 dy ;
mpcinfo
pr fset nosuch 2 50.0
write
tibrk top nosuch 0.1
end
