c The view picture without a display: "tvv" at the part prompt and "tvv"
c and "view" at " merge>" draw nothing and write no raster image file
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
tvv
endpart
merge
rx 30 ry 30
tvv
view
end
