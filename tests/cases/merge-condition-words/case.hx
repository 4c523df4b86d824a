c Every nodal and face condition word given at the merge prompt once on a
c block of 2 x 2 x 2 bricks, listed by "infol" and written. Nodal words on
c node 27 and the node set "top": "fa" its three angles, "ft", "ffc" and
c "fmom" on the plane of nodes 1, 3 and 7 (never listed), "fvv", "vacc"
c and "tepro" with the values of their expressions at each node, "mp",
c "v", "npb", "dis" with the option "r" (never listed), "acc" and "fv";
c face words on the top faces: "si" with its exponents, "cv", "rb", "re",
c "efl", "bf", "nr", "iss", "syf" (its plane not defined: a warning),
c "cvt", "bv", "ol", "il", "fbc", "starbc" ("symplanes" taken as its
c first 8 characters), "kivabc", "cfxbc" and "dsload". The deck writes
c what its writer reads and warns of the rest.
lsdyna keyword
mof words.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
nset 1 1 3 3 3 3 or top
fset 1 1 3 3 3 3 or f
endpart
merge
fa n 27 10 20 30
ft n 27 3 1.5
ffc n 27 4 2.0 1 3 7
fmom n 27 4 3.0 1 3 7
fvv nset top 5 1 ; 2*x ; y ; z+1
vacc n 27 6 0.5 ; 0 ; 0 ; x
tepro nset top 7 x+y ; z
mp n 27 0.5
v n 27 1.25
npb n 27
dis n 27 sid 3 r 0 0 0.1
acc n 27 8 1.0 1 0 0
fv n 27 9 1.0 0 1 0
infol n 27 all 0
infol nset top fvv 5
infol nset top tepro 0
si fset f 2 m exp 0.5 0.25 ;
cv fset f 0 10.0 0 300.0 1.0
rb fset f 0 1.0 0 293.0
re fset f 0 400.0 yes
efl fset f 2.5
bf fset f 1 0 1.0 0.5 0.25
nr fset f
iss fset f
syf fset f 3 100.0
cvt fset f 5.0 290.0
bv fset f 1 0 0
ol fset f
il fset f
fbc fset f wall inlet 7
starbc fset f 1 2 symplanes
kivabc fset f moving
cfxbc fset f TopWall
dsload fset f 1 nf rn 5 trvec 2.0 0 3 4
write
end
