c The command text the slicing-plane tool writes, read back: "slice" with
c the plane's equation, the plane shown as surface 1 ("sd 1 plan" with the
c point and the normal, and the three-point form as surface 2), and
c "slice off ". The journal keeps each line as the reader took it.
slice 0.0 0.0 1.0 -5.0 
sd 1 plan 0.0 0.0 5.0 0.0 0.0 1.0 ;
sd 2 pl3 rt 0.0 0.0 2.0 rt 1.0 0.0 2.0 rt 0.0 1.0 2.0 ;
slice off 
end
