c The command text the point-set editor saves for its fitted geometry, read
c back: a boundary curve as "curd" with a "bsp3" segment (its knots five a
c line, ";", its control points in 1PE13.6 kept apart by blanks, ";;;") and
c the fitted surface as "sd 7 bsps 1 1" with its u and v knots and points.
curd 12
bsp3
0.000000E+00 0.000000E+00 0.000000E+00 0.000000E+00 1.000000E+00
1.000000E+00 1.000000E+00 1.000000E+00
;
0.000000E+00 0.000000E+00 0.000000E+00
1.000000E+00 0.000000E+00 -1.500000E+00
2.000000E+00 1.000000E+00 0.000000E+00
3.000000E+00 1.000000E+00 0.000000E+00
;;;
sd 7 bsps 1 1
0.000000E+00 0.000000E+00 1.000000E+00 1.000000E+00
;
0.000000E+00 0.000000E+00 1.000000E+00 1.000000E+00
;
0.000000E+00 0.000000E+00 0.000000E+00
1.000000E+00 0.000000E+00 0.000000E+00
0.000000E+00 1.000000E+00 0.000000E+00
1.000000E+00 1.000000E+00 1.000000E+00
;;
sdinfo
end
