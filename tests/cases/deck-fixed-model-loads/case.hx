c A block of one brick loaded as a whole, written as a DYNA3D deck and as a
c fixed-format LS-DYNA deck: a base acceleration in x without a load curve
c (on the deck's own constant curve 8, after the curves the loads name),
c one in z on curve 7 (not defined: warned of, written as curves 2 to 7 of
c ramps, which the run names), an angular velocity about z on curve 1 about the
c centre (1, 0, 0) with relaxation curve 1; the flags on control card #5
c fields 9 to 14 (DYNA3D) and #10 fields 1 to 6 (LS-DYNA), a heading and a
c card each, the centre and the relaxation curve in the LS-DYNA deck only;
c the Brode function of a yield, an origin and a length factor on curve 3
c (not defined: the DYNA3D deck warns, the LS-DYNA deck does not), its
c two cards before the load curves and its flag on control card #4 field 4
c (DYNA3D) and #11 field 6 (LS-DYNA)
dyna3d
mof accel.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
lcd 1 0 0 1 1 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
dynaopts
ngrav 9.81 0 0 0 -2 7
zvel 2 1
lsdyopts
zavcr 1 0 0
zavdr 1
dynaopts
yldb 1.5
xb0 0.5
lcb2 3
clb 2
write
lsdyna fixed
mof accel.dyn
write
end
