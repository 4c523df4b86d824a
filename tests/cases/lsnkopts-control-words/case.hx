c The LS-NIKE3D option words at the control prompt, group by group, each
c with a value it accepts: the analysis and time steps, the convergence
c controls, the body loads and the curves of the penalty stiffness and
c the loads (load curve 1 defined, 4 and 6 not: warned about and kept),
c the arc length method, the solver and echo flags, the output and
c recovery controls; a line search tolerance below 0.5 then ends the run
c with its input error
lcd 1 0 0 1 1 ;
lsnkopts
anal 3
analysis 0
imass 10
bwm on
bwmo off
nste 10
nstep 20
nsteps 0
delt 0.01
auto 2
iprt 5
iplt 5
nip1 0.55
nip2 0.3
teo 9
nrest 100
ssdm
neeig
initstr
c convergence and the eigenvalue shift
dcto 0.001
dctol 0.002
ecto 0.01
ectol 0.02
nibs 10
nibsr 12
msrf 4
nsmd madav
neig 5
frqsht 2.5
mxnre 3
opnit 6
mnss 1e-4
mxss 0.1
lsto 0.5
lstol 0.95
icnvrg 2
c body loads and load curves
grav 0 0 -9.81 0
ngrav 1 1 2 4 3 0
xvel 10 1
yvel 20 6
zvel 30 0
penldc 4
penstab 2.5
lclod1 1
lclod2 6
lauto 3
nusrldp 2
ifb
iffd
c the arc length method
nunload 4
munload mnewt
dispnode 12
dispdir 3
arcl 0.2
arclcm ramm
arcldamp
brstif
c the solver, storage, input and echo flags
islvdt 3
iobuf 8
stifcore 2
memsol 50
ioro 1
npsd 2
necho 3
n3decho 2
n1decho 2
n2decho 1
ifpri 5
icnt1 3
icnt2 4
idynrst -1
c force recovery, interfaces and the step scaling
dtroc 2
ndpt 17
ifdof 6
dsfct 1.5
fsfct 0.5
infnm1 1
infnm2 2
target 0.01
sprcnt1 10
sprcnt2 20
sclmin 0.5
sclmax 2
ncycsp 2.5
lstol 0.3
end
