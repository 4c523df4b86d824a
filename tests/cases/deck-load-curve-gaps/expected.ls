case.hx
gaps.bdf
gaps.n
gaps.t
hsave
hxhist
