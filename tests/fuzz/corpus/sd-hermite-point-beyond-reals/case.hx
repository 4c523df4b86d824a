c a hermite surface with a point at -10**300: the grid of its points was
c sized from a box past the reals (signed overflow in the cell count)
sd 6 hermite 2 2 0000 0 0 2 4 [-10**300] 2 0 4 2 4 4 2 ;
end
