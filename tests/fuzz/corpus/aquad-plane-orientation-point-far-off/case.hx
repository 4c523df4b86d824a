c an orientation point at 2^53 + 1 on the plane of a triangle 2 wide: the
c tangent net is laid from the triangle, not from the point, and the
c outline, turned round by the point outside it, fails as any other
sd 1 plan 0 0 0 0 0 1
aquad 1 1 9007199254740993 0.5 0 1 6
0
0 0 0
1 0 0
2 0 0
1.5 0.866025403784 0
1 1.7320508075688772 0
0.5 0.866025403784 0
end
