c a region four wide on a plane 10^18 off: its coordinates' last places
c (128 there) are far wider than the cut's finest tolerance
sd 1 plan 0 0 1e18 0 0 1
aquad 1 1 2 2 1e18 1 4 0 0 0 1e18 4 0 1e18 4 4 1e18 0 4 1e18
end
