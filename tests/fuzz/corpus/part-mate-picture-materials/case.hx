c the display words of materials that a part names before their records exist
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1;
mate 5
dms ;
ams 1 5 ;
rms 2 ;
endpart
end
