case.hx
hermite1x.igs
hsave
hxhist
none.igs
