c level 1
include n2.hx
