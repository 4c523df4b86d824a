c A slave side of 4 by 3 nodes on a master side of 3 by 3: the sides of
c interface 1 are reported as incompatible, an input error that ends the
c run at the end of the second part.
block 1 3;1 3;1 3;0 2;0 2;0 2
bb 2 1 1 2 2 2 1 ;
endpart
block 1 3;1 4;1 3;2 4;0 2;0 2
bb 1 1 1 1 2 2 1 ;
endpart
merge
end
