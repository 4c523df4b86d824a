c level 10
include n11.hx
