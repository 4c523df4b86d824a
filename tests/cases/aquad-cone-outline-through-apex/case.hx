c An aquad part on the cone of half-angle 30 degrees about the z axis, its
c apex at the origin: four points, two on each nappe, whose outline passes
c the apex, where the nappes meet in a point. It bounds no region of one
c nappe and is refused, its first point on the other nappe named; a net in
c the tangent plane, projected onto both nappes, gave one quad across the
c apex, turned against the cone's normal, with NORMAL TERMINATION.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 cone 0 0 0 0 0 1 0 30
aquad 1 1 1 0 1.5 1 4
0
0.438791280945 -0.239712769302 0.866025403784
0.438791280945 0.239712769302 0.866025403784
0.438791280945 0.239712769302 -0.866025403784
0.438791280945 -0.239712769302 -0.866025403784
merge
write
end
