case.hx
hsave
hxhist
part.igs
