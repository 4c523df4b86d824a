c A 3D curve joined segment by segment: in order, reversed and in front,
c repeated points dropped, "rmseg" taking the last segment off, a single
c point at the curve's first point closing it. "cpcd" copies it into curve 2
c and the journal keeps the copy as "lp3" with its coordinates, the last
c point's line ending " ;"; "contour" of part of it does the same, and the
c journal replays without the curve it came from.
curd 1
lp3 0 0 0 1 0 0 1 0 0 ; ;
lp3 1 0 0 2 0 0 ; ;
lp3 3 1 0 2 0 0 ; ;
lp3 -1 0 0 0 0 0 ; ;
lp3 9 9 9 8 8 8 ; ;
rmseg
lp3 3 1 0 0 1 0 ; ;
lp3 -1 0 0 ; ;
curd 2
cpcd 1 ;
curd 3
contour 1.2 1.4 ;
cpcd 2 ;
end
