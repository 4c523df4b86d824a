c A 2D curve word whose command is not built yet says so, takes the rest
c of its line and lets the run go on: the curve is kept and grows by the
c next point list, and the run ends with the errors counted
ld 1
lp 0 0 10 0 ;
2dfunc 1 2 3 4 ;
lp 20 0 ;
ldinfo
end
