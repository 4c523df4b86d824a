c Springs given at the merge prompt between nodes of the merged mesh by
c number: the first between nodes 1 and 8 with its freedoms and an
c orientation vector, the second from node 2 to point mass 1 of "npm"
c with its print flag and offset. The deck writes the two springs as
c discrete elements; back at the prompt after "write", a node that does
c not exist is refused and ends the run from a file.
lsdyna keyword
mof spr.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
npm 1 2 0 0 5.0 ;
spring 1 n1 1 n2 8 dx1 dx2 orop 1 xco 1 yco 0 zco 0 ;
spring 2 n1 2 pm2 1 prflg 1 ofsi 0.25 ;
write
spring 3 n1 99
end
