c The square of lattice-cylinder-lines-through-points on a cylinder of radius
c 200, merged at a tolerance of 0.00515: the crossings beside the side's point
c were nodes apart, which the merge joined into a shell of nodes 32 24 32 32,
c an edge held by three shells and a shell turned over, said only as
c ill-conditioned (the test lattice.cylinder-lines-through-points-merged-deck)
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof lat.inp
sd 1 cy 0 0 0 0 0 1 200
curd 1 lp3
-19.9666833294 199.000833056 -20
-9.99583385414 199.750052079 -20
0 200 -20
9.99583385414 199.750052079 -20
19.9666833294 199.000833056 -20
19.9666833294 199.000833056 -10
19.9666833294 199.000833056 0
19.9666833294 199.000833056 10
19.9666833294 199.000833056 20
9.99583385414 199.750052079 20
0 200 20
-9.99583385414 199.750052079 20
-19.9666833294 199.000833056 20
-19.9666833294 199.000833056 10
-19.9666833294 199.000833056 0
-19.9666833294 199.000833056 -10
-19.9666833294 199.000833056 -20
;;
lattice 2 0 0 1 45 0 200 0 1 0 0 1 20 0
endpart
merge
stp 0.00515
write
end
