c The patch of the case aquad-cylinder (one radian by 2 on the cylinder of
c radius 2) with its seventh outline point moved in to the middle of the
c patch and 0.245 inside the cylinder: a notch from the patch's side whose
c apex, the point's foot, is a corner of some 320 degrees. The edges from
c the apex are laid from its foot, not from the point as given, so that
c they leave it inside the outline in the surface's parameters. The
c shells (the test aquad.cylinder-notch-apex-off-surface-deck, meshio):
c sound quads turning one way, the outline's points nodes 1..16 in order,
c every node but the apex on the cylinder, the area 4 less the notch's 0.5
c within the two percent the quads at the apex, which stays where it was
c given, gain.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 cy 0 0 0 0 0 1 2
aquad 1 1 2 0 1 1 16
0
1.75516512378 -0.958851077208 0
1.93782484342 -0.494807918509 0
2 0 0
1.93782484342 0.494807918509 0
1.75516512378 0.958851077208 0
1.75516512378 0.958851077208 0.5
1.75516512378 0 1
1.75516512378 0.958851077208 1.5
1.75516512378 0.958851077208 2
1.93782484342 0.494807918509 2
2 0 2
1.93782484342 -0.494807918509 2
1.75516512378 -0.958851077208 2
1.75516512378 -0.958851077208 1.5
1.75516512378 -0.958851077208 1
1.75516512378 -0.958851077208 0.5
merge
write
end
