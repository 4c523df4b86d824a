c An outline of four points whose fourth lies 1e-9 off the line of the
c other three: the plane's net keeps it, and the cut, whose tolerance is a
c ten-thousandth of the outline's span, cannot tell it from the second.
sd 1 plan 0 0 0 0 0 1
aquad 1 1 1 0 1 1 4
0
0 0 0
1 0 0
2 0 0
1 1e-9 0
end
