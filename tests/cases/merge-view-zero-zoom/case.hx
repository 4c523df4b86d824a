c "rpic" stores the table of picture parameters as typed, a zoom of 0
c too; the translations after it, which divide by the zoom, leave the
c centre where it is, and a zoom factor leaves the zoom 0: the table holds
c no infinity and no NaN
lsdyna keyword
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 1 2 ; 0 1 2 ; 0 1 2 ;
endpart
merge
rpic 1 0 0 0 1 0 0 0 1 0 0.3 0 1 1 1 1 2 3 0 0 0 0 0 0 1 0 0 0 0 0 1 1 1 0.5 0.5 0.5 2 3 4 16
dpic
u 0.1 r 0.2 l 0.1 d 0.3
dpic
zf 2
dpic
end
