c The DYNA3D options at the control prompt, a word of each group: values,
c hourglass, switches, print flags, shell formulation, base accelerations
c and angular velocities (a load curve not defined is warned about and
c kept), gravity by depth and a Brode word; a negative limiting load curve
c is an error that ends the run
dyna3d
lcd 1 0 0 2 5 ;
dynaopts
term 2.5e-3
stat 100
tssf 0.67
itrx 500
nrest 1000
ihq 4
qh 0.05
q1 1.2
q2 0.04
ssdm
stup
drdb
rfpf 1
defpf 0
edsdf 0
sfor btsri
grav 0 0 -9.81 1
ngrav 1 1 0.5 4 0 0
xvel 3 6
zvel 2 0
gvst 9.81 z 1 ; 1000 0 2000 5 ;
yldb 1.5
lcmax 2
lcmax -1
term 9
end
