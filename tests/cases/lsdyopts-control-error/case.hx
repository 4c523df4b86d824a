c At the control prompt a solver type outside 0 to 5 is an input error
c that ends the run before any deck is written
lsdyna keyword
lsdyopts
ianprc 3
ianprc 9
write
end
