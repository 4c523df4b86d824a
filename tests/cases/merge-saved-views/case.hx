c The table of picture parameters at " merge>" after the view commands,
c the saved views, "restore" in a free and in a fixed view, "rpic" reading
c a table back (a zero light direction leaves that light), and a view
c number out of range, which is an input error
lsdyna keyword
mof views.k
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 1 2 ; 0 1 2 ; 0 1 2 ;
endpart
merge
dpic
rx 90 zf 2 angle 20 scale 2
sv 1
dpic
restore
shv 2
dpic
shv 1
u 0.1 ry 30 fix l 0.2
dpic
rest
dpic
rpic 1 0 0 0 1 0 0 0 1 12 0 1 1 1 1 1 2 3 4 5 6 0 0 0 1 0 0 0 0 0 1 1 1 0.5 0.5 0.5 2 3 4 16
dpic
sv 31
write
end
