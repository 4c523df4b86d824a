c the local system of a rigid part's inertia numbered -1e20: the
c *PART_INERTIA card wrote -9223372036854775808 in its 10 columns
lsdyna keyword
lsdymats 1 20 e 2e5 pr 0.3 rho 7.8e-9 xc 0.5 yc 0.5 zc 0.5 tm 7.8e-9 nodeid 3
ixx 1 ixy 0.1 ixz 0.2 iyy 2 iyz 0 izz 3 vtx 1 vty 2 vtz 3 vrx 4 vry 5 vrz 6
ircs 1 xl 1 yl 0 zl 0 xlip 0 ylip 1 zlip 0 cid -1e20 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
