c With the zero tolerance 1e-6, a coordinate of 5e-7 or -4e-7 is written
c 0.0 on the node cards of the NIKE3D deck; the model keeps its
c coordinates: the TOPAZ3D deck written next, whose node cards take no zero
c tolerance, and a NIKE3D deck of the tolerance 0 write them as they are.
nike3d
mof zt.n
ztol 1e-6
nikemats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 5e-7 1 ; -4e-7 1 ; 0 1 ;
endpart
merge
write
topaz3d
mof zt.t
write
nike3d
ztol 0
mof zt0.n
write
end
