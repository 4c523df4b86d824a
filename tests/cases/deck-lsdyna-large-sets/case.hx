c A block of 5 x 5 x 5 bricks with sets of many members taken at once,
c then changed: every brick; every brick less those of the first layer in
c i (removed one by one); every brick and then those of the last layer in k
c kept; the bricks of two layers in j added to one in i, then the nodes of
c the block, less those of the face k = 1, and a face of 25 and one of 36
c nodes added to each other
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 4 5 6; 1 2 3 4 5 6; 1 2 3 4 5 6; 0 1 2 3 4 5; 0 1 2 3 4 5; 0 1 2 3 4 5
eset 1 1 1 6 6 6 or all
eset 1 1 1 6 6 6 or less
eset 1 1 1 2 6 6 - less
eset 1 1 1 6 6 6 or top
eset 1 1 5 6 6 6 and top
eset 1 1 1 2 6 6 or grown
eset 1 2 1 6 4 6 or grown
nset 1 1 1 6 6 6 or all
nset 1 1 1 6 6 6 or cut
nset 1 1 1 6 6 1 - cut
nset 2 2 1 6 6 1 or face
nset 1 1 6 6 6 6 or face
endpart
merge
write
end
