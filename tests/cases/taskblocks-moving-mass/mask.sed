# Values of rounding size (a computed 0 at the scale of the model) print as 0.
s/[ -][0-9]\.[0-9]\{5\}E-1[6-9]/ 0.00000E+00/g
