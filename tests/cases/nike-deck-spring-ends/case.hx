c Numbered springs whose second end is a point mass, as NIKE3D and
c NE/NASTRAN decks: spring 1 names point mass 1 (its node 9), spring 2
c point mass 5, past the one point mass of the list: a missing end, never
c a look-up past the list; the NIKE3D deck warns of the spring as
c incomplete and writes spring 1 alone, the NE/NASTRAN deck passes over it
c without a word and writes the CELAS1 of spring 1.
nike3d
mof s.n
nikemats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
spd 1 le 250
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
npm 1 2 0 0 5.0 ;
spring 1 n1 1 pm2 1 dx1 dx2 sddn 1 ;
spring 2 n1 2 pm2 5 dx1 dx2 sddn 1 ;
write
ne/nastran
mof s.bdf
write
end
