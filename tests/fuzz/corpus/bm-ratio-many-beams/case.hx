c seventy thousand beams of a ratio spacing: their nodes join the table at once
merge
bm rt1 0 0 2 ; rt2 7 0 2 ; nbms 70054 res 2 ;
end
