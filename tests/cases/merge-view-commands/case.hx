c The view commands at " merge>" take their operands and refuse what is
c out of range with their messages: a perspective angle below 0 or from
c 180 on, an axis scale factor that is not positive, and a zoom factor
c that is not positive, which is an input error
lsdyna keyword
mof v.k
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 1 2 ; 0 1 2 ; 0 1 2 ;
endpart
merge
rx 90 ry 30 rz -45
u 0.1 d 0.2 l 0.1 r 0.3 ytrans 0.1 xtrans 0.1
rx 10
fix u 0.1 unfix
trans 1 2 3
angle 180
angle -1
angle 0
angle 20
scale 0
xscale 2 yscl 0.5 zscale 1 scal 1.5
zb 4 zf 2
zb -2
write
end
