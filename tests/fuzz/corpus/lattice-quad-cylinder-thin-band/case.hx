c a square lattice of three intermediate points an edge on a cylinder of
c radius 1 inside four chords of 18 degrees closed by one of 72, 0.19 under
c the surface, the band between them some 0.03 high at the centre: a row's
c crossing with the closing chord lay 0.43 from the centre, 0.1 off the
c surface, and the edge's point on its row, far from the chord to it, made
c the boundary shells beside it run their edge the same way, with NORMAL
c TERMINATION: shells that fold are refused
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 cy 0 0 0 0 0 1 1
curd 1 lp3
1.0 0.0 -0.06186306329963853
0.9510565162951535 0.3090169943749474 -0.16183910152832348
0.8090169943749475 0.5877852522924731 -0.1725216331659719
0.5877852522924731 0.8090169943749475 -0.15016579546284048
0.30901699437494745 0.9510565162951535 -0.23299896864885894
1.0 0.0 -0.06186306329963853
;;
lattice 2 0 1 1 22.5 0.8090169943749475 0.587785252292473 -0.15587771242112666 0.883107981191849 0.11213998478926146 -0.29345030479217493 1 0.5 3
endpart
merge
write
end
