c Beam section 2 releases the translations x and y at the first end and x
c at the second: the keyword deck writes the first end's y (RT1 2; end 1's
c translations were never written), and names the x that both ends
c release, which it writes at the second end only (RT2 1), so that the
c beam does not slide free
bsd 2 bna1 dx1 dy1 dx2 ; ;
lsdyna keyword
mof beams.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none csarea 0.01 2
endpart
merge
write
end
