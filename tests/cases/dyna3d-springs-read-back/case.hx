c Springs given at the merge prompt between nodes of the merged mesh by
c number, neither given properties by a spring definition: the first
c between nodes 1 and 8, the second from node 2 to point mass 1 of "npm".
c The DYNA3D deck writes each as a discrete element of material 0 (none),
c said. hx's DYNA3D reader reads the deck back (rb.hx), its springs of no
c properties as they were, and writes the same cards again (the test
c dyna3d.springs-read-back).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
npm 1 2 0 0 5.0 ;
spring 1 n1 1 n2 8 dx1 dx2 orop 1 xco 1 yco 0 zco 0 ;
spring 2 n1 2 pm2 1 prflg 1 ofsi 0.25 ;
dyna3d
mof o.d3d
write
end
