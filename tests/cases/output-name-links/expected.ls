case.hx
chain.k -> sub/second.k
hsave
hxhist
out.k -> real.k
out.k.0001 -> chain.k
real.k
sub/second.k
