c Nodal conditions given at the merge prompt on a block of 2 x 2 x 2
c bricks, listed, switched off and on, then written: a second "fc" on
c node 27 replaces the first, moments about x and y both stay, "fd" with
c its options on the top set, "b" without a set id changes the codes of
c the bottom set (the *NODE column), "ve" on the node nearest a point,
c "tm" halfway between nodes 1 and 5 on the earlier of the two, "frb" a
c pair of records switched off as one, the local constraint switched off
c (its system is not defined). A stone wall above 200 ends the run.
lsdyna keyword
mof conds.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
nset 1 1 3 3 3 3 or top
nset 1 1 1 3 3 1 or bot
endpart
merge
fc n 27 1 2.0 0 0 1
fc n 27 2 3.0 0 0 1
mom n 27 1 1.0 x
mom n 27 1 5.0 y
fd nset top 1 1.0 exclude birth 1.5 death 3 1 0 0
b nset bot dx 1 dy 1 dz 1 ;
b n 2 sid 7 dx 1 ;
ve rt 1.1 0.9 1 10 0 0
te n 27 300
sw n 1 1
lb n 1 4 dx 1 rz 1 ;
si n 3 1 s
tm rt 0.5 0 0 7.5
frb n 26 0 1.0 offset 0.5 0.25 v x
infol n 27 all 0
rml nset top fc 2
infol nset top fc 0
rsl n 27 fc 1
rsl n 27 fc 1
infol n 1 lb 4
infol n 3 si 1 s
infol n 1 tm
infol n 26 all 0
rml n 26 all 0
rml n 1 lb 4
write
sw n 1 201
end
