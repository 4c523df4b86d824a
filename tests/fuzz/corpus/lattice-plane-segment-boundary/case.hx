c a quad lattice on a plane bounded by a two-point curve 764 long that
c passes beside the centre: the region encloses nothing, yet the growth
c ran through every cell within the curve's reach, 1.8 million nodes,
c 2.2 GB and a dome.hx of 700 MB
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 -766.55629124443726 -2.5 0 -2.5 -2.5 0 ; ;
lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0
