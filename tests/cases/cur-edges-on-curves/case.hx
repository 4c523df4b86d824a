c Edges of a block on 3D curves: a slanted straight line, a tent polyline
c and a half circle made with "arc3". Every node of each edge lies on its
c curve and the chords along it are equal; "curs" puts an edge on a curve
c interval by interval, and "cur" of a single node puts it on its curve.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
curd 1
lp3 0 0 0 2 0 -2 4 0 0 ; ;
curd 2
arc3 seqnc rt 0 4 0 rt 2 6 0 rt 4 4 0 ;
curd 3
lp3 0 0 1 4 0 2 ; ;
curd 4
lp3 0 4 1 4 4 3 ; ;
curd 5
lp3 5 -1 -1 5 -1 1 ; ;
block 1 3 5; 1 3; 1 2; 0 2 4; 0 4; 0 1
cur 1 1 1 3 1 1 1
cur 1 2 1 3 2 1 2
cur 1 1 2 3 1 2 3
curs 1 2 2 3 2 2 4
endpart
block 1 2; 1 2; 1 2; 5 6; 0 1; 0 1
cur 1 1 1 1 1 1 5
endpart
merge
lsdyna keyword
write
end
