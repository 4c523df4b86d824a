#!/usr/bin/env python3
# Writes bench/gmsh/ball.geo: the 7-block ball of benchmark B3 for Gmsh.
import itertools, math
a=0.3; r=1.0/math.sqrt(3)
P={}; out=[]
def pt(key,xyz):
    P[key]=len(P)+1; out.append("Point(%d) = {%.17g, %.17g, %.17g};"%(P[key],*xyz))
pt('o',(0,0,0))
signs=list(itertools.product((-1,1),repeat=3))
for s in signs: pt(('c',s),tuple(a*v for v in s))
for s in signs: pt(('s',s),tuple(r*v for v in s))
L={}; 
def line(p,q,arc=False):
    k=(p,q)
    if k in L: return L[k]
    if (q,p) in L: return -L[(q,p)]
    n=len(L)+1; L[k]=n
    if arc: out.append("Circle(%d) = {%d, %d, %d};"%(n,P[p],P['o'],P[q]))
    else: out.append("Line(%d) = {%d, %d};"%(n,P[p],P[q]))
    return n
# faces of the cube: axis d, side v; corners in cyclic order
def facecorners(d,v):
    o=[i for i in range(3) if i!=d]
    cyc=[(-1,-1),(1,-1),(1,1),(-1,1)]
    res=[]
    for u,w in cyc:
        s=[0,0,0]; s[d]=v; s[o[0]]=u; s[o[1]]=w; res.append(tuple(s))
    return res
S={}; ns=[0]
def surf(kind,loop,sphere=False,plane=True):
    ns[0]+=1; n=ns[0]
    out.append("Curve Loop(%d) = {%s};"%(n,", ".join(str(x) for x in loop)))
    if sphere: out.append("Surface(%d) = {%d} In Sphere {%d};"%(n,n,P['o']))
    else: out.append("Plane Surface(%d) = {%d};"%(n,n) if plane else "Surface(%d) = {%d};"%(n,n))
    return n
def loopof(keys,arc):
    return [line(keys[i],keys[(i+1)%4],arc) for i in range(4)]
cubefaces={}; spherefaces={}; sides={}
for d in range(3):
    for v in (-1,1):
        cs=facecorners(d,v)
        cubefaces[(d,v)]=surf('c',loopof([('c',s) for s in cs],False))
        spherefaces[(d,v)]=surf('s',loopof([('s',s) for s in cs],True),sphere=True)
# side faces between cube edge (c1,c2) and sphere arc (s1,s2)
def side(s1,s2):
    k=tuple(sorted((s1,s2)))
    if k in sides: return sides[k]
    lp=[line(('c',s1),('c',s2)), line(('c',s2),('s',s2)), line(('s',s2),('s',s1),True), line(('s',s1),('c',s1))]
    sides[k]=surf('side',lp)
    return sides[k]
vols=[]
out.append("Surface Loop(1) = {%s};"%", ".join(str(cubefaces[k]) for k in cubefaces))
out.append("Volume(1) = {1};")
nv=1
for d in range(3):
    for v in (-1,1):
        cs=facecorners(d,v)
        fl=[cubefaces[(d,v)],spherefaces[(d,v)]]+[side(cs[i],cs[(i+1)%4]) for i in range(4)]
        nv+=1
        out.append("Surface Loop(%d) = {%s};"%(nv,", ".join(str(x) for x in fl)))
        out.append("Volume(%d) = {%d};"%(nv,nv))
hdr='''// Gmsh's fastest recipe for B3: the 7-block ball (an inner cube and six shell blocks whose outer
// faces lie "In Sphere" of radius 1), N x N x N transfinite hexahedra a block, only the hexahedra
// written, no renumbering. Usage: gmsh ball.geo -setnumber N 60 -3 -nt 1 -format key -o ball.k
If (!Exists(N))
  N = 60;
EndIf
SetFactory("Built-in");
Mesh.Renumber = 0;
Geometry.AutoCoherence = 1;'''
tail='''Transfinite Curve{:} = N + 1;
Transfinite Surface{:};
Recombine Surface{:};
Transfinite Volume{:};
Physical Volume(1) = {1:7};'''
print(hdr); print("\n".join(out)); print(tail)
