c What a MARC deck leaves out, each counted in one warning: a quadratic
c block's 3-node beams (MARC has no 3-node beam; its 20-node bricks are
c written), the beams' members of an element set (one warning for the
c set), and twelve
c springs whose ends name freedoms (1, 2) and (1, 3): no card, ten single
c warnings and the total.
marc
mof lo.dat
quadratic
bsd 1 marc52 area 1 ; ;
spd 1 le 1000
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 1 none 1
eset 1 1 1 2 2 2 or withbeam
endpart
merge
spring 1 n1 1 n2 2 sddn 1 dx1 dy1 dx2 dz2 ;
spring 2 n1 1 n2 3 sddn 1 dx1 dy1 dx2 dz2 ;
spring 3 n1 1 n2 4 sddn 1 dx1 dy1 dx2 dz2 ;
spring 4 n1 1 n2 5 sddn 1 dx1 dy1 dx2 dz2 ;
spring 5 n1 1 n2 6 sddn 1 dx1 dy1 dx2 dz2 ;
spring 6 n1 1 n2 7 sddn 1 dx1 dy1 dx2 dz2 ;
spring 7 n1 1 n2 8 sddn 1 dx1 dy1 dx2 dz2 ;
spring 8 n1 1 n2 9 sddn 1 dx1 dy1 dx2 dz2 ;
spring 9 n1 1 n2 10 sddn 1 dx1 dy1 dx2 dz2 ;
spring 10 n1 1 n2 11 sddn 1 dx1 dy1 dx2 dz2 ;
spring 11 n1 1 n2 12 sddn 1 dx1 dy1 dx2 dz2 ;
spring 12 n1 1 n2 13 sddn 1 dx1 dy1 dx2 dz2 ;
write
end
