c The display settings and the picture selection at " merge>" hold under
c "-nogui": with only the second block shown "center" fits the picture to
c it (twice the zoom of both blocks, the centre further along x), the
c lighting options reach the table of picture parameters, the exploded
c display and the picture words change no mesh and the deck is written as
c without them; the selection words' refusals after the write
lsdyna keyword
mof display.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ;
endpart
merge
t 0.01
set mesh red
set pcolor 2 1 0 0
set spow 3
set acon 0.25
set lcol 2 0.5 -1 1
set tv draw
dps 2 ;
center
dpic
dap
center
dpic
rp 0
dms 1 ;
m 1
etd 1dl off 3dq off ;
sdint off bbint off
exp
sclexp 2
pexp 1 0 0 2 ;
;
expoff
iniexp
reso 600
frame noframe
plot
draw
disp
poor
noplot
write
dsds 1 ;
set thick 11
dcd 1
end
