c The NIKE3D option words at the control prompt, group by group, each
c with a value it accepts: the analysis and time steps, the convergence
c and reformation controls, the body loads (load curve 1 defined, 5 and
c 7 not: warned about and kept), the arc length method, the linear
c solvers and the element formulations; a negative step count then ends
c the run with its input error
lcd 1 0 0 1 1 ;
nikeopts
anal dyn
analysis eige
bwm new
bwmo read
nste 10
nstep 20
nsteps 30
delt 0.01
maxmem 80
auto
fixed
ratl
cost
iprt 5
iplt 5
nip1 0.55
nip2 0.3
teo -3
nrest 100
nsbrr 50
accflg 1
ssdm
c convergence, reformations and the eigenvalue shift
dcto 0.001
dctol -1
ecto 0.01
ectol 0.02
nbsr 3
nbei 2
nibs 10
nibsr 12
msrf 4
smd broy
nsmd newtls
neig 5
shift 2.5
mxnre 3
opnit 6
mnss 1e-4
mxss 0.1
itewin 2
lsto 0.6
lstol 0.9
sw3
sw6
sw7
bfgscore
maxaug 10
igapfg 1
altol 0.05
retol 1e-3
itpro 1
c body loads
grav 0 0 -9.81 1
grav 1 2 3 5
ngrav 1 1 2 7 3 0
xvel 10 1
yvel 20 0
zvel 30 5
c the arc length method
nunload 4
munload dav
dispnode 12
dispdir 0
arcl 0.2
arclcm ramm
arclcm crisfield
arcldamp
noarclda
c the linear solvers, storage and the element formulations
lsolver cholesky
mxitls 100
ictol 1e-6
ilsbuf 64
prlis 4
iobuf 8
stifcore 2
islvdt 1
brstif
sfor 21
bfor 1
segs 1
bef 2
begs 1
nstep -1
end
