c A DYNA3D deck of the small format with the sections that constrain
c nodes: two point constraints (node 2 in the deck's local system 1,
c nodes 6 to 8 with their rotations fixed in the global system, which
c joins the nodes' own codes), one local system, two sliding boundary
c planes (the nodes of code 8 all at z = 0 and every other node above
c them: a symmetry plane of tolerance 0; the node of code 9 at x = 10 with
c other nodes as near the plane x = 0: a local system of that normal and a
c constraint along it), a symmetry plane with failure with its segment,
c the time histories of nodes 1 to 3 and 7 and of the solid, two load
c curves (given as 2, then 1), a nodal force on curve 2, a
c follower force of three nodes, a pressure of four nodal values, a
c velocity in x and an acceleration along a vector with its y set by its
c freedom, two rigid walls (one of three slave nodes, one finite and moving of
c one, its limits card before its motion card), a nodal constraint set
c of code 4 (node set ncns0001 of nodes 1 to 3, tied in x and y) and one
c of code 0 (its card passed over), and the initial velocities of nodes 2
c and 3. Before it, a deck whose
c second sliding plane has no normal, one whose plane with failure and
c one whose second wall have their head at their tail, and one whose
c sixth velocity card has an increment fail and take back the planes,
c systems, curves, walls and sets they made: the deck read last numbers
c its planes, systems and curves from 1, and its set ncns0001. The keyword deck shows
c them.
errmod 2
dyna3d
mof out.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
readmesh dyna3d zero.d3 endpart
end
