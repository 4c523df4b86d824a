c A block of 2 x 2 x 2 bricks, 2 long on each side, written as an ANSYS
c command deck: the prologue, the title, the banner (masked), the material
c block (ET with an element option and the KEYOPT cards of options 7 to
c 11, MP coefficients, a temperature table of
c seven values as two MPDATA cards, REFT, a kinematic hardening table and a
c rate table), nodes from 1001, the D cards of the rollers on the three
c faces through the origin (translations only: no node of a solid has
c rotations), the solid elements from 501 under one MAT and one TYPE card,
c the F card of the force on the top corner, and the closing solution block. The same model's
c ABAQUS deck follows in the same run; the test ansys.block reads both back
c (tests/output/ansdeckcheck.py) and compares them.
ansys
mof block.ans
title Hexmaker block for ANSYS
offset nodes 1000 bricks 500 ;
ansymats 1 stif45 ex 2.0e11 ; alpxl 1e-5 1.1e-5 1.2e-5 1.3e-5 1.4e-5 1.5e-5 1.6e-5 ;
  prxy 0.3 ; dens 7.8e-9 ; ko3 2 ko7 1 ko8 20 ko9 3 ko10 40 ko11 5 reft 20 bkin 250 1000 ; rate 40 5 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
b 1 1 1 3 3 1 dz 1 rx 1 ;
b 1 1 1 1 3 3 dx 1 ;
b 1 1 1 3 1 3 dy 1 ;
fc 3 3 3 3 3 3 2 1.0 0 0 -1
endpart
merge
write
abaqus
mof block.inp
write
end
