c The command text the point-list tool saves, read back: a polyline of
c three points ("lp3", point lines, ";;;"), a spline with its first-end
c derivative (" csp3 10", the derivative line, point lines, ";;;"), a
c straight one whose derivative runs along its chord; "cpcd" copies each
c saved curve, so the journal shows the points the reader took.
curd 5
lp3
      1.0000000E+00  0.0000000E+00  0.0000000E+00
      2.0000000E+00  0.0000000E+00  0.0000000E+00
      3.0000000E+00  1.0000000E+00  0.0000000E+00
;;;
curd 6
 csp3 10
      0.0000000E+00  1.0000000E+00  0.0000000E+00 c derivative at left end 
      0.0000000E+00  0.0000000E+00  0.0000000E+00
      0.0000000E+00  4.0000000E+00  0.0000000E+00
;;;
curd 7
cpcd 5 ;
curd 8
cpcd 6 ;
end
