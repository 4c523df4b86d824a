case.hx
hsave
hxhist
sapmesh.igs
