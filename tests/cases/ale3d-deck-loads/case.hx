c The load sections of an ALE3D deck: a load curve with its points, a
c force with one component not 0 (one card, direction 3), a pressure face
c (its first corner's value on all four) and a prescribed velocity; the
c counts of the third control card are the cards written
ale3d
lcd 1 0 0 1 1 2 1 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
fc 2 1 1 2 1 1 1 1.0 0 0 -1
pr 1 1 2 2 2 2 2 2.5
fv 1 1 1 1 1 1 1 1.0 1 0 0
endpart
merge
write
end
